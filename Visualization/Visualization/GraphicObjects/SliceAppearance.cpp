/*
 * Works out how one slice of a thick cut looks from its place in the slab, and shifts a colour's
 * lightness by the resulting offset.
 */
#include "Visualization/GraphicObjects/SliceAppearance.h"

#include "Visualization/VolumeRendering/ColorConversions.h"

#include <algorithm>

namespace Visualization::GraphicObjects {

SliceAppearance SliceAppearanceOf(int sliceIndex, int sliceCount, const double fade[4]) {
    SliceAppearance look;
    if (sliceCount < 2) {
        // The ramps divide by n - 1: a single slice is the whole cut.
        look.opacity = 1.0;
        look.lightnessOffset = fade[2];
        return look;
    }
    const double steps = static_cast<double>(sliceCount - 1);
    const double index = static_cast<double>(static_cast<float>(sliceIndex));
    // With fade {0.05, 0.2, -0.125, 0.125} and five slices, slice 2 gets offset -0.125 + 0.25 / 4
    // * 2 = 0 and opacity (0.05 + 2 * 0.15 / 4) * 0.95 = 0.11875.
    look.lightnessOffset = fade[2] + (fade[3] - fade[2]) / steps * index;
    look.opacity = std::clamp((fade[0] + index * (fade[1] - fade[0]) / steps) * 0.95, 0.0, 1.0);
    return look;
}

void ShiftLightness(const double rgb[3], double offset, double shifted[3]) {
    double h = 0.0, s = 0.0, l = 0.0;
    VtkExtensionsAPI::RGBToHSL(std::clamp(rgb[0], 0.0, 1.0), std::clamp(rgb[1], 0.0, 1.0), std::clamp(rgb[2], 0.0, 1.0), h, s, l);
    VtkExtensionsAPI::HSLToRGB(h, s, std::clamp(l + offset, 0.0, 1.0), shifted[0], shifted[1], shifted[2]);
}

} // namespace Visualization::GraphicObjects
