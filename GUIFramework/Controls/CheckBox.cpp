/*
 * Gives the shared checkable control its check box art and makes a click flip the value and report
 * it as wxEVT_CHECKBOX.
 */
#include "Controls/CheckBox.h"

#include <wx/checkbox.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(CheckBox, wxControl);

namespace {

// The order must follow the fields of ArtIds: normal, selected, disabled selected, disabled
// normal.
const CheckableControl::ArtIds CheckBoxArt = {"wxART_CHECKBOXN", "wxART_CHECKBOXS", "wxART_CHECKBOXDS",
                                              "wxART_CHECKBOXDN"};

} // namespace

CheckBox::CheckBox() : CheckableControl(CheckBoxArt) {}

CheckBox::CheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                   const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : CheckableControl(CheckBoxArt) {
    Create(parent, id, label, position, size, style, validator, name);
}

bool CheckBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                      const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    return CreateControl(parent, id, label, position, size, style, validator, name);
}

void CheckBox::Click() {
    // Flipped before the event goes out, so a handler that asks GetValue sees the new value, the
    // same one the event carries.
    SetValue(!GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(GetValue() ? 1 : 0);
    HandleWindowEvent(event);
}

} // namespace VantelGUIFramework::Basics
