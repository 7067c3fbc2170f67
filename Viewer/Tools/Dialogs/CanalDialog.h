#pragma once

#include "Windows/ModalDialog.h"

#include <map>

class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
}

namespace Velo {

// The diameter of a nerve canal, picked from the twelve offered values 0.5 to 6.0 mm (steps of 0.5
// mm) shown in the user's length unit. The canal row opens it with the canal's diameter and reads the
// chosen one back after OK; the dialog requests nothing. A diameter that is none of the offered ones
// selects no entry and comes back unchanged unless the user picks one. GUI thread.
class CanalDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    CanalDialog();
    CanalDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxString& name = "VeloCanalDialog");
    ~CanalDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxString& name = "VeloCanalDialog");

    // Millimetres; selects the entry of exactly that diameter when there is one.
    void SetDiameter(double millimetres);
    double GetDiameter() const { return m_Diameter; }

    VantelGUIFramework::Basics::BlackComboBox* GetDiameterCombo() const { return m_Diameters; }

protected:
    virtual void OnDiameterSelected(wxCommandEvent& event);

private:
    void FillDiameters();

    VantelGUIFramework::Basics::BlackComboBox* m_Diameters = nullptr;
    double m_Diameter = 0.0;
    std::map<double, int> m_EntryOfDiameter;
    std::map<int, double> m_DiameterOfEntry;
};

} // namespace Velo
