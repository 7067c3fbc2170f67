#include "App/Windows/ChangedAnalysisDialog.h"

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

ChangedAnalysisChoice AskAboutChangedAnalysis(wxWindow* parent) {
    const wxString title = wxGetTranslation("Analysis changed in another viewer");
    VantelGUIFramework::Advanced::ModalDialog dialog(parent, wxID_ANY, title, wxDefaultPosition,
                                                     wxDefaultSize, 0, "ChangedAnalysisDialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(sizer);

    sizer->Add(VantelGUIFramework::Advanced::MakeDialogTitle(&dialog, title), 0, wxEXPAND | wxALL, 5);
    sizer->Add(MakeDialogLine(&dialog), 0, wxEXPAND | wxALL, 0);
    sizer->Add(MakeDialogText(&dialog,
                              wxGetTranslation("Another viewer (on another workstation, or of another user) "
                                               "stored this analysis since it was opened here. Storing the "
                                               "work made here in its place loses what the other viewer "
                                               "stored."),
                              *wxWHITE, TextWidth),
               0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(
        MakeDialogText(&dialog,
                       wxGetTranslation("Store as another analysis keeps both; Replace stores the work "
                                        "made here over the other viewer's; Cancel goes back to the "
                                        "viewer, the work kept."),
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
    };
    add(wxID_SAVEAS, wxGetTranslation("Store as another analysis"));
    add(wxID_REPLACE, wxGetTranslation("Replace"));
    add(wxID_CANCEL, wxString());
    sizer->Add(buttons, 0, wxEXPAND);
    dialog.SetEscapeId(wxID_CANCEL);
    sizer->SetSizeHints(&dialog);
    dialog.Layout();
    switch (dialog.ShowModal()) {
    case wxID_SAVEAS:
        return ChangedAnalysisChoice::StoreAsAnother;
    case wxID_REPLACE:
        return ChangedAnalysisChoice::Replace;
    default:
        return ChangedAnalysisChoice::Cancel;
    }
}

} // namespace Velo
