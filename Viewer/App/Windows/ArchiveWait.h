#pragma once

#include "App/Windows/WaitDialog.h"
#include "SoapBinding/SoapCallWait.h"

#include <wx/event.h>
#include <wx/string.h>

#include <chrono>

namespace Velo {

// The viewer's wait on the archive server. While a call made on the GUI thread has waited a quarter of a
// second for the server's answer, a small dialog in the suite's style says what is being fetched or stored
// on which server ("Fetching the volume from the archive server localhost:8080...") with a Cancel button,
// and the program's other windows take no input. Cancel (or Escape) gives the call up; every further call
// of the GUI thread is then refused before it goes out until the GUI thread's event loop takes its next
// turn, so that the work the cancel stopped creates nothing half-way. Calls of other threads wait as
// before, without a word. Installed by the start-up for the whole run; GUI thread, except the calls of
// the other threads, which it lets pass.
class ArchiveWait : public wxEvtHandler, public TarvosInterfaces::ICallWait {
public:
    // A wait this long shows the dialog.
    static constexpr std::chrono::milliseconds ShowAfter{250};

    ArchiveWait();
    ~ArchiveWait() override;
    ArchiveWait(const ArchiveWait&) = delete;
    ArchiveWait& operator=(const ArchiveWait&) = delete;

    bool MaySend() override;
    bool KeepWaiting(const TarvosInterfaces::CallWaitInfo& info) override;
    void WaitEnded() override;

    // Whether the clinician cancelled a wait of the installed wait since the GUI thread's event loop last
    // took its turn: the work then in progress was stopped by the user, not by a failure.
    static bool IsCancelling();

    // What the dialog says of a call by its SOAP action, with the server's name; while an analysis is
    // being stored (StoringAnalysis), whatever the call, that it is being stored.
    static wxString WaitText(const std::string& action, const wxString& server);

    // While one lives, the GUI thread stores the open analysis: the fetch that compares it with the
    // server's and the writes that follow are all told as the store they are part of.
    class StoringAnalysis {
    public:
        StoringAnalysis();
        ~StoringAnalysis();
        StoringAnalysis(const StoringAnalysis&) = delete;
        StoringAnalysis& operator=(const StoringAnalysis&) = delete;
    };

private:
    void ShowDialog(const TarvosInterfaces::CallWaitInfo& info);

    WaitDialog m_Dialog;
    bool m_Cancelled = false;
    bool m_Refusing = false;
};

} // namespace Velo
