#pragma once

#include "Tools/Rows/ListItem.h"

namespace Velo {

// The row of a nerve canal: a "Diameter" button that opens the canal dialog on the row's diameter and
// requests the new radius (52) when OK brings a diameter more than 0.001 mm away; the row's diameter
// changes when that notification comes back.
class CanalItem : public ListItem {
public:
    CanalItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxTAB_TRAVERSAL, const wxString& name = "CanalItem");

    // Millimetres; the icon's tooltip shows it in the user's length unit.
    void SetDiameter(double millimetres);
    double GetDiameter() const { return m_Diameter; }
    VantelGUIFramework::Basics::Button* GetDiameterButton() const { return m_DiameterButton; }

protected:
    bool CreateControls() override;
    virtual void OnChangeDiameter(wxCommandEvent& event);

private:
    VantelGUIFramework::Basics::Button* m_DiameterButton = nullptr;
    double m_Diameter = 0.0;
};

} // namespace Velo
