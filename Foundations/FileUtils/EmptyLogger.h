#pragma once

#include "FileUtils/LoggerBase.h"

namespace VeloCore {

// Stands where no file logger exists: logs nothing.
class EmptyLogger : public Foundations::TraceLog::LoggerBase {
public:
    using LoggerBase::Write;
    bool IsEnabled() override { return false; }
    void Enable() override {}
    void Disable() override {}
    void Write(const Foundations::TraceLog::LogEntry&, int32_t) override {}
    void SetThreshold(int32_t, int32_t) override {}
    int32_t GetThreshold(int32_t) override { return 1; }
};

} // namespace VeloCore
