#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// The text tables and the environment switch that the data errors and their lists share.
class DataErrorStatics {
public:
    // "Error", "Warning", "Info"; "Unknown" for any other value.
    static std::string SeverityToString(int32_t severity);
    // The kind's name ("AttributeMissing" ... "CommandExecution"); "Unknown" for any other value.
    static std::string KindToString(int32_t kind);
    // Whether the environment asks for report files beside the files read: the variable
    // "DataModuleLogError" exists, whatever its value.
    static bool IsFileReportEnabled();

protected:
    DataErrorStatics() = default;
    ~DataErrorStatics() = default;
};

} // namespace Orvane::DataModule
