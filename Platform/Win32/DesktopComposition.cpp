/*
 * Answers both composition calls with a constant false, ignoring the arguments.
 */
#include "Win32/DesktopComposition.h"

namespace Platform::Win32 {

bool IsDesktopCompositionAvailable() {
    return false;
}

bool SetNonClientRenderingPolicy(void*, int) {
    return IsDesktopCompositionAvailable();
}

} // namespace Platform::Win32
