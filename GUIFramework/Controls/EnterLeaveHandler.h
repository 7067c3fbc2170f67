#pragma once

#include <wx/event.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace VantelGUIFramework::Basics {

// Hover tracking for a toolkit window class: the flag is set between a mouse-enter and the next
// mouse-leave, and each crossing repaints the window. The two events are consumed. The derived
// class connects the handlers at the end of its creation and disconnects them in its destructor.
// GUI thread only.
template <typename T> class EnterLeaveHandler : public T {
public:
    EnterLeaveHandler() = default;

    // Whether the window under the pointer (asked of the system now, not the flag) is this window or
    // one of its descendants.
    bool IsPointerInside() const {
        for (const wxWindow* window = wxFindWindowAtPoint(wxGetMousePosition()); window != nullptr;
             window = window->GetParent()) {
            if (window == this)
                return true;
            if (window->IsTopLevel())
                break;
        }
        return false;
    }

protected:
    void ConnectEnterLeave() {
        this->Connect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(EnterLeaveHandler<T>::OnEnterWindow));
        this->Connect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(EnterLeaveHandler<T>::OnLeaveWindow));
    }
    void DisconnectEnterLeave() {
        this->Disconnect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(EnterLeaveHandler<T>::OnEnterWindow));
        this->Disconnect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(EnterLeaveHandler<T>::OnLeaveWindow));
    }
    void OnEnterWindow(wxMouseEvent&) {
        m_Hover = true;
        this->Refresh(true, nullptr);
    }
    void OnLeaveWindow(wxMouseEvent&) {
        m_Hover = false;
        this->Refresh(true, nullptr);
    }

    bool m_Hover = false;
};

} // namespace VantelGUIFramework::Basics
