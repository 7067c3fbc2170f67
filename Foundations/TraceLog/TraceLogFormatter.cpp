#include "TraceLog/TraceLogFormatter.h"

#include "TraceLog/OutputterDebugger.h"
#include "TraceLog/TraceLogManager.h"

#include <cstdarg>
#include <cstdio>

namespace Foundations::TraceLog {

Formatter::Formatter(std::string file, int32_t line, int32_t module, int32_t level)
    : m_File(std::move(file)), m_Line(line), m_Module(module), m_Level(level) {}

Formatter::Formatter(std::string file, int32_t line, int32_t module, int32_t level, std::string message)
    : m_File(std::move(file)), m_Line(line), m_Module(module), m_Level(level), m_Message(std::move(message)) {}

std::string Formatter::operator()(const char* format, ...) {
    char buffer[MessageCapacity];
    buffer[0] = '\0';
    int needed = 0;
    if (format) {
        va_list args;
        va_start(args, format);
        needed = std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        if (needed < 0)
            buffer[0] = '\0';
    }
    std::string message(buffer);
    // glibc always terminates the buffer, so the cut shows only in the length it asked for.
    if (needed >= static_cast<int>(MessageCapacity)) {
        message += "...";
        message += " (truncated by TraceLog::Formatter::operator() when longer than " +
                   std::to_string(MessageCapacity) + " bytes)";
    }
    m_Message = message;
    Dispatch(*this);
    return message;
}

bool Dispatch(const Formatter& record) {
    bool result = true;
    if (Manager* manager = Manager::Instance())
        result = manager->Log(record);

    OutputterDebugger debugger("");
    if (debugger.Open()) {
        debugger.Output(record);
        debugger.Close();
    }
    return result;
}

CAutoTraceEntryLeave::CAutoTraceEntryLeave(std::string name) : m_Name(std::move(name)) {
    Formatter(__FILE__, __LINE__, ModuleNone, LevelDebug)("%s: Entry", m_Name.c_str());
}

CAutoTraceEntryLeave::~CAutoTraceEntryLeave() {
    Formatter(__FILE__, __LINE__, ModuleNone, LevelDebug)("%s: Leave", m_Name.c_str());
}

} // namespace Foundations::TraceLog
