#include "FileUtils/FileToMemory.h"

#include "FileUtils/FileUtilsUTF8.h"

#include <boost/filesystem/fstream.hpp>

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
    boost::filesystem::ifstream in(Utf8ToPath(path), std::ios::in | std::ios::binary | std::ios::ate);
    if (!in.is_open())
        return false;
    const std::streamoff end = in.tellg();
    if (end <= 0 || static_cast<uint64_t>(end) > std::numeric_limits<uint32_t>::max())
        return false;
    in.seekg(0, std::ios::beg);
    if (in.fail())
        return false;
    const uint32_t size = static_cast<uint32_t>(end);
    uint8_t* data = new (std::nothrow) uint8_t[size];
    if (!data)
        return false;
    in.read(reinterpret_cast<char*>(data), size);
    if (in.gcount() != static_cast<std::streamsize>(size)) {
        delete[] data;
        return false;
    }
    m_Data = data;
    m_Size = size;
    if (countLines) {
        // Every line end closes a line; a last line without one counts as well.
        const auto ends = std::count(data, data + size, static_cast<uint8_t>('\n'));
        m_LineCount = static_cast<int32_t>(ends + (data[size - 1] != '\n' ? 1 : 0));
    }
    return true;
}

} // namespace FileUtilsUTF8
