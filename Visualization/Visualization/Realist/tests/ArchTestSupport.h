#pragma once

#include "PhantomVolume.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Realist/ArchPoints.h"
#include "Volume/CVolumeBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

// What the tests of the automatic arch build their volumes and sinks with.
namespace ArchTestSupport {

// Records every report; sets the cancel flag at the report of `cancelAt` (none: never).
class RecordingSink : public FilterProgress {
public:
    explicit RecordingSink(double cancelAt = -1.0) : m_CancelAt(cancelAt) {}
    void OnProgress(double fraction, bool* cancel) override {
        reports.push_back(fraction);
        if (cancel != nullptr && fraction == m_CancelAt)
            *cancel = true;
    }
    std::vector<double> reports;

private:
    double m_CancelAt;
};

// A volume of 16-bit samples with the value `sample(x, y, z)` at each voxel.
inline void Fill(CVolumeBuffer& volume, const std::function<int(int, int, int)>& sample) {
    for (int z = 0; z < volume.depth; ++z)
        for (int y = 0; y < volume.height; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(volume.GetSlicePointer(z) + static_cast<size_t>(y) * volume.rowPitch);
            for (int x = 0; x < volume.width; ++x)
                row[x] = static_cast<uint16_t>(sample(x, y, z));
        }
}

// The phantom head as the volume the facade hands the arch algorithms (its samples borrowed).
class PhantomHead {
public:
    // The lower `kept` slices of a head of `slices` slices (all of them by default).
    PhantomHead(int columns, int rows, int slices, int kept = 0) : phantom(columns, rows, slices) {
        auto* block = reinterpret_cast<unsigned char*>(const_cast<uint16_t*>(phantom.GetVoxels().data()));
        volume.WrapData(block, {columns, rows, kept > 0 ? kept : slices}, 2, 12, false);
    }

    // The distance in pixels of a point from the centre line of the phantom's jaw, y = -0.55 + 1.1 x^2
    // in the head's half sizes.
    double DistanceFromJaw(const AutoArch::ArchPoint& p) const {
        const double w = volume.width, h = volume.height;
        double best = std::numeric_limits<double>::max();
        for (int i = -1000; i <= 1000; ++i) {
            const double xn = i / 1000.0;
            const double yn = -0.55 + 1.1 * xn * xn;
            const double px = (xn + 1.0) * w / 2.0 - 0.5;
            const double py = (yn + 1.0) * h / 2.0 - 0.5;
            best = std::min(best, std::hypot(p.x - px, p.y - py));
        }
        return best;
    }

    PhantomVolume phantom;
    CVolumeBuffer volume;
};

} // namespace ArchTestSupport
