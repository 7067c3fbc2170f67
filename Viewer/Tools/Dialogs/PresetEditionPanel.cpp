/*
 * Ties the controls made by BuildEditionPage to the derived page's Save and GoBack. The derived
 * page calls ShowControls to load a preset before it is shown; after that, edits of the name clear
 * the message and decide whether OK is enabled, and OK and Cancel call the two virtual methods.
 * Messages go through the one status line in m_Page.
 */
#include "Tools/Dialogs/PresetEditionPanel.h"

#include "Controls/Button2.h"
#include "Controls/CheckBox.h"

#include <wx/textctrl.h>

namespace Velo {

PresetEditionPanel::PresetEditionPanel(VeloGraphicalObject* object, int viewOption, wxWindow* parent, wxWindowID id,
                                       const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {
    m_Page = PresetManagerParts::BuildEditionPage(this, object, viewOption);
    m_Page.name->Bind(wxEVT_TEXT, &PresetEditionPanel::OnName, this);
    m_Page.isDefault->Bind(wxEVT_CHECKBOX, &PresetEditionPanel::OnDefault, this);
    m_Page.ok->Bind(wxEVT_BUTTON, &PresetEditionPanel::OnOk, this);
    m_Page.cancel->Bind(wxEVT_BUTTON, &PresetEditionPanel::OnCancel, this);
}

// ReleasePreview may already have been called from outside; it clears its pointer, so this second
// call does no harm.
PresetEditionPanel::~PresetEditionPanel() {
    m_Page.name->Unbind(wxEVT_TEXT, &PresetEditionPanel::OnName, this);
    m_Page.isDefault->Unbind(wxEVT_CHECKBOX, &PresetEditionPanel::OnDefault, this);
    m_Page.ok->Unbind(wxEVT_BUTTON, &PresetEditionPanel::OnOk, this);
    m_Page.cancel->Unbind(wxEVT_BUTTON, &PresetEditionPanel::OnCancel, this);
    ReleasePreview();
}

void PresetEditionPanel::ShowControls(bool newPreset, const std::string& label, bool isDefault, bool favorite) {
    if (newPreset) {
        // ChangeValue sends no wxEVT_TEXT, so OnName does not run; the status and the OK button
        // are therefore brought up to date at the end of this method.
        m_Page.name->ChangeValue(wxString());
        m_Page.isDefault->SetValue(false);
        m_Page.favorite->SetValue(true);
    } else {
        m_Page.name->ChangeValue(wxString::FromUTF8(label));
        m_Page.isDefault->SetValue(isDefault);
        // The default counts as a favourite whatever its stored flag says: isDefault true with
        // favorite false still shows a ticked, locked box.
        m_Page.favorite->SetValue(isDefault || favorite);
        m_Page.favorite->Enable(!isDefault);
    }
    PresetManagerParts::ShowStatus(m_Page.status, wxString());
    PresetManagerParts::EnableOkForName(m_Page);
}

// Hands its argument back, so that a caller can report and decide in one test.
bool PresetEditionPanel::CheckWritable(bool writable) {
    if (!writable)
        PresetManagerParts::ShowStatus(m_Page.status, PresetManagerParts::PermissionDeniedText());
    return writable;
}

bool PresetEditionPanel::ShowMessage(const wxString& message) {
    PresetManagerParts::ShowStatus(m_Page.status, message);
    return message.empty();
}

void PresetEditionPanel::OnName(wxCommandEvent&) {
    PresetManagerParts::ShowStatus(m_Page.status, wxString());
    PresetManagerParts::EnableOkForName(m_Page);
}

void PresetEditionPanel::OnDefault(wxCommandEvent& event) {
    PresetManagerParts::FollowDefault(m_Page);
    event.Skip();
}

// Neither this nor OnCancel skips the event, so the click stops here and does not go up to the
// dialog, where wxID_OK or wxID_CANCEL would end it.
void PresetEditionPanel::OnOk(wxCommandEvent&) {
    Save();
}

void PresetEditionPanel::OnCancel(wxCommandEvent&) {
    GoBack();
}

} // namespace Velo
