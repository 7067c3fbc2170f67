/*
 * Builds a list of matching source and destination views and runs ProcessBlock over them in order.
 * Split computes one grid from the source's size and applies each rectangle to both buffers, so
 * the destination must cover at least the source's area. When the grid does not come out whole,
 * one pair covering both buffers can take its place. The views point into the callers' pixels,
 * which must stay alive until processing is done.
 */
#include "Image/NxBlocks2D.h"

#include "Image/NxRect.h"

bool NxBlocks2D::AddBlock(const NxBuffer2D& source, const NxBuffer2D& destination) {
    if (!source.IsValid() || !destination.IsValid())
        return false;
    m_Blocks.emplace_back(source, destination);
    return true;
}

bool NxBlocks2D::GetBlock(int index, NxBuffer2D& source, NxBuffer2D& destination) const {
    if (index < 0 || index >= GetBlockCount())
        return false;
    source = m_Blocks[static_cast<size_t>(index)].first;
    destination = m_Blocks[static_cast<size_t>(index)].second;
    return true;
}

bool NxBlocks2D::Split(const NxBuffer2D& source, const NxBuffer2D& destination, int columns, int rows,
                       int overlapX, int overlapY) {
    if (!source.IsValid() || !destination.IsValid())
        return false;
    if (columns <= 0 || rows <= 0)
        columns = rows = 1;
    // Overlapping tiles worked in place would read pixels that an earlier block has already
    // changed. In-place work is recognised by both arguments being the same object.
    const bool tile = !(columns == 1 && rows == 1) &&
                      ((overlapX < 1 && overlapY < 1) || &source != &destination);
    if (tile) {
        const int64_t ox = overlapX < 0 ? 0 : overlapX;
        const int64_t oy = overlapY < 0 ? 0 : overlapY;
        // Rounded up so that the blocks reach the far edge: width 100 in 3 columns gives 102 / 3 =
        // 34, starting at 0, 34 and 68, the last clipped to 32. With an overlap of 10 it gives 122
        // / 3 = 40, starting at 0, 30 and 60.
        const int64_t bw = (source.width + (columns - 1) * (ox + 1)) / columns;
        const int64_t bh = (source.height + (rows - 1) * (oy + 1)) / rows;
        const int64_t stepX = bw - ox;
        const int64_t stepY = bh - oy;
        if (stepX >= 1 && stepY >= 1) {
            int appended = 0;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    NxRect rect(static_cast<int>(c * stepX), static_cast<int>(r * stepY),
                                static_cast<int>(bw), static_cast<int>(bh));
                    if (!rect.ClipTo(source))
                        continue;
                    NxBuffer2D s;
                    NxBuffer2D d;
                    if (!source.SubBuffer(s, rect) || !destination.SubBuffer(d, rect))
                        return false;
                    m_Blocks.emplace_back(s, d);
                    ++appended;
                }
            }
            if (appended == 0)
                return false;
            // Small sizes can push trailing blocks outside: width 4 in 3 columns gives blocks of 2
            // at 0, 2 and 4, and nothing is left of the third, so the grid is dropped for a single
            // block.
            if (appended == columns * rows)
                return true;
            m_Blocks.clear();
        }
    }
    return AddBlock(source, destination);
}

bool NxBlocks2D::SplitColumns(const NxBuffer2D& source, const NxBuffer2D& destination, int columns,
                              int overlapX) {
    return Split(source, destination, columns, 1, overlapX, 0);
}

bool NxBlocks2D::SplitRows(const NxBuffer2D& source, const NxBuffer2D& destination, int rows, int overlapY) {
    return Split(source, destination, 1, rows, 0, overlapY);
}

bool NxBlocks2D::ProcessAll() {
    if (m_Blocks.empty())
        return false;
    for (size_t i = 0; i < m_Blocks.size(); ++i) {
        if (!ProcessBlock(m_Blocks[i].first, m_Blocks[i].second, static_cast<int>(i)))
            return false;
    }
    return true;
}

bool NxBlocks2D::SplitAndProcess(const NxBuffer2D& source, const NxBuffer2D& destination, int columns,
                                 int rows, int overlapX, int overlapY) {
    // Split appends to the list, so blocks of an earlier run would otherwise be processed again.
    Clear();
    return Split(source, destination, columns, rows, overlapX, overlapY) && ProcessAll();
}
