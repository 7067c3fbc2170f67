#pragma once

#include <wx/log.h>

namespace Foundations::TraceLog {
class ILogger;
}

namespace Velo {

// The toolkit's log (wxLogError, wxLogMessage and their kin, the toolkit's own warnings) written into the
// file logger instead of the toolkit's message boxes: every record an entry of context "VELO" at the
// logger's entry point of the toolkit level (fatal error Critical, error Error, warning Warning, info
// Information, trace dropped, the others Verbose), the text as UTF-8. Installed by start-up once the main
// frame exists and a file logger was made; exit removes it before the logger goes. The toolkit calls it
// on the GUI thread (records of other threads are passed on from there).
class VeloWxLogRedirection : public wxLog {
public:
    // Becomes the toolkit's active log target, deleting the previous one, when the logger is not null;
    // installs nothing otherwise. The logger is not owned.
    explicit VeloWxLogRedirection(Foundations::TraceLog::ILogger* logger);

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    Foundations::TraceLog::ILogger* m_Logger;
};

} // namespace Velo
