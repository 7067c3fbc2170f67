#pragma once

#include <functional>
#include <string>

namespace Platform::Win32 {

// A message box with no owner window and an OK button. Foundation code has no window of its own,
// so where the text goes is installed by the program: stderr by default, a dialog once the GUI
// exists, a capturing handler in tests.
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption)>;

void ShowMessageBox(const std::string& text, const std::string& caption);
// Installs a handler and answers the previous one; an empty handler restores stderr.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace Platform::Win32
