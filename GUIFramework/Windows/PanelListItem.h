#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/panel.h>
#include <wx/weakref.h>

namespace VantelGUIFramework::Advanced {

class PanelList;

// A row of the panel list: an ordinary panel that the application fills with its own controls and
// derives its rows from. It is created hidden (the list shows it when it is added). Presses, releases,
// double clicks and motion on it, and on the children connected with ConnectChild, reach its list as
// the row's own (queued, with the row as the event's object). Its background colour shows whether it
// is selected, hovered (through the hover handlers, which the application connects to events of its
// choice) or neither. GUI thread only.
class PanelListItem : public wxPanel {
public:
    PanelListItem() = default;
    PanelListItem(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                  const wxString& name = "PanelListItem");
    ~PanelListItem() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "PanelListItem");

    bool IsSelected() const { return m_Selected; }
    // Recolours only when the state changes. Sends nothing.
    void SetSelected(bool selected);
    void SetColours(const wxColour& normal, const wxColour& hover, const wxColour& selected);
    // The selected colour when selected, else the hover colour while either hover flag is set, else
    // the normal colour; repainted at once when that changes the background.
    void UpdateColour();
    // Clicks and motion on the child act as clicks and motion on the row.
    void ConnectChild(wxWindow* child);
    // The list the row is in (its parent's parent), or null.
    PanelList* GetList() const;

    // The hover handlers: each sets or clears its flag, recolours and skips the event.
    void OnHover1On(wxMouseEvent& event);
    void OnHover1Off(wxMouseEvent& event);
    void OnHover2On(wxMouseEvent& event);
    void OnHover2Off(wxMouseEvent& event);

private:
    void Forward(wxMouseEvent& event);
    void ConnectForwarders(wxWindow* window);
    void DisconnectForwarders(wxWindow* window);

    bool m_Hover1 = false;
    bool m_Hover2 = false;
    bool m_Selected = false;
    wxColour m_Normal{38, 38, 38};
    wxColour m_HoverColour{112, 153, 176};
    wxColour m_SelectedColour{96, 143, 183};
    // Not owned; a child destroyed before the row is simply gone from here.
    std::vector<wxWeakRef<wxWindow>> m_Children;
    bool m_Created = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PanelListItem);
};

} // namespace VantelGUIFramework::Advanced
