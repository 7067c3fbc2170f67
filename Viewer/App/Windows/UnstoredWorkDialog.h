#pragma once

#include <wx/string.h>

class wxWindow;

namespace Velo {

// What the clinician chose when the work of the open volume could not be stored as the viewer closes.
enum class UnstoredWorkChoice { TryAgain, CloseWithoutStoring, Cancel };

// Asks, in the suite's own modal dialog (titled "Unable to save analysis"), what becomes of the analysis
// that could not be stored, telling why: "Try again", "Close without storing" or "Cancel" (which also
// answers Escape). The three buttons share the bottom row in equal thirds. GUI thread.
UnstoredWorkChoice AskAboutUnstoredWork(wxWindow* parent, const wxString& why);

} // namespace Velo
