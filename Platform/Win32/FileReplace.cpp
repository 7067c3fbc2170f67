#include "Win32/FileReplace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Platform::Win32 {
namespace {

std::atomic<RenameFunction> g_Rename{nullptr};

int DoRename(const char* from, const char* to) {
    const RenameFunction function = g_Rename.load();
    return function ? function(from, to) : std::rename(from, to);
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    std::string pattern = (folder.empty() ? std::string(".") : folder);
    if (pattern.back() != '/')
        pattern += '/';
    pattern += prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    tempPath = name.data();
    return true;
}

bool ReplaceFileContents(const std::string& target, const std::string& bytes) {
    struct stat st;
    mode_t mode = NewFileMode();
    if (::stat(target.c_str(), &st) == 0) {
        if (IsReadOnlyFile(target))
            return false;
        mode = st.st_mode & 07777;
    }
    std::string pattern = FolderOf(target);
    pattern = (pattern.empty() ? std::string(".") : pattern);
    if (pattern.back() != '/')
        pattern += '/';
    pattern += ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string tempPath = name.data();
    const bool written = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || DoRename(tempPath.c_str(), target.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    return true;
}

RenameFunction SetRenameFunction(RenameFunction function) {
    return g_Rename.exchange(function);
}

} // namespace Platform::Win32
