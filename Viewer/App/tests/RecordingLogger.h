#pragma once

#include "FileUtils/LoggerBase.h"

#include <vector>

namespace ViewerTest {

// A logger that is always on and keeps every entry written to it, whatever its level.
class RecordingLogger : public Foundations::TraceLog::LoggerBase {
public:
    using LoggerBase::Write;
    bool IsEnabled() override { return true; }
    void Enable() override {}
    void Disable() override {}
    void Write(const Foundations::TraceLog::LogEntry& entry, int32_t) override { entries.push_back(entry); }
    void SetThreshold(int32_t, int32_t) override {}
    int32_t GetThreshold(int32_t) override { return 0; }
    std::vector<Foundations::TraceLog::LogEntry> entries;
};

} // namespace ViewerTest
