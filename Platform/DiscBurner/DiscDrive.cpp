#include "DiscBurner/DiscDrive.h"

#include "Win32/CodePage.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Platform::DiscBurner {
namespace {

const char* const Xorriso = "xorriso";

MediaState AskMediaState(const std::string& device) {
    std::vector<std::string> arguments = QuietXorriso();
    for (const char* argument : {"-outdev", device.c_str(), "-toc"})
        arguments.emplace_back(argument);
    const Win32::ProcessResult result = Win32::RunProcess(Xorriso, arguments, true);
    return result.started && result.exitCode == 0 ? ReadMediaStatus(result.output) : MediaState::Unwritable;
}

bool FindImage(const std::string& image, Drive& drive, std::string& reason) {
    const std::string named = std::string(EnvDiscImage) + " names \"" + image + "\"";
    std::u16string wide;
    if (image.empty() || image.front() != '/' || !Win32::MultiByteToWide(Win32::CodePageUtf8, image, wide)) {
        reason = named + ", which is not an absolute UTF-8 path";
        return false;
    }
    drive.device = image;
    drive.image = true;
    struct stat status {};
    if (::stat(image.c_str(), &status) != 0) {
        const std::string folder = Win32::FolderOf(image);
        struct stat folderStatus {};
        if (errno != ENOENT || ::stat(folder.c_str(), &folderStatus) != 0 || !S_ISDIR(folderStatus.st_mode)) {
            reason = named + ", whose folder is missing";
            return false;
        }
        drive.state = MediaState::Blank;
    } else if (!S_ISREG(status.st_mode)) {
        reason = named + ", which is not a regular file";
        return false;
    } else {
        drive.state = status.st_size == 0 ? MediaState::Blank : AskMediaState("stdio:" + image);
    }
    // The image is replaced whole: a new file beside it takes the new session.
    if (::access(Win32::FolderOf(image).c_str(), W_OK | X_OK) != 0) {
        reason = named + ", whose folder may not be written";
        return false;
    }
    if (drive.state == MediaState::Unwritable) {
        reason = named + ", which holds no image that can take a further session";
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> QuietXorriso() {
    return {"-pkt_output", "on", "-report_about", "SORRY"};
}

MediaState ReadMediaStatus(const std::string& toc) {
    std::istringstream lines(toc);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("Media status :");
        if (at == std::string::npos)
            continue;
        const std::string status = line.substr(at);
        // A medium whose next track the drive reports damaged takes no session until it is closed.
        if (status.find("damaged") != std::string::npos)
            return MediaState::Unwritable;
        if (status.find("is blank") != std::string::npos)
            return MediaState::Blank;
        if (status.find("is appendable") != std::string::npos)
            return MediaState::Appendable;
        return MediaState::Unwritable;
    }
    return MediaState::Unwritable;
}

std::vector<std::string> ReadDeviceList(const std::string& devices) {
    std::vector<std::string> drives;
    std::istringstream lines(devices);
    const std::string mark = "-dev '";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find(mark);
        if (start == std::string::npos)
            continue;
        const std::size_t end = line.find('\'', start + mark.size());
        if (end != std::string::npos && end > start + mark.size())
            drives.push_back(line.substr(start + mark.size(), end - start - mark.size()));
    }
    return drives;
}

bool FindWritableDrive(Drive& drive, std::string& reason) {
    drive = Drive();
    if (Win32::FindProgram(Xorriso).empty()) {
        reason = "xorriso, which writes the discs, is not installed";
        return false;
    }
    const char* image = std::getenv(EnvDiscImage);
    if (image != nullptr)
        return FindImage(image, drive, reason);
    std::vector<std::string> arguments = QuietXorriso();
    arguments.emplace_back("-devices");
    const Win32::ProcessResult listed = Win32::RunProcess(Xorriso, arguments, true);
    const std::vector<std::string> drives = ReadDeviceList(listed.output);
    for (const std::string& device : drives) {
        const MediaState state = AskMediaState(device);
        if (state != MediaState::Unwritable) {
            drive.device = device;
            drive.state = state;
            return true;
        }
    }
    reason = drives.empty() ? "this machine has no disc writer" : "no writer holds a blank or appendable disc";
    return false;
}

} // namespace Platform::DiscBurner
