#pragma once

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <vector>

class wxWindow;

namespace Velo {

// A paragraph of a question, in its colour.
struct QuestionText {
    wxString text;
    wxColour colour;
};

// An answer of a question: its button's id and label.
struct QuestionAnswer {
    wxWindowID id;
    wxString label;
};

// Asks in the suite's own modal dialog of that title (the window named `name`): the title, the
// paragraphs between two lines, and the answers' buttons then Cancel (which also answers Escape),
// sharing the bottom row in equal parts. The id of the answer chosen, wxID_CANCEL for Cancel. GUI thread.
int AskQuestion(wxWindow* parent, const wxString& title, const wxString& name,
                const std::vector<QuestionText>& paragraphs, const std::vector<QuestionAnswer>& answers);

} // namespace Velo
