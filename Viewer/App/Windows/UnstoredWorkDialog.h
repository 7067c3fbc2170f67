#pragma once

#include <wx/string.h>

class wxWindow;

namespace Velo {

// What the clinician chose when the work of the open volume could not be stored as the viewer closes,
// opens another analysis or exports the patient: try again, go on without storing it, or stay with it.
enum class UnstoredWorkChoice { TryAgain, CloseWithoutStoring, Cancel };

// When the store was tried: as the viewer closes, as another analysis is opened, or before an export
// (which carries the analysis as stored, so never goes on without it).
enum class UnstoredWorkMoment { Closing, Switching, Exporting };

// Asks, in the suite's own modal dialog (titled "Unable to save analysis"), what becomes of the analysis
// that could not be stored, telling why: "Try again", "Close without storing" ("Open without storing"
// when another analysis is being opened; no such button before an export) or "Cancel" (which also
// answers Escape). The buttons share the bottom row in equal parts. GUI thread.
UnstoredWorkChoice AskAboutUnstoredWork(wxWindow* parent, const wxString& why,
                                        UnstoredWorkMoment moment = UnstoredWorkMoment::Closing);

} // namespace Velo
