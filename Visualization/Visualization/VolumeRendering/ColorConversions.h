#pragma once

// Conversions between RGB and HSL colours, every value in [0, 1] (inputs are clamped first); the
// intersection outlines lighten or darken a lookup table through them.
namespace VtkExtensionsAPI {

// A grey gives hue and saturation 0; pure red gives hue 1 (the same colour as hue 0).
void RGBToHSL(double r, double g, double b, double& h, double& s, double& l);
// Saturation 0 gives the grey r = g = b = l.
void HSLToRGB(double h, double s, double l, double& r, double& g, double& b);

} // namespace VtkExtensionsAPI
