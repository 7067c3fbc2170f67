/*
 * Serves stream reads from a block of memory, either the caller's or a string moved into the
 * stream. Open puts the position at the start; before it, and after Close, moves and reads fail.
 * Skip, Seek and Read keep the position between 0 and the size, so what remains is never negative.
 */
#include "Common/MemoryDataStream.h"

#include <cstring>

namespace Orvane::DataModule {

// Null data gives an empty stream, whatever size is passed.
MemoryDataStream::MemoryDataStream(const void* data, std::size_t size)
    : m_Data(static_cast<const uint8_t*>(data)), m_Size(data ? static_cast<int64_t>(size) : 0) {}

bool MemoryDataStream::Open() {
    m_Position = 0;
    m_Open = true;
    return true;
}

// m_Owned is declared before m_Data and m_Size, so it is initialised first and they can be taken
// from it.
MemoryDataStream::MemoryDataStream(std::string bytes)
    : m_Owned(std::move(bytes)),
      m_Data(reinterpret_cast<const uint8_t*>(m_Owned.data())),
      m_Size(static_cast<int64_t>(m_Owned.size())) {}

bool MemoryDataStream::Close() {
    m_Open = false;
    m_Position = 0;
    return true;
}

bool MemoryDataStream::Skip(const int64_t& offset) {
    // Kept apart from Seek so that a huge offset cannot overflow the sum.
    if (!m_Open || offset < -m_Position || offset > m_Size - m_Position)
        return false;
    m_Position += offset;
    return true;
}

int64_t MemoryDataStream::Tell() {
    return m_Open ? m_Position : -1;
}

bool MemoryDataStream::Seek(const int64_t& offset) {
    if (!m_Open || offset < 0 || offset > m_Size)
        return false;
    m_Position = offset;
    return true;
}

bool MemoryDataStream::IsEof() {
    return !m_Open || m_Position >= m_Size;
}

bool MemoryDataStream::Read(void* buffer, int64_t& length) {
    if (!m_Open || !buffer || length < 0) {
        length = 0;
        return false;
    }
    const int64_t available = m_Size - m_Position;
    // With 3 bytes left, a request for 8 copies 3, sets length to 3 and returns false.
    const int64_t count = length < available ? length : available;
    if (count > 0)
        std::memcpy(buffer, m_Data + m_Position, static_cast<std::size_t>(count));
    m_Position += count;
    const bool whole = count == length;
    length = count;
    return whole;
}

} // namespace Orvane::DataModule
