/*
 * Turns severity and kind numbers into texts and reads the switch for report files. The texts are
 * part of the report format: DataErrors compares them with the lines of an existing file, so after
 * a text is changed, reports that hold the old one are no longer recognised.
 */
#include "DataSet/DataErrorStatics.h"

#include <cstdlib>

#include "DataSet/DataErrorKind.h"
#include "DataSet/DataErrorSeverity.h"

namespace Orvane::DataModule {

std::string DataErrorStatics::SeverityToString(int32_t severity) {
    // Compares the whole value, not its bits: 3, Error and Warning together, gives "Unknown".
    switch (severity) {
    case DataErrorSeverity::Error:
        return "Error";
    case DataErrorSeverity::Warning:
        return "Warning";
    case DataErrorSeverity::Information:
        return "Info";
    default:
        return "Unknown";
    }
}

std::string DataErrorStatics::KindToString(int32_t kind) {
    switch (kind) {
    case DataErrorKind::AttributeMissing:
        return "AttributeMissing";
    case DataErrorKind::AttributeMissingEmptyUsed:
        return "AttributeMissingEmptyUsed";
    case DataErrorKind::AttributeMissingDefaultUsed:
        return "AttributeMissingDefaultUsed";
    case DataErrorKind::WrongValue:
        return "WrongValue";
    case DataErrorKind::IncompatibleValue:
        return "IncompatibleValue";
    case DataErrorKind::NotImplementedYet:
        return "NotImplementedYet";
    case DataErrorKind::BadArgument:
        return "BadArgument";
    case DataErrorKind::CommandExecution:
        return "CommandExecution";
    default:
        return "Unknown";
    }
}

bool DataErrorStatics::IsFileReportEnabled() {
    // Looked up anew at each call; nothing is cached.
    return std::getenv("DataModuleLogError") != nullptr;
}

} // namespace Orvane::DataModule
