/*
 * Gives the interface its out-of-line destructor, its default answer of no panoramic surface, and
 * the lookup of the installed instance.
 */
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"

#include "Visualization/Context/VisualizationServices.h"

IVolumeCutPlanes::~IVolumeCutPlanes() = default;

bool IVolumeCutPlanes::GetPanoramicSurface(Visualization::Core::CurvedSurfaceToVtkRef&) {
    return false;
}

IVolumeCutPlanes* IVolumeCutPlanes::GetInstalled() {
    return Visualization::Services::VolumeCutPlanes().Peek();
}
