#pragma once

#include "Visualization/Layouts/RenderingModel.h"

// The 3D views' transfer functions from the visualization manager's current rendering model (the
// realistic model of the loaded volume): its colour points turned from hue, saturation and value into
// red, green and blue, its opacity and gradient opacity points and its light values as they stand.
// Not available while there is no manager or no current model. The program installs one
// (Visualization::Services::RenderingModels()). GUI thread only.
class CurrentRenderingModel : public RenderingModel {
public:
    std::vector<std::array<double, 4>> GetColorPoints() const override;
    std::vector<std::array<double, 2>> GetOpacityPoints() const override;
    std::vector<std::array<double, 2>> GetGradientOpacityPoints() const override;
    bool GetLightParameter(int index, double& value) const override;
    bool IsAvailable() const override;
};
