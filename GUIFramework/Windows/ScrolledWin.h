#pragma once

#include "Windows/IScrolledWindowHandler.h"

#include <memory>

#include <wx/panel.h>
#include <wx/sizer.h>

class ScrolledWindow;

namespace VantelGUIFramework::Basics {
class ScrollBar;
}

namespace VantelGUIFramework::Advanced {

// A scrollable area with the skin's scroll bars instead of the native ones: a panel holding the inner
// window with the content (ScrolledWindow), a horizontal bar under it, a vertical bar beside it and a
// black corner between them while both show. The inner window tells the host how the bars are to look
// (a bar shows exactly while its direction needs scrolling); the user's steps and drags on a bar
// scroll the inner window. The bars' wxEVT_SCROLL_CHANGED goes on to the host's parent with the bar's
// id; their other scroll events stop at the host. The children belong to the host. GUI thread only.
class ScrolledWin : public wxPanel {
public:
    ScrolledWin();
    ScrolledWin(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "ScrolledWin");
    ~ScrolledWin() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "ScrolledWin");

    // The inner window's scroll rate in pixels per unit.
    void SetScrollRate(int xStep, int yStep);
    void SetContentSizer(wxSizer* sizer, bool deleteOld = true);
    // The window the content is created in.
    wxWindow* GetScrolledWindow() const;
    Basics::ScrollBar* GetHorizontalBar() const { return m_HorizontalBar; }
    Basics::ScrollBar* GetVerticalBar() const { return m_VerticalBar; }
    wxPanel* GetCorner() const { return m_Corner; }

    // What the inner window tells the host (the host's side of IScrolledWindowHandler).
    IScrolledWindowHandler& GetScrollHandler();

    // The toolkit window's scroll operations, on the inner window; without it the getters answer 0,
    // the two scroll operations false and the setters do nothing.
    void SetScrollbar(int orientation, int position, int thumbSize, int range, bool refresh = true) override;
    void SetScrollPos(int orientation, int position, bool refresh = true) override;
    int GetScrollPos(int orientation) const override;
    int GetScrollThumb(int orientation) const override;
    int GetScrollRange(int orientation) const override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    bool ScrollLines(int lines) override;
    bool ScrollPages(int pages) override;
    // The inner window's, then it is repainted whole.
    void FitInside() override;
    // Recolours the inner window, the corner and the bars (not the host itself); true when all of them
    // took it.
    bool SetBackgroundColour(const wxColour& colour) override;
    // Whether a direction may scroll: both may.
    virtual bool HasScrollbar(int orientation) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    class BarLink;

    void OnBarScroll(wxScrollEvent& event);
    void ConnectBar(Basics::ScrollBar* bar, bool connect);

    ::ScrolledWindow* m_Inner = nullptr;
    wxPanel* m_Corner = nullptr;
    Basics::ScrollBar* m_HorizontalBar = nullptr;
    Basics::ScrollBar* m_VerticalBar = nullptr;
    std::unique_ptr<BarLink> m_Link;
};

} // namespace VantelGUIFramework::Advanced
