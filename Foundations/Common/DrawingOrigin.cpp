/*
 * Turns drawing settings into a device origin and a pair of axis flags, both chosen by the
 * orientation mode. The two functions share no state and accept the same modes, 0 to 3, so a
 * caller can treat false from either as an unknown mode.
 */
#include "Common/DrawingOrigin.h"

namespace Foundations::Common {

bool ComputeDrawingOrigin(const ScaledDrawingSettings& settings, int& x, int& y) {
    // Adding 0.5 before the truncating cast rounds a positive product to the nearest integer: 101
    // * 0.5 + 0.5 = 51.0 gives 51.
    const int w = static_cast<int>(settings.GetWidth() * settings.GetScaleX() + 0.5);
    const int h = static_cast<int>(settings.GetHeight() * settings.GetScaleY() + 0.5);
    const int ox = settings.GetOffsetX();
    const int oy = settings.GetOffsetY();
    switch (settings.GetOrientationMode()) {
    case 0:
        x = ox;
        y = oy;
        return true;
    case 1:
        x = ox + w;
        y = oy;
        return true;
    case 2:
        x = ox;
        y = oy + h - 1;
        return true;
    case 3:
        x = ox + w;
        y = oy + h;
        return true;
    default:
        return false;
    }
}

bool GetAxisFlags(const ScaledDrawingSettings& settings, int& first, int& second) {
    switch (settings.GetOrientationMode()) {
    case 0:
        first = 1;
        second = 0;
        return true;
    case 1:
        first = 0;
        second = 0;
        return true;
    case 2:
        first = 1;
        second = 1;
        return true;
    case 3:
        first = 0;
        second = 1;
        return true;
    default:
        return false;
    }
}

} // namespace Foundations::Common
