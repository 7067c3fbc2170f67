#pragma once

#include "FileUtils/LoggerBase.h"

#include <memory>
#include <string>

namespace Foundations::TraceLog {

// Writes logged entries into one file per day, "<folder>/<base>_<YYYY-MM-DD>.log" in a bracketed
// text form (a message of several lines begun on the header's line, its lines kept as they are) or
// ".csv" separated by ";". At construction older day files of the same form are packed
// into one zip archive each, all but the newest zipKeep - 1; then all but the newest keep - 1 day
// files and archives are deleted. A day's file opens with its first logged entry.
class FileLogger : public LoggerBase {
public:
    struct Counts {
        int32_t zipKeep;
        int32_t keep;
    };

    FileLogger(const std::string& folder, const std::string& baseName, bool textForm, Counts counts);
    ~FileLogger() override;
    FileLogger(const FileLogger&) = delete;
    FileLogger& operator=(const FileLogger&) = delete;

    using LoggerBase::Write;
    void Write(const LogEntry& entry, int32_t verbosity) override;
    bool IsEnabled() override;
    void Enable() override;
    void Disable() override;
    void SetThreshold(int32_t severity, int32_t threshold) override;
    int32_t GetThreshold(int32_t severity) override;

    // The day file for today's local date.
    std::string DayFilePath() const;
    // Collapses white space runs to one space, trims both ends and writes ";" as "|".
    static std::string Escape(const std::string& text);
    // Packs one file into a zip archive (appending when the archive exists); false on any failure.
    static bool PackFile(const std::string& archive, const std::string& file);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Foundations::TraceLog
