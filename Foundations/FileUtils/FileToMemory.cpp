#include "FileUtils/FileToMemory.h"

#include "Win32/FileReplace.h"

#include <algorithm>
#include <limits>
#include <new>

namespace FileUtilsUTF8 {

FileToMemory::~FileToMemory() {
    Clear();
}

bool FileToMemory::Clear() {
    delete[] m_Data;
    m_Data = nullptr;
    m_Size = 0;
    m_LineCount = 0;
    return true;
}

bool FileToMemory::Read(const std::string& path, bool countLines) {
    Clear();
    if (path.empty())
        return false;
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    uint8_t* data = nullptr;
    size_t size = 0;
    const bool read = Platform::Win32::ReadFileContents(
        slashed, std::numeric_limits<uint32_t>::max(), [&data, &size](size_t bytes) -> void* {
            size = bytes;
            data = bytes == 0 ? nullptr : new (std::nothrow) uint8_t[bytes];
            return data;
        });
    if (!read) {
        delete[] data;
        return false;
    }
    m_Data = data;
    m_Size = static_cast<uint32_t>(size);
    if (countLines) {
        // Every line end closes a line; a last line without one counts as well.
        const auto ends = std::count(data, data + size, static_cast<uint8_t>('\n'));
        m_LineCount = static_cast<int32_t>(ends + (data[size - 1] != '\n' ? 1 : 0));
    }
    return true;
}

} // namespace FileUtilsUTF8
