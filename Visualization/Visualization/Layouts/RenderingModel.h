#pragma once

#include <array>
#include <vector>

// The transfer functions of the 3D views from the current rendering model. Installed through
// Visualization::Services::RenderingModels(); without one, the views use a grey ramp over the scalar
// range of their volume (black and transparent at its minimum, white and opaque at its maximum), as they
// do while the installed one has no model (IsAvailable). GUI thread only.
class RenderingModel {
public:
    virtual ~RenderingModel();

    // Points (value, red, green, blue).
    virtual std::vector<std::array<double, 4>> GetColorPoints() const = 0;
    // Points (value, opacity).
    virtual std::vector<std::array<double, 2>> GetOpacityPoints() const = 0;
    virtual std::vector<std::array<double, 2>> GetGradientOpacityPoints() const = 0;
    // Light parameter 0 ambient, 1 diffuse, 2 specular, 4 specular power; false when not defined.
    virtual bool GetLightParameter(int index, double& value) const = 0;
    // False while there is no model to read: the views then use the grey ramp. True at first.
    virtual bool IsAvailable() const;

    // The grey ramp over [minimum, maximum].
    static std::vector<std::array<double, 4>> GreyColorRamp(double minimum, double maximum);
    static std::vector<std::array<double, 2>> GreyOpacityRamp(double minimum, double maximum);
};
