/*
 * Runs an arch algorithm on a volume and lifts the 2D points it finds to a 3D curve at one slice
 * height. ComputeArchLine runs the algorithm under the crash guard, and ReportArchFailure tells
 * the application when it finds nothing or throws. Only a run with at least two points reaches
 * PlaceArch and writes to the caller's line, so the line keeps its old content whenever the answer
 * is false.
 */
#include "Visualization/Realist/AutoArchLine.h"

#include "VisuCore/Diagnostics/CrashGuard.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/Context/VisuFilterProgress.h"
#include "Visualization/Context/VisuObserver.h"
#include "Volume/CVolumeBuffer.h"

#include <algorithm>
#include <cmath>

namespace Visualization {

namespace {

constexpr int ReasonFailed = 5;
constexpr int ReasonCrashed = 6;

void ReportArchFailure(int reason) {
    CGraphicObjectContainer description;
    description.objectType = ObjectType::e_Resample_Arch;
    description.objectSet = 0;
    VisuObserver::Instance().NotifyCreation(2, &description, reason);
}

} // namespace

ArchPlacement PlaceArch(int slices, const ArchToolDefaults& defaults) {
    const double n = slices;
    double a = n * 0.5;
    double b = n * 0.5;
    double height = n;
    if (defaults.spacingValid) {
        a = defaults.extentA;
        b = defaults.extentB;
        height = defaults.archHeight;
    }
    ArchPlacement placement;
    placement.upper = n - 1;
    placement.heightIndex = static_cast<int>(n * 0.5);
    // Without a valid spacing, height equals n and this branch is skipped. With 400 slices,
    // extents 100 and 120 and an arch height of 300, upper becomes 220 and the curve lies in slice
    // 110.
    if (n > height) {
        placement.upper = std::min(a + b, n - 1);
        placement.heightIndex = static_cast<int>(std::floor(placement.upper) * 0.5);
    }
    return placement;
}

bool ComputeArchLine(const ArchAlgorithm& algorithm, const CVolumeBuffer& volume, const double* rowColumn,
                     const ArchToolDefaults& defaults, ArchLine& line) {
    std::vector<Vector2d> points;
    VisuFilterProgress progress(ProgressType::PROGRESS_AUTOARCH);
    bool found = false;
    try {
        CrashGuard guard("automatic arch computation");
        // An empty algorithm counts as not found (reason 5); calling an empty std::function would
        // throw and be reported as a crash.
        found = algorithm && algorithm(volume, points, progress);
        guard.ThrowOnToolkitError();
    } catch (...) {
        LogCaughtException("ComputeArchLine");
        ReportArchFailure(ReasonCrashed);
        return false;
    }
    if (!found) {
        ReportArchFailure(ReasonFailed);
        return false;
    }
    if (points.size() < 2)
        return false;
    line.placement = PlaceArch(volume.depth, defaults);
    const double z = line.placement.heightIndex;
    line.curve.clear();
    for (const Vector2d& p : points) {
        // Only the x and y components of the row (0, 1) and column (3, 4) directions enter; the
        // height stays the slice index.
        if (rowColumn != nullptr)
            line.curve.emplace_back(p.x * rowColumn[0] + p.y * rowColumn[3],
                                    p.x * rowColumn[1] + p.y * rowColumn[4], z);
        else
            line.curve.emplace_back(p.x, p.y, z);
    }
    return true;
}

} // namespace Visualization
