#include "Volume/NxMemoryVector.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

NxMemoryVector::~NxMemoryVector() {
    Clear();
}

bool NxMemoryVector::Resize(int64_t blockSize, int count, bool zeroed) {
    if (count < 0)
        count = 0;
    if (blockSize != m_BlockSize) {
        Clear();
        m_BlockSize = blockSize;
    }
    while (GetCount() > count)
        m_Blocks.pop_back();
    if (zeroed)
        for (const std::shared_ptr<unsigned char[]>& kept : m_Blocks)
            std::memset(kept.get(), 0, static_cast<size_t>(m_BlockSize));
    bool ok = true;
    while (ok && GetCount() < count) {
        unsigned char* block = nullptr;
        if (blockSize > 0 && static_cast<uint64_t>(blockSize) <= SIZE_MAX)
            block = zeroed ? static_cast<unsigned char*>(std::calloc(static_cast<size_t>(blockSize), 1))
                           : new (std::nothrow) unsigned char[static_cast<size_t>(blockSize)];
        if (block == nullptr) {
            ok = false;
            break;
        }
        try {
            // Either step may lack memory for its bookkeeping; the block then goes with `owned`.
            std::shared_ptr<unsigned char[]> owned;
            if (zeroed)
                owned.reset(block, [](unsigned char* memory) { std::free(memory); });
            else
                owned.reset(block);
            m_Blocks.push_back(std::move(owned));
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    m_TotalSize = m_BlockSize * GetCount();
    return ok;
}

unsigned char* NxMemoryVector::GetBlock(int index) const {
    return index >= 0 && index < GetCount() ? m_Blocks[static_cast<size_t>(index)].get() : nullptr;
}

std::shared_ptr<unsigned char> NxMemoryVector::ShareBlock(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    const std::shared_ptr<unsigned char[]>& block = m_Blocks[static_cast<size_t>(index)];
    return std::shared_ptr<unsigned char>(block, block.get());
}

bool NxMemoryVector::Clear() {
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
        std::memcpy(other.m_Blocks[static_cast<size_t>(i)].get(), m_Blocks[static_cast<size_t>(i)].get(),
                    static_cast<size_t>(m_BlockSize));
    return true;
}

void NxMemoryVector::Swap(NxMemoryVector& other) noexcept {
    std::swap(m_Blocks, other.m_Blocks);
    std::swap(m_BlockSize, other.m_BlockSize);
    std::swap(m_TotalSize, other.m_TotalSize);
}
