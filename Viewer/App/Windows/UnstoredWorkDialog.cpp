/*
 * Turns a failed store into a question and the answer into one of three choices. The moment
 * selects the wording and whether going on without storing is offered at all; AskQuestion shows
 * the dialog, and the button id it returns is mapped to the choice.
 */
#include "App/Windows/UnstoredWorkDialog.h"

#include "App/Windows/QuestionDialog.h"

#include <wx/gdicmn.h>
#include <wx/intl.h>

namespace Velo {

UnstoredWorkChoice AskAboutUnstoredWork(wxWindow* parent, const wxString& why, UnstoredWorkMoment moment) {
    // Closing sets neither flag, so it takes the last branch of each conditional below.
    const bool switching = moment == UnstoredWorkMoment::Switching;
    const bool exporting = moment == UnstoredWorkMoment::Exporting;
    // What is lost, in the clinician's words; why, in the data source's, in red.
    const std::vector<QuestionText> paragraphs = {
        {wxGetTranslation("The analysis of this volume (its measures, canals, implants and arch) could not be "
                          "stored:"),
         *wxWHITE},
        {why, *wxRED},
        {exporting   ? wxGetTranslation("The export carries the analysis as it is stored: try again once the cause "
                                        "is mended. Cancel gives the export up, the work kept.")
         : switching ? wxGetTranslation("Try again once the cause is mended, or open the other analysis without "
                                        "storing: what was made since this one was opened is then lost. Cancel "
                                        "stays with this analysis.")
                     : wxGetTranslation("Try again once the cause is mended, or close without storing: what was "
                                        "made since the volume was opened is then lost."),
         *wxWHITE}};
    std::vector<QuestionAnswer> answers = {{wxID_RETRY, wxGetTranslation("Try again")}};
    // Without this button an export can only come back as TryAgain or Cancel.
    if (!exporting)
        answers.push_back({wxID_NO, switching ? wxGetTranslation("Open without storing")
                                              : wxGetTranslation("Close without storing")});
    switch (AskQuestion(parent, wxGetTranslation("Unable to save analysis"), "UnstoredWorkDialog", paragraphs,
                        answers)) {
    case wxID_RETRY:
        return UnstoredWorkChoice::TryAgain;
    case wxID_NO:
        // Also the result of "Open without storing": the caller tells the two apart by the moment
        // it passed.
        return UnstoredWorkChoice::CloseWithoutStoring;
    // Whatever id is not one of the two above counts as Cancel, so work is given up only on an
    // explicit wxID_NO.
    default:
        return UnstoredWorkChoice::Cancel;
    }
}

} // namespace Velo
