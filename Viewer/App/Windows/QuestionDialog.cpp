/*
 * Builds a modal question from plain lists and returns the id of the button that ended it.
 * AskQuestion stacks the title, the paragraphs and a row of buttons in one vertical sizer, fits
 * the dialog to them and blocks in ShowModal until an answer is given. One lambda makes the
 * answers' buttons and Cancel alike, so they differ only in id, label and handler.
 */
#include "App/Windows/QuestionDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/DialogParts.h"
#include "Windows/ModalDialog.h"

#include <wx/sizer.h>

namespace Velo {
namespace {

using VantelGUIFramework::Advanced::MakeDialogLine;
using VantelGUIFramework::Advanced::MakeDialogText;
using VantelGUIFramework::Basics::Button2;

constexpr int TextWidth = 460;

} // namespace

int AskQuestion(wxWindow* parent, const wxString& title, const wxString& name,
                const std::vector<QuestionText>& paragraphs, const std::vector<QuestionAnswer>& answers) {
    VantelGUIFramework::Advanced::ModalDialog dialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0,
                                                     name);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(sizer);

    sizer->Add(VantelGUIFramework::Advanced::MakeDialogTitle(&dialog, title), 0, wxEXPAND | wxALL, 5);
    sizer->Add(MakeDialogLine(&dialog), 0, wxEXPAND | wxALL, 0);
    // Only the last paragraph has a border below it: with one on each, two neighbours would stand
    // 20 apart instead of 10.
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        sizer->Add(MakeDialogText(&dialog, paragraphs[i].text, paragraphs[i].colour, TextWidth), 0,
                   i + 1 < paragraphs.size() ? wxEXPAND | wxLEFT | wxRIGHT | wxTOP : wxEXPAND | wxALL, 10);
    sizer->Add(MakeDialogLine(&dialog), 0, wxEXPAND | wxALL, 0);

    // One column more than there are answers, for Cancel: two answers give three equal columns.
    auto* buttons = new wxGridSizer(1, static_cast<int>(answers.size()) + 1, 0, 0);
    const auto add = [&](wxWindowID id, const wxString& label) {
        auto* button = new Button2(&dialog, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   "Button2");
        buttons->Add(button, 0, wxALIGN_CENTER | wxALL, 5);
        // The id is captured by value because the lambda's parameter is gone when the button is
        // pressed; the dialog outlives its own handlers, so a reference does.
        if (id != wxID_CANCEL)
            dialog.Bind(
                wxEVT_BUTTON, [&dialog, id](wxCommandEvent&) { dialog.EndModal(id); }, id);
    };
    for (const QuestionAnswer& answer : answers)
        add(answer.id, answer.label);
    add(wxID_CANCEL, wxString());
    sizer->Add(buttons, 0, wxEXPAND);
    dialog.SetEscapeId(wxID_CANCEL);
    // Comes after everything is added, since the fitted size and the minimum size are computed
    // from the sizer's content.
    sizer->SetSizeHints(&dialog);
    dialog.Layout();
    return dialog.ShowModal();
}

} // namespace Velo
