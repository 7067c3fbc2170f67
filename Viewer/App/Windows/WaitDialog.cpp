/*
 * Puts up a wait dialog without a modal loop, so the calling thread carries on with its work and
 * keeps the dialog alive by calling Yield. Show builds the window and disables the others, and
 * Close undoes both; m_Dialog is non-null just between the two.
 */
#include "App/Windows/WaitDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/DialogParts.h"
#include "Windows/ModalDialog.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace Velo {

// Defined here because the header only declares the classes its unique_ptr members must be able to
// delete.
WaitDialog::WaitDialog() = default;

WaitDialog::~WaitDialog() {
    Close();
}

void WaitDialog::Show(const wxString& title, const wxString& text, const char* name,
                      const std::function<void(wxWindow* dialog, wxSizer* column)>& below) {
    wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    auto* dialog = new VantelGUIFramework::Advanced::ModalDialog(parent, wxID_ANY, title, wxDefaultPosition,
                                                                 wxDefaultSize, 0, name);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(sizer);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogTitle(dialog, title), 0, wxEXPAND | wxALL, 5);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogLine(dialog), 0, wxEXPAND | wxALL, 0);
    m_Text = VantelGUIFramework::Advanced::MakeDialogText(dialog, text, *wxWHITE, 420);
    sizer->Add(m_Text, 0, wxEXPAND | wxALL, 15);
    // Runs before the size hints are set, so the controls it adds count towards the dialog's size.
    if (below)
        below(dialog, sizer);
    sizer->SetSizeHints(dialog);
    dialog->Layout();
    m_Dialog = dialog;
    dialog->Show(true);
    m_Disabled = std::make_unique<wxWindowDisabler>(dialog);
    dialog->Raise();
    // Paints at once, since the caller may be busy for a while before events run again.
    dialog->Update();
}

void WaitDialog::Yield(long categories) {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(categories);
        return;
    }
    if (!m_OwnLoop)
        m_OwnLoop = std::make_unique<wxGUIEventLoop>();
    // Makes the own loop the active one for this call only; the loop itself is kept for the next.
    const wxEventLoopActivator active(m_OwnLoop.get());
    m_OwnLoop->YieldFor(categories);
}

void WaitDialog::AddCancel(wxWindow* dialog, wxSizer* column, const std::function<void()>& cancelled) {
    column->Add(VantelGUIFramework::Advanced::MakeDialogLine(dialog), 0, wxEXPAND | wxALL, 0);
    auto* cancel = new VantelGUIFramework::Basics::Button2(dialog, wxID_CANCEL, wxEmptyString,
                                                           wxDefaultPosition, wxDefaultSize, 0,
                                                           wxDefaultValidator, "Button2");
    column->Add(cancel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The click is not skipped, so the dialog stays up until Close. Both handlers hold a copy of
    // `cancelled`, and what it refers to must outlive the dialog.
    dialog->Bind(
        wxEVT_BUTTON, [cancelled](wxCommandEvent&) { cancelled(); }, wxID_CANCEL);
    dialog->Bind(wxEVT_CHAR_HOOK, [cancelled](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            cancelled();
        else
            event.Skip();
    });
}

void WaitDialog::Close() {
    if (m_Dialog == nullptr)
        return;
    // The other windows are enabled before the dialog hides, so that one of them can take the
    // focus back.
    m_Disabled.reset();
    m_Dialog->Hide();
    m_Dialog->Destroy();
    m_Dialog = nullptr;
    m_Text = nullptr;
}

} // namespace Velo
