/*
 * Replaces a file as a whole by writing a temporary file beside it and renaming that over the
 * target. The order is construct, Write any number of times, then Commit once; a failed Write
 * makes Commit discard the work. Until the rename the target is untouched, and the destructor
 * removes whatever was not committed. A process-wide capacity hook, guarded by a mutex, can limit
 * how much a Write may store.
 */
#include "FileUtils/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace FileUtilsUTF8 {
namespace {

std::mutex& CapacityLock() {
    static std::mutex lock;
    return lock;
}

TemporaryFile::WriteCapacity& Capacity() {
    static TemporaryFile::WriteCapacity capacity;
    return capacity;
}

// "a.txt" gives ".", "/a.txt" gives "/", and "/data/a.txt" gives "/data".
std::string FolderOf(const std::string& target) {
    const size_t cut = target.find_last_of('/');
    if (cut == std::string::npos)
        return ".";
    return cut == 0 ? "/" : target.substr(0, cut);
}

// The mode a new file gets from open(..., 0666): read from the process status, since umask()
// itself would change it for other threads.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The mask is octal: 0022 turns 0666 into 0644.
        if (line.compare(0, 6, "Umask:") == 0)
            return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
    }
    return 0644;
}

// Makes the rename itself durable, since syncing a file does not cover its folder entry. Failure
// is not reported, because the target has already been replaced.
void SyncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

// Returns the former hook so that the caller can put it back. The hook runs with the mutex held,
// so it must not call SetWriteCapacity or Write itself.
TemporaryFile::WriteCapacity TemporaryFile::SetWriteCapacity(WriteCapacity capacity) {
    std::lock_guard<std::mutex> guard(CapacityLock());
    WriteCapacity previous = std::move(Capacity());
    Capacity() = std::move(capacity);
    return previous;
}

TemporaryFile::TemporaryFile(const std::string& target, const std::string& prefix, const std::string& suffix)
    : m_Target(target) {
    if (target.empty() || target.back() == '/')
        return;
    const std::string folder = FolderOf(target);
    // The file must share the target's folder, because rename cannot cross file systems. The root
    // is left out to avoid a double slash.
    std::string pattern = (folder == "/" ? std::string() : folder) + "/" + prefix + "XXXXXX" + suffix;
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // The suffix length tells mkostemps where the six X characters end. The file starts readable
    // and writable by its owner only.
    const int descriptor = ::mkostemps(buffer.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (descriptor < 0)
        return;
    m_Descriptor = descriptor;
    m_Path = buffer.data();
}

TemporaryFile::~TemporaryFile() {
    Discard();
}

// Can be called repeatedly: the descriptor and path are reset once released.
void TemporaryFile::Discard() {
    if (m_Descriptor >= 0) {
        ::close(m_Descriptor);
        m_Descriptor = -1;
    }
    if (!m_Path.empty()) {
        ::unlink(m_Path.c_str());
        m_Path.clear();
    }
}

bool TemporaryFile::Write(const void* data, size_t size) {
    if (m_Descriptor < 0 || m_Failed)
        return false;
    size_t allowed = size;
    {
        std::lock_guard<std::mutex> guard(CapacityLock());
        if (Capacity())
            allowed = std::min(size, Capacity()(m_Target, size));
    }
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < allowed) {
        const ssize_t written = ::write(m_Descriptor, bytes + done, allowed - done);
        // A signal before any byte was written is not an error, so the call is repeated.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    m_Written += done;
    // With 100 bytes offered and 40 allowed, 40 are written, errno becomes ENOSPC and later writes
    // are refused.
    if (done != size) {
        m_Failed = true;
        if (allowed < size)
            errno = ENOSPC;
        return false;
    }
    return true;
}

bool TemporaryFile::Commit() {
    if (m_Descriptor < 0 || m_Failed) {
        Discard();
        return false;
    }
    // Private while it is written; the target's mode (or a new file's) only when it is complete.
    struct stat existing {};
    const mode_t mode = ::stat(m_Target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
    struct stat written {};
    // The sync comes before the rename, so the new name cannot point at data not yet stored. The
    // size check compares the file with the bytes counted by Write.
    const bool whole = ::fchmod(m_Descriptor, mode) == 0 && ::fsync(m_Descriptor) == 0 &&
                       ::fstat(m_Descriptor, &written) == 0 &&
                       static_cast<size_t>(written.st_size) == m_Written;
    const bool closed = ::close(m_Descriptor) == 0;
    // Reset even if close failed, so Discard does not close the number again.
    m_Descriptor = -1;
    if (!whole || !closed) {
        Discard();
        return false;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (std::rename(m_Path.c_str(), m_Target.c_str()) == 0) {
            // The temporary name is gone now; clearing it keeps the destructor from unlinking it.
            m_Path.clear();
            SyncFolder(FolderOf(m_Target));
            return true;
        }
        if (errno == ENOENT || errno == ENOTDIR || errno == EISDIR || errno == EXDEV)
            break; // a retry cannot help
    }
    Discard();
    return false;
}

bool TemporaryFile::WriteWhole(const std::string& target, const void* data, size_t size,
                               const std::string& prefix, const std::string& suffix) {
    TemporaryFile file(target, prefix, suffix);
    if (!file.IsOpen())
        return false;
    // Size 0 skips Write and commits an empty file. On failure the destructor removes the
    // temporary file.
    if (size > 0 && !file.Write(data, size))
        return false;
    return file.Commit();
}

} // namespace FileUtilsUTF8
