/*
 * Lays out one manufacturer row and passes its name, details and checked state to and from the two
 * child controls. The controls themselves hold these values, with no separate copy in the row, so
 * a getter returns what the control currently has.
 */
#include "Wizard/ManufacturerPanel.h"

#include "Controls/CheckBox.h"
#include "Wizard/WizardText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace ImplantLibrary {

ManufacturerPanel::ManufacturerPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                     const wxSize& size, long style)
    : PanelListItem(parent, id, position, size, style, "ListItem") {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(20, 0);
    // The label here and the "Size" text below are placeholders until SetManufacturerName and
    // SetDetails replace them.
    m_CheckBox =
        new VantelGUIFramework::Basics::CheckBox(this, wxID_ANY, "ManufacturerName", wxDefaultPosition,
                                                 wxDefaultSize, 0, wxDefaultValidator, "CheckBox");
    m_CheckBox->SetValue(true);
    sizer->Add(m_CheckBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The stretch takes the spare width and so pushes the details to the right edge.
    sizer->AddStretchSpacer();
    m_Details = WizardText::Label(this, "Size");
    sizer->Add(m_Details, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    ConnectChild(m_CheckBox);
    ConnectChild(m_Details);
    SetSizer(sizer);
    sizer->Fit(this);
}

void ManufacturerPanel::SetManufacturerName(const wxString& name) {
    m_CheckBox->SetLabel(name);
    // The cached best size belongs to the old label; it must be dropped before Layout, or the box
    // could keep the old width and cut a longer name.
    m_CheckBox->InvalidateBestSize();
    Layout();
}

std::string ManufacturerPanel::GetManufacturerName() const {
    return WizardText::ToUtf8(m_CheckBox->GetLabel());
}

void ManufacturerPanel::SetDetails(const wxString& details) {
    m_Details->SetLabel(details);
    Layout();
}

wxString ManufacturerPanel::GetDetails() const {
    return m_Details->GetLabel();
}

void ManufacturerPanel::SetChecked(bool checked) {
    m_CheckBox->SetValue(checked);
}

bool ManufacturerPanel::IsChecked() const {
    return m_CheckBox != nullptr && m_CheckBox->GetValue();
}

} // namespace ImplantLibrary
