/*
 * Runs a dialog of switchable pages on one shared index: a page's place in m_PageSizer, its
 * button's window id and its button's place in m_PageButtons are the same number. Create has to
 * succeed before AddPage accepts anything. A click on a page button goes through OnPageButton to
 * ShowPage and then to the OnPageChanged hook, while OK, Apply and Cancel call their hooks first
 * and then let the toolkit act on the event.
 */
#include "Windows/SettingsDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "Windows/DialogParts.h"

#include <wx/tglbtn.h>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(SettingsDialog, ModalDialog);

SettingsDialog::SettingsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& position, const wxSize& size, long style,
                               const wxString& name) {
    Create(parent, id, title, position, size, style, name);
}

SettingsDialog::~SettingsDialog() {
    // A null page sizer means Create never got as far as connecting anything.
    if (m_PageSizer == nullptr)
        return;
    Disconnect(wxID_OK, wxEVT_BUTTON, wxCommandEventHandler(SettingsDialog::OnOkButton));
    Disconnect(wxID_APPLY, wxEVT_BUTTON, wxCommandEventHandler(SettingsDialog::OnApplyButton));
    Disconnect(wxID_CANCEL, wxEVT_BUTTON, wxCommandEventHandler(SettingsDialog::OnCancelButton));
    // The button panel is destroyed later, by the base class, so its handlers that point at this
    // dialog have to go now.
    for (int i = 0; i < m_PageButtons.GetCount(); ++i)
        m_PageButtonPanel->Disconnect(i, wxEVT_TOGGLEBUTTON,
                                      wxCommandEventHandler(SettingsDialog::OnPageButton), nullptr, this);
}

