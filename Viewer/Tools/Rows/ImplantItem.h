#pragma once

#include "Tools/Rows/ListItem.h"

#include <wx/colour.h>

class VeloParamImplant;

namespace VantelGUIFramework::Basics {
class StaticText;
}

namespace Velo {

// The row of an implant: "Center at implant" (56) and, unless the program runs stand-alone, "Replace
// Implant" (38). It remembers the colour the implant was created with, so that a replaced implant
// keeps a colour the user gave the old one.
class ImplantItem : public ListItem {
public:
    ImplantItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL, const wxString& name = "ImplantItem");

    // The row's icon tooltip: the implant's manufacturer, brand and model, then its apical diameter,
    // diameter and catalogue length, by their translated names; in the user's unit on a calibrated
    // volume, else in whole millimetres.
    static wxString BuildImplantDescription(const VeloParamImplant& implant, bool calibrated);
    // The row's own text, so that implants tell apart without a tooltip: the model, the brand when
    // the model has no name. The side bar leaves no room for more; the tooltip tells the rest.
    static wxString BuildImplantCaption(const VeloParamImplant& implant);

    // The implant's names and dimensions came: the row's text and its icon's tooltip tell them.
    void SetImplant(const VeloParamImplant& implant, bool calibrated);
    wxString GetImplantText() const;
    VantelGUIFramework::Basics::StaticText* GetImplantTextControl() const { return m_Text; }

    void SetCreationColour(const wxColour& colour) { m_CreationColour = colour; }
    const wxColour& GetCreationColour() const { return m_CreationColour; }
    // The object was replaced: an unchanged swatch takes the new object's colour; a colour the user
    // chose is asked for the new object.
    void ApplyReplacementColour(const wxColour& colour);

    VantelGUIFramework::Basics::Button* GetCentreButton() const { return m_Centre; }
    // Null when the program runs stand-alone.
    VantelGUIFramework::Basics::Button* GetReplaceButton() const { return m_Replace; }

protected:
    bool CreateControls() override;
    virtual void OnCentre(wxCommandEvent& event);
    virtual void OnReplace(wxCommandEvent& event);

private:
    VantelGUIFramework::Basics::Button* m_Replace = nullptr;
    VantelGUIFramework::Basics::Button* m_Centre = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Text = nullptr;
    wxColour m_CreationColour;
};

} // namespace Velo
