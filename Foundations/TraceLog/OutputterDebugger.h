#pragma once

#include "TraceLog/Outputter.h"

namespace Foundations::TraceLog {

// The debugger channel. The text is composed but dropped: nothing in this system listens on it.
class OutputterDebugger : public Outputter {
public:
    explicit OutputterDebugger(const std::string& name);

    bool Output(const Formatter& record) override;
    bool Open() override;
    bool Close() override;
    bool IsOpen() override;
    bool Write(const std::string& text) override;

    static std::string ComposeText(const Formatter& record);
};

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
