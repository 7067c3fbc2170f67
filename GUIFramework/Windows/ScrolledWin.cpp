/*
 * Keeps an inner scrolling window and two skinned bars in step, in both directions. The inner
 * window reports ranges and positions through BarLink, which shows, hides and sets the bars; a
 * user's step or drag arrives in OnBarScroll, which scrolls the inner window and has it report
 * back where it ended up. Positions, thumbs and ranges are in scroll units, not pixels. Create
 * builds the children, and until it has run the forwarding methods find no inner window and fall
 * back to 0, false or nothing.
 */
#include "Windows/ScrolledWin.h"

#include "Controls/ScrollBar.h"
#include "Windows/ScrolledWindow.h"

#include <wx/scrolbar.h>

namespace VantelGUIFramework::Advanced {

// The host's side of what the inner window tells it. (The host cannot be the handler itself: the
// handler's SetScrollbar has the signature of the toolkit window's, which the host forwards to the
// inner window.)
class ScrolledWin::BarLink : public IScrolledWindowHandler {
public:
    explicit BarLink(ScrolledWin& host) : m_Host(host) {}

    void SetScrollPosition(int orientation, int position) override {
        if (Basics::ScrollBar* bar = Bar(orientation))
            bar->SetThumbPosition(position);
    }

    // A thumb of 0 is the inner window's signal that the content fits, so it hides the bar. A
    // change of visibility also changes the room left for the content, which is why the rest of
    // the method lays the host out again.
    void SetScrollbar(int orientation, int position, int thumbSize, int range, bool refresh) override {
        Basics::ScrollBar* bar = Bar(orientation);
        if (bar == nullptr)
            return;
        const bool changed = bar->Show(thumbSize != 0);
        // The page size of 1 does not decide how far a page step goes: OnBarScroll works that out
        // from the thumb size.
        bar->Basics::ScrollBar::SetScrollbar(position, thumbSize, range, 1, refresh);
        // Stopping here ends the feedback loop: a layout resizes the inner window, whose size
        // handler reports again, and this repeats only while a bar still appears or disappears.
        if (!changed)
            return;
        // The inner window gets its handler before Create has made the bars and the corner, so a
        // report may arrive while some are still null.
        if (m_Host.m_Corner != nullptr && m_Host.m_HorizontalBar != nullptr &&
            m_Host.m_VerticalBar != nullptr)
            m_Host.m_Corner->Show(m_Host.m_HorizontalBar->IsShown() && m_Host.m_VerticalBar->IsShown());
        // The order counts: the layout first gives the inner window its new client size, then
        // FitInside works out the virtual size for it.
        m_Host.Layout();
        if (m_Host.m_Inner != nullptr)
            m_Host.m_Inner->FitInside();
    }

private:
    // Null until Create has made the bar; whatever is not wxVERTICAL counts as horizontal.
    Basics::ScrollBar* Bar(int orientation) const {
        return orientation == wxVERTICAL ? m_Host.m_VerticalBar : m_Host.m_HorizontalBar;
    }

