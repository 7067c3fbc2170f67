#pragma once

#include "Services/ServiceSlot.h"

#include <cstdint>
#include <memory>

namespace Foundations::TraceLog {
class ILogger;
}

namespace IOWrapper {

// The data sources' log. Lines go out with source "PERSISTENCE" to the logger service
// (DataSources::Services::PersistenceLogger()); without a logger nothing is written.
class PersistenceLog {
public:
    // Any thread.
    static PersistenceLog& Instance();
    // Deletes the holder, which drops the logger SetLogger installed; the next Instance makes an empty one.
    // Only while no other thread uses the log.
    static void Release();

    // Installs the logger in the service until the next SetLogger or Release (not owned). The program's
    // start-up installs its logger in the service itself and holds the token.
    void SetLogger(Foundations::TraceLog::ILogger* logger);
    Foundations::TraceLog::ILogger* GetLogger() const;

    // Severities: 0 critical, 1 error, 2 warning, 3 information. The message is cut to 2047 bytes.
    void Print(int32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // For an outcome line whose format begins with "%s" followed by "uccessfull": "S" and severity 3 on
    // success, "Uns" and severity 1 on failure.
    static const char* Outcome(bool success) { return success ? "S" : "Uns"; }
    static int32_t OutcomeSeverity(bool success) { return success ? 3 : 1; }

private:
    PersistenceLog() = default;
    Orvane::ServiceToken m_Installation;

    static std::unique_ptr<PersistenceLog>& Holder();
};

// Short form for the outcome lines: Print(OutcomeSeverity(ok), format, Outcome(ok), ...).
#define IOWRAPPER_LOG_OUTCOME(ok, format, ...)                                                                       \
    ::IOWrapper::PersistenceLog::Instance().Print(::IOWrapper::PersistenceLog::OutcomeSeverity(ok), format,          \
                                                  ::IOWrapper::PersistenceLog::Outcome(ok), ##__VA_ARGS__)

} // namespace IOWrapper
