#pragma once

#include "Controls/CheckableControl.h"

#include <vector>

#include <wx/radiobut.h>

namespace VantelGUIFramework::Basics {

// The suite's radio button: the radio picture (17 x 17 art "wxART_RADIOBUTTON...") with its label on
// the skinned background. Radio buttons that are consecutive children of one parent form a group,
// which a button with wxRB_GROUP starts; one with wxRB_SINGLE is in no group. Selecting one (SetValue
// or the user) releases the others of its group. A click, or the space key while it has the focus,
// selects an unselected button and sends wxEVT_RADIOBUTTON with its id; the arrow keys select the
// previous (left, up) or next (right, down) button of the group, round the end, move the focus there
// and send its event. GUI thread only.
class RadioButton : public CheckableControl {
public:
    RadioButton();
    RadioButton(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "RadioButton");
    ~RadioButton() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "RadioButton");

    // Selecting releases the other buttons of the group.
    void SetValue(bool value) override;
    // The buttons of this one's group in their order among the parent's children (this one alone with
    // wxRB_SINGLE).
    std::vector<RadioButton*> GetGroup() const;

protected:
    void Click() override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void Select();

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(RadioButton);
};

} // namespace VantelGUIFramework::Basics
