#include "TraceLog/OutputterFileText.h"

#include "TraceLog/TextRoutines.h"

namespace Foundations::TraceLog {

OutputterFileText::OutputterFileText(const std::string& path, int32_t sizeLimit) : OutputterFile(path, sizeLimit) {}

bool OutputterFileText::Open() { return true; }

std::string OutputterFileText::ComposeLine(const Formatter& record) {
    return GetDateText() + ";" + GetTimeText() + ";" + record.GetFile() + ";" + IntToText(record.GetLine()) + ";" +
           GetLevelText(record.GetLevel()) + ";" + GetModuleText(record.GetModule()) + ";" + record.GetMessage() +
           "\n";
}

bool OutputterFileText::Output(const Formatter& record) {
    CAutoLockOutput lock(this);
    if (!IsOpen() && !OutputterFile::Open())
        return false;
    return Write(ComposeLine(record));
}

} // namespace Foundations::TraceLog
