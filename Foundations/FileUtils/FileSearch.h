#pragma once

#include "FileUtils/Callback.h"
#include "FileUtils/FileFilter.h"

#include <string>
#include <vector>

// Searches over folders: each entry's name is matched against a POSIX regular expression (basic
// syntax, ignoring case, unanchored unless the pattern says so), passed through a filter (null:
// take everything) and handed to a callback.
namespace FileUtilsUTF8 {

bool SearchFolder(const std::string& folder, const std::string& pattern, Callback& callback,
                  FileFilter* filter, int regexFlags);
bool SearchFolder(const std::string& folder, const std::vector<std::string>& patterns, Callback& callback,
                  FileFilter* filter);
bool SearchFolders(const std::vector<std::string>& folders, const std::vector<std::string>& patterns,
                   Callback& callback, FileFilter* filter);
bool SearchFolders(const std::vector<std::string>& folders, const std::string& pattern, Callback& callback,
                   FileFilter* filter);
bool ProcessFiles(const std::vector<std::string>& paths, Callback& callback, FileFilter* filter);
// Every folder below `folder`, each after the folders below it.
bool ListSubfolders(const std::string& folder, std::vector<std::string>& folders);

} // namespace FileUtilsUTF8
