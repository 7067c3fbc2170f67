#pragma once

#include "Windows/IScrolledWindowHandler.h"

#include <wx/scrolwin.h>

// The inner window of a scrolled window host: the toolkit's scrolled window holding the content, with
// its native scroll bars hidden. The toolkit scrolls it (by its view start, in units of the scroll
// rate); whenever its virtual size, client size, scroll rate or view start change it tells the host,
// through the handler, how its scroll bars are to look: in each direction a range of the virtual size
// in units, a thumb of the rest of the range beyond the last view start, and the view start; or a thumb
// of 0 when the content fits. A child taking the focus neither scrolls it into view nor tells the host's
// parents. GUI thread only.
class ScrolledWindow : public wxScrolledWindow {
public:
    ScrolledWindow();
    ScrolledWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                   const wxString& name = "panel");
    ~ScrolledWindow() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "panel");

    void SetHandler(VantelGUIFramework::Advanced::IScrolledWindowHandler* handler) { m_Handler = handler; }
    VantelGUIFramework::Advanced::IScrolledWindowHandler* GetHandler() const { return m_Handler; }

    // Goes to the handler; the hidden native bar is not touched.
    void SetScrollbar(int orientation, int position, int thumbSize, int range, bool refresh = true) override;
    // The toolkit's, then the view start that resulted goes to the handler.
    void SetScrollPos(int orientation, int position, bool refresh = true) override;
    // Tells the handler how both bars are to look now.
    void UpdateScrollbars();
    // Tells the handler where the view starts now in both directions.
    void UpdateScrollPositions();

protected:
    void DoSetVirtualSize(int x, int y) override;

private:
    void OnChildFocus(wxChildFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void UpdateScrollbar(int orientation);

    VantelGUIFramework::Advanced::IScrolledWindowHandler* m_Handler = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScrolledWindow);
};
