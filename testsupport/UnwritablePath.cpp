#include "UnwritablePath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OrvaneTest {
namespace {

// Sets or clears the immutable attribute; the error text when that fails.
std::string SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return path + ": " + std::strerror(errno);
    std::string failure;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        failure = "the file system keeps no attributes for " + path + ": " + std::strerror(errno);
    } else {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            failure = "the immutable attribute cannot be set on " + path + ": " + std::strerror(errno);
    }
    ::close(fd);
    return failure;
}

bool Writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

} // namespace

UnwritablePath::UnwritablePath(std::string path) : m_Path(std::move(path)) {
    struct stat info {};
    if (::stat(m_Path.c_str(), &info) != 0 || !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode))) {
        m_Failure = m_Path + " is neither a file nor a folder";
        return;
    }
    m_Mode = info.st_mode & 07777;
    if (::chmod(m_Path.c_str(), m_Mode & ~0222u) == 0)
        m_ModeChanged = true;
    if (Writable(m_Path)) {
        m_Failure = SetImmutable(m_Path, true);
        m_Immutable = m_Failure.empty();
    }
    m_Set = !Writable(m_Path);
    if (!m_Set && m_Failure.empty())
        m_Failure = m_Path + " can still be written";
}

UnwritablePath::~UnwritablePath() {
    if (m_Immutable)
        SetImmutable(m_Path, false);
    if (m_ModeChanged)
        ::chmod(m_Path.c_str(), m_Mode);
}

} // namespace OrvaneTest
