#pragma once

#include <memory>

#include "Pages/wxImplantAddPanelBase.h"

namespace ImplantLibrary {

class TextEditController;

// The "Sleeve" page of the implant dialog: the sleeve's inner and outer diameters, its length and its
// distance to the implant, edited in the dialog's current sleeve block. The outer diameter must exceed
// the inner one; an invalid page leaves the block at -1.0 throughout. GUI thread.
class wxImplantAddSleevePanel : public wxImplantAddPanelBase {
public:
    wxImplantAddSleevePanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id, const wxString& partName,
                            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxTAB_TRAVERSAL);
    ~wxImplantAddSleevePanel() override;

    bool CheckValues(bool quiet) override;
    void LoadValues() override;
    void Activate(bool on) override;
    void ClearValues() override;
    void Commit(bool valid) override;

    enum Field { Inner, Outer, Length, Distance, FieldCount };
    wxTextCtrl* GetField(int field) const { return m_Fields[field]; }
    wxStaticText* GetLabel(int field) const { return m_Labels[field]; }

private:
    wxTextCtrl* m_Fields[FieldCount] = {};
    wxStaticText* m_Labels[FieldCount] = {};
    std::unique_ptr<TextEditController> m_Controllers[FieldCount];
};

} // namespace ImplantLibrary
