#include "App/Windows/ChangedAnalysisDialog.h"

#include "App/Windows/QuestionDialog.h"

#include <wx/gdicmn.h>
#include <wx/intl.h>

namespace Velo {

ChangedAnalysisChoice AskAboutChangedAnalysis(wxWindow* parent) {
    const std::vector<QuestionText> paragraphs = {
        {wxGetTranslation("Another viewer (on another workstation, or of another user) stored this analysis "
                          "since it was opened here. Storing the work made here in its place loses what the "
                          "other viewer stored."),
         *wxWHITE},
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
    default:
        return ChangedAnalysisChoice::Cancel;
    }
}

} // namespace Velo
