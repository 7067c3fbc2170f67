/*
 * Serves reads from a memory block through a cursor that Read advances and Seek places; the block
 * is not copied, so it must outlive the source.
 */
#pragma once

#include "Dicom/DicomByteSource.h"

#include <cstring>

// A DICOM byte source over a borrowed block.
class DicomMemorySource : public DicomByteSource {
public:
    DicomMemorySource(const void* data, size_t size) : m_Data(static_cast<const unsigned char*>(data)), m_Size(size) {}

    bool Read(void* out, size_t count) override {
        // The cursor stays within the size, so this subtraction cannot wrap; at 8 of 10 bytes, a
        // count of 3 fails without moving.
        if (count > m_Size - m_Position)
            return false;
        if (count != 0)
            std::memcpy(out, m_Data + m_Position, count);
        m_Position += count;
        return true;
    }
    bool Seek(uint64_t position) override {
        if (position > m_Size)
            return false;
        m_Position = size_t(position);
        return true;
    }
    uint64_t Tell() const override { return m_Position; }
    uint64_t Size() const override { return m_Size; }

private:
    const unsigned char* m_Data;
    size_t m_Size;
    size_t m_Position = 0;
};
