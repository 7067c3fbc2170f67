/*
 * Holds one heap block of size + 4 bytes and tracks its pointer, capacity and data size. Allocate
 * overwrites the pointer without looking at the old one, so an existing block goes through Reset
 * first, which either frees it or just forgets it. Loading lets the file reader ask for its memory
 * through Resize, and a failed load ends with an empty buffer.
 */
#include "Common/SmartBuffer.h"

#include "Win32/FileReplace.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace Orvane::DataModule {

SmartBuffer::SmartBuffer(const uint32_t& size) {
    if (size > 0) {
        Allocate(size);
    }
}

SmartBuffer::~SmartBuffer() {
    Reset(true);
}

SmartBuffer::SmartBuffer(SmartBuffer&& other) noexcept
    : m_Data(other.m_Data), m_Capacity(other.m_Capacity), m_Size(other.m_Size) {
    // The block now belongs to this buffer; if the source kept its pointer, both destructors would
    // delete the same block.
    other.Reset(false);
}

SmartBuffer& SmartBuffer::operator=(SmartBuffer&& other) noexcept {
    if (this != &other) {
        Reset(true);
        m_Data = other.m_Data;
        m_Capacity = other.m_Capacity;
        m_Size = other.m_Size;
        other.Reset(false);
    }
    return *this;
}

bool SmartBuffer::Allocate(uint32_t size) {
    if (size > MaxSize) { // size + 4 would wrap to a tiny block
        return false;
    }
    m_Data = new (std::nothrow) uint8_t[static_cast<std::size_t>(size) + 4];
    if (!m_Data) {
        return false;
    }
    std::memset(m_Data + size, 0, 4);
    m_Capacity = size + 4;
    m_Size = size;
    return true;
}

void SmartBuffer::Reset(bool freeBlock) {
    if (freeBlock) {
        delete[] m_Data;
    }
    m_Data = nullptr;
    m_Capacity = 0;
    m_Size = 0;
}

uint8_t* SmartBuffer::Resize(const uint32_t& size) {
    if (size == 0) {
        return m_Data;
    }
    // The limit is tested first because size + 4 wraps above it: 0xFFFFFFFC + 4 is 0, which every
    // capacity would satisfy.
    if (size > MaxSize || m_Capacity < size + 4) {
        Reset(true);
        return Allocate(size) ? m_Data : nullptr;
    }
    // A reused block may still hold older bytes here, so the terminator is written again behind
    // the new end.
    std::memset(m_Data + size, 0, 4);
    m_Size = size;
    return m_Data;
}

void SmartBuffer::Detach() {
    Reset(false);
}

uint32_t SmartBuffer::Size() const {
    return m_Size;
}

void SmartBuffer::Clear() {
    m_Size = 0;
}

bool SmartBuffer::LoadFromFile(const std::string& utf8Path) {
    Reset(true);
    if (utf8Path.empty()) {
        return false;
    }
    const bool read = Platform::Win32::ReadFileContents(utf8Path, MaxSize, [this](size_t size) -> void* {
        return size == 0 ? nullptr : Resize(static_cast<uint32_t>(size));
    });
    if (!read) {
        Reset(true);
    }
    return read;
}

bool SmartBuffer::SaveToFile(const std::string& utf8Path) {
    const uint32_t size = Size();
    if (!m_Data || size == 0 || utf8Path.empty()) {
        return false;
    }
    // A reader sees the old file or the new one, never a mix.
    return Platform::Win32::ReplaceFileContents(utf8Path, m_Data, size);
}

} // namespace Orvane::DataModule
