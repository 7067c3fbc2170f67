#pragma once

#include "Volume/Neighborhood3DHelper.h"

// Moves one XY plane (rows indexed by y) of a bricked volume between the volume and a table of rows, 32
// samples at a time.
class Neighborhood3DHelperZ : public Neighborhood3DHelper {
public:
    explicit Neighborhood3DHelperZ(CVolumeBuffer& volume);
    ~Neighborhood3DHelperZ() override;

    void SelectPlane(int index) override;
    void BuildTables() override;
    void FreeTables() override;
    void WritePlane(uint16_t* const* rows, int index);
    void ReadPlane(int index, uint16_t* const* rows);

private:
    void CopyPlane(int index, uint16_t* const* rows, bool toRows);
};
