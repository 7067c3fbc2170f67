// Started as [program, "--Language=<name>", "--CommandFile=<path>"]. Appends its arguments to
// "<program>.runs" (each argument followed by a NUL byte, each run by the byte 1 and a NUL), waits until
// the process that started it has ended (at most ten seconds), then writes into "<program>.files" one
// line per template, image and overlay file of the command file: "1 <path>" when it exists, "0 <path>"
// when not. Exit code 0 when the command file was read and its files listed, 2 when it could not be
// read, 1 when the list could not be written. The command file is read by the
// print application's own reader, so that the tests judge the files as the print application sees them.
#include "FilmComposer/PrintCommand.h"
#include "Win32/FileReplace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string OwnPath() {
    char buffer[PATH_MAX] = {};
    const ssize_t size = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return size > 0 ? std::string(buffer, static_cast<std::size_t>(size)) : std::string("print-application");
}

bool Exists(const std::string& path) {
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const pid_t parent = ::getppid();
    const std::string self = OwnPath();
    {
        std::ofstream runs(self + ".runs", std::ios::binary | std::ios::app);
        for (int i = 0; i < argc; ++i)
            runs << (i == 0 ? self : std::string(argv[i])) << '\0';
        runs << '\1' << '\0';
    }
    std::string commandFile;
    const std::string option = "--CommandFile=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(option, 0) == 0)
            commandFile = std::string(argv[i]).substr(option.size());
    // The viewer does not wait for this program: it reads its files whenever it likes, here only after
    // the viewer has gone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::getppid() == parent && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Platform::FilmComposer::PrintCommand command;
    std::string error;
    if (commandFile.empty()) {
        std::cerr << "print-application: no command file was given (--CommandFile=<file>)" << std::endl;
        return 2;
    }
    if (!Platform::FilmComposer::ReadPrintCommandFile(commandFile, command, error)) {
        std::cerr << "print-application: the command file \"" << commandFile << "\" cannot be read: " << error
                  << std::endl;
        return 2;
    }
    std::vector<std::string> files{command.templatePath};
    for (const Platform::FilmComposer::CommandImage& image : command.images) {
        files.push_back(image.image);
        if (!image.overlay.empty())
            files.push_back(image.overlay);
    }
    std::string listed;
    for (const std::string& file : files)
        listed += (Exists(file) ? "1 " : "0 ") + file + "\n";
    if (!Platform::Win32::ReplaceFileContents(self + ".files", listed)) {
        std::cerr << "print-application: \"" << self << ".files\" cannot be written" << std::endl;
        return 1;
    }
    return 0;
}
