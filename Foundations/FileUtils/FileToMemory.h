#pragma once

#include <cstdint>
#include <string>

namespace FileUtilsUTF8 {

// A whole file's bytes (not zero-terminated) and, when asked, its line count.
class FileToMemory {
public:
    FileToMemory() = default;
    virtual ~FileToMemory();
    FileToMemory(const FileToMemory&) = delete;
    FileToMemory& operator=(const FileToMemory&) = delete;

    // False for an empty path, a file that cannot be read, an empty file and one of 4 GiB or more.
    bool Read(const std::string& path, bool countLines);
    bool Clear();

    const uint8_t* GetData() const { return m_Data; }
    uint32_t GetSize() const { return m_Size; }
    int32_t GetLineCount() const { return m_LineCount; }

private:
    uint8_t* m_Data = nullptr;
    uint32_t m_Size = 0;
    int32_t m_LineCount = 0;
};

} // namespace FileUtilsUTF8
