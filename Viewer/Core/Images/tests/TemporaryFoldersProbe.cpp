// Makes the screenshot and print folders, a file in each, and ends, so that a test can see which of
// them go with the program. Prints the two folders and the two files, one a line.
#include "Core/Images/TemporaryFolders.h"

#include <cstdio>
#include <string>

int main() {
    using namespace VeloCore::TemporaryFolders;
    const std::string screenshots = ScreenshotsFolder();
    const std::string print = PrintFolder();
    const std::string snapshot = NewFile(screenshots, "Snapshot_", ".dcm");
    const std::string job = NewFile(print, "PrintCommand_", ".xml");
    std::printf("%s\n%s\n%s\n%s\n", screenshots.c_str(), print.c_str(), snapshot.c_str(), job.c_str());
    // The same folders on a second ask.
    return ScreenshotsFolder() == screenshots && PrintFolder() == print && !snapshot.empty() && !job.empty() ? 0 : 1;
}
