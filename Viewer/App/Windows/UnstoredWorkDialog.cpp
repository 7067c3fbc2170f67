#include "App/Windows/UnstoredWorkDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/DialogParts.h"
#include "Windows/ModalDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace Velo {
namespace {

using VantelGUIFramework::Advanced::MakeDialogLine;
using VantelGUIFramework::Advanced::MakeDialogText;
using VantelGUIFramework::Basics::Button2;

constexpr int TextWidth = 460;

} // namespace

UnstoredWorkChoice AskAboutUnstoredWork(wxWindow* parent, const wxString& why, UnstoredWorkMoment moment) {
    const bool switching = moment == UnstoredWorkMoment::Switching;
    const wxString title = wxGetTranslation("Unable to save analysis");
    VantelGUIFramework::Advanced::ModalDialog dialog(parent, wxID_ANY, title, wxDefaultPosition,
                                                     wxDefaultSize, 0, "UnstoredWorkDialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(sizer);

    sizer->Add(VantelGUIFramework::Advanced::MakeDialogTitle(&dialog, title), 0, wxEXPAND | wxALL, 5);
    sizer->Add(MakeDialogLine(&dialog), 0, wxEXPAND | wxALL, 0);
    // What is lost, in the clinician's words; why, in the data source's, in red.
    sizer->Add(
        MakeDialogText(&dialog,
                       wxGetTranslation("The analysis of this volume (its measures, canals, implants and "
                                        "arch) could not be stored:"),
                       *wxWHITE, TextWidth),
        0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(MakeDialogText(&dialog, why, *wxRED, TextWidth), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(MakeDialogText(
                   &dialog,
                   switching ? wxGetTranslation("Try again once the cause is mended, or open the other "
                                                "analysis without storing: what was made since this one "
                                                "was opened is then lost. Cancel stays with this analysis.")
                             : wxGetTranslation("Try again once the cause is mended, or close without "
                                                "storing: what was made since the volume was opened is "
                                                "then lost."),
                   *wxWHITE, TextWidth),
               0, wxEXPAND | wxALL, 10);
    sizer->Add(MakeDialogLine(&dialog), 0, wxEXPAND | wxALL, 0);

    auto* buttons = new wxGridSizer(1, 3, 0, 0);
    const auto add = [&](wxWindowID id, const wxString& label) {
        auto* button = new Button2(&dialog, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "Button2");
        buttons->Add(button, 0, wxALIGN_CENTER | wxALL, 5);
        if (id != wxID_CANCEL)
            dialog.Bind(
                wxEVT_BUTTON, [&dialog, id](wxCommandEvent&) { dialog.EndModal(id); }, id);
        return button;
    };
    add(wxID_RETRY, wxGetTranslation("Try again"));
    add(wxID_NO,
        switching ? wxGetTranslation("Open without storing") : wxGetTranslation("Close without storing"));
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
