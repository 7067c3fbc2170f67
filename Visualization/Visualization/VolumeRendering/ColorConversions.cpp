/*
 * Converts colours between RGB and HSL, clamping each input; the functions share no state.
 */
#include "Visualization/VolumeRendering/ColorConversions.h"

#include <algorithm>
#include <cmath>

namespace VtkExtensionsAPI {
namespace {

double Clamp(double v) {
    // Written as a negated test so that NaN also becomes 0.
    if (!(v > 0.0))
        return 0.0;
    return v >= 1.0 ? 1.0 : v;
}

} // namespace

void RGBToHSL(double r, double g, double b, double& h, double& s, double& l) {
    r = Clamp(r);
    g = Clamp(g);
    b = Clamp(b);
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    l = (max + min) / 2.0;
    h = 0.0;
    s = 0.0;
    // Greys leave here, before the divisions by d, which would be zero.
    if (max == min)
        return;
    const double d = max - min;
    s = l <= 0.5 ? d / (max + min) : d / (2.0 - max - min);
    const double rc = (max - r) / d, gc = (max - g) / d, bc = (max - b) / d;
    // Pure red has g equal to min and bc = 1, so h = (5 + 1) / 6 = 1.
    if (r == max)
        h = g == min ? 5.0 + bc : 1.0 - gc;
    else if (g == max)
        h = b == min ? 1.0 + rc : 3.0 - bc;
    else
        h = r == min ? 3.0 + gc : 5.0 - rc;
    h /= 6.0;
}

void HSLToRGB(double h, double s, double l, double& r, double& g, double& b) {
    h = Clamp(h);
    s = Clamp(s);
    l = Clamp(l);
    const double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double m = 2.0 * l - v;
    const double t = 6.0 * h;
    // Hue 1 gives sextant 6 with f = 0; the default branch handles it like sextant 0, giving the
    // same red.
    const int sextant = static_cast<int>(t);
    const double f = t - std::floor(t);
    const double mid1 = m + f * (v - m), mid2 = v - f * (v - m);
    switch (sextant) {
    case 1: r = mid2, g = v, b = m; break;
    case 2: r = m, g = v, b = mid1; break;
    case 3: r = m, g = mid2, b = v; break;
    case 4: r = mid1, g = m, b = v; break;
    case 5: r = v, g = m, b = mid2; break;
    default: r = v, g = mid1, b = m; break;
    }
}

} // namespace VtkExtensionsAPI
