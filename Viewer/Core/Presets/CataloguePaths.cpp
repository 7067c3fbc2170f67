/*
 * Checks, joins and tidies paths purely as text, without asking the file system. Backslashes
 * become slashes first, so the later steps deal with a single separator.
 */
#include "Core/Presets/CataloguePaths.h"

#include <cctype>

namespace {

std::string Slashed(std::string text) {
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

} // namespace

bool IsNameInsideFolder(const std::string& name) {
    const std::string slashed = Slashed(name);
    if (!slashed.empty() && slashed[0] == '/')
        return false;
    if (slashed.size() >= 2 && std::isalpha(static_cast<unsigned char>(slashed[0])) && slashed[1] == ':')
        return false;
    // Compares whole components, so "a/../b" is refused and "a..b" passes. The `<=` also visits
    // the empty component after a trailing slash; `end + 1` then steps past the size and ends the
    // loop.
    for (std::string::size_type start = 0; start <= slashed.size();) {
        std::string::size_type end = slashed.find('/', start);
        if (end == std::string::npos)
            end = slashed.size();
        if (slashed.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

std::string JoinInsideFolder(const std::string& folder, const std::string& folderValue,
                             const std::string& fileName) {
    if (fileName.empty() || folder.empty() || !IsNameInsideFolder(folderValue) ||
        !IsNameInsideFolder(fileName))
        return std::string();
    // The folder value must bring its own trailing slash: "cfg", "sub/" and "a.xml" give
    // "cfg/sub/a.xml", but "sub" gives "cfg/suba.xml".
    return folder + "/" + Slashed(folderValue) + Slashed(fileName);
}

std::string LexicalPath(const std::string& path) {
    const std::string slashed = Slashed(path);
    std::string result = !slashed.empty() && slashed[0] == '/' ? "/" : "";
    for (std::string::size_type start = 0; start <= slashed.size();) {
        std::string::size_type end = slashed.find('/', start);
        if (end == std::string::npos)
            end = slashed.size();
        const std::string part = slashed.substr(start, end - start);
        // A ".." is kept, not resolved: "/a//./b/../c" becomes "/a/b/../c".
        if (!part.empty() && part != ".") {
            if (!result.empty() && result.back() != '/')
                result += '/';
            result += part;
        }
        start = end + 1;
    }
    return result;
}
