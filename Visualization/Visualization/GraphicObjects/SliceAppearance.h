#pragma once

// The look of one slice of a thick cut of an object's surface: the opacity and lightness offset ramps
// of the fade (first and last opacity, first and last offset) at slice i of n, the opacity scaled by
// 0.95 and held to [0, 1]. A cut of one slice has no ramp: it is drawn at full opacity with the first
// offset.
namespace Visualization::GraphicObjects {

struct SliceAppearance {
    double opacity = 1.0;
    double lightnessOffset = 0.0;
};

SliceAppearance SliceAppearanceOf(int sliceIndex, int sliceCount, const double fade[4]);

// The colour (channels held to [0, 1]) with the offset added to its HSL lightness, which stays within
// [0, 1].
void ShiftLightness(const double rgb[3], double offset, double shifted[3]);

} // namespace Visualization::GraphicObjects
