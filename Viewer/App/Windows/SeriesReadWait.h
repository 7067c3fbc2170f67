#pragma once

#include "App/Windows/WaitDialog.h"
#include "DataSources/DataSourcesServices.h"

#include <wx/string.h>

#include <chrono>

class wxGauge;

namespace Velo {

// The viewer's wait while the opening of a volume folder reads the headers of the folder's files (on a
// USB key or a share they take seconds, before anything else of the viewer can show): once the GUI
// thread has waited ShowAfter for them, a small dialog in the suite's style says so, with a gauge of the
// files read, and the program's other windows take no input until the reading ends. While a Cancellable
// lives (the open of the volume the program starts on, or one the patient dialog chose), the dialog has
// a Cancel button (and Escape) that gives the open up: the files not read yet are not read and the open
// ends with no volume, as the patient dialog's Cancel ends a load. Installed by the start-up for the
// whole run; GUI thread (waits of other threads are not shown).
class SeriesReadWait : public DataSources::IHeaderReadWait {
public:
    static constexpr std::chrono::milliseconds ShowAfter{100};

    SeriesReadWait() = default;
    SeriesReadWait(const SeriesReadWait&) = delete;
    SeriesReadWait& operator=(const SeriesReadWait&) = delete;

    bool Waiting(int read, int total, std::chrono::milliseconds waited) override;
    void Ended() override;

    // What the dialog says of the files read so far.
    static wxString WaitText(int read, int total);

    // While one lives, the GUI thread opens a volume that nothing holds yet, which the user may give up:
    // the wait offers Cancel. An open the program makes of a volume it has just written (a reformat's)
    // offers none: what it switches to is already made.
    class Cancellable {
    public:
        Cancellable();
        ~Cancellable();
        Cancellable(const Cancellable&) = delete;
        Cancellable& operator=(const Cancellable&) = delete;
    };

private:
    WaitDialog m_Dialog;
    wxGauge* m_Gauge = nullptr;
    bool m_Cancelled = false;
    bool m_CancelLogged = false;
};

} // namespace Velo
