/*
 * Holds one record per brick of a horizontal layer, ordered by z and then x, and copies a plane
 * through them. CopyPlane serves both directions: it selects the layer containing the plane, then
 * moves 32-sample runs, reusing the tables while the layer stays the same.
 */
#include "Volume/Neighborhood3DHelperY.h"

#include "Volume/CVolumeBuffer.h"

#include <cstring>

Neighborhood3DHelperY::Neighborhood3DHelperY(CVolumeBuffer& volume) : Neighborhood3DHelper(volume) {
    BuildTables();
}

// The base destructor frees nothing, so the tables have to be released here.
Neighborhood3DHelperY::~Neighborhood3DHelperY() {
    FreeTables();
}

void Neighborhood3DHelperY::BuildTables() {
    if (m_Tables != nullptr)
        return;
    AllocateRecords((m_Volume.depth / 32) * (m_Volume.width / 32));
}

void Neighborhood3DHelperY::FreeTables() {
    ReleaseRecords();
}

void Neighborhood3DHelperY::SelectPlane(int index) {
    if (m_Tables == nullptr || index == m_CurrentIndex || !VolumeIsBricked())
        return;
    int r = 0;
    for (int z0 = 0; z0 < m_Volume.depth; z0 += 32)
        for (int x0 = 0; x0 < m_Volume.width; x0 += 32)
            FillRecord(m_Tables[r++], x0, index, z0);
    m_CurrentIndex = index;
}

void Neighborhood3DHelperY::CopyPlane(int index, uint16_t* const* rows, bool toRows) {
    // Negative indices must stop here: -5 / 32 is 0, so layer 0 would be selected with a negative
    // row offset.
    if (m_Tables == nullptr || !VolumeIsBricked() || index < 0 || index >= m_Volume.height)
        return;
    SelectPlane(32 * (index / 32));
    const int bx = m_Volume.width / 32;
    // Plane 70 lies in the layer starting at 64, row 6 of each brick plane, so 6 * 32 = 192
    // samples in.
    const int inRow = (index % 32) * 32;
    for (int z = 0; z < m_Volume.depth; ++z)
        for (int i = 0; i < bx; ++i) {
            uint16_t* brickRow = m_Tables[(z / 32) * bx + i].planes[Self][z % 32] + inRow;
            if (toRows)
                std::memcpy(rows[z] + i * 32, brickRow, 64);
            else
                std::memcpy(brickRow, rows[z] + i * 32, 64);
        }
}

void Neighborhood3DHelperY::ReadPlane(int index, uint16_t* const* rows) {
    CopyPlane(index, rows, true);
}

void Neighborhood3DHelperY::WritePlane(uint16_t* const* rows, int index) {
    CopyPlane(index, rows, false);
}
