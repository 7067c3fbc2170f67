#include "Windows/ScrolledWindow.h"

#include "Windows/NativeScrolling.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(ScrolledWindow, wxScrolledWindow);

ScrolledWindow::ScrolledWindow() = default;

ScrolledWindow::ScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

ScrolledWindow::~ScrolledWindow() {
    Disconnect(wxID_ANY, wxEVT_CHILD_FOCUS, wxChildFocusEventHandler(ScrolledWindow::OnChildFocus));
    Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ScrolledWindow::OnSize));
    m_Handler = nullptr;
}

bool ScrolledWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                            long style, const wxString& name) {
    const bool created = wxScrolledWindow::Create(parent, id, position, size, style, name);
    // The toolkit drives GTK's own bars directly, never through SetScrollbar: they stay hidden, and the
    // scrolling goes on without them.
    if (created)
        VantelGUIFramework::Utils::HideNativeScrollbars(*this);
    Connect(wxID_ANY, wxEVT_CHILD_FOCUS, wxChildFocusEventHandler(ScrolledWindow::OnChildFocus));
    Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ScrolledWindow::OnSize));
    return created;
}

void ScrolledWindow::SetScrollbar(int orientation, int position, int thumbSize, int range, bool refresh) {
    if (m_Handler != nullptr)
        m_Handler->SetScrollbar(orientation, position, thumbSize, range, refresh);
}

void ScrolledWindow::SetScrollPos(int orientation, int position, bool refresh) {
    wxScrolledWindow::SetScrollPos(orientation, position, refresh);
    if (m_Handler == nullptr)
        return;
    m_Handler->SetScrollPosition(orientation, position);
    // The toolkit asks for the position it was given, before keeping the view inside the content, and
    // settles its view start only after this call: the bars follow the view start it settled on.
    CallAfter(&ScrolledWindow::UpdateScrollPositions);
}

void ScrolledWindow::UpdateScrollPositions() {
    if (m_Handler == nullptr)
        return;
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    m_Handler->SetScrollPosition(wxHORIZONTAL, x);
    m_Handler->SetScrollPosition(wxVERTICAL, y);
}

void ScrolledWindow::DoSetVirtualSize(int x, int y) {
    wxScrolledWindow::DoSetVirtualSize(x, y);
    UpdateScrollbars();
}

void ScrolledWindow::UpdateScrollbars() {
    UpdateScrollbar(wxHORIZONTAL);
    UpdateScrollbar(wxVERTICAL);
}

void ScrolledWindow::UpdateScrollbar(int orientation) {
    if (m_Handler == nullptr)
        return;
    int rateX = 0, rateY = 0, startX = 0, startY = 0;
    GetScrollPixelsPerUnit(&rateX, &rateY);
    GetViewStart(&startX, &startY);
    const bool horizontal = orientation == wxHORIZONTAL;
    const int rate = horizontal ? rateX : rateY;
    const int content = horizontal ? GetVirtualSize().x : GetVirtualSize().y;
    const int shown = horizontal ? GetClientSize().x : GetClientSize().y;
    if (rate <= 0 || content <= shown) {
        // Nothing to scroll in this direction.
        m_Handler->SetScrollbar(orientation, 0, 0, 0, true);
        return;
    }
    // The toolkit's view start goes up to the content less the view, in whole steps: the thumb covers
    // the rest of the range, so that the bar's end is the view's.
    const int range = (content + rate - 1) / rate;
    const int thumb = std::max(1, range - (content - shown) / rate);
    m_Handler->SetScrollbar(orientation, horizontal ? startX : startY, thumb, range, true);
}

void ScrolledWindow::OnChildFocus(wxChildFocusEvent& event) {
    // Handled here: the toolkit would scroll the child into view, and the event would go on upwards.
    event.StopPropagation();
}

void ScrolledWindow::OnSize(wxSizeEvent& event) {
    event.Skip();
    UpdateScrollbars();
    // Once more after the toolkit has fitted its view start to the new size.
    CallAfter(&ScrolledWindow::UpdateScrollbars);
}
