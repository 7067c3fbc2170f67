#pragma once

#include "VisuCore/Geometry/Vector2d.h"

#include <vector>

class CVolumeBuffer;
class FilterProgress;

// The two algorithms that find the dental arch in a volume, which the realistic-rendering side
// installs (Visualization::Services::ArchAlgorithms()). Called on the GUI thread, under the crash
// guard of the automatic arch line.
class IArchAlgorithms {
public:
    virtual ~IArchAlgorithms();

    // Algorithm B when `second` is set, else algorithm A: the (x, y) points of the arch in the volume,
    // with progress reports; answers success.
    virtual bool FindArch(bool second, const CVolumeBuffer& volume, std::vector<Vector2d>& points,
                          FilterProgress& progress) = 0;
};
