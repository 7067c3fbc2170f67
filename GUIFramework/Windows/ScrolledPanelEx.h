#pragma once

#include <wx/colour.h>
#include <wx/panel.h>

namespace VantelGUIFramework::Advanced {

class PanelList;
class PanelListItem;

// A ready-made frame around a panel list: a header strip for the owner's controls (a horizontal box
// sizer to fill) between two thin grey lines, and the list below it. GUI thread only.
class ScrolledPanelEx : public wxPanel {
public:
    ScrolledPanelEx() = default;
    ScrolledPanelEx(wxWindow* parent, wxWindowID id, int orientation,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxTAB_TRAVERSAL, const wxString& name = "ScrolledPanelEx");

    bool Create(wxWindow* parent, wxWindowID id, int orientation, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "ScrolledPanelEx");

    PanelList* GetList() const { return m_List; }
    wxPanel* GetHeaderPanel() const { return m_Header; }

    // Forwarded to the list.
    void AddItem(PanelListItem* item);
    void DeleteItem(wxWindow* window);
    void DeleteAllItems();
    // One step.
    void ScrollUp();
    void ScrollDown();

    // Also the list's colour.
    bool SetBackgroundColour(const wxColour& colour) override;

private:
    PanelList* m_List = nullptr;
    wxPanel* m_Header = nullptr;
    wxColour m_LineColour{114, 114, 114};

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScrolledPanelEx);
};

} // namespace VantelGUIFramework::Advanced
