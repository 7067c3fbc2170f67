/*
 * Routes the per-severity log calls to Write and answers whether a severity and verbosity pass the
 * thresholds. Calls that take a LogEntry go through WriteAs, which stamps the severity on a copy;
 * the text forms build a new entry and call Write directly. The Enable and Disable calls change
 * thresholds through SetThreshold, and IsLogged and the Is...Enabled queries read them back
 * through GetThreshold. The thresholds themselves are kept by the derived class. None of the
 * severity calls tests IsLogged before calling Write.
 */
#include "FileUtils/LoggerBase.h"

namespace Foundations::TraceLog {

// The caller's entry is const and may carry another severity, so a copy is changed and the
// caller's object keeps its own value.
void LoggerBase::WriteAs(const LogEntry& entry, int32_t severity, int32_t verbosity) {
    LogEntry copy(entry);
    copy.SetSeverity(severity);
    Write(copy, verbosity);
}

void LoggerBase::Critical(const LogEntry& entry, int32_t verbosity) {
    WriteAs(entry, SeverityCritical, verbosity);
}
void LoggerBase::Critical(const LogEntry& entry) {
    WriteAs(entry, SeverityCritical, DefaultVerbosity);
}
void LoggerBase::Error(const LogEntry& entry, int32_t verbosity) {
    WriteAs(entry, SeverityError, verbosity);
}
void LoggerBase::Error(const LogEntry& entry) {
    WriteAs(entry, SeverityError, DefaultVerbosity);
}
void LoggerBase::Warning(const LogEntry& entry, int32_t verbosity) {
    WriteAs(entry, SeverityWarning, verbosity);
}
void LoggerBase::Warning(const LogEntry& entry) {
    WriteAs(entry, SeverityWarning, DefaultVerbosity);
}
void LoggerBase::Information(const LogEntry& entry, int32_t verbosity) {
    WriteAs(entry, SeverityInformation, verbosity);
}
void LoggerBase::Information(const LogEntry& entry) {
    WriteAs(entry, SeverityInformation, DefaultVerbosity);
}
void LoggerBase::Verbose(const LogEntry& entry, int32_t verbosity) {
    WriteAs(entry, SeverityVerbose, verbosity);
}
void LoggerBase::Verbose(const LogEntry& entry) {
    WriteAs(entry, SeverityVerbose, DefaultVerbosity);
}

// A disabled logger answers false before any threshold is read. With a threshold of 2, verbosity 2
// and 5 pass and 1 does not; with -1 nothing passes, whatever the verbosity.
bool LoggerBase::IsLogged(int32_t severity, int32_t verbosity) {
    if (!IsEnabled())
        return false;
    const int32_t threshold = GetThreshold(severity);
    return threshold >= 0 && verbosity >= threshold;
}

// The entry is built with its severity already set, so these forms need no WriteAs and no second
// copy. The default for verbosity stands in the class declaration and must not be repeated here.
#define ORVANE_LOGGER_TEXT_FORMS(Name, severity)                                                             \
    void LoggerBase::Name(const std::string& message, int32_t verbosity) {                                   \
        Write(LogEntry(message, severity), verbosity);                                                       \
    }                                                                                                        \
    void LoggerBase::Name(const std::string& context, const std::string& message, int32_t verbosity) {       \
        Write(LogEntry(context, message, severity), verbosity);                                              \
    }                                                                                                        \
    void LoggerBase::Name(const std::string& source, const std::string& context, const std::string& message, \
                          int32_t verbosity) {                                                               \
        Write(LogEntry(source, context, message, severity), verbosity);                                      \
    }
ORVANE_LOGGER_TEXT_FORMS(Critical, SeverityCritical)
ORVANE_LOGGER_TEXT_FORMS(Error, SeverityError)
ORVANE_LOGGER_TEXT_FORMS(Warning, SeverityWarning)
ORVANE_LOGGER_TEXT_FORMS(Information, SeverityInformation)
ORVANE_LOGGER_TEXT_FORMS(Verbose, SeverityVerbose)
#undef ORVANE_LOGGER_TEXT_FORMS

void LoggerBase::EnableSeverity(int32_t severity, int32_t verbosity) {
    // DefaultVerbosity is a marker here, not a level: it is swapped for the severity's own default
    // before it reaches SetThreshold. Other values are passed on as they are.
    SetThreshold(severity, verbosity == DefaultVerbosity ? SeverityDefaultVerbosity(severity) : verbosity);
}

// Sets the threshold only; it does not call Enable, so IsLogged stays false while the logger as a
// whole is disabled.
void LoggerBase::EnableCritical(int32_t verbosity) {
    EnableSeverity(SeverityCritical, verbosity);
}
void LoggerBase::EnableError(int32_t verbosity) {
    EnableSeverity(SeverityError, verbosity);
}
void LoggerBase::EnableWarning(int32_t verbosity) {
    EnableSeverity(SeverityWarning, verbosity);
}
void LoggerBase::EnableInformation(int32_t verbosity) {
    EnableSeverity(SeverityInformation, verbosity);
}
void LoggerBase::EnableVerbose(int32_t verbosity) {
    EnableSeverity(SeverityVerbose, verbosity);
}
void LoggerBase::DisableCritical() {
    // A negative threshold means off. The former level is not remembered here, so enabling again
    // needs the verbosity or takes the default.
    SetThreshold(SeverityCritical, -1);
}
void LoggerBase::DisableError() {
    SetThreshold(SeverityError, -1);
}
void LoggerBase::DisableWarning() {
    SetThreshold(SeverityWarning, -1);
}
void LoggerBase::DisableInformation() {
    SetThreshold(SeverityInformation, -1);
}
void LoggerBase::DisableVerbose() {
    SetThreshold(SeverityVerbose, -1);
}
// Looks at the threshold alone, so it can be true while IsEnabled is false; IsLogged combines
// both.
bool LoggerBase::IsCriticalEnabled() {
    return GetThreshold(SeverityCritical) >= 0;
}
bool LoggerBase::IsErrorEnabled() {
    return GetThreshold(SeverityError) >= 0;
}
bool LoggerBase::IsWarningEnabled() {
    return GetThreshold(SeverityWarning) >= 0;
}
bool LoggerBase::IsInformationEnabled() {
    return GetThreshold(SeverityInformation) >= 0;
}
bool LoggerBase::IsVerboseEnabled() {
    return GetThreshold(SeverityVerbose) >= 0;
}

} // namespace Foundations::TraceLog
