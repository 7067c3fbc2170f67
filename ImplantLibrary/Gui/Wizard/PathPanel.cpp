/*
 * Lays out a page with a title, a prompt, a path picker and an error line, and reads the chosen
 * path from either kind of picker. The constructor makes only the labels; the derived page then
 * creates its picker and passes it to SetPicker, which builds the sizer.
 */
#include "Wizard/PathPanel.h"

#include "Wizard/WizardText.h"

#include <wx/filepicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace ImplantLibrary {

namespace {

wxStaticText* BlackLabel(wxWindow* parent, const wxString& text) {
    wxStaticText* label = WizardText::Label(parent, text);
    label->SetBackgroundColour(*wxBLACK);
    return label;
}

} // namespace

PathPanel::PathPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                     const wxString& title, const wxString& prompt, const wxString& error)
    : wxPanel(parent, id, position, size, style), m_ErrorText(error) {
    m_Title = BlackLabel(this, title);
    m_Prompt = BlackLabel(this, prompt);
    // Starts empty; the page's error text waits in m_ErrorText until SetValid(false) shows it.
    m_Error = BlackLabel(this, wxString());
    m_Error->SetForegroundColour(*wxRED);
}

void PathPanel::SetPicker(wxPickerBase* picker) {
    m_Picker = picker;
    // The sizer is built here rather than in the constructor because the picker has to sit between
    // the prompt and the error line.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_Title, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    sizer->Add(m_Prompt, 0, wxALL, 20);
    sizer->Add(m_Picker, 0, wxEXPAND | wxALL, 5);
    sizer->Add(m_Error, 0, wxALL, 5);
    SetSizer(sizer);
}

void PathPanel::SetValid(bool valid) {
    m_Error->SetLabel(valid ? wxString() : m_ErrorText);
    Layout();
}

wxString PathPanel::GetError() const {
    return m_Error->GetLabel();
}

std::string PathPanel::GetPath() const {
    // A dynamic_cast of a null pointer gives null, so a page without a picker falls through to the
    // empty string.
    if (auto* directory = dynamic_cast<wxDirPickerCtrl*>(m_Picker))
        return WizardText::ToUtf8(directory->GetPath());
    if (auto* file = dynamic_cast<wxFilePickerCtrl*>(m_Picker))
        return WizardText::ToUtf8(file->GetPath());
    return std::string();
}

} // namespace ImplantLibrary
