#include "FileUtils/FileSearch.h"

#include "FileUtils/DirectoryFilter.h"
#include "FileUtils/QueueFilesCallback.h"

#include <filesystem>
#include <regex.h>

namespace fs = std::filesystem;

namespace FileUtilsUTF8 {

bool SearchFolder(const std::string& folder, const std::string& pattern, Callback& callback,
                  FileFilter* filter, int regexFlags) {
    if (!filter)
        filter = &FileFilter::Default();
    std::error_code error;
    fs::directory_iterator entry(Utf8ToPath(folder), error);
    if (error)
        return false;
    regex_t expression;
    if (regcomp(&expression, pattern.c_str(), regexFlags | REG_NOSUB) != 0)
        return false;
    bool answer = true;
    for (fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (regexec(&expression, name.c_str(), 0, nullptr, 0) == 0)
            answer = callback.Execute(entry->path(), filter) && answer;
    }
    regfree(&expression);
    return answer;
}

bool SearchFolder(const std::string& folder, const std::vector<std::string>& patterns, Callback& callback,
                  FileFilter* filter) {
    bool answer = true;
    for (const std::string& pattern : patterns)
        answer = SearchFolder(folder, pattern, callback, filter, REG_ICASE) && answer;
    return answer;
}

bool SearchFolders(const std::vector<std::string>& folders, const std::vector<std::string>& patterns,
                   Callback& callback, FileFilter* filter) {
    bool answer = true;
    for (const std::string& folder : folders)
        answer = SearchFolder(folder, patterns, callback, filter) && answer;
    return answer;
}

bool SearchFolders(const std::vector<std::string>& folders, const std::string& pattern, Callback& callback,
                   FileFilter* filter) {
    return SearchFolders(folders, std::vector<std::string>{pattern}, callback, filter);
}

bool ProcessFiles(const std::vector<std::string>& paths, Callback& callback, FileFilter* filter) {
    if (!filter)
        filter = &FileFilter::Default();
    bool answer = true;
    for (const std::string& path : paths)
        answer = callback.Execute(Utf8ToPath(path), filter) && answer;
    return answer;
}

bool ListSubfolders(const std::string& folder, std::vector<std::string>& folders) {
    QueueFilesCallback callback(false);
    DirectoryFilter directories;
    SearchFolder(folder, ".*", callback, &directories, REG_ICASE);
    for (const std::string& subfolder : callback.GetFiles()) {
        // A linked folder is listed but not entered: a link to an ancestor would never end.
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(Utf8ToPath(subfolder), error)))
            ListSubfolders(subfolder, folders);
        folders.push_back(subfolder);
    }
    return !folders.empty();
}

} // namespace FileUtilsUTF8
