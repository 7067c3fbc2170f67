#pragma once

namespace Platform::Win32 {

// The system's font smoothing setting, which the annotation labels consult before they pick a text
// quality. Linux has no system-wide switch of this kind (each toolkit context antialiases text as the
// desktop's font settings say): the question always succeeds and answers "off". Any thread.
//
// True when the setting could be read; `enabled` then tells whether smoothing is on.
bool GetFontSmoothing(bool& enabled);

} // namespace Platform::Win32
