/*
 * Formats log lines and hands them to the logger held in a service slot. The singleton keeps only
 * the token of its own installation, and Print asks the slot each time, so a logger installed
 * there by other code is reached too.
 */
#include "DataSources/PersistenceLog.h"

#include "DataSources/DataSourcesServices.h"
#include "FileUtils/ILogger.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace IOWrapper {

namespace {

// Data sources of several volumes are read at once (the browser's scan): the holder is made under a
// lock.
std::mutex& HolderMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::unique_ptr<PersistenceLog>& PersistenceLog::Holder() {
    static std::unique_ptr<PersistenceLog> holder;
    return holder;
}

PersistenceLog& PersistenceLog::Instance() {
    // The lock covers making and finding the object, not its later use: a reference handed out
    // earlier dangles after Release.
    const std::lock_guard<std::mutex> lock(HolderMutex());
    std::unique_ptr<PersistenceLog>& holder = Holder();
    // The constructor is private, so the object is made with a plain new here, which
    // std::make_unique could not do.
    if (!holder)
        holder.reset(new PersistenceLog());
    return *holder;
}

void PersistenceLog::Release() {
    const std::lock_guard<std::mutex> lock(HolderMutex());
    Holder().reset();
}

void PersistenceLog::SetLogger(Foundations::TraceLog::ILogger* logger) {
    // The previous installation ends first, so a null logger leaves this object with none.
    m_Installation.Release();
    if (logger != nullptr)
        m_Installation = DataSources::Services::PersistenceLogger().Install(logger);
}

Foundations::TraceLog::ILogger* PersistenceLog::GetLogger() const {
    return DataSources::Services::PersistenceLogger().Peek();
}

void PersistenceLog::Print(int32_t severity, const char* format, ...) {
    const auto logger = DataSources::Services::PersistenceLogger().Acquire();
    if (!logger || format == nullptr)
        return;
    char buffer[2048];
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // Negative means a formatting error. A text too long returns its full length, say 3000, and is
    // still written, cut to the buffer.
    if (written < 0)
        return;
    const Foundations::TraceLog::LogEntry entry("PERSISTENCE", std::string(), buffer, severity);
    logger->Write(entry, Foundations::TraceLog::DefaultVerbosity);
}

} // namespace IOWrapper

namespace DataSources::Services {

Orvane::ServiceSlot<Foundations::TraceLog::ILogger>& PersistenceLogger() {
    static Orvane::ServiceSlot<Foundations::TraceLog::ILogger> slot;
    return slot;
}

} // namespace DataSources::Services
