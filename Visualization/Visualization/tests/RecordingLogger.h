#pragma once

#include "FileUtils/ILogger.h"
#include "Services/ServiceSlot.h"
#include "VisuCore/Application/VisuCoreServices.h"

#include <mutex>
#include <string>
#include <vector>

// A logger of the tests that handles every level alike: each entry goes to Write, with verbosity 0
// where the level gives none.
class WritingLogger : public Foundations::TraceLog::ILogger {
public:
    void Critical(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Critical(const Foundations::TraceLog::LogEntry& e) override { Write(e, 0); }
    void Error(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Error(const Foundations::TraceLog::LogEntry& e) override { Write(e, 0); }
    void Warning(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Warning(const Foundations::TraceLog::LogEntry& e) override { Write(e, 0); }
    void Information(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Information(const Foundations::TraceLog::LogEntry& e) override { Write(e, 0); }
    void Verbose(const Foundations::TraceLog::LogEntry& e, int32_t v) override { Write(e, v); }
    void Verbose(const Foundations::TraceLog::LogEntry& e) override { Write(e, 0); }
};

// The application's logger as the tests see it: every entry of the diagnostic log as
// "<context>|<message>", installed as the logger service for its lifetime. Any thread.
class RecordingLogger : public WritingLogger {
public:
    RecordingLogger() : m_Installation(Visualization::CoreServices::DiagnosticLogger().Install(this)) {}
    ~RecordingLogger() override { m_Installation.Release(); }
    RecordingLogger(const RecordingLogger&) = delete;
    RecordingLogger& operator=(const RecordingLogger&) = delete;

    void Write(const Foundations::TraceLog::LogEntry& entry, int32_t) override {
        const std::lock_guard<std::mutex> guard(m_Lock);
        m_Entries.push_back(entry.GetContext() + "|" + entry.GetMessage());
    }

    std::vector<std::string> Entries() const {
        const std::lock_guard<std::mutex> guard(m_Lock);
        return m_Entries;
    }
    // Whether an entry holds the fragment.
    bool Contains(const std::string& fragment) const {
        for (const std::string& entry : Entries())
            if (entry.find(fragment) != std::string::npos)
                return true;
        return false;
    }

private:
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Entries;
    Orvane::ServiceToken m_Installation;
};