bool SettingsDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                            const wxSize& size, long style, const wxString& name) {
    m_CurrentPage = -1;
    m_PageButtons.SetAllowNone(false);
    // Leaving here keeps m_PageSizer null, which makes AddPage answer -1 and GetPageCount 0.
    if (!ModalDialog::Create(parent, id, title, position, size, style, name))
        return false;

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(MakeDialogTitle(this, title), 0, wxEXPAND | wxALL, 5);
    m_PageButtonPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    m_PageButtonPanel->SetBackgroundColour(GetBackgroundColour());
    m_PageButtonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_PageButtonPanel->SetSizer(m_PageButtonSizer);
    sizer->Add(m_PageButtonPanel, 0, wxEXPAND | wxALL, 5);
    sizer->Add(MakeDialogLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    // Only the page area has a proportion, so it takes all the spare height.
    m_PageSizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_PageSizer, 1, wxEXPAND | wxALL, 0);
    sizer->Add(MakeDialogLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (const wxWindowID button : {wxID_APPLY, wxID_CANCEL, wxID_OK})
        buttons->Add(new Basics::Button2(this, button, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                         wxDefaultValidator, "Button2"),
                     0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    sizer->Add(15, 15);
    SetSizer(sizer);
    Layout();

    Connect(wxID_OK, wxEVT_BUTTON, wxCommandEventHandler(SettingsDialog::OnOkButton));
    Connect(wxID_APPLY, wxEVT_BUTTON, wxCommandEventHandler(SettingsDialog::OnApplyButton));
    Connect(wxID_CANCEL, wxEVT_BUTTON, wxCommandEventHandler(SettingsDialog::OnCancelButton));
    return true;
}

int SettingsDialog::AddPage(wxWindow* page, const wxArtID& artId, const wxString& label, bool select) {
    if (page == nullptr || m_PageSizer == nullptr || m_PageButtonSizer == nullptr)
        return -1;
    // The sizer lays out children of the dialog, so a page created under another parent is moved
    // here first.
    page->Reparent(this);
    m_PageSizer->Add(page, 1, wxEXPAND | wxALL, 5);
    m_PageSizer->Layout();

    // Taken before the button is added, so the first page gets 0 and the index matches the sizer
    // item just appended.
    const int index = m_PageButtons.GetCount();
    if (index == 0)
        m_LargestPage = wxSize(-1, -1);
    // The button's window id is its page's index.
    auto* button = new Basics::ToggleButton(m_PageButtonPanel, index, label, wxDefaultPosition, wxDefaultSize,
                                            0, wxDefaultValidator, "check");
    button->SetBitmap(artId);
    button->SetToolTip(label);
    m_PageButtonSizer->Add(button, 0, wxALL, 5);
    m_PageButtonSizer->Layout();

    if (wxSizer* pageSizer = page->GetSizer()) {
        pageSizer->Fit(page);
        // Grows each axis separately: pages of 400 x 300 and 350 x 380 give 400 x 380. A page
        // without a sizer does not count.
        m_LargestPage.IncTo(page->GetSize());
    }
    m_PageButtons.Add(button);
    // Behind the group on the panel's handler chain: a click the group stops never gets here.
    m_PageButtonPanel->Connect(index, wxEVT_TOGGLEBUTTON, wxCommandEventHandler(SettingsDialog::OnPageButton),
                               nullptr, this);

    if (select || index == 0)
        ShowPage(index);
    else
        page->Hide();
    // Hidden pages do not count in the sizer, so the shown one carries the largest size for Fit to
    // measure. ShowPage never fits the dialog, which is why switching pages leaves its size alone.
    if (wxPanel* current = GetPage(m_CurrentPage)) {
        current->SetMinSize(m_LargestPage);
        Fit();
        Centre(wxBOTH);
    }
    return index;
}

bool SettingsDialog::ShowPage(int index) {
    wxWindow* page =
        index >= 0 && index < GetPageCount() ? m_PageSizer->GetItem(index)->GetWindow() : nullptr;
    if (page == nullptr)
        return false;
    if (index == m_CurrentPage)
        return true;
    // Thaws only what it froze itself, so a caller that has already frozen the dialog keeps it
    // frozen.
    const bool freezeHere = !IsFrozen();
    if (freezeHere)
        Freeze();
    // Needed for calls from code, where no click has pressed the button.
    m_PageButtons.Select(index);
    // The old page is hidden before the layout, or both would share the page area. For the first
    // page m_CurrentPage is still -1 and there is nothing to hide.
    if (m_CurrentPage >= 0 && m_CurrentPage < GetPageCount())
        if (wxWindow* shown = m_PageSizer->GetItem(m_CurrentPage)->GetWindow())
            shown->Hide();
    page->Show();
    m_PageSizer->Layout();
    m_CurrentPage = index;
    if (freezeHere)
        Thaw();
    return true;
}

wxPanel* SettingsDialog::GetPage(int index) const {
    if (m_PageSizer == nullptr || index < 0 || index >= GetPageCount())
        return nullptr;
    // Null also for a page that is a window but not a wxPanel, though ShowPage can show it.
    return dynamic_cast<wxPanel*>(m_PageSizer->GetItem(index)->GetWindow());
}

int SettingsDialog::GetPageCount() const {
    return m_PageSizer != nullptr ? static_cast<int>(m_PageSizer->GetItemCount()) : 0;
}

void SettingsDialog::OnPageChanged(const int&, const int&) {}
bool SettingsDialog::OnOk() {
    return true;
}
void SettingsDialog::OnApply() {}
void SettingsDialog::OnCancel() {}

void SettingsDialog::OnOkButton(wxCommandEvent& event) {
    // The event skipped reaches the toolkit's own handler, which ends the dialog.
    if (OnOk())
        event.Skip();
}

// Skipped without a condition: the toolkit's own handling of wxID_APPLY validates and transfers
// the data but does not end the dialog.
void SettingsDialog::OnApplyButton(wxCommandEvent& event) {
    OnApply();
    event.Skip();
}

// The hook has no say in closing, unlike OnOk.
void SettingsDialog::OnCancelButton(wxCommandEvent& event) {
    OnCancel();
    event.Skip();
}

// The only caller of OnPageChanged, so pages shown by AddPage or by a direct ShowPage do not reach
// the hook. It runs after the switch, when m_CurrentPage is already the new page.
void SettingsDialog::OnPageButton(wxCommandEvent& event) {
    const int index = event.GetId();
    ShowPage(index);
    OnPageChanged(m_CurrentPage, index);
    event.Skip();
}

} // namespace VantelGUIFramework::Advanced
