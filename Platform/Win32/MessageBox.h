#pragma once

#include "Win32/Win32Services.h"

#include <string>

namespace Platform::Win32 {

// A message box with no owner window and an OK button, shown by the installed handler
// (Services::MessageBoxes()); "<caption>: <text>" on stderr without one. Any thread.
void ShowMessageBox(const std::string& text, const std::string& caption);

} // namespace Platform::Win32
