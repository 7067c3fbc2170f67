#pragma once

#include "Visualization/VolumeRendering/CVisuExtensions.h"

// The extensions held by one loaded volume. The references are counted process-wide; the last one to
// go runs the clean-up registry, so the library's static caches empty with the last volume.
class CVtkExtensionsRef : public VisuExtensionsAPI::CVisuExtensions {
public:
    CVtkExtensionsRef();
    ~CVtkExtensionsRef() override;

    static int GetLiveCount();
};
