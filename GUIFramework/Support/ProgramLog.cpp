#include "Support/ProgramLog.h"

#include <wx/app.h>
#include <wx/log.h>

namespace VantelGUIFramework::Support {
namespace {

// Takes every record and keeps none.
class DiscardingLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}
};

} // namespace

wxLog* ProgramAppTraits::CreateLogTarget() {
    return new wxLogStderr;
}

wxAppTraits* ProgramApp::CreateTraits() {
    return new ProgramAppTraits;
}

SilencedToolkitLog::SilencedToolkitLog() : m_Previous(wxLog::SetActiveTarget(new DiscardingLog)) {}

SilencedToolkitLog::~SilencedToolkitLog() {
    // The records other threads logged meanwhile wait for the GUI thread's next flush, which would pass
    // them on to the target then active: they go now, with the silence.
    wxLog::FlushActive();
    delete wxLog::SetActiveTarget(m_Previous);
}

} // namespace VantelGUIFramework::Support
