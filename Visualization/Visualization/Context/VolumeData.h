#pragma once

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <memory>

class IGraphicObjectSet;

// The loaded volume and what belongs to it: the volume wrapper the application copies its volume into,
// the volume context document over it, the volume's window and level (owner 0) and its graphic objects
// (set tag 0; none without a graphic-objects library). Makes the visualization manager over the volume
// and its window, and releases it first when it goes. GUI thread only.
class VolumeData : public VisuObject {
public:
    VolumeData();
    // Releases the manager and, when the current volume context is this one's, clears it and releases
    // the installed cut planes' hold on it; then destroys the objects, the window, the context and the
    // volume.
    ~VolumeData() override;

    CVisuVolume volume;
    ContextVolume context;
    Visualization::Core::LUTLevelWidth levelWidth;
    std::unique_ptr<IGraphicObjectSet> objects;
};
