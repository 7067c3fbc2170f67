#include "Volume/NxMemoryVector.h"

#include "Volume/ProcessMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr size_t HugePage = size_t(2) << 20;

// A zeroed block of two huge pages or more: mapped fresh, on huge-page bounds, with huge pages asked
// for. Its pages are zeroed by the system as they are first written, a huge page per fault instead of
// 512 small ones: a volume filled on all cores spends less processor time in faults and waits less for
// them, and its memory goes back to the system at once when it is freed (the
// allocator would keep a block of that size on its heap once one has been freed, and clear it anew on
// a single thread for the next). Null when the system refuses the mapping.
std::shared_ptr<unsigned char[]> MapZeroed(size_t bytes) {
    const size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    if (rounded < bytes || rounded > SIZE_MAX - HugePage)
        return nullptr;
    void* mapped =
        mmap(nullptr, rounded + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    // The mapping trimmed to the huge-page bounds inside it.
    auto* start = static_cast<unsigned char*>(mapped);
    auto* aligned = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(start) + HugePage - 1) &
                                                     ~uintptr_t(HugePage - 1));
    if (aligned > start)
        munmap(start, static_cast<size_t>(aligned - start));
    const size_t tail = static_cast<size_t>(start + rounded + HugePage - (aligned + rounded));
    if (tail > 0)
        munmap(aligned + rounded, tail);
    // Only a hint: without huge pages the block is as good, only slower to fill.
    madvise(aligned, rounded, MADV_HUGEPAGE);
    // Should the share's bookkeeping lack memory, the block is unmapped before bad_alloc leaves.
    return std::shared_ptr<unsigned char[]>(aligned,
                                            [rounded](unsigned char* memory) { munmap(memory, rounded); });
}

// Whether the process may take `bytes` more now. A mapping is given at once whatever the memory, its pages
// only as they are written: a volume larger than what is left would be filled until the system kills the
// process (its control group full) or an allocation elsewhere fails (its address space full). Small
// blocks are not asked about: reading the figures costs more than they do.
bool MemoryHolds(int64_t bytes) {
    if (bytes < static_cast<int64_t>(2 * HugePage))
        return true;
    try {
        return bytes <= ProcessMemory::Available();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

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
    const int64_t missing = count - GetCount();
    if (missing > 0 && blockSize > 0 &&
        (blockSize > INT64_MAX / missing || !MemoryHolds(blockSize * missing))) {
        m_TotalSize = m_BlockSize * GetCount();
        return false;
    }
    bool ok = true;
    while (ok && GetCount() < count) {
        if (zeroed && blockSize >= static_cast<int64_t>(2 * HugePage) &&
            static_cast<uint64_t>(blockSize) <= SIZE_MAX) {
            try {
                std::shared_ptr<unsigned char[]> mapped = MapZeroed(static_cast<size_t>(blockSize));
                if (mapped != nullptr) {
                    m_Blocks.push_back(std::move(mapped));
                    continue;
                }
            } catch (const std::bad_alloc&) {
            }
            // The system refused the memory: the allocator, which maps a block of this size too, would
            // be refused it alike (or, sanitized, end the program for asking).
            ok = false;
            break;
        }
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
