#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ImplantLibrary {

// The update server's documents, once unscrambled, and the rules by which the names they carry may
// become paths of the library folder. The texts come from outside: they are only read, never run.

// One entry of "update.xml": a manufacturer library on the server (a missing attribute reads as empty).
struct ServerLibrary {
    std::string name;
    std::string version;
    std::string size;
};

// The listing "ImplList.xml" of one remote folder: the names of its files and of its sub-folders, in
// document order.
struct FolderListing {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// "update.xml": under the root "vantel", the first "manufacturer" element and every element after it,
// whatever its name. False when the text does not parse; a list without such elements reads as none.
bool ReadServerList(const std::string& text, std::vector<ServerLibrary>& libraries);
// "ImplList.xml": the "file" and "folder" elements under the root "vantel", their "name" attributes.
// False when the text does not parse.
bool ReadFolderListing(const std::string& text, FolderListing& listing);

// Whether a name from outside may become one component of a path: not empty, not "." nor "..", without
// "/", "\" or a NUL.
bool IsPlainName(const std::string& name);
// Whether a text from outside may be a path below a folder: not empty, not absolute (no leading "/" or
// "\", no drive letter), no ".." component, no NUL.
bool IsSafeRelativePath(const std::string& path);
// The library version's leading decimal integer, read as a formatted integer read does (white space,
// an optional sign, digits); 0 when the text does not begin with one. Only it counts: "7.2" is 7.
int64_t LeadingInteger(const std::string& version);

} // namespace ImplantLibrary
