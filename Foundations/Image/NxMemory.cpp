/*
 * Owns one malloc block whose pointer and size change together: both are set, or null and 0.
 */
#include "Image/NxMemory.h"

#include <cstdlib>
#include <cstring>

NxMemory::~NxMemory() {
    Free();
}

unsigned char* NxMemory::Allocate(uint32_t size) {
    if (size == m_Size && m_Data != nullptr)
        return m_Data;
    // Released before the new request, so a failed allocation leaves the object empty and the old
    // bytes gone.
    Free();
    if (size == 0)
        return nullptr;
    m_Data = static_cast<unsigned char*>(std::malloc(size));
    if (m_Data != nullptr)
        m_Size = size;
    return m_Data;
}

void NxMemory::Free() {
    std::free(m_Data);
    m_Data = nullptr;
    m_Size = 0;
}

bool NxMemory::CopyTo(NxMemory& other) const {
    if (&other == this)
        return true;
    if (m_Size == 0) {
        other.Free();
        return true;
    }
    if (other.Allocate(m_Size) == nullptr)
        return false;
    std::memcpy(other.m_Data, m_Data, m_Size);
    return true;
}
