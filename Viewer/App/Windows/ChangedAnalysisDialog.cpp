/*
 * Words the question from the other viewers' names and turns the answer into a choice. The text is
 * built first and shown as the upper of two white paragraphs, above the one that explains the
 * buttons.
 */
#include "App/Windows/ChangedAnalysisDialog.h"

#include "App/Windows/QuestionDialog.h"

#include <wx/gdicmn.h>
#include <wx/intl.h>

namespace Velo {

wxString ChangedAnalysisText(const std::vector<wxString>& others) {
    wxString who;
    for (const wxString& other : others)
        who += (who.empty() ? wxString() : wxString("; ")) + other;
    // The joined names pick the sentence, so a list holding just an empty name reads as if none
    // were known. One name "A" gives "(A)"; "A" and "B" give "(one of: A; B)", since the list does
    // not tell which of them stored.
    const wxString stored =
        who.empty()
            ? wxGetTranslation("Another viewer stored this analysis since it was opened here.")
            : wxString::Format(others.size() == 1
                                   ? wxGetTranslation("Another viewer (%s) stored this analysis since it "
                                                      "was opened here.")
                                   : wxGetTranslation("Another viewer (one of: %s) stored this analysis "
                                                      "since it was opened here."),
                               who);
    return stored + " " +
           wxGetTranslation("Storing the work made here in its place loses what the other viewer stored.");
}

ChangedAnalysisChoice AskAboutChangedAnalysis(wxWindow* parent, const std::vector<wxString>& others) {
    const std::vector<QuestionText> paragraphs = {
        {ChangedAnalysisText(others), *wxWHITE},
        {wxGetTranslation("Store as another analysis keeps both; Replace stores the work made here over the "
                          "other viewer's; Cancel goes back to the viewer, the work kept."),
         *wxWHITE}};
    switch (AskQuestion(parent, wxGetTranslation("Analysis changed in another viewer"), "ChangedAnalysisDialog",
                        paragraphs,
                        {{wxID_SAVEAS, wxGetTranslation("Store as another analysis")},
                         {wxID_REPLACE, wxGetTranslation("Replace")}})) {
    case wxID_SAVEAS:
        return ChangedAnalysisChoice::StoreAsAnother;
    case wxID_REPLACE:
        return ChangedAnalysisChoice::Replace;
    // An answer other than the two ids counts as Cancel, so the work is stored only on an explicit
    // choice.
    default:
        return ChangedAnalysisChoice::Cancel;
    }
}

} // namespace Velo
