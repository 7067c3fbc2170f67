#include "Volume/NxMemoryVector.h"

#include <cstring>
#include <new>
#include <utility>

NxMemoryVector::~NxMemoryVector() {
    Clear();
}

bool NxMemoryVector::Resize(int64_t blockSize, int count) {
    if (count < 0)
        count = 0;
    if (blockSize != m_BlockSize) {
        Clear();
        m_BlockSize = blockSize;
    }
    while (GetCount() > count) {
        delete[] m_Blocks.back();
        m_Blocks.pop_back();
    }
    bool ok = true;
    while (ok && GetCount() < count) {
        unsigned char* block = nullptr;
        if (blockSize > 0 && static_cast<uint64_t>(blockSize) <= SIZE_MAX)
            block = new (std::nothrow) unsigned char[static_cast<size_t>(blockSize)];
        if (block == nullptr)
            ok = false;
        else
            m_Blocks.push_back(block);
    }
    m_TotalSize = m_BlockSize * GetCount();
    return ok;
}

unsigned char* NxMemoryVector::GetBlock(int index) const {
    return index >= 0 && index < GetCount() ? m_Blocks[static_cast<size_t>(index)] : nullptr;
}

bool NxMemoryVector::Clear() {
    for (unsigned char* block : m_Blocks)
        delete[] block;
    m_Blocks.clear();
    m_BlockSize = 0;
    m_TotalSize = 0;
    return true;
}

bool NxMemoryVector::CopyTo(NxMemoryVector& other) const {
    if (&other == this)
        return true;
    if (!other.Resize(m_BlockSize, GetCount()))
        return false;
    for (int i = 0; i < GetCount(); ++i)
        std::memcpy(other.m_Blocks[static_cast<size_t>(i)], m_Blocks[static_cast<size_t>(i)],
                    static_cast<size_t>(m_BlockSize));
    return true;
}

void NxMemoryVector::Swap(NxMemoryVector& other) noexcept {
    std::swap(m_Blocks, other.m_Blocks);
    std::swap(m_BlockSize, other.m_BlockSize);
    std::swap(m_TotalSize, other.m_TotalSize);
}
