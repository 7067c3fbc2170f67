/*
 * Keeps one process-wide pointer that Install replaces, null included, and GetInstalled returns;
 * it starts null and is never deleted here.
 */
#include "Visualization/ILayoutCutPlanes.h"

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
