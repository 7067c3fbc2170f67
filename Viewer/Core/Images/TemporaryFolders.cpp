/*
 * Provides the folders and files for temporary output, and the text for a failed write. The
 * screenshot folder has a fixed name and is checked on every call; the print folder gets a random
 * name once and is remembered until it is removed empty. One lock guards both. Functions that make
 * a folder or file return an empty string on failure.
 */
#include "Core/Images/TemporaryFolders.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "Win32/TemporaryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

namespace VeloCore::TemporaryFolders {

namespace {

std::mutex& FolderLock() {
    static std::mutex lock;
    return lock;
}

// The run's print folder once made; empty before.
std::string& MadePrintFolder() {
    static std::string made;
    return made;
}

} // namespace

std::string ScreenshotsFolder() {
    const std::string base = TarvosHelper::PrivateTempFolder::Path();
    if (base.empty())
        return std::string();
    const std::string folder = base + "/Screenshots";
    std::lock_guard<std::mutex> guard(FolderLock());
    // Inside a folder only this user can enter, the name can be a fixed one; whatever is there and is
    // no folder of ours is refused.
    struct stat status {};
    // A folder left by an earlier call is welcome, so EEXIST goes on to the check below, where
    // lstat does not follow a symbolic link and so refuses one.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
        return std::string();
    return folder;
}

std::string PrintFolder() {
    std::string& made = MadePrintFolder();
    std::lock_guard<std::mutex> guard(FolderLock());
    // When creation fails the name stays empty, and the next call tries again.
    if (made.empty()) {
        const std::string pattern = TarvosHelper::PrivateTempFolder::SystemTempFolder() + "/orvane-print-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp replaces the X's in place, so it needs a writable buffer ending in a null.
        name.push_back('\0');
        if (::mkdtemp(name.data()) != nullptr) {
            // Absolute, since the print application gets paths into it.
            std::error_code error;
            const std::filesystem::path absolute = std::filesystem::absolute(name.data(), error);
            made = error ? std::string(name.data()) : absolute.string();
        }
    }
    return made;
}

void RemovePrintFolderIfEmpty() {
    std::lock_guard<std::mutex> guard(FolderLock());
    std::string& made = MadePrintFolder();
    // rmdir refuses a folder that still holds files; the name is then kept and PrintFolder goes on
    // returning it.
    if (!made.empty() && ::rmdir(made.c_str()) == 0)
        made.clear();
}

std::string NewFile(const std::string& folder, const std::string& prefix, const std::string& suffix) {
    if (folder.empty())
        return std::string();
    std::string path;
    const int descriptor = Platform::Win32::TemporaryFile::Create(folder, prefix, suffix, path);
    if (descriptor < 0)
        return std::string();
    ::close(descriptor);
    // The file stays on disk, closed, and removing it is left to the caller.
    return path;
}

std::string WriteFailure(const std::string& folder, int error) {
    uint64_t available = 1;
    // With no error code given, a folder whose free space reads as 0 is reported as a full disk,
    // anything else as an input/output error.
    if (error == 0)
        error = FileUtilsUTF8::AvailableSpace(folder, available) && available == 0 ? ENOSPC : EIO;
    return folder + ": " + std::strerror(error);
}

} // namespace VeloCore::TemporaryFolders
