#pragma once

#include <cstdint>

class CVolumeBuffer;

// Copies whole planes of a contiguous bricked volume of 16-bit samples out into rows and back, through
// per-brick tables of plane pointers into the brick and its 26 neighbours. Neighbours are ordered by
// offset (dz, dy, dx), dz outermost, each from -1 to +1; array 13 is the brick itself. The volume must
// stay bricked, contiguous and of the same size while a helper exists.
class Neighborhood3DHelper {
public:
    static constexpr int Neighbours = 27;
    static constexpr int Self = 13;

    explicit Neighborhood3DHelper(CVolumeBuffer& volume) : m_Volume(volume) {}
    Neighborhood3DHelper(const Neighborhood3DHelper&) = delete;
    Neighborhood3DHelper& operator=(const Neighborhood3DHelper&) = delete;
    virtual ~Neighborhood3DHelper() = default;

    virtual void SelectPlane(int index) = 0;
    virtual void BuildTables() = 0;
    virtual void FreeTables() = 0;

    int GetCurrentIndex() const { return m_CurrentIndex; }
    // 32 plane pointers of neighbour `neighbour` of brick record `record`; null without tables.
    uint16_t* const* GetPlanes(int record, int neighbour) const;

    // The volume's width, height and depth, each divided by 32, and the brick edge.
    static int GetBrickGrid(const CVolumeBuffer& volume, int dimensions[3], int brickCounts[3]);

protected:
    struct BrickRecord {
        uint16_t** planes[Neighbours];
    };

    void AllocateRecords(int count);
    void ReleaseRecords();
    // True when the volume is laid out as the tables expect: contiguous 16-bit samples in whole bricks.
    bool VolumeIsBricked() const;
    // Fills `record` for the brick whose corner is (x, y, z).
    void FillRecord(BrickRecord& record, int x, int y, int z);

    CVolumeBuffer& m_Volume;
    BrickRecord* m_Tables = nullptr;
    int m_RecordCount = 0;
    int m_CurrentIndex = -1;
};
