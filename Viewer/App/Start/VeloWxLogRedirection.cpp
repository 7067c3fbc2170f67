/*
 * Passes each toolkit log record that is not a trace on to the file logger, choosing the logger's
 * method by the record's level.
 */
#include "App/Start/VeloWxLogRedirection.h"

#include "FileUtils/ILogger.h"

namespace Velo {

VeloWxLogRedirection::VeloWxLogRedirection(Foundations::TraceLog::ILogger* logger) : m_Logger(logger) {
    // SetActiveTarget hands back the target it replaces, which the caller then owns, hence the
    // delete; with a null logger the previous target stays active.
    if (m_Logger != nullptr)
        delete wxLog::SetActiveTarget(this);
}

void VeloWxLogRedirection::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) {
    if (m_Logger == nullptr || level == wxLOG_Trace)
        return;
    // UTF-8, not the low byte of each character: names and paths in any script come through whole.
    const Foundations::TraceLog::LogEntry entry("", "VELO", std::string(message.utf8_str()),
                                                Foundations::TraceLog::SeverityVerbose);
    const int32_t verbosity = Foundations::TraceLog::DefaultVerbosity;
    switch (level) {
    case wxLOG_FatalError:
        m_Logger->Critical(entry, verbosity);
        break;
    case wxLOG_Error:
        m_Logger->Error(entry, verbosity);
        break;
    case wxLOG_Warning:
        m_Logger->Warning(entry, verbosity);
        break;
    case wxLOG_Info:
        m_Logger->Information(entry, verbosity);
        break;
    // Takes wxLOG_Message, wxLOG_Status, wxLOG_Debug and the levels a program defines itself.
    default:
        m_Logger->Verbose(entry, verbosity);
        break;
    }
}

} // namespace Velo
