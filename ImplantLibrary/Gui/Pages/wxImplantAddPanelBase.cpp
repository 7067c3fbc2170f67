/*
 * Builds the check box, status line and field area of a part page and routes their events into the
 * subclass's virtual methods. A user's edit enters at OnFieldText and goes to CheckValues; a
 * subclass that ends its check in Commit reaches the dialog from there. m_Loading is the shared
 * switch: while it is true, text events are passed on without a check. Subclasses fill
 * m_FieldColumn with rows from AddFieldRow and bind OnFieldText themselves. The dialog pointer may
 * be null, and the reports to it are then skipped.
 */
#include "Pages/wxImplantAddPanelBase.h"

#include "Controls/CheckBox.h"
#include "Controls/ToggleButton.h"
#include "Dialogs/ITabManager.h"
#include "Panels/MeasureText.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::ToggleButton;

wxImplantAddPanelBase::wxImplantAddPanelBase(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                                             const wxString& partName, const wxPoint& position, const wxSize& size,
                                             long style)
    : wxPanel(parent, id, position, size, style, "panel"), m_PartName(partName), m_TabManager(tabManager) {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxString label = wxGetTranslation("Create");
    if (!partName.empty())
        label += ": " + partName;
    m_Create = new CheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "CheckBox");
    m_Create->SetForegroundColour(*wxWHITE);
    sizer->Add(m_Create, 0, wxALL, 5);
    m_Status = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "StaticText");
    m_Status->SetForegroundColour(*wxWHITE);
    m_Status->SetBackgroundColour(GetBackgroundColour());
    sizer->Add(m_Status, 0, wxLEFT, 5);
    auto* separator = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 1));
    separator->SetBackgroundColour(wxColour(114, 114, 114));
    sizer->Add(separator, 0, wxEXPAND | wxALL, 5);

    // The fields and Reset share this inner panel so that one Enable call switches them together;
    // the Create check box sits outside it and stays usable while the part is off.
    m_FieldArea = new wxPanel(this, wxID_ANY);
    m_FieldArea->SetBackgroundColour(GetBackgroundColour());
    auto* areaSizer = new wxBoxSizer(wxVERTICAL);
    m_FieldColumn = new wxBoxSizer(wxVERTICAL);
    areaSizer->Add(m_FieldColumn, 0, wxEXPAND | wxALL, 5);
    m_Reset = new ToggleButton(m_FieldArea, wxID_ANY, wxGetTranslation("Reset"), wxDefaultPosition, wxDefaultSize,
                               0, wxDefaultValidator, "check");
    // Normal and pressed look alike: the toggle shows no pressed state.
    const auto art = [](const char* id) { return wxArtProvider::GetBitmap(id, "wxART_OTHER_C"); };
    m_Reset->SetDisabledBitmap(art("wxART_RESETD"));
    m_Reset->SetHoverBitmap(art("wxART_RESETH"));
    m_Reset->SetNormalBitmap(art("wxART_RESETN"));
    m_Reset->SetSelectedBitmap(art("wxART_RESETN"));
    areaSizer->Add(m_Reset, 0, wxALL, 5);
    m_FieldArea->SetSizer(areaSizer);
    sizer->Add(m_FieldArea, 1, wxEXPAND | wxALL, 5);
    SetSizer(sizer);

    m_Reset->Bind(wxEVT_TOGGLEBUTTON, &wxImplantAddPanelBase::OnReset, this);
    m_Create->Bind(wxEVT_CHECKBOX, &wxImplantAddPanelBase::OnCreateToggled, this);
}

wxImplantAddPanelBase::~wxImplantAddPanelBase() {
    // The controls are child windows that wxWindow's destructor deletes later, when this part of
    // the object is already gone, so the handlers are detached while both still exist.
    m_Reset->Unbind(wxEVT_TOGGLEBUTTON, &wxImplantAddPanelBase::OnReset, this);
    m_Create->Unbind(wxEVT_CHECKBOX, &wxImplantAddPanelBase::OnCreateToggled, this);
}

bool wxImplantAddPanelBase::IsActive() const {
    return m_Create->GetValue();
}

void wxImplantAddPanelBase::SetStatus(const wxString& text, bool enable) {
    m_Create->Enable(enable);
    m_Status->SetLabel(text);
}

void wxImplantAddPanelBase::Activate(bool on) {
    if (m_Create == nullptr)
        return;
    // The box is set before LoadValues, which may notify the dialog, so that IsActive already
    // gives the new state by then.
    m_Create->SetValue(on);
    m_FieldArea->Enable(on);
    if (on)
        LoadValues();
}

void wxImplantAddPanelBase::SetFieldValue(wxTextCtrl* field, double value) {
    if (field == nullptr)
        return;
    // wxTextCtrl::SetValue sends wxEVT_TEXT, which would make OnFieldText check a half-loaded
    // page. With the flag up, 3.5 arrives as text and -1.0 as an empty field, both unchecked. The
    // flag ends as false whatever it was before.
    m_Loading = true;
    field->SetValue(value <= 0.0 ? wxString() : GeneralText(value));
    m_Loading = false;
}

void wxImplantAddPanelBase::Commit(bool valid) {
    if (m_TabManager == nullptr)
        return;
    m_TabManager->OnImplantChanged();
    m_TabManager->EnableOk(valid);
}

wxBoxSizer* wxImplantAddPanelBase::AddFieldRow(const wxString& label, const std::string& unit,
                                               const wxString& initial, wxTextCtrl*& field,
                                               wxStaticText*& labelText) {
    auto* row = new wxBoxSizer(wxVERTICAL);
    // Parented to m_FieldArea, so the row follows its enabled state. The fixed size without
    // autoresize keeps the layout steady if the label text changes later.
    labelText = new wxStaticText(m_FieldArea, wxID_ANY, label + " :", wxDefaultPosition, wxSize(200, 18),
                                 wxST_NO_AUTORESIZE, "StaticText");
    labelText->SetForegroundColour(*wxWHITE);
    row->Add(labelText, 1, wxEXPAND, 0);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    field = new wxTextCtrl(m_FieldArea, wxID_ANY, initial, wxDefaultPosition, wxDefaultSize, wxTE_RIGHT,
                           wxDefaultValidator, "text");
    line->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* unitText = new wxStaticText(m_FieldArea, wxID_ANY, wxString::FromUTF8(unit), wxDefaultPosition,
                                      wxDefaultSize, 0, "StaticText");
    unitText->SetForegroundColour(*wxWHITE);
    line->Add(unitText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(line, 0, wxLEFT, 5);
    return row;
}

void wxImplantAddPanelBase::OnFieldText(wxCommandEvent& event) {
    if (!m_Loading)
        CheckValues(false);
    event.Skip();
}

void wxImplantAddPanelBase::OnReset(wxCommandEvent& event) {
    // Clearing the fields sends text events; holding the flag replaces a check for each of them
    // with the single one after ClearValues.
    m_Loading = true;
    ClearValues();
    CheckValues(false);
    if (m_TabManager != nullptr)
        m_TabManager->OnImplantChanged();
    m_Loading = false;
    event.Skip();
}

void wxImplantAddPanelBase::OnCreateToggled(wxCommandEvent& event) {
    // The check runs whether the box was ticked or unticked, and while the field area still has
    // its previous enabled state. The flag keeps text events raised meanwhile from starting
    // another check.
    m_Loading = true;
    CheckValues(false);
    m_FieldArea->Enable(m_Create->GetValue());
    m_Loading = false;
    if (m_TabManager != nullptr)
        m_TabManager->OnImplantChanged();
    event.Skip();
}

} // namespace ImplantLibrary
