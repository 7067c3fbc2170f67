#include "App/Windows/UnstoredWorkDialog.h"

#include "Controls/Button2.h"
#include "Windows/ModalDialog.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Velo {
namespace {

using VantelGUIFramework::Basics::Button2;

constexpr int TextWidth = 460;

wxFont DialogFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString);
}

wxPanel* Separator(wxWindow* parent) {
    auto* line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxTAB_TRAVERSAL, "panel");
    line->SetBackgroundColour(wxColour(114, 114, 114));
    return line;
}

} // namespace

UnstoredWorkChoice AskAboutUnstoredWork(wxWindow* parent, const wxString& why) {
    const wxString title = wxGetTranslation("Unable to save analysis");
    VantelGUIFramework::Advanced::ModalDialog dialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0,
                                                     "UnstoredWorkDialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(sizer);

    auto* heading = new wxStaticText(&dialog, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                     "staticText");
    heading->SetFont(DialogFont());
    heading->SetForegroundColour(*wxWHITE);
    sizer->Add(heading, 0, wxEXPAND | wxALL, 5);
    sizer->Add(Separator(&dialog), 0, wxEXPAND | wxALL, 0);

    // What is lost: the clinician's own words for it; why: the data source's answer, in red.
    auto* lost = new wxStaticText(&dialog, wxID_ANY,
                                  wxGetTranslation("The analysis of this volume (its measures, canals, implants and "
                                                   "arch) could not be stored:"),
                                  wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE, "staticText");
    lost->SetFont(DialogFont());
    lost->SetForegroundColour(*wxWHITE);
    lost->Wrap(TextWidth);
    sizer->Add(lost, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    auto* reason = new wxStaticText(&dialog, wxID_ANY, why, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                    "staticText");
    reason->SetFont(DialogFont());
    reason->SetForegroundColour(*wxRED);
    reason->Wrap(TextWidth);
    sizer->Add(reason, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    auto* choice = new wxStaticText(&dialog, wxID_ANY,
                                    wxGetTranslation("Try again once the cause is mended, or close without storing: "
                                                     "what was made since the volume was opened is then lost."),
                                    wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE, "staticText");
    choice->SetFont(DialogFont());
    choice->SetForegroundColour(*wxWHITE);
    choice->Wrap(TextWidth);
    sizer->Add(choice, 0, wxEXPAND | wxALL, 10);
    sizer->Add(Separator(&dialog), 0, wxEXPAND | wxALL, 0);

    auto* buttons = new wxGridSizer(1, 3, 0, 0);
    const auto add = [&](wxWindowID id, const wxString& label) {
        auto* button = new Button2(&dialog, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   "Button2");
        buttons->Add(button, 0, wxALIGN_CENTER | wxALL, 5);
        if (id != wxID_CANCEL)
            dialog.Bind(wxEVT_BUTTON, [&dialog, id](wxCommandEvent&) { dialog.EndModal(id); }, id);
        return button;
    };
    add(wxID_RETRY, wxGetTranslation("Try again"));
    add(wxID_NO, wxGetTranslation("Close without storing"));
    add(wxID_CANCEL, wxString());
    sizer->Add(buttons, 0, wxEXPAND);
    dialog.SetEscapeId(wxID_CANCEL);
    sizer->SetSizeHints(&dialog);
    dialog.Layout();
    switch (dialog.ShowModal()) {
    case wxID_RETRY:
        return UnstoredWorkChoice::TryAgain;
    case wxID_NO:
        return UnstoredWorkChoice::CloseWithoutStoring;
    default:
        return UnstoredWorkChoice::Cancel;
    }
}

} // namespace Velo
