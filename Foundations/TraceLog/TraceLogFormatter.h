#pragma once

#include "TraceLog/TraceLogLevels.h"

#include <cstdint>
#include <string>

namespace Foundations::TraceLog {

// One trace record. Typically a temporary built at the call site and called at once:
//   TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("x=%d", x);
class Formatter {
public:
    static constexpr size_t MessageCapacity = 4096;

    Formatter() = default;
    Formatter(std::string file, int32_t line, int32_t module, int32_t level);
    Formatter(std::string file, int32_t line, int32_t module, int32_t level, std::string message);

    // Formats the message (cut at 4095 bytes with a note), dispatches the record to the trace
    // manager and answers the message.
    std::string operator()(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const std::string& GetFile() const { return m_File; }
    int32_t GetLine() const { return m_Line; }
    int32_t GetModule() const { return m_Module; }
    int32_t GetLevel() const { return m_Level; }
    const std::string& GetMessage() const { return m_Message; }
    void SetFile(const std::string& file) { m_File = file; }
    void SetLine(int32_t line) { m_Line = line; }
    void SetModule(int32_t module) { m_Module = module; }
    void SetLevel(int32_t level) { m_Level = level; }
    void SetMessage(const std::string& message) { m_Message = message; }

private:
    std::string m_File;
    int32_t m_Line = -1;
    int32_t m_Module = 0;
    int32_t m_Level = 0;
    std::string m_Message;
};

// Hands a record to the manager's outputters and then to a one-record debugger outputter.
bool Dispatch(const Formatter& record);

// Traces "<name>: Entry" when built and "<name>: Leave" when destroyed, at DEBUG level.
class CAutoTraceEntryLeave {
public:
    explicit CAutoTraceEntryLeave(std::string name);
    virtual ~CAutoTraceEntryLeave();
    CAutoTraceEntryLeave(const CAutoTraceEntryLeave&) = delete;
    CAutoTraceEntryLeave& operator=(const CAutoTraceEntryLeave&) = delete;

private:
    std::string m_Name;
};

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
