#pragma once

#include <cstdint>
#include <string>

namespace FileUtilsUTF8 {

// Writes borrowed bytes as a whole file. The file is replaced at once through a temporary file in
// its folder, so a failed write leaves the previous file as it was.
class MemoryToFile {
public:
    MemoryToFile(const void* data, uint32_t size) : m_Data(data), m_Size(size) {}
    virtual ~MemoryToFile() = default;

    bool Write(const std::string& path) const;

    const void* GetData() const { return m_Data; }
    uint32_t GetSize() const { return m_Size; }

private:
    const void* m_Data;
    uint32_t m_Size;
};

} // namespace FileUtilsUTF8
