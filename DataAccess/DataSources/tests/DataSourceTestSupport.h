#pragma once

#include "DicomDump.h"
#include "FileUtils/ILogger.h"

#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class wxMemoryOutputStream;

namespace DataSourceTest {

// Keeps every entry the data sources' log hands it.
class CapturingLogger : public Foundations::TraceLog::ILogger {
public:
    struct Line {
        std::string source;
        std::string message;
        int32_t severity;
        int32_t verbosity;
    };
    std::vector<Line> lines;

    void Write(const Foundations::TraceLog::LogEntry& entry, int32_t verbosity) override {
        lines.push_back({entry.GetSource(), entry.GetMessage(), entry.GetSeverity(), verbosity});
    }
    void Critical(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Critical(const Foundations::TraceLog::LogEntry& e) override { Write(e, 5); }
    void Error(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Error(const Foundations::TraceLog::LogEntry& e) override { Write(e, 5); }
    void Warning(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Warning(const Foundations::TraceLog::LogEntry& e) override { Write(e, 5); }
    void Information(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Information(const Foundations::TraceLog::LogEntry& e) override { Write(e, 5); }
    void Verbose(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Verbose(const Foundations::TraceLog::LogEntry& e) override { Write(e, 5); }

    // Whether a line holds the text, and with which severity (-1 when none does).
    int SeverityOf(const std::string& text) const {
        for (const Line& line : lines)
            if (line.message.find(text) != std::string::npos)
                return line.severity;
        return -1;
    }
};

// Attaches a capturing logger to the data sources' log for the life of the object.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    CapturingLogger logger;
};

// The file's text; the test fails when xmllint is there and finds the file not well-formed.
bool PassesXmlLint(const std::string& path);

wxString Wx(const std::string& text);

// The bytes a source wrote into the stream.
std::string StreamText(const wxMemoryOutputStream& stream);

using OrvaneTest::WriteDicomFromDump;

// A small DICOM file written by DCMTK's dump2dcm (false when it could not be made, as when the tool is
// missing): SOP class and instance, series and patient, study "1.2.3", instance created 2024-01-10 08:30,
// modality CT, and the further dump lines given.
bool MakeDicom(const std::string& path, const char* sopClass, const std::string& instanceUid,
               const std::string& seriesUid, const std::string& patientId = "P1",
               const std::string& moreLines = std::string());

using OrvaneTest::CustomDataDump;

} // namespace DataSourceTest
