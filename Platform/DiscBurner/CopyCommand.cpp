/*
 * Turns the text of a copy command document into a list of items and checks their sources on this
 * computer. ReadCopyCommand works on the text alone: it tests the encoding, parses the XML, checks
 * the root and passes each item through SourcePath and then DiscPath, which needs the folder flag
 * that SourcePath finds. CheckSources is a separate, later step that asks the file system whether
 * the sources match those flags. Each refusal puts its reason into the caller's error string.
 */
#include "DiscBurner/CopyCommand.h"

#include "Win32/CodePage.h"

#include <pugixml.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Platform::DiscBurner {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Replacing single bytes is sound in UTF-8, where no byte of a multi-byte character equals a
// back-slash.
std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The names of a path between its separators, empty ones included.
std::vector<std::string> Names(const std::string& path) {
    // "/Data/" gives "", "Data" and "". Even an empty path gives one empty name, so the result
    // always has a last element.
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        names.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return names;
        start = end + 1;
    }
}

bool SourcePath(const std::string& written, std::string& path, bool& folder, std::string& error) {
    if (written.empty()) {
        error = "an item has no source";
        return false;
    }
    path = Slashed(written);
    if (path.front() != '/') {
        error = "the source " + Quoted(written) + " is not an absolute path";
        return false;
    }
    // Read before the trailing separators are cut, as they alone mark a folder: "/home/a/" becomes
    // "/home/a" with folder set.
    folder = path.back() == '/';
    // The size test keeps "/" itself from becoming an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return true;
}

} // namespace

bool DiscPath(const std::string& written, bool folder, std::string& path, std::string& error) {
    const std::string where = "the destination " + Quoted(written);
    if (written.empty()) {
        error = "an item has an empty destination";
        return false;
    }
    // A back-slash leads the disc's own paths; a slash leads a path of this computer.
    if (written.front() == '/') {
        error = where + " is an absolute path of this computer, not a place on the disc";
        return false;
    }
    // The test above needs the text as written, since from here on a leading back-slash and a
    // leading slash look the same.
    const std::string slashed = Slashed(written);
    if (slashed.compare(0, 2, "//") == 0) {
        error = where + " is a network path, not a place on the disc";
        return false;
    }
    // Only a single letter before the colon counts as a drive: "C:\x" is refused, while "ab:c"
    // passes as a name.
    if (slashed.size() >= 2 && slashed[1] == ':' &&
        ((slashed[0] >= 'A' && slashed[0] <= 'Z') || (slashed[0] >= 'a' && slashed[0] <= 'z'))) {
        error = where + " names a drive, not a place on the disc";
        return false;
    }
    const std::vector<std::string> names = Names(slashed);
    path.clear();
    // Empty names and "." are dropped, so "\Data\.\x" becomes "/Data/x". A ".." is refused
    // wherever it stands, even in "a\..\b", which would stay below the root; path may then already
    // hold the names before it.
    for (const std::string& name : names) {
        if (name == "..") {
            error = where + " leaves the disc's root";
            return false;
        }
        if (!name.empty() && name != ".")
            path += "/" + name;
    }
    // A file needs a last name of its own: "\Data\" is refused for it. So the bare root below can
    // only be the result for a folder.
    if (!folder && (names.back().empty() || names.back() == ".")) {
        error = where + " of a file names a folder";
        return false;
    }
    if (path.empty())
        path = "/";
    return true;
}

bool ReadCopyCommand(const std::string& text, CopyCommand& command, std::string& error) {
    // Emptied first, and again when an item is refused, so that a false answer always leaves a
    // command without items.
    command.items.clear();
    std::u16string wide;
    // The conversion serves only as a test and its result is not used; the parser does not itself
    // refuse malformed UTF-8. An empty text skips it and is refused further down for having no
    // root element.
    if (!text.empty() && !Win32::MultiByteToWide(Win32::CodePageUtf8, text, wide)) {
        error = "the text is not UTF-8";
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("the XML is not well formed (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    // One root element, nothing but blanks beside it (the fragment mode keeps what lies there).
    pugi::xml_node root;
    const char* fault = nullptr;
    // parse_default makes no node of text that is only blanks, so a plain text node found here has
    // real content.
    for (const pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element && root)
            fault = "more than one root element";
        else if (node.type() == pugi::node_element)
            root = node;
        else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            fault = "text outside the root element";
    }
    // A fault already found is kept, since it says more than the missing root.
    if (!root && fault == nullptr)
        fault = "no root element";
    if (fault != nullptr) {
        error = std::string("the XML is not well formed (") + fault + ")";
        return false;
    }
    // A missing attribute reads as an empty string in pugixml, so a root without a type is refused
    // here like one of another type. The chained child calls below likewise yield an empty node if
    // either element is missing.
    if (std::strcmp(root.name(), "vantel") != 0 || std::strcmp(root.attribute("type").value(), "FileCopier") != 0) {
        error = "it is no copy command (a \"vantel\" document of type \"FileCopier\")";
        return false;
    }
    const pugi::xml_node paths = root.child("FileCopierCommand").child("CopyPathes");
    if (!paths) {
        error = "it has no \"FileCopierCommand\" with its \"CopyPathes\"";
        return false;
    }
    for (const pugi::xml_node path : paths.children("CopyPath")) {
        CopyItem item;
        // SourcePath must run first, because it sets the folder flag passed to DiscPath. One
        // refused item refuses the whole command.
        if (!SourcePath(path.attribute("Source").value(), item.source, item.folder, error) ||
            !DiscPath(path.attribute("Destination").value(), item.folder, item.destination, error)) {
            command.items.clear();
            return false;
        }
        command.items.push_back(std::move(item));
    }
    if (command.items.empty()) {
        error = "it names nothing to copy";
        return false;
    }
    return true;
}

bool CheckSources(const CopyCommand& command, std::string& error) {
    for (const CopyItem& item : command.items) {
        struct stat status {};
        // stat follows links, so the kind tested below is that of the target.
        if (::stat(item.source.c_str(), &status) != 0) {
            error = "the source " + Quoted(item.source) + " cannot be found (" + std::strerror(errno) + ")";
            return false;
        }
        if (item.folder && !S_ISDIR(status.st_mode)) {
            error = "the source " + Quoted(item.source) + " is not a folder";
            return false;
        }
        // The missing trailing separator made this a file item, so a folder written without one is
        // told apart from pipes and devices in the message.
        if (!item.folder && !S_ISREG(status.st_mode)) {
            error = "the source " + Quoted(item.source) +
                    (S_ISDIR(status.st_mode) ? " is a folder, not a file" : " is not a regular file or folder");
            return false;
        }
        // A folder needs both rights: reading to list its names and execution to reach what lies
        // in it. What lies deeper is not tested here.
        if (::access(item.source.c_str(), item.folder ? R_OK | X_OK : R_OK) != 0) {
            error = "the source " + Quoted(item.source) + " cannot be read (" + std::strerror(errno) + ")";
            return false;
        }
    }
    return true;
}

} // namespace Platform::DiscBurner
