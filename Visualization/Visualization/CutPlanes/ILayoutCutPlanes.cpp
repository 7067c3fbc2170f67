#include "Visualization/CutPlanes/ILayoutCutPlanes.h"

#include "VisuCore/Base/VisuExceptions.h"

namespace {

ILayoutCutPlanes* g_Installed = nullptr;

} // namespace

ILayoutCutPlanes::~ILayoutCutPlanes() = default;

ILayoutCutPlanes::SlicedImage::~SlicedImage() = default;

void ILayoutCutPlanes::Install(ILayoutCutPlanes* cutPlanes) {
    g_Installed = cutPlanes;
}

ILayoutCutPlanes* ILayoutCutPlanes::GetInstalled() {
    return g_Installed;
}

ILayoutCutPlanes& ILayoutCutPlanes::GetRequired() {
    if (g_Installed == nullptr)
        throw Visualization::VisuNullPointerException();
    return *g_Installed;
}

ILayoutPlaneManager* ILayoutCutPlanes::GetInstalledPanoManager() {
    return g_Installed != nullptr ? g_Installed->GetPanoManager() : nullptr;
}

ILayoutPlaneManager* ILayoutCutPlanes::GetInstalledSegmentManager() {
    return g_Installed != nullptr ? g_Installed->GetSegmentManager() : nullptr;
}
