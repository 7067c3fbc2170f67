#include "SmallFileSystem.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>

namespace OrvaneTest {

SmallFileSystem::SmallFileSystem(std::string folder, const std::string& size) : m_Folder(std::move(folder)) {
    const std::string options = "size=" + size;
    m_Mounted = ::mount("orvane-test-small", m_Folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!m_Mounted)
        m_Failure = std::string("no file system can be mounted on ") + m_Folder + ": " + std::strerror(errno);
}

SmallFileSystem::~SmallFileSystem() {
    if (m_Mounted)
        ::umount2(m_Folder.c_str(), MNT_DETACH);
}

std::string SmallFileSystem::FullWords() const {
    return std::strerror(m_Mounted ? ENOSPC : EFBIG);
}

LimitedFileSize::LimitedFileSize(unsigned long bytes) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_Soft = limit.rlim_cur;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

LimitedFileSize::~LimitedFileSize() {
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_Soft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_Handler);
}

std::string LimitedFileSizeScript(unsigned long bytes) {
    return "ulimit -f " + std::to_string(bytes / 512) + "; trap '' XFSZ; exec \"$0\" \"$@\"";
}

} // namespace OrvaneTest
