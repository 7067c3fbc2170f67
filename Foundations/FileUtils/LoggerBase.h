/*
 * Declares the common base of loggers: severity calls in entry and text forms, the threshold
 * switches, and the abstract state behind them. A derived class supplies the on/off state and the
 * threshold storage, and the rest is built on those and on Write.
 */
#pragma once

#include "FileUtils/ILogger.h"

#include <string>

namespace Foundations::TraceLog {

// Turns the per-severity calls into Write and decides from per-severity thresholds (a negative one
// switches the severity off) whether an entry is logged.
class LoggerBase : public ILogger {
public:
    using ILogger::Write;

    // The entry's own severity is replaced by the one in the method's name. The overload without
    // verbosity passes DefaultVerbosity.
    void Critical(const LogEntry& entry, int32_t verbosity) override;
    void Critical(const LogEntry& entry) override;
    void Error(const LogEntry& entry, int32_t verbosity) override;
    void Error(const LogEntry& entry) override;
    void Warning(const LogEntry& entry, int32_t verbosity) override;
    void Warning(const LogEntry& entry) override;
    void Information(const LogEntry& entry, int32_t verbosity) override;
    void Information(const LogEntry& entry) override;
    void Verbose(const LogEntry& entry, int32_t verbosity) override;
    void Verbose(const LogEntry& entry) override;

    // The state of the logger as a whole, separate from the thresholds: IsLogged needs both to
    // agree.
    virtual bool IsEnabled() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsLogged(int32_t severity, int32_t verbosity);
    // Implementations must keep negative values distinguishable, because the Disable calls pass -1
    // and the queries test for zero or more.
    virtual void SetThreshold(int32_t severity, int32_t threshold) = 0;
    virtual int32_t GetThreshold(int32_t severity) = 0;

// Strings are taken from general to specific, with the message last: two strings mean context and
// message, three mean source, context and message. The macro is undefined after use, which lets
// the source file define the same name with another parameter list.
#define ORVANE_LOGGER_TEXT_FORMS(Name)                                                                       \
    void Name(const std::string& message, int32_t verbosity = DefaultVerbosity);                             \
    void Name(const std::string& context, const std::string& message, int32_t verbosity = DefaultVerbosity); \
    void Name(const std::string& source, const std::string& context, const std::string& message,             \
              int32_t verbosity = DefaultVerbosity);
    ORVANE_LOGGER_TEXT_FORMS(Critical)
    ORVANE_LOGGER_TEXT_FORMS(Error)
    ORVANE_LOGGER_TEXT_FORMS(Warning)
    ORVANE_LOGGER_TEXT_FORMS(Information)
    ORVANE_LOGGER_TEXT_FORMS(Verbose)
#undef ORVANE_LOGGER_TEXT_FORMS

    void EnableCritical(int32_t verbosity = DefaultVerbosity);
    void EnableError(int32_t verbosity = DefaultVerbosity);
    void EnableWarning(int32_t verbosity = DefaultVerbosity);
    void EnableInformation(int32_t verbosity = DefaultVerbosity);
    void EnableVerbose(int32_t verbosity = DefaultVerbosity);
    void DisableCritical();
    void DisableError();
    void DisableWarning();
    void DisableInformation();
    void DisableVerbose();
    bool IsCriticalEnabled();
    bool IsErrorEnabled();
    bool IsWarningEnabled();
    bool IsInformationEnabled();
    bool IsVerboseEnabled();

private:
    void WriteAs(const LogEntry& entry, int32_t severity, int32_t verbosity);
    void EnableSeverity(int32_t severity, int32_t verbosity);
};

} // namespace Foundations::TraceLog
