#pragma once

#include "Services/ServiceSlot.h"
#include "Win32/Win32Services.h"

#include <wx/string.h>
#include <wx/window.h>

namespace VantelGUIFramework::Advanced {

// A small modal message on the dialog base: the title in bold white, the message (red when the
// title says "error" in any case, else white) and an OK button. Returns the modal result. GUI thread.
int ShowMessageDialog(wxWindow* parent, const wxString& message, const wxString& title);

// While it lives, the message boxes of the foundation code (Platform::Win32::ShowMessageBox) show
// as message dialogs without a parent; the handler before it comes back when it goes. Made and
// ended on the GUI thread, by the program's start-up; a message box asked for on another thread is
// queued to the GUI thread (the caller does not wait for it).
class MessageDialogHandler : public Platform::Win32::MessageBoxHandler {
public:
    MessageDialogHandler();
    ~MessageDialogHandler() override;
    MessageDialogHandler(const MessageDialogHandler&) = delete;
    MessageDialogHandler& operator=(const MessageDialogHandler&) = delete;

    void Show(const std::string& text, const std::string& caption) override;

private:
    Orvane::ServiceToken m_Installation;
};

} // namespace VantelGUIFramework::Advanced
