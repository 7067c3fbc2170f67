/*
 * Makes writes run out of room in two ways: a small tmpfs mounted over a folder, or a limit on
 * file size. Each object undoes its change when it goes, and the mount is detached only if it
 * succeeded.
 */
#include "SmallFileSystem.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace OrvaneTest {

SmallFileSystem::SmallFileSystem(std::string folder, const std::string& size) : m_Folder(std::move(folder)) {
    const std::string options = "size=" + size;
    m_Mounted = ::mount("orvane-test-small", m_Folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!m_Mounted)
        m_Failure = std::string("no file system can be mounted on ") + m_Folder + ": " + std::strerror(errno);
}

SmallFileSystem::~SmallFileSystem() {
    // MNT_DETACH takes the mount off the folder even while a program still has files open in it.
    if (m_Mounted)
        ::umount2(m_Folder.c_str(), MNT_DETACH);
}

std::string SmallFileSystem::FullWords() const {
    return std::strerror(m_Mounted ? ENOSPC : EFBIG);
}

bool SmallFileSystem::Fill(const std::string& filler, long spareBytes) const {
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const std::vector<char> block(64 * 1024, 'x');
    long written = 0;
    // Writes until one fails or puts nothing; a short last write still counts.
    for (ssize_t put; (put = ::write(descriptor, block.data(), block.size())) > 0;)
        written += put;
    bool filled = written > 0;
    // With 524288 bytes written and 4096 to spare, the filler is cut to 520192; a spare larger
    // than the filler empties it.
    if (filled && spareBytes > 0)
        filled = ::ftruncate(descriptor, written > spareBytes ? written - spareBytes : 0) == 0;
    ::close(descriptor);
    return filled;
}

// Only the soft limit changes, so the destructor can raise it again without special rights.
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
    // For 1048576 bytes this gives "ulimit -f 2048". An ignored signal stays ignored across exec.
    return "ulimit -f " + std::to_string(bytes / 512) + "; trap '' XFSZ; exec \"$0\" \"$@\"";
}

} // namespace OrvaneTest
