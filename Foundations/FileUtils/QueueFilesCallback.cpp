/*
 * Filters each path given to Execute and queues it, by size if asked.
 */
#include "FileUtils/QueueFilesCallback.h"

#include "FileUtils/FileFilter.h"

#include <filesystem>

namespace FileUtilsUTF8 {

bool QueueFilesCallback::Execute(const Path& path, FileFilter* filter) {
    // A rejected path returns true just like a queued one; a null filter means the default.
    if (!(filter ? filter : &FileFilter::Default())->Accept(path))
        return true;
    if (m_SortBySize) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(path, error);
        if (!error) {
            for (auto stored = m_Files.begin(); stored != m_Files.end(); ++stored) {
                const uintmax_t storedSize = std::filesystem::file_size(Utf8ToPath(*stored), error);
                // Strictly smaller keeps ties in order: a new 5 goes after the 5 in 9, 5, 3.
                if (!error && storedSize < size) {
                    m_Files.insert(stored, PathToUtf8(path));
                    return true;
                }
            }
        }
    }
    m_Files.push_back(PathToUtf8(path));
    return true;
}

} // namespace FileUtilsUTF8
