#pragma once

#include "Volume/Neighborhood3DHelper.h"

// Moves one XZ plane (rows indexed by z) of a bricked volume between the volume and a table of rows, 32
// samples at a time.
class Neighborhood3DHelperY : public Neighborhood3DHelper {
public:
    explicit Neighborhood3DHelperY(CVolumeBuffer& volume);
    ~Neighborhood3DHelperY() override;

    void SelectPlane(int index) override;
    void BuildTables() override;
    void FreeTables() override;
    void WritePlane(uint16_t* const* rows, int index);
    void ReadPlane(int index, uint16_t* const* rows);

private:
    void CopyPlane(int index, uint16_t* const* rows, bool toRows);
};
