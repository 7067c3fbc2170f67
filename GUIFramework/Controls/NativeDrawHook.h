#pragma once

#include <functional>

#include <wx/dc.h>
#include <wx/window.h>

namespace VantelGUIFramework::Utils {

// Replaces what the windowing toolkit draws for a native control (GTK draws its text fields itself and
// sends the program no paint event for them) by the program's own picture: at every draw of the
// control, `render` draws into an off-screen bitmap of the client size, which is then copied onto the
// control. Input, focus and the control's value stay native. The hook lives as long as the object,
// which must not outlive the control. GUI thread only.
class NativeDrawHook {
public:
    NativeDrawHook(wxWindow& control, std::function<void(wxDC&)> render);
    ~NativeDrawHook();
    NativeDrawHook(const NativeDrawHook&) = delete;
    NativeDrawHook& operator=(const NativeDrawHook&) = delete;

    // Whether the control's drawing is replaced (false when it has no native widget).
    bool IsConnected() const { return m_Handler != 0; }

private:
    static int OnDraw(void* widget, void* cairo, void* self);

    wxWindow& m_Control;
    std::function<void(wxDC&)> m_Render;
    unsigned long m_Handler = 0;
};

} // namespace VantelGUIFramework::Utils
