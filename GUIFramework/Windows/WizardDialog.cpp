#include "Windows/WizardDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/DialogParts.h"

#include <wx/intl.h>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(WizardDialog, ModalDialog);

WizardDialog::WizardDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                           const wxSize& size, long style, const wxString& name) {
    Create(parent, id, title, position, size, style, name);
}

WizardDialog::~WizardDialog() {
    if (m_PageSizer == nullptr)
        return;
    Disconnect(wxID_BACKWARD, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnPreviousButton));
    Disconnect(wxID_FORWARD, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnNextButton));
    Disconnect(wxID_CANCEL, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnCancelButton));
    Disconnect(wxID_OK, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnOkButton));
}

bool WizardDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                          const wxSize& size, long style, const wxString& name) {
    m_Current = 0;
    if (!ModalDialog::Create(parent, id, title, position, size, style, name))
        return false;

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(MakeDialogTitle(this, title), 0, wxEXPAND | wxALL, 5);
    sizer->Add(MakeDialogLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    m_PageSizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_PageSizer, 1, wxEXPAND | wxALL, 0);
    sizer->Add(MakeDialogLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    const auto button = [this](wxWindowID buttonId, const wxString& label) {
        return new Basics::Button2(this, buttonId, label, wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "Button2");
    };
    m_Previous = button(wxID_BACKWARD, _("< Previous"));
    m_Next = button(wxID_FORWARD, _("Next >"));
    m_Cancel = button(wxID_CANCEL, wxEmptyString);
    m_Ok = button(wxID_OK, wxEmptyString);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (Basics::Button2* each : {m_Previous, m_Next, m_Cancel, m_Ok})
        buttons->Add(each, 0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    sizer->Add(15, 15);
    SetSizer(sizer);
    Layout();

    Connect(wxID_BACKWARD, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnPreviousButton));
    Connect(wxID_FORWARD, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnNextButton));
    Connect(wxID_CANCEL, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnCancelButton));
    Connect(wxID_OK, wxEVT_BUTTON, wxCommandEventHandler(WizardDialog::OnOkButton));
    return true;
}

int WizardDialog::AddPage(wxWindow* page) {
    if (page == nullptr || m_PageSizer == nullptr)
        return -1;
    page->Reparent(this);
    m_PageSizer->Add(page, 1, wxEXPAND | wxALL, 5);
    const int last = GetPageCount() - 1;
    if (last > 0)
        PageWindow(0)->Hide();
    Fit();
    Layout();
    if (last > 0) {
        // Every page as large as the largest.
        wxSize size = PageWindow(0)->GetSize();
        size.IncTo(page->GetBestSize());
        for (int i = 0; i <= last; ++i)
            PageWindow(i)->SetInitialSize(size);
        Fit();
        Layout();
    }
    page->Hide();
    SetPage(0);
    return last;
}

void WizardDialog::SetPage(int index) {
    wxWindow* page = PageWindow(index);
    if (page == nullptr)
        return;
    const bool freezeHere = !IsFrozen();
    if (freezeHere)
        Freeze();
    if (wxWindow* shown = PageWindow(m_Current))
        shown->Hide();
    m_Current = index;
    page->Show();
    m_PageSizer->Layout();
    const int count = GetPageCount();
    m_Next->Enable(m_Current < count - 1);
    m_Previous->Enable(m_Current > 0);
    m_Ok->Enable(m_Current == count - 1);
    if (freezeHere)
        Thaw();
}

bool WizardDialog::Next() {
    if (m_Current >= GetPageCount() - 1)
        return false;
    SetPage(m_Current + 1);
    return true;
}

bool WizardDialog::Previous() {
    if (m_Current <= 0)
        return false;
    SetPage(m_Current - 1);
    return true;
}

wxWindow* WizardDialog::PageWindow(int index) const {
    if (m_PageSizer == nullptr || index < 0 || index >= GetPageCount())
        return nullptr;
    return m_PageSizer->GetItem(index)->GetWindow();
}

wxPanel* WizardDialog::GetPage(int index) const {
    return dynamic_cast<wxPanel*>(PageWindow(index));
}

int WizardDialog::GetPageCount() const {
    return m_PageSizer != nullptr ? static_cast<int>(m_PageSizer->GetItemCount()) : 0;
}

void WizardDialog::OnFinish() {}
bool WizardDialog::OnNext() {
    return true;
}
bool WizardDialog::OnPrevious() {
    return true;
}
void WizardDialog::OnCancel() {}

void WizardDialog::OnPreviousButton(wxCommandEvent& event) {
    if (OnPrevious())
        Previous();
    event.Skip();
}

void WizardDialog::OnNextButton(wxCommandEvent& event) {
    if (OnNext())
        Next();
    event.Skip();
}

void WizardDialog::OnCancelButton(wxCommandEvent& event) {
    OnCancel();
    event.Skip();
}

void WizardDialog::OnOkButton(wxCommandEvent& event) {
    OnFinish();
    event.Skip();
}

} // namespace VantelGUIFramework::Advanced
