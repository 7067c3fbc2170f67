#pragma once

#include "TraceLog/OutputterFile.h"

namespace Foundations::TraceLog {

// One line per record: date;time;file;line;Level(..);Id(..);message
// The file opens (with its size check) at the first record, not at Open.
class OutputterFileText : public OutputterFile {
public:
    OutputterFileText(const std::string& path, int32_t sizeLimit);

    bool Output(const Formatter& record) override;
    bool Open() override;

    static std::string ComposeLine(const Formatter& record);
};

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
