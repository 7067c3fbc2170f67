/*
 * Cuts and joins paths as plain text, and runs file operations on them through system calls. The
 * text functions work on the string alone, without looking at the disk. The file functions first
 * bring a path into the system's form, by SystemPath or, for matching and folder creation, by
 * dropping every trailing separator. Deleting and copying rest on the type checks that
 * PathExistsAs answers.
 */
#include "Common/PathFunctions.h"

#include "Win32/TemporaryFile.h"

#include <cstdio>
#include <fstream>
#include <glob.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::DataModule {

namespace {

bool IsDriveLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

// Separators turned into "/" for the system, trailing ones removed (a root keeps its own).
std::string SystemPath(const std::string& path) {
    return PathToForwardSlashes(PathStripTrailingSeparators(path));
}

} // namespace

bool PathIsSeparator(char character) {
    return character == '\\' || character == '/';
}

bool PathStartsWithSeparator(const std::string& path) {
    return !path.empty() && PathIsSeparator(path.front());
}

bool PathEndsWithSeparator(const std::string& path) {
    return !path.empty() && PathIsSeparator(path.back());
}

std::size_t PathRootLength(const std::string& path) {
    if (path.empty())
        return 0;
    if (!PathIsSeparator(path[0])) {
        // "C:a" has the root "C:" of length 2, while "C:\a" has "C:\" of length 3.
        if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':')
            return path.size() >= 3 && PathIsSeparator(path[2]) ? 3 : 2;
        return 0;
    }
    if (path.size() < 2 || !PathIsSeparator(path[1]))
        return 1;
    if (path.size() == 2)
        return 2;
    // A network name: the root runs up to the separator after the server.
    for (std::size_t i = 2; i < path.size(); ++i) {
        // In "\\server\share" the scan stops at index 8, so the root is "\\server" without the
        // separator after it.
        if (PathIsSeparator(path[i]))
            return i;
    }
    // PathParent relies on this 0 to tell a server name standing alone from a path with a share.
    return 0;
}

std::string PathStripTrailingSeparators(const std::string& path) {
    std::string result = path;
    while (result.size() > 1 && PathIsSeparator(result.back())) {
        // "C:\" stops here, since without its separator it would name the drive's current folder
        // and not its root.
        if (result.size() == 3 && IsDriveLetter(result[0]) && result[1] == ':')
            break;
        result.pop_back();
    }
    return result;
}

std::string PathParent(const std::string& path) {
    const std::size_t root = PathRootLength(path);
    // For "\\server" the search below would cut at the second separator and give "\" as the
    // parent, so it is answered here.
    if (path.empty() || (root == 0 && path.size() > 2 && PathIsSeparator(path[0]) && PathIsSeparator(path[1])))
        return std::string();
    if (root >= path.size())
        return std::string();
    const std::string rest = path.substr(root);
    const std::size_t last = rest.find_last_of("\\/");
    if (last == std::string::npos)
        return root == 0 ? std::string() : path.substr(0, root);
    // "C:\data\a.xml" has root 3 and rest "data\a.xml", cut at 4 to give "C:\data". For
    // "\\server\share" the rest is "\share", cut at 0, which leaves "\\server".
    return path.substr(0, root) + rest.substr(0, last);
}

std::string PathJoin(const std::string& folder, const std::string& name) {
    if (name.empty())
        return folder;
    if (folder.empty() || PathStartsWithSeparator(name))
        return name;
    // "C:" and "a" give "C:a"; a slash between them would change a drive-relative path into one
    // from the drive's root.
    if (PathIsSeparator(folder.back()) || folder.back() == ':')
        return folder + name;
    return folder + "/" + name;
}

bool PathSplit(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t last = path.find_last_of("\\/");
    if (last == std::string::npos) {
        folder.clear();
        name = path;
        return false;
    }
    folder = path.substr(0, last);
    // A path ending in a separator gives an empty name: "a/b/" splits into "a/b" and "".
    name = path.substr(last + 1);
    return true;
}

std::string PathStripTrailingBackslashes(const std::string& path) {
    std::string result = path;
    // Unlike PathStripTrailingSeparators this can empty the string: "/" becomes "" and "C:\"
    // becomes "C:".
    while (!result.empty() && PathIsSeparator(result.back()))
        result.pop_back();
    return result;
}

std::string PathToForwardSlashes(const std::string& path) {
    std::string result = path;
    for (char& character : result) {
        if (character == '\\')
            character = '/';
    }
    return result;
}

bool PathExistsAs(const std::string& path, bool directory) {
    struct stat info {};
    // stat follows symbolic links, so a link is judged by its target and a dangling one does not
    // exist.
    if (path.empty() || ::stat(SystemPath(path).c_str(), &info) != 0)
        return false;
    // Whatever is not a folder counts as a file here, a device or a pipe included.
    return S_ISDIR(info.st_mode) == directory;
}

bool PathIsFile(const std::string& path) {
    return PathExistsAs(path, false);
}

bool PathIsDirectory(const std::string& path) {
    return PathExistsAs(path, true);
}

bool PathCanOpen(const std::string& path, bool write) {
    // access checks against the real user and group ids of the process, not the effective ones.
    return !path.empty() && ::access(SystemPath(path).c_str(), write ? W_OK : R_OK) == 0;
}

bool PathIsWritable(const std::string& path) {
    return PathCanOpen(path, true);
}

bool PathMatches(const std::string& path) {
    const std::string pattern = PathToForwardSlashes(PathStripTrailingBackslashes(path));
    if (pattern.empty())
        return false;
    glob_t found{};
    // Order does not matter to a yes or no, hence GLOB_NOSORT. Brackets in a name also act as a
    // pattern, and no character can escape them.
    const int result = ::glob(pattern.c_str(), GLOB_NOSORT | GLOB_NOESCAPE, nullptr, &found);
    const bool matches = result == 0 && found.gl_pathc > 0;
    ::globfree(&found);
    return matches;
}

bool PathCreateDirectory(const std::string& path) {
    if (PathMatches(path))
        return true;
    const std::string folder = PathToForwardSlashes(PathStripTrailingBackslashes(path));
    // The process's umask narrows the 0777. A path of separators alone has become empty and fails.
    return !folder.empty() && ::mkdir(folder.c_str(), 0777) == 0;
}

bool PathDelete(const std::string& path) {
    return PathIsFile(path) && ::unlink(SystemPath(path).c_str()) == 0;
}

bool PathCopy(const std::string& source, const std::string& target, bool overwrite) {
    // An existing folder as the target is refused even with overwrite.
    if (!PathIsFile(source) || (!overwrite && PathMatches(target)) || PathIsDirectory(target))
        return false;
    std::ifstream in(SystemPath(source), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A source that could not be opened is caught here, before the target is touched.
    if (!in.good() && !in.eof())
        return false;
    return Platform::Win32::TemporaryFile::WriteWhole(SystemPath(target), bytes.data(), bytes.size());
}

bool PathRemove(const std::string& path) {
    // On POSIX, remove also takes an empty folder, which PathDelete refuses.
    if (!path.empty())
        std::remove(SystemPath(path).c_str());
    return true;
}

bool PathRename(const std::string& from, const std::string& to) {
    // On POSIX, rename replaces an existing file at the new path.
    if (!from.empty() && !to.empty())
        std::rename(SystemPath(from).c_str(), SystemPath(to).c_str());
    return true;
}

} // namespace Orvane::DataModule
