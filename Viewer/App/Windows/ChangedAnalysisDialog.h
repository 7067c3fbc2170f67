#pragma once

class wxWindow;

namespace Velo {

// What the clinician chose when the analysis to be stored was stored by another viewer since it was
// opened here: keep both (this viewer's work stored as another analysis of the volume), store this
// viewer's work in its place, or stay with it unstored.
enum class ChangedAnalysisChoice { StoreAsAnother, Replace, Cancel };

// Asks, in the suite's own modal dialog (titled "Analysis changed in another viewer"), what becomes of
// this viewer's work: "Store as another analysis", "Replace" or "Cancel" (which also answers Escape). The
// three buttons share the bottom row in equal thirds. GUI thread.
ChangedAnalysisChoice AskAboutChangedAnalysis(wxWindow* parent);

} // namespace Velo
