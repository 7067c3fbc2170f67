#pragma once

#include "Visualization/VolumeRendering/CVtkExtensions.h"

namespace VisuExtensionsAPI {

// The visualization core's name for the toolkit extensions.
class CVisuExtensions : public VtkExtensionsAPI::CVtkExtensions {
public:
    CVisuExtensions();
    ~CVisuExtensions() override;
};

} // namespace VisuExtensionsAPI
