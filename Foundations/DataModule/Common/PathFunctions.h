#pragma once

#include <string>

// Path and file functions of the data module. Paths are UTF-8; "\" and "/" both separate
// components wherever a path is cut, and "/" is what a join writes. A drive letter with its colon
// ("C:") counts as a root, as do leading separators, so paths that come from documents written
// elsewhere are cut the same way here.
namespace Orvane::DataModule {

bool PathIsSeparator(char character);
bool PathStartsWithSeparator(const std::string& path);
bool PathEndsWithSeparator(const std::string& path);

// The length of the path's root: 0 for none; 2 for "C:" not followed by a separator, 3 for "C:\";
// 1 for one leading separator; for a network name ("\\server\share") up to the separator after
// the server (2 for the two separators alone, 0 when no separator follows the server).
std::size_t PathRootLength(const std::string& path);
// Trailing separators removed, but never a path's only character nor the separator of "C:\".
std::string PathStripTrailingSeparators(const std::string& path);
// The path without its last component: "C:\data\a.xml" gives "C:\data", "C:\a.xml" "C:\",
// "dir\sub\" "dir\sub"; a bare name, a root alone and "" give "".
std::string PathParent(const std::string& path);
// The name in the folder: the folder alone when the name is empty, the name alone when the folder
// is empty or the name starts with a separator; no separator is added after one or after "C:".
std::string PathJoin(const std::string& folder, const std::string& name);
// Cuts at the last separator; false (the whole path as the name) when there is none.
bool PathSplit(const std::string& path, std::string& folder, std::string& name);
// Every trailing separator removed, a root's too.
std::string PathStripTrailingBackslashes(const std::string& path);
std::string PathToForwardSlashes(const std::string& path);

// The path (trailing separators removed) exists, and is a folder exactly when `directory` says so.
bool PathExistsAs(const std::string& path, bool directory);
bool PathIsFile(const std::string& path);
bool PathIsDirectory(const std::string& path);
// Whether the process may read (or, with `write`, write) the file or folder.
bool PathCanOpen(const std::string& path, bool write);
bool PathIsWritable(const std::string& path);
// Something matches the path (trailing separators removed); "*" and "?" match as in a shell.
bool PathMatches(const std::string& path);
// True when something already matches the path; else makes that one folder (its parent must exist).
bool PathCreateDirectory(const std::string& path);
// Deletes a file; a folder is not deleted.
bool PathDelete(const std::string& path);
// Copies a file; without `overwrite` an existing target makes it fail. The target is written as a
// whole (a failed copy leaves it as it was).
bool PathCopy(const std::string& source, const std::string& target, bool overwrite);
// Remove a file, rename a file: failures are not reported.
bool PathRemove(const std::string& path);
bool PathRename(const std::string& from, const std::string& to);

} // namespace Orvane::DataModule
