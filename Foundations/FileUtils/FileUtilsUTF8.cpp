#include "FileUtils/FileUtilsUTF8.h"

#include "FileUtils/FileOpenUTF8.h"
#include "FileUtils/MemoryToFile.h"
#include "TraceLog/TextRoutines.h"
#include "Win32/CodePage.h"
#include "Win32/FileReplace.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace FileUtilsUTF8 {
namespace {

using std::error_code;

std::string Slashed(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::mutex& SpaceLock() {
    static std::mutex lock;
    return lock;
}

FreeSpaceSource& SpaceSource() {
    static FreeSpaceSource source;
    return source;
}

uint64_t AvailableBytes(const std::string& folder) {
    FreeSpaceSource source;
    {
        std::lock_guard<std::mutex> guard(SpaceLock());
        source = SpaceSource();
    }
    if (source)
        return source(folder);
    return fs::space(Utf8ToPath(folder)).available;
}

char RandomHexDigit() {
    thread_local std::mt19937 generator{std::random_device{}()};
    const unsigned r = generator() % 16;
    return static_cast<char>(r < 10 ? '0' + r : 'a' + (r - 10));
}

std::string DrawName(const std::string& pattern) {
    std::string candidate(pattern);
    for (char& c : candidate) {
        if (c == '%')
            c = RandomHexDigit();
    }
    return candidate;
}

// The last element of a path: "." after a trailing separator, the root for the root alone.
std::string LastElement(const fs::path& path) {
    if (path.has_filename() || path.empty())
        return path.filename().string();
    return path.relative_path().empty() ? path.root_path().string() : std::string(".");
}

// The extension of a last element from its last dot, with the dot; "." and ".." have none.
std::string ExtensionOf(const std::string& name) {
    if (name == "." || name == "..")
        return std::string();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// True when `inner` is `outer` or lies below it; both canonical or weakly canonical.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty() && std::next(o) == outer.end())
            break; // a trailing separator
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

bool CopyFolder(const fs::path& source, const fs::path& destination);

bool CopyEntry(const fs::path& source, const fs::path& destination) {
    error_code error;
    if (!fs::exists(fs::status(source, error)))
        return false;
    if (fs::is_directory(fs::status(source)))
        return CopyFolder(source, destination);
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    return !error;
}

bool CopyFolder(const fs::path& source, const fs::path& destination) {
    const fs::path target = destination / source.filename();
    // Removing the target or copying into it must never reach the source itself.
    error_code error;
    const fs::path realSource = fs::canonical(source, error);
    if (error)
        return false;
    const fs::path realTarget = fs::weakly_canonical(target, error);
    if (error || IsWithin(realTarget, realSource) || IsWithin(realSource, realTarget))
        return false;

    if (fs::exists(target, error))
        fs::remove_all(target, error);
    if (!fs::create_directory(target))
        return false;
    bool copied = true;
    for (fs::directory_iterator entry(source), end; entry != end; ++entry) {
        const fs::path& path = entry->path();
        const bool folder = fs::is_directory(fs::status(path, error));
        // A link back to this folder or one above it would be copied into itself until the path
        // grows too long: it is copied as the link it is.
        if (folder && fs::is_symlink(fs::symlink_status(path, error))) {
            const fs::path realLink = fs::canonical(path, error);
            if (!error && IsWithin(realSource, realLink)) {
                fs::copy_symlink(path, target / path.filename(), error);
                copied = !error && copied;
                continue;
            }
        }
        copied = CopyEntry(path, folder ? target : target / path.filename()) && copied;
    }
    return copied;
}

} // namespace

Path Utf8ToPath(const std::string& text) {
    if (!TraceLog::IsUtf8(text))
        throw fs::filesystem_error("invalid UTF-8 in a path", fs::path(text),
                                   error_code(EILSEQ, std::generic_category()));
    return Path(Slashed(text));
}

std::string PathToUtf8(const Path& path) {
    return path.string();
}

std::string PathToUtf8(const std::u16string& wide) {
    std::string text;
    if (!TraceLog::ToNarrow(wide, Platform::Win32::CodePageUtf8, text))
        throw fs::filesystem_error("invalid UTF-16 in a path", error_code(EILSEQ, std::generic_category()));
    return text;
}

std::string PathToUtf8(const char16_t* wide) {
    return PathToUtf8(std::u16string(wide ? wide : u""));
}

Path NativeToPath(const std::string& text) {
    return Path(Slashed(text));
}

Path NativeToPath(const char* text) {
    return NativeToPath(std::string(text ? text : ""));
}

std::string Utf8ToNative(const std::string& text) {
    return text;
}

bool IsDirectory(const std::string& path) {
    error_code error;
    return fs::is_directory(fs::status(Utf8ToPath(path), error));
}

bool Exists(const std::string& path) {
    error_code error;
    return fs::exists(fs::status(Utf8ToPath(path), error));
}

bool RemoveFile(const std::string& path) {
    error_code error;
    return fs::remove(Utf8ToPath(path), error) && !error;
}

bool RemoveFolder(const std::string& path) {
    if (!IsDirectory(path))
        return false;
    error_code error;
    fs::remove_all(Utf8ToPath(path), error);
    return !error;
}

namespace {

bool CopyReplacing(const std::string& from, const std::string& to, Platform::Win32::TemporaryFile::Flush flush) {
    const std::unique_ptr<Platform::Win32::TemporaryFile> copy = StageFileCopy(from, to);
    return copy != nullptr && copy->Commit(flush);
}

} // namespace

std::unique_ptr<Platform::Win32::TemporaryFile> StageFileCopy(const std::string& from, const std::string& to) {
    error_code error;
    if (!fs::is_regular_file(fs::status(Utf8ToPath(from), error))) {
        errno = error ? error.value() : EINVAL;
        return nullptr;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> source(FileOpenUTF8(from, "rb"), &std::fclose);
    if (!source)
        return nullptr;
    // Through the one writer of whole files: the copy is renamed over the target, which keeps its own
    // mode (a link is written where it points); the target is either the old file or the whole new one.
    auto copy = std::make_unique<Platform::Win32::TemporaryFile>(Slashed(to), ".copy", "");
    if (copy->IsOpen() && copy->CopyFrom(::fileno(source.get())))
        return copy;
    // The temporary file goes; the reason of the failure stays.
    const int reason = errno;
    copy.reset();
    errno = reason;
    return nullptr;
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
    return CopyReplacing(from, to, Platform::Win32::TemporaryFile::Flush::ToSystem);
}

bool MoveFile(const std::string& from, const std::string& to) {
    if (!Exists(from))
        return false;
    // A target a store noted as its new file is this file once moved (a rename keeps the inode): told
    // to the store's record before the move, as a written file's is.
    const int moved = ::open(from.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (moved >= 0) {
        Platform::Win32::StoreRecord::MadeInForce(to, moved);
        ::close(moved);
    }
    error_code error;
    fs::rename(Utf8ToPath(from), Utf8ToPath(to), error);
    if (error == std::errc::cross_device_link && !IsDirectory(from)) {
        // Across file systems a rename cannot work: a copy put in place and on the disk, then the
        // source removed.
        if (!CopyReplacing(from, to, Platform::Win32::TemporaryFile::Flush::ToDisk))
            return false;
        return RemoveFile(from);
    }
    return !error;
}

bool CreateFolder(const std::string& path) {
    error_code error;
    // A folder a store noted is told made to its record once it is there, and only when made here: one
    // that was there already is no store's.
    if (fs::create_directory(Utf8ToPath(path), error))
        Platform::Win32::StoreRecord::MadeInForce(path);
    return IsDirectory(path);
}

bool CreateFolders(const std::string& path) {
    error_code error;
    fs::create_directories(Utf8ToPath(path), error);
    return IsDirectory(path);
}

std::FILE* OpenFile(const std::string& path, const std::string& mode) {
    return FileOpenUTF8(Slashed(path), mode);
}

bool SplitPath(const std::string& path, std::string* folder, std::string* name) {
    const Path p = Utf8ToPath(path);
    if (folder)
        *folder = p.parent_path().string();
    if (name)
        *name = LastElement(p);
    return p.has_parent_path();
}

std::string GetParentFolder(const std::string& path) {
    return Utf8ToPath(path).parent_path().string();
}

bool GetFileName(const std::string& path, std::string& name) {
    return SplitPath(path, nullptr, &name);
}

std::string GetExtension(const std::string& path) {
    const std::string extension = ExtensionOf(LastElement(Utf8ToPath(path)));
    return extension.empty() ? extension : extension.substr(1);
}

std::string JoinPath(const std::string& first, const std::string& second) {
    if (second.empty())
        return first;
    if (first.empty() || IsSeparator(first.back()) || IsSeparator(second.front()))
        return first + second;
    return first + "/" + second;
}

std::string JoinPath(const char* first, const char* second) {
    return JoinPath(std::string(first ? first : ""), std::string(second ? second : ""));
}

void AppendPath(std::string& path, const std::string& name) {
    path = JoinPath(path, name);
}

bool WriteStringToFile(const std::string& path, const std::string& bytes) {
    return MemoryToFile(bytes.data(), static_cast<uint32_t>(bytes.size())).Write(path);
}

bool ReadFileToString(const std::string& path, std::string& bytes) {
    // As FileToMemory reads: an empty file, or one of 4 GiB or more, is refused.
    std::string read;
    if (path.empty() || !Platform::Win32::ReadFileContents(Slashed(path), read, UINT32_MAX) || read.empty())
        return false;
    bytes.swap(read);
    return true;
}

bool CopyRecursive(const std::string& source, const std::string& destination) {
    std::string trimmed = Slashed(source);
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const Path from = Utf8ToPath(trimmed);
    const Path to = Utf8ToPath(destination);
    error_code error;
    if (!fs::exists(fs::status(from, error)))
        return false;
    if (fs::is_directory(fs::status(from))) {
        const std::string name = from.filename().string();
        if (name.empty() || name == "." || name == "..")
            return CopyFolder(fs::canonical(from), to);
        return CopyFolder(from, to);
    }
    return CopyEntry(from, to);
}

void EmptyFolder(const std::string& folder) {
    error_code error;
    fs::directory_iterator entry(Utf8ToPath(folder), error);
    if (error)
        return;
    std::vector<fs::path> entries;
    for (fs::directory_iterator end; entry != end; entry.increment(error)) {
        if (error)
            break;
        entries.push_back(entry->path());
    }
    for (const fs::path& path : entries)
        fs::remove(path, error);
}

bool ListFiles(const std::string& folder, std::vector<std::string>& files) {
    error_code error;
    fs::directory_iterator entry(Utf8ToPath(folder), error);
    for (fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (!fs::is_directory(fs::status(entry->path(), error)))
            files.push_back(entry->path().string());
        error.clear();
    }
    return !files.empty();
}

bool ListFilesWithExtension(const std::string& folder, const std::string& extension,
                            std::vector<std::string>& files) {
    const std::string wanted = Slashed("." + extension);
    error_code error;
    fs::directory_iterator entry(Utf8ToPath(folder), error);
    for (fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (!fs::is_directory(fs::status(path, error)) && Slashed(ExtensionOf(LastElement(path))) == wanted)
            files.push_back(PathToUtf8(path));
        error.clear();
    }
    return !files.empty();
}

bool CreateSubfolder(const std::string& subfolder, std::string& folder) {
    bool created = CreateFolder(folder);
    if (!subfolder.empty()) {
        folder = JoinPath(folder, subfolder);
        created = CreateFolders(folder);
    }
    return created;
}

std::string UniqueName(const std::string& pattern) {
    // A pattern with no "%" left to vary, or whose every name is taken, has no answer: drawing on
    // for ever would hang the caller. The empty text says so.
    constexpr int MaximumDraws = 65536;
    const bool varies = pattern.find('%') != std::string::npos;
    for (int draw = 0; draw < (varies ? MaximumDraws : 1); ++draw) {
        const std::string candidate = DrawName(pattern);
        if (!Exists(candidate))
            return candidate;
    }
    return std::string();
}

std::string FreeFolderName(const std::string& name, const std::function<bool(const std::string& name)>& taken) {
    constexpr int LastCounter = 9999;
    if (name.empty())
        return std::string();
    if (!taken(name))
        return name;
    // A name this rule gave ("ct#1", a copy of a copy) counts on from its own base: "ct#2", not "ct#1#1".
    std::string base = name;
    const std::size_t mark = name.rfind('#');
    const std::size_t digits = mark == std::string::npos ? 0 : name.size() - mark - 1;
    if (mark != std::string::npos && mark > 0 && digits >= 1 && digits <= 4 && name[mark + 1] != '0' &&
        name.find_first_not_of("0123456789", mark + 1) == std::string::npos)
        base = name.substr(0, mark);
    for (int counter = 1; counter <= LastCounter; ++counter) {
        const std::string candidate = base + "#" + std::to_string(counter);
        if (!taken(candidate))
            return candidate;
    }
    return std::string();
}

std::string FreeFolderNameIn(const std::string& folder, const std::string& name) {
    return FreeFolderName(name, [&folder](const std::string& candidate) {
        error_code error;
        const fs::file_status status = fs::symlink_status(Utf8ToPath(JoinPath(folder, candidate)), error);
        // A name that cannot be looked at is no free name either.
        return fs::exists(status) || (error && error != std::errc::no_such_file_or_directory);
    });
}

FreeSpaceSource SetFreeSpaceSource(FreeSpaceSource source) {
    std::lock_guard<std::mutex> guard(SpaceLock());
    FreeSpaceSource previous = std::move(SpaceSource());
    SpaceSource() = std::move(source);
    return previous;
}

bool AvailableSpace(const std::string& folder, uint64_t& available) {
    try {
        available = AvailableBytes(folder);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CheckFreeSpace(const std::string& folder, uint32_t needed, std::string& message) {
    std::string probe;
    do {
        probe = JoinPath(folder, DrawName("%%%%-%%%%-%%%%-%%%%.txt"));
    } while (Exists(probe));
    bool written = false;
    try {
        const uint64_t available = AvailableBytes(folder);
        if (available >= needed) {
            // Made with O_EXCL: the probe never writes through a file or link that is already there.
            const int descriptor =
                ::open(Slashed(probe).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (descriptor >= 0) {
                written = true;
                const ssize_t result = ::write(descriptor, probe.data(), probe.size());
                (void)result; // only whether the file exists matters
                ::close(descriptor);
            }
            if (written)
                fs::remove(Utf8ToPath(probe));
            return true;
        }
        const uint64_t missing = (static_cast<uint64_t>(needed) - available + 1048575) >> 20;
        message =
            "Not enough space on device, please free " + std::to_string(missing) + "MB in " + folder + ".";
        return false;
    } catch (const std::exception& exception) {
        message = exception.what();
        if (written) {
            error_code error;
            fs::remove(Utf8ToPath(probe), error);
        }
        return false;
    }
}

} // namespace FileUtilsUTF8
