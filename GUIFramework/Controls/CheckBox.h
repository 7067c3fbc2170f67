#pragma once

#include "Controls/CheckableControl.h"

namespace VantelGUIFramework::Basics {

// The suite's check box: the check picture (21 x 21 art "wxART_CHECKBOX...") with its label on the
// skinned background. A click, or the space key while it has the focus, flips the value and sends
// wxEVT_CHECKBOX with its id and the new value. GUI thread only.
class CheckBox : public CheckableControl {
public:
    CheckBox();
    CheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
             const wxValidator& validator = wxDefaultValidator, const wxString& name = "CheckBox");

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "CheckBox");

    bool IsChecked() const { return GetValue(); }

protected:
    void Click() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CheckBox);
};

} // namespace VantelGUIFramework::Basics
