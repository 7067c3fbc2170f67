/*
 * Gives tests a folder to work in and the means to write, date and compare files there. Snapshots
 * combine content, time and inode, so that a file rewritten with the same bytes can still be told
 * from one left alone. The listings are sorted because directory iteration has no set order, which
 * lets a test compare them with a fixed expectation. Walks take an error code instead of throwing
 * and end at the first step that fails.
 */
#include "ScopedTempDir.h"

#include "FuzzWorkFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace OrvaneTest {

// Throwing here keeps a test from going on with an empty path, where File("x") would give "/x" in
// the root folder.
ScopedTempDir::ScopedTempDir() : m_Path(MakeWorkFolder("orvane-test-")) {
    if (m_Path.empty())
        throw std::runtime_error("cannot create a temporary folder");
}

ScopedTempDir::~ScopedTempDir() {
    RemoveWorkFolder(m_Path);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::timespec Ago(int seconds) {
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec -= seconds;
    return now;
}

void Date(const std::string& path, const std::timespec& time) {
    // The first entry is the access time, the second the modification time.
    const std::timespec times[2] = {time, time};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

StoredFile StoredFileOf(const std::string& path) {
    StoredFile stored;
    struct stat status {};
    // lstat looks at the link itself, so a link to a regular file also gives the empty result.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return stored;
    stored.bytes = ReadFile(path);
    // One number in nanoseconds: 2 s and 5 ns become 2000000005.
    stored.modified = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    stored.inode = static_cast<unsigned long long>(status.st_ino);
    return stored;
}

std::map<std::string, StoredFile> StoredFilesBelow(const std::string& folder) {
    std::map<std::string, StoredFile> files;
    std::error_code error;
    // The iterator does not descend into linked folders. is_regular_file follows a link, hence the
    // separate link test below.
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file(error) && !entry->is_symlink(error))
            files[entry->path().string()] = StoredFileOf(entry->path().string());
    return files;
}

std::string Written(const std::string& path, const std::string& text, const std::timespec& time) {
    WriteFile(path, text);
    // Dated after the writing, which would set the modification time to now.
    Date(path, time);
    return path;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A link to a regular file is listed too, since this test follows it.
        if (name[0] != '.' && it->is_regular_file(error))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string FolderTree(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string line = entry->path().lexically_relative(folder).generic_string();
        // The status of the entry itself is taken, so a link to a folder gets "@" and not "/".
        // Only what is neither link nor folder reaches the stat for the owner's execute bit.
        const fs::file_status status = entry->symlink_status(error);
        struct stat info {};
        if (fs::is_symlink(status))
            line += "@";
        else if (fs::is_directory(status))
            line += "/";
        else if (::stat(entry->path().c_str(), &info) == 0 && (info.st_mode & S_IXUSR) != 0)
            line += "*";
        lines.push_back(line);
    }
    // Sorted with the marks already appended, by byte: "a.txt" comes before "a/", as '.' is less
    // than '/'.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string TestDataDir() {
    const char* dir = std::getenv("ORVANE_TESTDATA");
    // The fallback is relative to the working directory.
    return dir ? dir : "testdata";
}

} // namespace OrvaneTest
