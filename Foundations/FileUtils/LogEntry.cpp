/*
 * Maps severities to names and default verbosities, and builds entries from one, two or three
 * texts.
 */
#include "FileUtils/LogEntry.h"

namespace Foundations::TraceLog {

const char* SeverityName(int32_t severity) {
    switch (severity) {
    case SeverityCritical:
        return "Critical";
    case SeverityError:
        return "Error";
    case SeverityWarning:
        return "Warning";
    case SeverityInformation:
        return "Information";
    default:
        return "Verbose";
    }
}

// Warning skips to 3, so no severity yields 2, while information and verbose share 4 and cannot be
// told apart by verbosity alone.
int32_t SeverityDefaultVerbosity(int32_t severity) {
    switch (severity) {
    case SeverityCritical:
        return 0;
    case SeverityError:
        return 1;
    case SeverityWarning:
        return 3;
    default:
        return 4;
    }
}

LogEntry::LogEntry(const std::string& message, int32_t severity) : m_Message(message), m_Severity(severity) {}

// With two texts the first is the context, not the source, which stays empty.
LogEntry::LogEntry(const std::string& context, const std::string& message, int32_t severity)
    : m_Context(context), m_Message(message), m_Severity(severity) {}

// As in the other constructors, the id stays 0 until SetId is called.
LogEntry::LogEntry(const std::string& source, const std::string& context, const std::string& message,
                   int32_t severity)
    : m_Source(source), m_Context(context), m_Message(message), m_Severity(severity) {}

} // namespace Foundations::TraceLog
