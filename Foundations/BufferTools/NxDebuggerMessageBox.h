#pragma once

#include "TraceLog/NxDebuggerString.h"

// A debug message that the user sees: every piece of text becomes one message box whose caption is
// the name (or "NxDebugger") and the short source location. The line end shows no box.
class NxDebuggerMessageBox : public NxDebuggerString {
public:
    NxDebuggerMessageBox(const char* file, int32_t line, const char* name);

protected:
    void Output(const std::string& text) override;

private:
    std::string m_Caption;
};
