/*
 * Answers the smoothing query with a constant, asking no system service.
 */
#include "Win32/FontSmoothing.h"

namespace Platform::Win32 {

bool GetFontSmoothing(bool& enabled) {
    enabled = false;
    return true;
}

} // namespace Platform::Win32
