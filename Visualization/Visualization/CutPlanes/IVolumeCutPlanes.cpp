#include "Visualization/CutPlanes/IVolumeCutPlanes.h"

#include "Visualization/Context/VisualizationServices.h"

IVolumeCutPlanes::~IVolumeCutPlanes() = default;

IVolumeCutPlanes* IVolumeCutPlanes::GetInstalled() {
    return Visualization::Services::VolumeCutPlanes().Peek();
}
