#pragma once

#include "Image/NxBuffer2D.h"

#include <utility>
#include <vector>

// Cuts a source and a destination of the same size into matching blocks (views, no pixels copied),
// optionally overlapping, and runs one operation block by block in the order the blocks were added.
class NxBlocks2D {
public:
    NxBlocks2D() = default;
    virtual ~NxBlocks2D() = default;

    void Clear() { m_Blocks.clear(); }
    bool AddBlock(const NxBuffer2D& source, const NxBuffer2D& destination);
    bool GetBlock(int index, NxBuffer2D& source, NxBuffer2D& destination) const;
    int GetBlockCount() const { return static_cast<int>(m_Blocks.size()); }
    bool IsEmpty() const { return m_Blocks.empty(); }

    // A count of 0 makes that axis one block. Overlapping blocks are never made for in-place work;
    // whatever cannot be tiled as asked becomes one block covering both buffers.
    bool Split(const NxBuffer2D& source, const NxBuffer2D& destination, int columns, int rows, int overlapX,
               int overlapY);
    bool SplitColumns(const NxBuffer2D& source, const NxBuffer2D& destination, int columns, int overlapX);
    bool SplitRows(const NxBuffer2D& source, const NxBuffer2D& destination, int rows, int overlapY);

    // Stops at the first block that fails; false when there are no blocks.
    bool ProcessAll();
    bool SplitAndProcess(const NxBuffer2D& source, const NxBuffer2D& destination, int columns, int rows,
                         int overlapX, int overlapY);

protected:
    virtual bool ProcessBlock(const NxBuffer2D& source, const NxBuffer2D& destination, int index) = 0;

private:
    std::vector<std::pair<NxBuffer2D, NxBuffer2D>> m_Blocks;
};
