#pragma once

namespace Platform::Win32 {

// The desktop composition calls the skinned frame makes (the window manager's rendering of a window's
// caption and borders). Linux offers no such service to a window, so composition is never available
// and the calls change nothing: the frame then draws everything itself, as it does on a system
// without composition. Any thread.

// Values of the non-client rendering policy.
enum NonClientRenderingPolicy { UseWindowStyle = 0, RenderingDisabled = 1, RenderingEnabled = 2 };

// Whether the composition functions were found (looked up once per process). Always false.
bool IsDesktopCompositionAvailable();

// Sets the non-client rendering policy of a native window. False, with nothing done, without
// composition.
bool SetNonClientRenderingPolicy(void* nativeWindow, int policy);

} // namespace Platform::Win32
