/*
 * Holds the fallback behaviour of the rendering models: always available, with ramps of two end
 * points each.
 */
#include "Visualization/Layouts/RenderingModel.h"

#include "Visualization/Layouts/RenderWindowProvider.h"

RenderingModel::~RenderingModel() = default;

bool RenderingModel::IsAvailable() const {
    return true;
}

RenderWindowProvider::~RenderWindowProvider() = default;

std::vector<std::array<double, 4>> RenderingModel::GreyColorRamp(double minimum, double maximum) {
    return {{{minimum, 0.0, 0.0, 0.0}}, {{maximum, 1.0, 1.0, 1.0}}};
}

// Interpolated linearly over 0 to 1000, a value of 250 gets opacity 0.25.
std::vector<std::array<double, 2>> RenderingModel::GreyOpacityRamp(double minimum, double maximum) {
    return {{{minimum, 0.0}}, {{maximum, 1.0}}};
}
