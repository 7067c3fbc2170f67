#pragma once

#include <memory>

#include "Pages/wxImplantAddPanelBase.h"

namespace VantelGUIFramework::Basics {
class RadioButton;
class StaticText;
} // namespace VantelGUIFramework::Basics

namespace ImplantLibrary {

class TextEditController;

// The "Abutment" page of the implant dialog: a straight abutment (its height) or an angled one (with
// its angle, the height of the angle and the output diameter), on the implant's base diameter, edited
// in the dialog's current abutment block. The angle's height must reach half the base diameter and the
// output diameter stay within it. An implant whose model includes its abutment cannot have another: the
// page is then disabled. GUI thread.
class wxImplantAddAbutmentPanel : public wxImplantAddPanelBase {
public:
    wxImplantAddAbutmentPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id, const wxString& partName,
                              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = wxTAB_TRAVERSAL);
    ~wxImplantAddAbutmentPanel() override;

    bool CheckValues(bool quiet) override;
    void LoadValues() override;
    void Activate(bool on) override;
    void ClearValues() override;
    void Commit(bool valid) override;

    enum Field { Height, Angle, AngleHeight, OutputDiameter, FieldCount };
    wxTextCtrl* GetField(int field) const { return m_Fields[field]; }
    wxStaticText* GetLabel(int field) const { return m_Labels[field]; }
    VantelGUIFramework::Basics::RadioButton* GetStraightButton() const { return m_Straight; }
    VantelGUIFramework::Basics::RadioButton* GetAngledButton() const { return m_Angled; }
    VantelGUIFramework::Basics::StaticText* GetBaseDiameterText() const { return m_BaseDiameter; }

private:
    void OnModeChanged(wxCommandEvent& event);
    void ShowAngledRows();

    wxTextCtrl* m_Fields[FieldCount] = {};
    wxStaticText* m_Labels[FieldCount] = {};
    std::unique_ptr<TextEditController> m_Controllers[FieldCount];
    VantelGUIFramework::Basics::StaticText* m_BaseDiameter = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Straight = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Angled = nullptr;
    wxBoxSizer* m_AngledRows = nullptr;
};

} // namespace ImplantLibrary
