#pragma once

#include <wx/string.h>

#include <vector>

class wxWindow;

namespace Velo {

// What the clinician chose when the analysis to be stored was stored by another viewer since it was
// opened here: keep both (this viewer's work stored as another analysis of the volume), store this
// viewer's work in its place, or stay with it unstored.
enum class ChangedAnalysisChoice { StoreAsAnother, Replace, Cancel };

// What the question says of the other viewers: the viewer that stored, named by the other viewers of
// the volume known (each "user on workstation, since date", as its mark names it), or by none when none
// is known (a volume of the archive server), and what a store here loses.
wxString ChangedAnalysisText(const std::vector<wxString>& others);

// Asks, in the suite's own modal dialog (titled "Analysis changed in another viewer"), what becomes of
// this viewer's work: "Store as another analysis", "Replace" or "Cancel" (which also answers Escape). The
// three buttons share the bottom row in equal thirds. GUI thread.
ChangedAnalysisChoice AskAboutChangedAnalysis(wxWindow* parent, const std::vector<wxString>& others);

} // namespace Velo
