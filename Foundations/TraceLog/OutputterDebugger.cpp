#include "TraceLog/OutputterDebugger.h"

#include "TraceLog/TextRoutines.h"

namespace Foundations::TraceLog {

OutputterDebugger::OutputterDebugger(const std::string&) {}

bool OutputterDebugger::Open() {
    CAutoLockOutput lock(this);
    return true;
}

bool OutputterDebugger::Close() {
    CAutoLockOutput lock(this);
    return true;
}

bool OutputterDebugger::IsOpen() {
    CAutoLockOutput lock(this);
    return true;
}

bool OutputterDebugger::Write(const std::string&) {
    CAutoLockOutput lock(this);
    return true;
}

std::string OutputterDebugger::ComposeText(const Formatter& record) {
    std::string text;
    if (!record.GetFile().empty()) {
        text += record.GetFile();
        if (record.GetLine() >= 0)
            text += "(" + IntToText(record.GetLine()) + ")";
    }
    if (record.GetModule() != 0) {
        if (!text.empty())
            text += " : ";
        text += GetModuleText(record.GetModule());
        if (record.GetLevel() != 0) {
            if (!text.empty())
                text += " : ";
            text += GetLevelText(record.GetLevel());
        }
        if (!IsLogged(record.GetModule(), record.GetLevel()))
            text += " disabled";
    }
    if (!record.GetMessage().empty()) {
        if (!text.empty())
            text += " : ";
        text += record.GetMessage();
    }
    return text + "\n";
}

bool OutputterDebugger::Output(const Formatter& record) { return Write(ComposeText(record)); }

} // namespace Foundations::TraceLog
