#include "DataSources/PersistenceLog.h"

#include "FileUtils/ILogger.h"

#include <cstdarg>
#include <cstdio>

namespace IOWrapper {

std::unique_ptr<PersistenceLog>& PersistenceLog::Holder() {
    static std::unique_ptr<PersistenceLog> holder;
    return holder;
}

PersistenceLog& PersistenceLog::Instance() {
    std::unique_ptr<PersistenceLog>& holder = Holder();
    if (!holder)
        holder.reset(new PersistenceLog());
    return *holder;
}

void PersistenceLog::Release() {
    Holder().reset();
}

void PersistenceLog::Print(int32_t severity, const char* format, ...) {
    if (m_Logger == nullptr || format == nullptr)
        return;
    char buffer[2048];
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (written < 0)
        return;
    const Foundations::TraceLog::LogEntry entry("PERSISTENCE", std::string(), buffer, severity);
    m_Logger->Write(entry, Foundations::TraceLog::DefaultVerbosity);
}

} // namespace IOWrapper
