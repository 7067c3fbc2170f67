#pragma once

#include <cstdint>

// An owned byte block. Not copied by value; CopyTo copies the bytes.
class NxMemory {
public:
    NxMemory() = default;
    NxMemory(const NxMemory&) = delete;
    NxMemory& operator=(const NxMemory&) = delete;
    virtual ~NxMemory();

    // A block of `size` bytes; the present block is kept (content and all) when it has that size.
    // Null for 0 or when no block is obtained.
    unsigned char* Allocate(uint32_t size);
    void Free();
    bool CopyTo(NxMemory& other) const;

    unsigned char* GetData() const { return m_Data; }
    uint32_t GetSize() const { return m_Size; }

private:
    unsigned char* m_Data = nullptr;
    uint32_t m_Size = 0;
};
