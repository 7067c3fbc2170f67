/*
 * Builds a modal box from an about record and lays it out once, from top to bottom, in nested
 * sizers. Both constructors that take a record go through Create, which makes the window before
 * any child, and ShowAbout wraps building, running and destroying it. An object made with the
 * default constructor needs a call to Create before it is shown.
 */
#include "Windows/AboutBox.h"

#include "Controls/Button2.h"
#include "Windows/DialogParts.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace VantelGUIFramework::Advanced {
namespace {

wxStaticText* Line(wxWindow* parent, const wxString& text, int points) {
    // The parent window owns and deletes the control, so callers just place it in a sizer.
    auto* line = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                  "staticText");
    line->SetFont(
        wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Verdana"));
    line->SetForegroundColour(*wxWHITE);
    return line;
}

} // namespace

AboutBox::AboutBox(const wxAboutDialogInfo& info, long style) {
    Create(info, style, nullptr);
}

AboutBox::AboutBox(const wxAboutDialogInfo& info, long style, const wxBitmap* logo) {
    Create(info, style, logo);
}

// A name "Suite" with version "2.1" gives "Suite 2.1"; without a version the name stands alone,
// with no trailing blank.
wxString AboutBox::TitleOf(const wxAboutDialogInfo& info) {
    // The record answers the application's name for display when it has none.
    wxString name = info.GetName();
    if (name.empty() && wxTheApp != nullptr)
        name = wxTheApp->GetAppDisplayName();
    return info.HasVersion() ? name + " " + info.GetVersion() : name;
}

bool AboutBox::Create(const wxAboutDialogInfo& info, long style, const wxBitmap* logo) {
    wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    // The children below take this window as their parent, so it has to exist first. On failure
    // nothing has been added.
    if (!ModalDialog::Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style,
                             "AboutBox"))
        return false;

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->AddSpacer(15);
    auto* content = new wxBoxSizer(wxVERTICAL);
    wxBitmap picture;
    // An invalid bitmap counts as none, so the icon still gets its turn. If neither is usable, the
    // column starts with the title.
    if (logo != nullptr && logo->IsOk())
        picture = *logo;
    else if (info.GetIcon().IsOk())
        picture.CopyFromIcon(info.GetIcon());
    if (picture.IsOk())
        content->Add(
            new wxStaticBitmap(this, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap"),
            0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    content->Add(Line(this, TitleOf(info), 13), 0, wxEXPAND | wxALL, 5);
    if (!info.GetCopyright().empty())
        content->Add(Line(this, info.GetCopyright(), 8), 0, wxEXPAND | wxALL, 5);
    if (!info.GetDescription().empty())
        content->Add(Line(this, info.GetDescription(), 8), 0, wxEXPAND | wxALL, 5);
    sizer->Add(content, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 15);
    sizer->AddSpacer(15);
    sizer->Add(MakeDialogLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    sizer->AddSpacer(4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The stock id wxID_OK makes the button end the modal loop with that result.
    buttons->Add(new Basics::Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "Button2"),
                 0, wxALL, 0);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 15);
    sizer->AddSpacer(15);
    // Fitting comes last because it measures what the sizer holds by then; anything added later
    // would not be counted in the window's size.
    sizer->Fit(this);
    return true;
}

int AboutBox::ShowAbout(const wxAboutDialogInfo& info, long style, const wxBitmap* logo) {
    auto* box = new AboutBox(info, style, logo);
    const int result = box->ShowModal();
    // Destroy is the toolkit's way to remove a top-level window: deletion may wait until pending
    // events are handled, so the result is taken beforehand.
    box->Destroy();
    return result;
}

void AboutBox::OnPaint(wxPaintEvent&) {
    // The skin is painted with the background; nothing is drawn over it.
    wxPaintDC dc(this);
}

} // namespace VantelGUIFramework::Advanced

using VantelGUIFramework::Advanced::AboutBox;

// The macro builds identifiers from the class name and cannot take a qualified one, hence the
// using declaration above.
wxIMPLEMENT_DYNAMIC_CLASS(AboutBox, VantelGUIFramework::Advanced::ModalDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(AboutBox, VantelGUIFramework::Advanced::ModalDialog)
    EVT_PAINT(AboutBox::OnPaint)
wxEND_EVENT_TABLE()
