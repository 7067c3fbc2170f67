#pragma once

#include <wx/panel.h>

class wxStaticText;

namespace ImplantLibrary {

class ITabManager;

// The read-only panel beside the implant preview: manufacturer, brand, reference, catalogue length,
// apical diameter and diameter of the dialog's current implant, in rows centred in height, white on
// black. A measure shows as "%g mm", an absent one (negative) as nothing. GUI thread.
class ImplantInfoPanel : public wxPanel {
public:
    // The dialog is not owned and outlives the panel.
    ImplantInfoPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL);

    // The six values from the dialog's current implant.
    void UpdateInfo();

    // The value texts, in the order of the rows.
    wxStaticText* GetValue(int row) const { return row >= 0 && row < Rows ? m_Values[row] : nullptr; }
    static constexpr int Rows = 6;

private:
    ITabManager* m_TabManager;
    wxStaticText* m_Values[Rows] = {};
};

} // namespace ImplantLibrary
