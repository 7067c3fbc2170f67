/*
 * Forwards application-wide requests to the current visualization manager, whose signals carry
 * them on, and builds the panoramic curve from the volume. The functions keep no state: each
 * fetches the manager or the installed cut planes anew on every call. Creating the curve runs in a
 * fixed order: the arch is computed first, and the panoramic manager is touched only once a line
 * was found.
 */
#include "Visualization/Context/GlobalManagerFunctions.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"
#include "Visualization/Preferences/PreferencesFunctions.h"
#include "Visualization/Realist/AutoArchLine.h"
#include "Visualization/Realist/IArchAlgorithms.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <vector>

namespace Visualization {

std::shared_ptr<R3D::IController> GetCurrentRendering() {
    return CVisuManager::Exists() ? CVisuManager::Instance()->GetCurrentModelRendering() : nullptr;
}

bool ResetZoom2D() {
    try {
        // The local shared pointer keeps the manager alive while its listeners run, even when one
        // of them replaces the current manager.
        const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
        manager->ZoomReset.Emit(manager.get());
        return true;
    } catch (const Exception&) {
        // Only Exception and the types derived from it become false; anything else a listener
        // throws passes on to the caller.
        LogCaughtException("Visualization::ResetZoom2D");
        return false;
    }
}

void SetMPRFilterBlend(const float& blend) {
    const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
    manager->BlendFactorChanged.Emit(manager.get(), blend);
}

void SetMPRFilterParameters(const std::string& parameters) {
    const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
    manager->FilterParametersChanged.Emit(manager.get(), parameters);
}

void ResetCutPlanes(int layoutType) {
    if (LayoutType::IsKindOf(layoutType, LayoutType::LYT_REVIEW))
        return;
    // Without installed cut planes there is nothing to reset and the call does nothing.
    if (IVolumeCutPlanes* cutPlanes = IVolumeCutPlanes::GetInstalled())
        cutPlanes->ResetManager(layoutType);
}

bool AutoCreatePanoramicLine(CVisuVolume& volume, bool secondAlgorithm) {
    if (!CVisuManager::Exists())
        return false;
    // Stays empty when no arch algorithms are installed; ComputeArchLine is called all the same
    // and receives the empty function.
    ArchAlgorithm algorithm;
    if (IArchAlgorithms* algorithms = Services::ArchAlgorithms().Peek()) {
        algorithm = [algorithms, secondAlgorithm](const CVolumeBuffer& buffer, std::vector<Vector2d>& points,
                                                  FilterProgress& progress) {
            return algorithms->FindArch(secondAlgorithm, buffer, points, progress);
        };
    }
    ArchToolDefaults defaults;
    double thickness = 0.0;
    // True only when both reads succeed. The second is skipped when the first fails, and
    // archHeight then keeps its initial value.
    defaults.spacingValid =
        GetCutToolDefaultExtents(CutToolType::e_Arch, defaults.extentA, defaults.extentB, thickness) &&
        GetCutToolDefaultThickness(CutToolType::e_Arch, defaults.archHeight);
    double orientation[9];
    // Null stands for a volume without a valid orientation; otherwise it points into the local
    // array, which must outlive the ComputeArchLine call.
    const double* rowColumn = nullptr;
    if (volume.IsOrientationValid()) {
        volume.GetOrientation(orientation);
        rowColumn = orientation;
    }
    ArchLine line;
    if (!ComputeArchLine(algorithm, volume.GetBuffer(), rowColumn, defaults, line))
        return false;

    ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager();
    if (pano == nullptr)
        return false;
    // The height index goes with the points: the curve lies at the z of its last point.
    std::vector<CVisuPoint> points;
    for (const Vector3d& point : line.curve)
        points.emplace_back(point.x, point.y, point.z);
    // In place of the arch there is, which goes only now that the new one is found.
    if (!pano->ReplaceCurveFromPoints(points))
        return false;
    // Reached only after the curve was accepted, so a refused one leaves the range, axial position
    // and scout untouched here.
    pano->SetRange(0.0, line.placement.upper);
    pano->SetAxialPosition(line.placement.heightIndex);
    CVisuManager::Instance()->ResetScout(LayoutType::LYT_PANORAMIC);
    return true;
}

} // namespace Visualization
