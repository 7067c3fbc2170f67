#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Equally sized owned byte blocks: the memory behind the slices of an owning volume (one block for a
// contiguous volume, one per slice otherwise). Sizes are 64-bit: a volume block passes 2 GiB easily.
// Each block is owned jointly with the shares handed out (ShareBlock): a block the vector frees or
// replaces stays allocated until its last share goes, so images made over a volume's samples stay
// readable after the volume is reallocated. Shares may go on any thread.
class NxMemoryVector {
public:
    NxMemoryVector() = default;
    NxMemoryVector(const NxMemoryVector&) = delete;
    NxMemoryVector& operator=(const NxMemoryVector&) = delete;
    virtual ~NxMemoryVector();

    // `count` blocks of `blockSize` bytes. With the present block size, surplus blocks go from the end and
    // missing ones are appended (the first keep their bytes); another size replaces every block. A block
    // that cannot be had (size 0 gives none) is not appended and makes the result false; so are all the
    // missing ones when, 4 MB or more together, they are more than the process's memory holds now
    // (ProcessMemory::Available).
    // With `zeroed` every block reads as zeros: new blocks come zeroed from the allocator (which hands
    // large blocks out as fresh pages, zeroed by the system when first touched, instead of writing
    // them all at once) and kept ones are cleared.
    bool Resize(int64_t blockSize, int count, bool zeroed = false);
    unsigned char* GetBlock(int index) const;
    // A share of the block at `index` (pointing at its first byte); null for an index outside the vector.
    std::shared_ptr<unsigned char> ShareBlock(int index) const;
    int GetCount() const { return static_cast<int>(m_Blocks.size()); }
    int64_t GetBlockSize() const { return m_BlockSize; }
    int64_t GetTotalSize() const { return m_TotalSize; }
    bool Clear();
    bool CopyTo(NxMemoryVector& other) const;
    // Exchanges the blocks of the two vectors; nothing is copied or allocated.
    void Swap(NxMemoryVector& other) noexcept;

private:
    std::vector<std::shared_ptr<unsigned char[]>> m_Blocks;
    int64_t m_BlockSize = 0;
    int64_t m_TotalSize = 0;
};
