#pragma once

#include <wx/string.h>

class wxWindow;

namespace Velo {

// What the clinician chose when the work of the open volume could not be stored as the viewer closes or
// opens another analysis: try again, go on without storing it, or stay with it.
enum class UnstoredWorkChoice { TryAgain, CloseWithoutStoring, Cancel };

// When the store was tried: as the viewer closes, or as another analysis is opened.
enum class UnstoredWorkMoment { Closing, Switching };

// Asks, in the suite's own modal dialog (titled "Unable to save analysis"), what becomes of the analysis
// that could not be stored, telling why: "Try again", "Close without storing" ("Open without storing"
// when another analysis is being opened) or "Cancel" (which also answers Escape). The three buttons share
// the bottom row in equal thirds. GUI thread.
UnstoredWorkChoice AskAboutUnstoredWork(wxWindow* parent, const wxString& why,
                                        UnstoredWorkMoment moment = UnstoredWorkMoment::Closing);

} // namespace Velo
