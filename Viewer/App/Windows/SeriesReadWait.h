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
// files read, and the program's other windows take no input until the reading ends. Installed by the
// start-up for the whole run; GUI thread (waits of other threads are not shown).
class SeriesReadWait : public DataSources::IHeaderReadWait {
public:
    static constexpr std::chrono::milliseconds ShowAfter{100};

    SeriesReadWait() = default;
    SeriesReadWait(const SeriesReadWait&) = delete;
    SeriesReadWait& operator=(const SeriesReadWait&) = delete;

    void Waiting(int read, int total, std::chrono::milliseconds waited) override;
    void Ended() override;

    // What the dialog says of the files read so far.
    static wxString WaitText(int read, int total);

private:
    WaitDialog m_Dialog;
    wxGauge* m_Gauge = nullptr;
};

} // namespace Velo
