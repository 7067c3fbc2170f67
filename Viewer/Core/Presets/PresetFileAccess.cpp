/*
 * Asks the operating system about preset files and changes them through virtual methods, so that a
 * test can replace the object Current() hands out. An empty path gives false before any system
 * call made here, and a failed call is reported as false without a reason. Writing and the
 * read-only test are passed on to the Win32 replacement helpers.
 */
#include "Core/Presets/PresetFileAccess.h"

#include "Win32/FileReplace.h"

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returned by reference so that Install() can write the pointer; as a local static it is ready on
// the first call.
PresetFileAccess*& Installed() {
    static PresetFileAccess* installed = nullptr;
    return installed;
}

} // namespace

bool PresetFileAccess::Exists(const std::string& path) {
    struct stat status {};
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as there,
    // unlike in IsFile().
    return !path.empty() && ::lstat(path.c_str(), &status) == 0;
}

bool PresetFileAccess::IsFile(const std::string& path) {
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool PresetFileAccess::IsReadableFile(const std::string& path) {
    return IsFile(path) && ::access(path.c_str(), R_OK) == 0;
}

bool PresetFileAccess::IsWritable(const std::string& path) {
    return Exists(path) && !Platform::Win32::IsReadOnlyFile(path);
}

bool PresetFileAccess::IsFolderWritable(const std::string& folder) {
    struct stat status {};
    return !folder.empty() && ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool PresetFileAccess::WriteWhole(const std::string& path, const std::string& bytes) {
    // A file that already holds the bytes is kept: an OK that changed nothing of it writes nothing.
    return Platform::Win32::FileHoldsContents(path, bytes) || Platform::Win32::ReplaceFileContents(path, bytes);
}

bool PresetFileAccess::RemoveFile(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool PresetFileAccess::MoveFile(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0;
}

bool PresetFileAccess::RemoveEmptyFolder(const std::string& folder) {
    return !folder.empty() && ::rmdir(folder.c_str()) == 0;
}

PresetFileAccess& PresetFileAccess::Current() {
    static PresetFileAccess system;
    PresetFileAccess* installed = Installed();
    return installed != nullptr ? *installed : system;
}

// Passing the answered pointer back here restores the earlier access. Only the address is kept, so
// an installed object must outlive its use.
PresetFileAccess* PresetFileAccess::Install(PresetFileAccess* access) {
    PresetFileAccess* previous = Installed();
    Installed() = access;
    return previous;
}
