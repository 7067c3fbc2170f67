#include "Win32/TemporaryFile.h"

#include "Win32/CodePage.h"
#include "Win32/FileReplace.h"
#include "Win32/StoreRecord.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace Platform::Win32 {
namespace {

std::mutex& CapacityLock() {
    static std::mutex lock;
    return lock;
}

TemporaryFile::WriteCapacity& Capacity() {
    static TemporaryFile::WriteCapacity capacity;
    return capacity;
}

std::string FolderOrDot(const std::string& target) {
    const std::string folder = FolderOf(target);
    return folder.empty() ? std::string(".") : folder;
}

// A target that is a symbolic link is replaced where the link points: renaming over the link itself
// would turn it into a plain file and leave the file it named behind, no longer written.
std::string ResolveLink(const std::string& target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return target;
    char* real = ::realpath(target.c_str(), nullptr);
    if (!real)
        return target;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

} // namespace

TemporaryFile::WriteCapacity TemporaryFile::SetWriteCapacity(WriteCapacity capacity) {
    std::lock_guard<std::mutex> guard(CapacityLock());
    WriteCapacity previous = std::move(Capacity());
    Capacity() = std::move(capacity);
    return previous;
}

TemporaryFile::TemporaryFile(const std::string& target, const std::string& prefix, const std::string& suffix)
    : m_Target(ResolveLink(target)) {
    std::u16string wide;
    if (target.empty() || target.back() == '/' || !MultiByteToWide(CodePageUtf8, target, wide))
        return;
    m_Descriptor = Create(FolderOf(m_Target), prefix, suffix, m_Path);
    // The lock made with the file is held by a second descriptor until the file is renamed or gone:
    // the commit closes the first before its rename.
    if (m_Descriptor >= 0)
        m_Held = ::fcntl(m_Descriptor, F_DUPFD_CLOEXEC, 0);
}

namespace {

// Six letters or digits nobody can guess, as mkstemp gives them.
std::string RandomCharacters() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[6] = {};
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t read = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    if (got < sizeof bytes) {
        std::random_device device;
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    std::string text;
    for (const unsigned char byte : bytes)
        text += letters[byte % (sizeof letters - 1)];
    return text;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    const std::string base = folder.empty() ? std::string(".") : folder;
    return (base == "/" ? std::string() : base) + "/" + name;
}

// A new file or folder of a name nobody can guess in the folder, noted first in the record in force for
// it when asked: the descriptor that holds it (locked), -1 with errno when the folder refuses it.
int MakeNew(const std::string& folder, const std::string& prefix, const std::string& suffix, bool asFolder,
            bool noted, std::string& path) {
    const StoreRecord::Kind kind = asFolder ? StoreRecord::Kind::Folder : StoreRecord::Kind::File;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = InFolder(folder, prefix + RandomCharacters() + suffix);
        if (noted && !StoreRecord::NoteInForce(candidate, kind))
            return -1;
        int descriptor = -1;
        if (!asFolder) {
            descriptor = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        } else if (::mkdir(candidate.c_str(), 0700) == 0) {
            descriptor = ::open(candidate.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (descriptor < 0) {
                const int reason = errno;
                ::rmdir(candidate.c_str());
                errno = reason;
            }
        }
        if (descriptor >= 0) {
            // Held while its maker lives: one nobody holds was left by a maker that is gone.
            ::flock(descriptor, LOCK_EX | LOCK_NB);
            // Which one it is, told in the record: only that one goes as a leftover, never a later file of
            // its name.
            if (!noted || StoreRecord::MadeInForce(candidate, descriptor)) {
                path = candidate;
                return descriptor;
            }
            const int reason = errno != 0 ? errno : EIO;
            ::close(descriptor);
            if (asFolder)
                ::rmdir(candidate.c_str());
            else
                ::unlink(candidate.c_str());
            StoreRecord::DoneInForce(candidate);
            errno = reason;
            return -1;
        }
        const int reason = errno;
        if (noted)
            StoreRecord::DoneInForce(candidate);
        errno = reason;
        if (reason != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

int TemporaryFile::Create(const std::string& folder, const std::string& prefix, const std::string& suffix,
                          std::string& path) {
    return MakeNew(folder, prefix, suffix, false, true, path);
}

int TemporaryFile::CreateUnrecorded(const std::string& folder, const std::string& prefix, const std::string& suffix,
                                    std::string& path) {
    return MakeNew(folder, prefix, suffix, false, false, path);
}

void TemporaryFile::Remove(const std::string& path) {
    ::unlink(path.c_str());
    StoreRecord::DoneInForce(path);
}

bool TemporaryFile::IsTemporaryName(const std::string& name, const std::string& prefix,
                                    const std::string& suffix) {
    constexpr std::size_t Random = 6;
    if (name.size() != prefix.size() + Random + suffix.size() ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < prefix.size() + Random; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

TemporaryFile::~TemporaryFile() {
    Discard();
}

void TemporaryFile::Discard() {
    if (m_Descriptor >= 0) {
        ::close(m_Descriptor);
        m_Descriptor = -1;
    }
    if (!m_Path.empty()) {
        Remove(m_Path);
        m_Path.clear();
    }
    m_Finished = false;
    Release();
}

void TemporaryFile::Release() {
    if (m_Held >= 0) {
        ::close(m_Held);
        m_Held = -1;
    }
}

int TemporaryFile::CreateFolder(const std::string& folder, const std::string& prefix, std::string& path) {
    return MakeNew(folder, prefix, "", true, true, path);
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
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    m_Written += done;
    if (done != size) {
        m_Failed = true;
        if (allowed < size)
            errno = ENOSPC;
        return false;
    }
    return true;
}

bool TemporaryFile::CopyFrom(int descriptor) {
    if (m_Descriptor < 0 || m_Failed)
        return false;
    bool simulated = false;
    {
        std::lock_guard<std::mutex> guard(CapacityLock());
        simulated = static_cast<bool>(Capacity());
    }
    // A simulated disk takes its bytes through Write.
    bool inside = !simulated;
    std::vector<char> block;
    for (;;) {
        if (inside) {
            const ssize_t copied = ::copy_file_range(descriptor, nullptr, m_Descriptor, nullptr, 1 << 30, 0);
            if (copied > 0) {
                m_Written += static_cast<size_t>(copied);
                continue;
            }
            if (copied == 0)
                return true;
            if (errno == EINTR)
                continue;
            // Across file systems of older kernels, or on files that cannot take it: bytes go through here.
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
                m_Failed = true;
                return false;
            }
            inside = false;
        }
        if (block.empty())
            block.resize(1 << 16);
        const ssize_t count = ::read(descriptor, block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_Failed = true;
            return false;
        }
        if (count == 0)
            return true;
        if (!Write(block.data(), static_cast<size_t>(count)))
            return false;
    }
}

bool TemporaryFile::AdoptWritten() {
    struct stat written {};
    if (m_Descriptor < 0 || m_Failed || ::fstat(m_Descriptor, &written) != 0)
        return false;
    m_Written = static_cast<size_t>(written.st_size);
    return true;
}

bool TemporaryFile::Commit(Flush flush, Placement placement) {
    if (!m_Finished && (m_Descriptor < 0 || m_Failed)) {
        Discard();
        return false;
    }
    int reason = 0;
    // The caller is told why (errno) after the temporary file went.
    const auto fail = [this, &reason] {
        Discard();
        errno = reason;
        return false;
    };
    if (!m_Finished) {
        // Private while it is written; the target's mode (or a new file's) only when it is complete.
        struct stat existing {};
        const mode_t mode = placement == Placement::Replace && ::stat(m_Target.c_str(), &existing) == 0
                                ? (existing.st_mode & 07777)
                                : static_cast<mode_t>(NewFileMode());
        struct stat written {};
        if (!SetFileMode(m_Descriptor, mode) || (flush == Flush::ToDisk && ::fsync(m_Descriptor) != 0) ||
            ::fstat(m_Descriptor, &written) != 0)
            reason = errno;
        else if (static_cast<size_t>(written.st_size) != m_Written)
            reason = EIO;
        const bool whole = reason == 0;
        const bool closed = ::close(m_Descriptor) == 0;
        if (!closed && reason == 0)
            reason = errno;
        m_Descriptor = -1;
        if (!whole || !closed)
            return fail();
        m_Finished = true;
    }
    // A target the record in force noted as the store's new file is this file once renamed (a rename
    // keeps the inode): told before the rename, so that a store killed right after it leaves a file its
    // record names as made. A line that cannot be written leaves such a file at a sweep, nothing worse.
    if (m_Held >= 0)
        StoreRecord::MadeInForce(m_Target, m_Held);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int moved = placement == Placement::Replace ? RenameIntoPlace(m_Path.c_str(), m_Target.c_str())
                                                          : MoveToFreeName(m_Path.c_str(), m_Target.c_str());
        if (moved == 0) {
            StoreRecord::DoneInForce(m_Path);
            m_Path.clear();
            m_Finished = false;
            Release();
            if (flush == Flush::ToDisk)
                SyncFolder(FolderOrDot(m_Target));
            return true;
        }
        reason = errno;
        if (placement == Placement::FreeNameOnly && reason == EEXIST) {
            // The name was taken meanwhile: the file waits for another one.
            errno = reason;
            return false;
        }
        if (errno == ENOENT || errno == ENOTDIR || errno == EISDIR || errno == EXDEV)
            break; // a retry cannot help
    }
    return fail();
}

bool TemporaryFile::Retarget(const std::string& target) {
    if (target.empty() || target.back() == '/' || FolderOf(target) != FolderOf(m_Target))
        return false;
    m_Target = target;
    return true;
}

bool TemporaryFile::WriteWhole(const std::string& target, const void* data, size_t size,
                               const std::string& prefix, const std::string& suffix) {
    TemporaryFile file(target, prefix, suffix);
    if (!file.IsOpen())
        return false;
    if (size > 0 && !file.Write(data, size))
        return false;
    return file.Commit();
}

} // namespace Platform::Win32
