#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "DataSet/DataErrorStatics.h"

class NxDebuggerString;

namespace Orvane::DataModule {

class DataError;

// The problems met while one file was mapped, in the order they were met; the list owns them.
// When the file is done the list is traced to the debug log and, when the environment asks for
// it, written to a report file beside the data file (its path followed by ".log").
//
// The report file is ours alone: an existing file at the report's path is replaced or deleted
// only when its content reads as a report of this list's format, so that a user's own file that
// happens to bear the name is never lost.
class DataErrors : public DataErrorStatics {
public:
    DataErrors();
    DataErrors(const DataErrors&) = delete;
    DataErrors& operator=(const DataErrors&) = delete;
    // Deletes every error.
    virtual ~DataErrors();

    // Appends and takes the error; false for null.
    bool Add(DataError* error);
    bool Add(std::unique_ptr<DataError> error);
    std::size_t GetCount() const;
    // Null past the end.
    const DataError* Get(std::size_t index) const;

    // False for an empty list. Otherwise true when the mask holds any of the severity bits 1, 2
    // and 4, else when an error's severity shares a bit with the mask. The system passes 7.
    bool HasErrors(int32_t severityMask) const;
    // Each error's ToString (with the field separator) followed by the separator.
    std::string Format(const std::string& separator, const std::string& fieldSeparator) const;

    // Only while report files are enabled: writes Format to the file at the path (replacing a
    // report there, through a temporary file). False when reports are off, when the file
    // cannot be written, or when a file at the path is not a report.
    bool WriteReportFile(const std::string& path, const std::string& separator,
                         const std::string& fieldSeparator) const;
    // With errors: WriteReportFile. Without: removes a stale report at the path (whatever the
    // environment), answering whether that worked; true when there is none to remove, and a
    // file at the path that is not a report stays where it is.
    bool UpdateReportFile(const std::string& path, const std::string& separator,
                          const std::string& fieldSeparator) const;
    // Traces the list to the debug log, one call per line: an empty line, a line of 164 "-",
    // "Data errors for '<name>'", a tab and the text of each error, the dashes and an empty line.
    // Nothing for an empty list. Always true.
    bool LogErrors(const std::string& name, const std::string& fieldSeparator) const;
    // The same through the given channel.
    bool LogErrors(const std::string& name, const std::string& fieldSeparator,
                   NxDebuggerString& channel) const;

    // The file adapter's names for UpdateReportFile and LogErrors.
    bool WriteLog(const std::string& path, const std::string& separator,
                  const std::string& fieldSeparator) const {
        return UpdateReportFile(path, separator, fieldSeparator);
    }
    bool Trace(const std::string& name, const std::string& fieldSeparator) const {
        return LogErrors(name, fieldSeparator);
    }

    // Whether a text reads as a report written by a list with these separators: every line
    // starts with a severity text and a kind text fitted as ToString fits them.
    static bool IsReportText(const std::string& text, const std::string& separator,
                             const std::string& fieldSeparator);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule
