// Makes a thumbnail in the process's private temporary folder and ends, so that a test can see the folder
// go with the program. Prints the folder, the thumbnail's path, and "kept" when the folder outlived the
// exit of a child forked without a new program. With "--hold" it makes the folder, prints it and waits
// until it is killed, as a program killed while it runs.
#include "Codec/Png/NxImageCodecPng.h"
#include "TarvosClient/ImageThumbnail.h"
#include "TarvosClient/PrivateTempFolder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--hold") {
        std::printf("%s\n", TarvosHelper::PrivateTempFolder::Path().c_str());
        std::fflush(stdout);
        for (;;)
            pause();
    }
    if (argc != 2 || !NxCodecPngRegister())
        return 2;
    const std::string thumbnail = TarvosHelper::ImageThumbnail::Make(argv[1]);
    const std::string folder = TarvosHelper::PrivateTempFolder::Path();
    const pid_t child = fork();
    if (child == 0)
        std::exit(0);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 3;
    struct stat folderStatus {};
    const bool kept = stat(folder.c_str(), &folderStatus) == 0;
    std::printf("%s\n%s\n%s\n", folder.c_str(), thumbnail.c_str(), kept ? "kept" : "removed");
    return thumbnail.empty() ? 1 : 0;
}
