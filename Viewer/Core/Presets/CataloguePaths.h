#pragma once

#include <string>

// Paths formed from the names a rendering catalogue holds (its folder values and file names, its own
// or a leftover older copy's): such a name must stay inside the configuration folder it is joined to,
// so an absolute name ("/x", "\x", "C:x") or one with a ".." component is refused. "\" counts as "/".

// Whether the name stays inside the folder it is joined to; the empty name does.
bool IsNameInsideFolder(const std::string& name);
// The folder, "/", the folder value and the file name, with nothing between the last two (the
// catalogue's own joining); empty when the value or the name is refused or the name is empty.
std::string JoinInsideFolder(const std::string& folder, const std::string& folderValue,
                             const std::string& fileName);
// The path with "\" as "/", and no empty or "." component (a leading "/" kept).
std::string LexicalPath(const std::string& path);
