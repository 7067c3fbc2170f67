#pragma once

#include "Browser/BrowserRecords.h"

#include <wx/event.h>

namespace Glimmer {

// The end of the scan, queued by the parsing thread on the main frame: the result code (1 the scan
// succeeded, 0 it was cancelled, -1 it failed) and copies of the report and volume records. Known to
// the toolkit's class information as "ParsingEvent", so that it can be cloned and made by name (with
// identifier 0, the null event type and code 0).
class ParsingEvent : public wxEvent {
public:
    enum Code { Failed = -1, Cancelled = 0, Succeeded = 1 };

    explicit ParsingEvent(int id = 0, wxEventType type = wxEVT_NULL);
    ParsingEvent(const ParsingEvent& other) = default;
    ~ParsingEvent() override;

    wxEvent* Clone() const override;

    int GetCode() const { return m_Code; }
    void SetCode(int code) { m_Code = code; }
    const VolumeRecords& GetVolumes() const { return m_Volumes; }
    void SetVolumes(const VolumeRecords& volumes) { m_Volumes = volumes; }
    const ReportRecords& GetReports() const { return m_Reports; }
    void SetReports(const ReportRecords& reports) { m_Reports = reports; }

private:
    ReportRecords m_Reports;
    VolumeRecords m_Volumes;
    int m_Code = Cancelled;

    wxDECLARE_DYNAMIC_CLASS(ParsingEvent);
};

// The event type of the scan's end, one for the process, made when the program starts.
wxDECLARE_EVENT(EVT_PARSING_FINISHED, ParsingEvent);

} // namespace Glimmer
