#pragma once

#include "TraceLog/OutputterFileText.h"

namespace Foundations::TraceLog::Private {

// One day file of the file logger. Opens at once; a file found over 10 MiB is first moved to
// "<path>.old".
class LoggerFileOutputter : public TraceLog::OutputterFileText {
public:
    static constexpr int32_t SizeLimit = 10485760;

    LoggerFileOutputter(bool textForm, const std::string& path);

    bool IsTextForm() const { return m_TextForm; }
    const std::string& GetDayFilePath() const { return m_DayFilePath; }

private:
    bool m_TextForm;
    std::string m_DayFilePath;
};

} // namespace Foundations::TraceLog::Private
