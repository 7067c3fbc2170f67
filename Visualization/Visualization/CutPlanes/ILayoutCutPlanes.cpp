/*
 * Looks up the installed cut planes afresh on each call and keeps no pointer to them. GetRequired
 * turns a missing installation into an exception, while the two manager lookups pass it on as
 * null.
 */
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/Context/VisualizationServices.h"

ILayoutCutPlanes::~ILayoutCutPlanes() = default;

ILayoutCutPlanes::SlicedImage::~SlicedImage() = default;

ILayoutCutPlanes* ILayoutCutPlanes::GetInstalled() {
    return Visualization::Services::LayoutCutPlanes().Peek();
}

ILayoutCutPlanes& ILayoutCutPlanes::GetRequired() {
    ILayoutCutPlanes* installed = GetInstalled();
    if (installed == nullptr)
        throw Visualization::VisuNullPointerException();
    return *installed;
}

// Null has two causes the caller cannot tell apart: no cut planes installed, or no panoramic
// manager in them.
ILayoutPlaneManager* ILayoutCutPlanes::GetInstalledPanoManager() {
    ILayoutCutPlanes* installed = GetInstalled();
    return installed != nullptr ? installed->GetPanoManager() : nullptr;
}

ILayoutPlaneManager* ILayoutCutPlanes::GetInstalledSegmentManager() {
    ILayoutCutPlanes* installed = GetInstalled();
    return installed != nullptr ? installed->GetSegmentManager() : nullptr;
}
