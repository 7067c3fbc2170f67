#include "Win32/FileReplace.h"

#include "Win32/TemporaryFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Win32 {
namespace {

std::atomic<RenameFunction> g_Rename{nullptr};

// The process's file creation mask, read without changing it (umask() would race other threads).
mode_t CurrentUmask() {
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return mask;
}

} // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool CreateTemporaryFile(const std::string& folder, const std::string& prefix, std::string& tempPath) {
    const int fd = TemporaryFile::Create(folder, prefix, "", tempPath);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool ReplaceFileContents(const std::string& target, const std::string& bytes) {
    return ReplaceFileContents(target, bytes.data(), bytes.size());
}

bool ReplaceFileContents(const std::string& target, const void* data, size_t size) {
    if (::access(target.c_str(), F_OK) == 0 && IsReadOnlyFile(target))
        return false;
    return TemporaryFile::WriteWhole(target, data, size, ".tmp-", "");
}

int RenameIntoPlace(const char* from, const char* to) {
    const RenameFunction function = g_Rename.load();
    return function ? function(from, to) : std::rename(from, to);
}

unsigned NewFileMode() { return 0666 & ~CurrentUmask(); }

RenameFunction SetRenameFunction(RenameFunction function) {
    return g_Rename.exchange(function);
}

} // namespace Platform::Win32
