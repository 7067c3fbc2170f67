/*
 * Converts the UTF-8 path and passes the bytes to TemporaryFile::WriteWhole.
 */
#include "FileUtils/MemoryToFile.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/TemporaryFile.h"

namespace FileUtilsUTF8 {

bool MemoryToFile::Write(const std::string& path) const {
    if (path.empty())
        return false;
    const std::string target = Utf8ToPath(path).string();
    // Null data gives an empty file, whatever the size.
    return TemporaryFile::WriteWhole(target, m_Data, m_Data ? m_Size : 0);
}

} // namespace FileUtilsUTF8