    ScrolledWin& m_Host;
};

// The link only stores the reference, so it can be made before the window exists, and
// GetScrollHandler can be called before Create.
ScrolledWin::ScrolledWin() : m_Link(std::make_unique<BarLink>(*this)) {}

ScrolledWin::ScrolledWin(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                         long style, const wxString& name)
    : m_Link(std::make_unique<BarLink>(*this)) {
    Create(parent, id, position, size, style, name);
}

// m_Link is a member and is destroyed before the base class destroys the child windows, so an
// inner window that kept its handler would be left with a dangling pointer.
ScrolledWin::~ScrolledWin() {
    // The children go with the host; the inner window must not call back meanwhile.
    if (m_Inner != nullptr)
        m_Inner->SetHandler(nullptr);
    ConnectBar(m_VerticalBar, false);
    ConnectBar(m_HorizontalBar, false);
}

bool ScrolledWin::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                         long style, const wxString& name) {
    const bool created = wxPanel::Create(parent, id, position, size, style | wxCLIP_CHILDREN, name);

    auto* content = new wxBoxSizer(wxVERTICAL);
    m_Inner =
        new ::ScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_Inner->SetHandler(m_Link.get());
    m_Inner->SetBackgroundColour(*wxBLACK);
    content->Add(m_Inner, 1, wxEXPAND | wxALL, 0);

    m_HorizontalBar = new Basics::ScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL,
                                            wxDefaultValidator, "scrollBar");
    m_HorizontalBar->SetBackgroundColour(*wxBLACK);
    content->Add(m_HorizontalBar, 0, wxEXPAND | wxALL, 0);

    // The second column stacks the vertical bar on the corner. A hidden corner takes no room in
    // the sizer, so the vertical bar then runs the full height.
    auto* bars = new wxBoxSizer(wxVERTICAL);
    m_VerticalBar = new Basics::ScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL,
                                          wxDefaultValidator, "scrollBar");
    m_VerticalBar->SetBackgroundColour(*wxBLACK);
    bars->Add(m_VerticalBar, 1, wxALL, 0);

    // The bars' breadth: before the first layout a bar's other side is still the toolkit's default.
    const wxSize corner(m_VerticalBar->GetBestSize().x, m_HorizontalBar->GetBestSize().y);
    m_Corner = new wxPanel(this, wxID_ANY, wxDefaultPosition, corner, wxTAB_TRAVERSAL, "panel");
    m_Corner->SetBackgroundColour(*wxBLACK);
    bars->Add(m_Corner, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(content, 1, wxEXPAND);
    columns->Add(bars, 0, wxEXPAND);
    SetSizer(columns, true);
    Layout();

    // Connected last, when the bars have the ids that wxID_ANY had the toolkit generate; the
    // handlers are matched by those ids.
    ConnectBar(m_VerticalBar, true);
    ConnectBar(m_HorizontalBar, true);
    return created;
}

void ScrolledWin::ConnectBar(Basics::ScrollBar* bar, bool connect) {
    if (bar == nullptr)
        return;
    // wxEVT_SCROLL_CHANGED is left out on purpose of the match: with no handler here it travels on
    // to the host's parent.
    const wxEventType types[] = {wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,      wxEVT_SCROLL_LINEUP,
                                 wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,      wxEVT_SCROLL_PAGEDOWN,
                                 wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE};
    for (wxEventType type : types) {
        if (connect)
            Connect(bar->GetId(), type, wxScrollEventHandler(ScrolledWin::OnBarScroll));
        else
            Disconnect(bar->GetId(), type, wxScrollEventHandler(ScrolledWin::OnBarScroll));
    }
}

IScrolledWindowHandler& ScrolledWin::GetScrollHandler() {
    return *m_Link;
}

// Range and thumb are counted in steps, so a new rate changes them though the content stays the
// same: 1000 pixels are 100 units at 10 pixels a step, but 50 at 20.
void ScrolledWin::SetScrollRate(int xStep, int yStep) {
    if (m_Inner == nullptr)
        return;
    m_Inner->SetScrollRate(xStep, yStep);
    m_Inner->UpdateScrollbars();
}

void ScrolledWin::SetContentSizer(wxSizer* sizer, bool deleteOld) {
    if (m_Inner != nullptr)
        m_Inner->SetSizer(sizer, deleteOld);
}

wxWindow* ScrolledWin::GetScrolledWindow() const {
    return m_Inner;
}

// Ends at this host's own bar: the inner window passes the call to its handler, which is BarLink.
void ScrolledWin::SetScrollbar(int orientation, int position, int thumbSize, int range, bool refresh) {
    if (m_Inner != nullptr)
        m_Inner->SetScrollbar(orientation, position, thumbSize, range, refresh);
}

void ScrolledWin::SetScrollPos(int orientation, int position, bool refresh) {
    if (m_Inner != nullptr)
        m_Inner->SetScrollPos(orientation, position, refresh);
}

