#pragma once

#include "Services/ServiceSlot.h"

#include <string>

namespace Platform::Win32 {

// Where a message box of foundation code goes: foundation code has no window of its own, so the
// program installs its dialog once the GUI exists and tests install a capturing one.
class MessageBoxHandler {
public:
    virtual ~MessageBoxHandler();
    // A box with no owner window and an OK button. Any thread.
    virtual void Show(const std::string& text, const std::string& caption) = 0;
};

// The services the platform stand-ins call in the program, installed by its start-up
// (slot.Install(&object)) with a token its main holds.
namespace Services {

// Message boxes (ShowMessageBox); without a handler the text goes to stderr.
Orvane::ServiceSlot<MessageBoxHandler>& MessageBoxes();

} // namespace Services

} // namespace Platform::Win32
