/*
 * Builds a modal message dialog for one call and routes the foundation code's message boxes to it.
 * The handler is installed for as long as it lives; a box asked for on the GUI thread runs its
 * modal loop inside the call, while one from another thread is queued and its result is dropped.
 */
#include "Windows/MessageDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/ModalDialog.h"

#include <wx/app.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>

namespace VantelGUIFramework::Advanced {

namespace {

wxFont DialogFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString);
}

wxPanel* Separator(wxWindow* parent) {
    // The width is left open because the sizer stretches the line across the dialog; only the
    // height of 1 pixel is fixed.
    auto* line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxTAB_TRAVERSAL, "panel");
    line->SetBackgroundColour(wxColour(114, 114, 114));
    return line;
}

} // namespace

int ShowMessageDialog(wxWindow* parent, const wxString& message, const wxString& title) {
    // The dialog lives on the stack, while its sizer and controls are heap objects that it owns,
    // so they are deleted with it on return.
    ModalDialog dialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0, "ModalDialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(sizer);

    auto* heading = new wxStaticText(&dialog, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                     "staticText");
    heading->SetFont(DialogFont());
    heading->SetForegroundColour(*wxWHITE);
    // The label centres its own text; the toolkit refuses an alignment beside wxEXPAND in a box sizer.
    sizer->Add(heading, 0, wxEXPAND | wxALL, 5);
    sizer->Add(Separator(&dialog), 0, wxEXPAND | wxALL, 0);

    auto* text = new Basics::StaticText(&dialog, wxID_ANY, message, wxDefaultPosition, wxDefaultSize,
                                        wxALIGN_CENTRE | wxST_NO_AUTORESIZE, "StaticText");
    text->SetFont(DialogFont());
    // The word may stand anywhere in the title, so "Load Errors" gives red text too.
    text->SetForegroundColour(title.Lower().Contains("error") ? *wxRED : *wxWHITE);
    // The only item with a proportion, so the message takes all spare height while the heading,
    // lines and button keep theirs.
    sizer->Add(text, 1, wxEXPAND | wxALL, 10);
    sizer->Add(Separator(&dialog), 0, wxEXPAND | wxALL, 0);

    auto* ok = new Basics::Button2(&dialog, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "Button2");
    sizer->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    dialog.Layout();
    return dialog.ShowModal();
}

MessageDialogHandler::MessageDialogHandler()
    : m_Installation(Platform::Win32::Services::MessageBoxes().Install(this)) {}

// The token goes first, so no box reaches the handler once it is being destroyed.
MessageDialogHandler::~MessageDialogHandler() {
    m_Installation.Release();
}

void MessageDialogHandler::Show(const std::string& text, const std::string& caption) {
    const wxString message = wxString::FromUTF8(text.c_str());
    const wxString title = wxString::FromUTF8(caption.c_str());
    // The queued call holds copies of both strings, since Show returns before it runs. Without an
    // application object there is no queue, and the message from another thread is dropped.
    if (wxThread::IsMain())
        ShowMessageDialog(nullptr, message, title);
    else if (wxTheApp != nullptr)
        wxTheApp->CallAfter([message, title] { ShowMessageDialog(nullptr, message, title); });
}

} // namespace VantelGUIFramework::Advanced
