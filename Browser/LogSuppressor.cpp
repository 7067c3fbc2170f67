#include "Browser/LogSuppressor.h"

#include <wx/log.h>

namespace Glimmer {
namespace {

// Takes every record and keeps none; the records of other threads reach it too, when the GUI thread
// flushes them.
class DiscardingLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}
};

} // namespace

LogSuppressor::LogSuppressor() : m_Previous(wxLog::SetActiveTarget(new DiscardingLog)) {}

LogSuppressor::~LogSuppressor() {
    delete wxLog::SetActiveTarget(m_Previous);
}

} // namespace Glimmer
