/*
 * Defines the log entry, a plain value holding its own copies of three texts, a severity and an
 * id, along with the severity scale it uses. Lower numbers are more severe. Severity travels as a
 * plain int32_t, so values outside the enumeration can be stored, and the lookup functions give
 * them a fallback.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Foundations::TraceLog {

enum LogSeverity : int32_t {
    SeverityCritical = 0,
    SeverityError = 1,
    SeverityWarning = 2,
    SeverityInformation = 3,
    SeverityVerbose = 4,
};

// Verbosity that stands for the default of the entry's severity.
constexpr int32_t DefaultVerbosity = 5;

// "Critical" ... "Verbose"; any unlisted severity is "Verbose".
const char* SeverityName(int32_t severity);
// 0, 1, 3, 4, 4; unlisted severities 4.
int32_t SeverityDefaultVerbosity(int32_t severity);

class LogEntry {
public:
    LogEntry() = default;
    LogEntry(const std::string& message, int32_t severity);
    LogEntry(const std::string& context, const std::string& message, int32_t severity);
    LogEntry(const std::string& source, const std::string& context, const std::string& message,
             int32_t severity);

    // The getters return references into the entry, which must outlive them; a later setter
    // changes the text seen through them.
    const std::string& GetSource() const { return m_Source; }
    const std::string& GetContext() const { return m_Context; }
    const std::string& GetMessage() const { return m_Message; }
    int32_t GetSeverity() const { return m_Severity; }
    int32_t GetId() const { return m_Id; }
    void SetSource(const std::string& source) { m_Source = source; }
    void SetContext(const std::string& context) { m_Context = context; }
    void SetMessage(const std::string& message) { m_Message = message; }
    // Stored without a range check: 7 is kept as 7, though SeverityName calls it "Verbose".
    void SetSeverity(int32_t severity) { m_Severity = severity; }
    void SetId(int32_t id) { m_Id = id; }

private:
    std::string m_Source;
    std::string m_Context;
    std::string m_Message;
    // A default-constructed entry is therefore informational, with empty texts.
    int32_t m_Severity = SeverityInformation;
    int32_t m_Id = 0;
};

} // namespace Foundations::TraceLog
