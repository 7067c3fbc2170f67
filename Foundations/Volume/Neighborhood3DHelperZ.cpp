/*
 * Holds one record per brick of a layer of constant z, ordered by y and then x, and copies a plane
 * through them. Here the whole plane lies in one plane of each brick, so the plane number is fixed
 * and the row within the brick varies with y.
 */
#include "Volume/Neighborhood3DHelperZ.h"

#include "Volume/CVolumeBuffer.h"

#include <cstring>

Neighborhood3DHelperZ::Neighborhood3DHelperZ(CVolumeBuffer& volume) : Neighborhood3DHelper(volume) {
    BuildTables();
}

Neighborhood3DHelperZ::~Neighborhood3DHelperZ() {
    FreeTables();
}

void Neighborhood3DHelperZ::BuildTables() {
    if (m_Tables != nullptr)
        return;
    AllocateRecords((m_Volume.height / 32) * (m_Volume.width / 32));
}

void Neighborhood3DHelperZ::FreeTables() {
    ReleaseRecords();
}

void Neighborhood3DHelperZ::SelectPlane(int index) {
    if (m_Tables == nullptr || index == m_CurrentIndex || !VolumeIsBricked())
        return;
    int r = 0;
    // This order has to match the record lookup in CopyPlane, (y / 32) * bx + i, and the count
    // allocated in BuildTables.
    for (int y0 = 0; y0 < m_Volume.height; y0 += 32)
        for (int x0 = 0; x0 < m_Volume.width; x0 += 32)
            FillRecord(m_Tables[r++], x0, y0, index);
    m_CurrentIndex = index;
}

void Neighborhood3DHelperZ::CopyPlane(int index, uint16_t* const* rows, bool toRows) {
    if (m_Tables == nullptr || !VolumeIsBricked() || index < 0 || index >= m_Volume.depth)
        return;
    SelectPlane(32 * (index / 32));
    const int bx = m_Volume.width / 32;
    const int plane = index % 32;
    for (int y = 0; y < m_Volume.height; ++y)
        for (int i = 0; i < bx; ++i) {
            // For index 70 and y = 40 the layer starts at 64, the brick plane is 6, the record is
            // bx + i, and the row starts 8 * 32 = 256 samples into that plane. The 64 bytes copied
            // are 32 samples.
            uint16_t* brickRow = m_Tables[(y / 32) * bx + i].planes[Self][plane] + (y % 32) * 32;
            if (toRows)
                std::memcpy(rows[y] + i * 32, brickRow, 64);
            else
                std::memcpy(brickRow, rows[y] + i * 32, 64);
        }
}

void Neighborhood3DHelperZ::ReadPlane(int index, uint16_t* const* rows) {
    CopyPlane(index, rows, true);
}

void Neighborhood3DHelperZ::WritePlane(uint16_t* const* rows, int index) {
    CopyPlane(index, rows, false);
}
