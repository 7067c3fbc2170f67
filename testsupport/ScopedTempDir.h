#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace OrvaneTest {

// A fresh folder of the test's own, removed with everything in it when the object goes.
class ScopedTempDir {
public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string File(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

// Whole-file helpers for fixtures.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// The time of now, that many seconds ago.
std::timespec Ago(int seconds);
// Dates a file, a folder or a link (the link itself) as given, as one written then; a failure of the
// test when it cannot.
void Date(const std::string& path, const std::timespec& time);
// The file written with the text and dated as given; its path.
std::string Written(const std::string& path, const std::string& text, const std::timespec& time);
// A file as it lies on the disc: its bytes, its modification time (nanoseconds) and its inode, all
// zero or empty for a path that is no regular file. Two are equal when the file was not written again.
struct StoredFile {
    std::string bytes;
    long long modified = 0;
    unsigned long long inode = 0;
    bool operator==(const StoredFile& other) const {
        return bytes == other.bytes && modified == other.modified && inode == other.inode;
    }
    bool operator!=(const StoredFile& other) const { return !(*this == other); }
};
StoredFile StoredFileOf(const std::string& path);
// Every regular file at any depth below the folder (links not followed) as it lies, by path; none when
// the folder cannot be read.
std::map<std::string, StoredFile> StoredFilesBelow(const std::string& folder);

// The names of the files in a folder, hidden ones left out, in name order; none when it cannot be read.
std::vector<std::string> FileNames(const std::string& folder);
// A folder's files and folders at every depth, one a line in name order: folders end with "/",
// programs (files their owner may run) with "*", links with "@" (never followed).
std::string FolderTree(const std::string& folder);
// The folder of the shared fixtures (testdata/ of the source tree).
std::string TestDataDir();

} // namespace OrvaneTest
