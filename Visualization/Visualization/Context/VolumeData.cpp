#include "Visualization/Context/VolumeData.h"

#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"

VolumeData::VolumeData() : context(volume), objects(IGraphicObjectSet::Create()) {
    CVisuManager::Create(volume, levelWidth);
    levelWidth.SetOwnerId(0);
    if (objects != nullptr)
        objects->SetOwnerKey(0);
}

VolumeData::~VolumeData() {
    CVisuManager::Release();
    if (HasCurrentContextVolume() && &GetCurrentContextVolume() == &context) {
        SetCurrentContextVolume(nullptr);
        // The cut planes write into the context on every move: they let go of it before it goes.
        if (IVolumeCutPlanes* cutPlanes = IVolumeCutPlanes::GetInstalled())
            cutPlanes->OnContextVolumeReleased();
    }
    objects.reset();
}
