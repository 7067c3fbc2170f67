/*
 * Keeps, for each brick record, arrays of plane pointers into the volume's block, so that a
 * derived helper finds a row by lookup. The derived class allocates the records once, refills them
 * through FillRecord when it moves to another layer of bricks, and releases them in its
 * destructor. FillRecord checks nothing itself, so VolumeIsBricked has to hold before it runs.
 */
#include "Volume/Neighborhood3DHelper.h"

#include "Volume/CVolumeBuffer.h"

#include <cstdint>

int Neighborhood3DHelper::GetBrickGrid(const CVolumeBuffer& volume, int dimensions[3], int brickCounts[3]) {
    dimensions[0] = volume.width;
    dimensions[1] = volume.height;
    dimensions[2] = volume.depth;
    for (int i = 0; i < 3; ++i)
        brickCounts[i] = dimensions[i] >> 5;
    // A width of 96 gives 3 bricks and an edge of 96 / 3 = 32; below 32 the count is 0, and 0 is
    // returned instead of dividing by it.
    return brickCounts[0] != 0 ? volume.width / brickCounts[0] : 0;
}

uint16_t* const* Neighborhood3DHelper::GetPlanes(int record, int neighbour) const {
    if (m_Tables == nullptr || record < 0 || record >= m_RecordCount || neighbour < 0 ||
        neighbour >= Neighbours)
        return nullptr;
    return m_Tables[record].planes[neighbour];
}

// Overwrites m_Tables without freeing it, so callers first check that it is null. Until FillRecord
// runs, each plane pointer holds the start of the block.
void Neighborhood3DHelper::AllocateRecords(int count) {
    m_RecordCount = count > 0 ? count : 0;
    m_Tables = new BrickRecord[static_cast<size_t>(m_RecordCount)];
    auto* block = reinterpret_cast<uint16_t*>(m_Volume.GetData());
    for (int r = 0; r < m_RecordCount; ++r)
        for (int n = 0; n < Neighbours; ++n) {
            m_Tables[r].planes[n] = new uint16_t*[32];
            for (int k = 0; k < 32; ++k)
                m_Tables[r].planes[n][k] = block;
        }
}

void Neighborhood3DHelper::ReleaseRecords() {
    if (m_Tables == nullptr)
        return;
    for (int r = m_RecordCount - 1; r >= 0; --r)
        for (int n = 0; n < Neighbours; ++n)
            delete[] m_Tables[r].planes[n];
    delete[] m_Tables;
    m_Tables = nullptr;
    m_RecordCount = 0;
    // Forgets the selected layer; otherwise SelectPlane would return early and leave newly built
    // tables unfilled.
    m_CurrentIndex = -1;
}

bool Neighborhood3DHelper::VolumeIsBricked() const {
    // The tables hold whole bricks only: a volume of another size or layout would be addressed past
    // them and past its own block.
    return m_Volume.HasBrickDimensions() && m_Volume.IsBricked() && m_Volume.IsContiguous() &&
           m_Volume.GetData() != nullptr && m_Volume.GetStorageBytes() == 2 && m_Volume.channels == 1 &&
           m_Volume.rowPitch == m_Volume.width * 2;
}

void Neighborhood3DHelper::FillRecord(BrickRecord& record, int x, int y, int z) {
    const int64_t bx = m_Volume.width / 32, by = m_Volume.height / 32;
    // Bricks are numbered x first, then y, then z. In a 64 x 64 x 64 volume the corner (32, 0, 32)
    // is brick (1 * 2 + 0) * 2 + 1 = 5, starting at sample 163840.
    const int64_t brick = (static_cast<int64_t>(z / 32) * by + y / 32) * bx + x / 32;
    const int64_t start = brick * 32768;
    // Neighbours outside the volume get addresses too; they are never read. Integer arithmetic keeps
    // such addresses from being pointer arithmetic outside the block.
    const uintptr_t base = reinterpret_cast<uintptr_t>(m_Volume.GetData());
    int n = 0;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx, ++n) {
                const int64_t offset = start + 32768 * (dx + dy * bx + dz * bx * by);
                for (int k = 0; k < 32; ++k)
                    record.planes[n][k] =
                        reinterpret_cast<uint16_t*>(base + static_cast<uintptr_t>((offset + k * 1024) * 2));
            }
}
