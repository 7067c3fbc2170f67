#pragma once

#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"

#include <string>

// The description of a clip surface: its name, whether its outlines can clip, and the volume (ml) it
// removes.
class ClipSurfaceContainer : public CGraphicObjectContainer {
public:
    ClipSurfaceContainer() = default;
    ClipSurfaceContainer(const ClipSurfaceContainer&) = default;
    ClipSurfaceContainer& operator=(const ClipSurfaceContainer&) = default;
    ~ClipSurfaceContainer() override;

    std::string name;
    bool valid = false;
    double volume = 0.0;
};