int ScrolledWin::GetScrollPos(int orientation) const {
    return m_Inner != nullptr ? m_Inner->GetScrollPos(orientation) : 0;
}

int ScrolledWin::GetScrollThumb(int orientation) const {
    return m_Inner != nullptr ? m_Inner->GetScrollThumb(orientation) : 0;
}

int ScrolledWin::GetScrollRange(int orientation) const {
    return m_Inner != nullptr ? m_Inner->GetScrollRange(orientation) : 0;
}

void ScrolledWin::ScrollWindow(int dx, int dy, const wxRect* rect) {
    if (m_Inner != nullptr)
        m_Inner->ScrollWindow(dx, dy, rect);
}

bool ScrolledWin::ScrollLines(int lines) {
    return m_Inner != nullptr && m_Inner->ScrollLines(lines);
}

bool ScrolledWin::ScrollPages(int pages) {
    return m_Inner != nullptr && m_Inner->ScrollPages(pages);
}

void ScrolledWin::FitInside() {
    if (m_Inner == nullptr)
        return;
    m_Inner->FitInside();
    m_Inner->Refresh(true, nullptr);
}

bool ScrolledWin::SetBackgroundColour(const wxColour& colour) {
    bool all = true;
    // The call stands before `&& all` so that one child's refusal does not keep the later ones
    // from being recoloured.
    for (wxWindow* child : {static_cast<wxWindow*>(m_Inner), static_cast<wxWindow*>(m_Corner),
                            static_cast<wxWindow*>(m_VerticalBar), static_cast<wxWindow*>(m_HorizontalBar)})
        if (child != nullptr)
            all = child->SetBackgroundColour(colour) && all;
    return all;
}

bool ScrolledWin::HasScrollbar(int) const {
    return true;
}

// Counts both bars even while they are hidden: an inner best size of 200 x 100 with bars 15 thick
// gives 215 x 115.
wxSize ScrolledWin::DoGetBestSize() const {
    if (m_Inner == nullptr)
        return wxSize(0, 0);
    wxSize best = m_Inner->GetBestSize();
    if (m_HorizontalBar != nullptr)
        best.y += m_HorizontalBar->GetBestSize().y;
    if (m_VerticalBar != nullptr)
        best.x += m_VerticalBar->GetBestSize().x;
    return best;
}

void ScrolledWin::OnBarScroll(wxScrollEvent& event) {
    if (m_Inner == nullptr)
        return;
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    Basics::ScrollBar* bar = horizontal ? m_HorizontalBar : m_VerticalBar;
    int x = 0, y = 0;
    m_Inner->GetViewStart(&x, &y);
    const int now = horizontal ? x : y;
    const wxEventType type = event.GetEventType();
    // Line steps, drags and releases use the position the event carries; the other kinds are
    // worked out below. With a range of 100 and a thumb of 20, bottom is 80, and a page down from
    // 30 goes to 50.
    int target = event.GetPosition();
    if (type == wxEVT_SCROLL_TOP)
        target = 0;
    else if (type == wxEVT_SCROLL_BOTTOM)
        target = bar->GetRange() - bar->GetThumbSize();
    else if (type == wxEVT_SCROLL_PAGEUP)
        target = now - bar->GetThumbSize();
    else if (type == wxEVT_SCROLL_PAGEDOWN)
        target = now + bar->GetThumbSize();
    // Scroll reads -1 as "leave this direction alone", so a negative target must not get through:
    // a page up from 19 with a thumb of 20 would give exactly -1 and not move at all.
    target = std::max(0, target);
    // The toolkit keeps the view inside the content; the bar then shows the view start it settled on.
    if (horizontal)
        m_Inner->Scroll(target, -1);
    else
        m_Inner->Scroll(-1, target);
    m_Inner->UpdateScrollPositions();
    // Consumed: only the change at the end of a press goes on to the host's parent.
}

} // namespace VantelGUIFramework::Advanced
