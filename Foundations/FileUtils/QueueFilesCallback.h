#pragma once

#include "FileUtils/Callback.h"

#include <string>
#include <vector>

namespace FileUtilsUTF8 {

// Collects the accepted paths (UTF-8), in arrival order or by file size, largest first; files of
// equal size keep their arrival order, folders and unreadable files go to the end.
class QueueFilesCallback : public Callback {
public:
    explicit QueueFilesCallback(int32_t sortBySize) : m_SortBySize(sortBySize) {}

    bool Execute(const Path& path, FileFilter* filter) override;
    std::vector<std::string>& GetFiles() { return m_Files; }
    const std::vector<std::string>& GetFiles() const { return m_Files; }

private:
    std::vector<std::string> m_Files;
    int32_t m_SortBySize;
};

} // namespace FileUtilsUTF8
