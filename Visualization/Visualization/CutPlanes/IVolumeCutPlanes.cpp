#include "Visualization/CutPlanes/IVolumeCutPlanes.h"

namespace {

IVolumeCutPlanes* g_Installed = nullptr;

} // namespace

IVolumeCutPlanes::~IVolumeCutPlanes() {
    if (g_Installed == this)
        g_Installed = nullptr;
}

void IVolumeCutPlanes::Install(IVolumeCutPlanes* cutPlanes) {
    g_Installed = cutPlanes;
}

IVolumeCutPlanes* IVolumeCutPlanes::GetInstalled() {
    return g_Installed;
}
