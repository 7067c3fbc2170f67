/*
 * Reads whole files, replaces them through temporary files, and settles the names, modes and
 * folders that go with this. The ReadFileContents overloads for a string or a vector share
 * ReadInto, which hands the callback overload a place to put the bytes. Writing goes through
 * TemporaryFile after a read-only check. The process-wide state is the replaceable rename
 * function, held in an atomic, and the umask, read once and kept.
 */
#include "Win32/FileReplace.h"

#include "Win32/CodePage.h"
#include "Win32/TemporaryFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Win32 {
namespace {

std::atomic<RenameFunction> g_Rename{nullptr};

// The process's file creation mask, read without changing it (umask() would race other threads), once:
// nothing in the system changes it, and reading it costs a file of the process's status per file
// written, which is much of a small file's copy.
mode_t ReadUmask() {
    // Stays in force when the status file cannot be opened or has no Umask line.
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

mode_t CurrentUmask() {
    static const mode_t mask = ReadUmask();
    return mask;
}

// A placeholder for the bytes of an empty file: any pointer but null takes them.
char g_NoBytes;

template <class Bytes> bool ReadInto(const std::string& path, Bytes& bytes, uint64_t maximum) {
    bytes.clear();
    const bool read = ReadFileContents(path, maximum, [&bytes](size_t size) -> void* {
        try {
            bytes.resize(size);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        // Null would mean a refusal to the reader, so an empty file needs some other pointer.
        return size == 0 ? static_cast<void*>(&g_NoBytes) : static_cast<void*>(&bytes[0]);
    });
    // The buffer already has its full size when a read fails halfway, so it is emptied here.
    if (!read)
        bytes.clear();
    return read;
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
    // A rename asks for write permission on the folder, not on the target, so a read-only target
    // would be replaced without this check. A target that does not exist passes.
    if (::access(target.c_str(), F_OK) == 0 && IsReadOnlyFile(target))
        return false;
    return TemporaryFile::WriteWhole(target, data, size, ".tmp-", "");
}

bool FileHoldsContents(const std::string& path, const std::string& bytes) {
    // Only a regular file of that size is read (no other kind of file can block the read).
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) != bytes.size())
        return false;
    std::string held;
    // The size is also the maximum, so a file that has grown since the stat is refused before its
    // bytes are read.
    return ReadFileContents(path, held, bytes.size()) && held == bytes;
}

bool ReadFileContents(const std::string& path, uint64_t maximum,
                      const std::function<void*(size_t size)>& place) {
    // The converted text is not used; the conversion only proves that the path is valid UTF-8.
    std::u16string wide;
    if (path.empty() || !MultiByteToWide(CodePageUtf8, path, wide)) {
        errno = ENOENT;
        return false;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info {};
    // The open descriptor is examined, not the path, so the checks apply to the very file that is
    // read.
    bool whole = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
                 static_cast<uint64_t>(info.st_size) <= maximum &&
                 static_cast<uint64_t>(info.st_size) <= std::numeric_limits<size_t>::max();
    const size_t size = whole ? static_cast<size_t>(info.st_size) : 0;
    char* memory = whole ? static_cast<char*>(place(size)) : nullptr;
    whole = memory != nullptr;
    for (size_t done = 0; whole && done < size;) {
        const ssize_t got = ::read(descriptor, memory + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // An end of file before `size` bytes means the file shrank after fstat, and counts as a
        // failure. Bytes added after fstat are not read.
        whole = got > 0;
        if (whole)
            done += static_cast<size_t>(got);
    }
    ::close(descriptor);
    return whole;
}

bool ReadFileContents(const std::string& path, std::string& bytes, uint64_t maximum) {
    return ReadInto(path, bytes, maximum);
}

bool ReadFileContents(const std::string& path, std::vector<unsigned char>& bytes, uint64_t maximum) {
    return ReadInto(path, bytes, maximum);
}

int RenameIntoPlace(const char* from, const char* to) {
    // Loaded once, so that the test and the call see the same pointer even if another thread
    // changes it between them.
    const RenameFunction function = g_Rename.load();
    return function ? function(from, to) : std::rename(from, to);
}

int MoveToFreeName(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // These three errors say that the rename flag is not supported; any other, EEXIST among them,
    // is the final answer.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return -1;
    // A link is made only where the name is free; the source's name then goes.
    if (::link(from, to) != 0)
        return -1;
    ::unlink(from);
    return 0;
}

unsigned NewFileMode() { return 0666 & ~CurrentUmask(); }

unsigned NewFolderMode() { return 0777 & ~CurrentUmask(); }

void SyncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool SetFileMode(int descriptor, unsigned mode) {
    if (::fchmod(descriptor, static_cast<mode_t>(mode)) == 0)
        return true;
    // Saved because fstat may overwrite errno, and the original reason is needed for both the test
    // and the caller.
    const int reason = errno;
    struct stat status {};
    const bool mine = ::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid();
    if (reason == ENOSYS || reason == EOPNOTSUPP || (reason == EPERM && mine))
        return true;
    errno = reason;
    return false;
}

void KeepExecutable(const std::string& source, const std::string& target) {
    struct stat from {}, to {};
    if (::stat(source.c_str(), &from) != 0 || (from.st_mode & 0111) == 0 || ::stat(target.c_str(), &to) != 0)
        return;
    // Shifting the read bits right by two turns them into the execute bits of the same classes.
    // With umask 022 the new file mode 0644 gives 0444, then 0111, so a 0755 source passes on
    // 0111; with umask 077 only 0100 is left.
    const mode_t executable = (from.st_mode & 0111) & static_cast<mode_t>((NewFileMode() & 0444) >> 2);
    ::chmod(target.c_str(), (to.st_mode & 07777) | executable);
}

int MakeFoldersBelow(const std::string& root, const std::string& below, std::vector<std::string>* made,
                     std::string& failed) {
    namespace fs = std::filesystem;
    fs::path folder(root);
    for (const fs::path& part : fs::path(below)) {
        // A root part must not reach the append below, since appending an absolute path would
        // replace the folder built so far. Empty parts come from a trailing slash.
        if (part.empty() || part == "/" || part == ".")
            continue;
        folder /= part;
        // Set before each attempt, so that every error return below already names the folder
        // concerned.
        failed = folder.string();
        if (part == "..")
            return EINVAL;
        std::error_code error;
        // Answers false without an error for a folder that already exists, so `made` receives only
        // new ones. They are not removed if a later part fails.
        if (fs::create_directory(folder, error) && made != nullptr)
            made->push_back(folder.string());
        if (error)
            return error.value();
        // symlink_status does not follow links, so a link to a folder is refused here even though
        // create_directory accepted it.
        if (!fs::is_directory(fs::symlink_status(folder, error)))
            return ENOTDIR;
    }
    failed.clear();
    return 0;
}

RenameFunction SetRenameFunction(RenameFunction function) {
    return g_Rename.exchange(function);
}

} // namespace Platform::Win32
