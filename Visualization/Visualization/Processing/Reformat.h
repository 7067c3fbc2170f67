#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "Visualization/Processing/ReformatPlanes.h"

#include <array>
#include <cstdint>
#include <vector>

class CVisuVolume;
class CVolumeBuffer;
class FilterProgress;

// Re-samples a whole volume along the frame of the three oriented cut planes (optionally only the
// oriented crop box) at an isotropic slice spacing, replacing the voxels of the volume buffer. The
// toolkit's reslicer works slab by slab into memory of its own; the slabs are copied into the result,
// which replaces the volume's samples only once it is complete. GUI thread.
class Reformat : public Visualization::NotCopyable {
public:
    // The volume and the sink (not owned; none: nothing is reported) must outlive Run.
    Reformat(CVisuVolume& volume, const ReformatPlanes& planes, FilterProgress* progress = nullptr);
    ~Reformat() override;

    // The largest single block the result is built in; a larger result is built slice by slice, at the
    // cost of one more copy. No limit by default; a failed allocation of the block takes the slice way
    // too.
    void SetMaximumBlockBytes(int64_t bytes);

    // `buffer` holds the volume's samples (the volume's image points into it); `spacing` is in
    // millimetres. On success the buffer holds the reformatted volume (the volume's pixel type), the
    // matrix (row-major 4 x 4) has been multiplied by the reformat's axes, and, when the volume has an
    // orientation, the lists hold each new slice's position and its row and column directions.
    // False, everything untouched, for a spacing not above 0, a volume without image, and an output
    // larger than the volume along any axis. When `buffer` is the volume's own, the volume's image still
    // shows the old samples (it holds them until it goes): publish the buffer again for the new ones
    // (CVisuVolume::ApplyReformat does).
    bool Run(CVolumeBuffer& buffer, double spacing, double matrix[16], std::vector<CVisuPoint>& positions,
             std::vector<std::array<double, 6>>& orientations);

private:
    CVisuVolume& m_Volume;
    ReformatPlanes m_Planes;
    FilterProgress* m_Progress;
    int64_t m_MaximumBlockBytes;
};
