#include "DataTypes/ProcedureStepStatus.h"

namespace Orvane::DataModule::ProcedureStepStatus {

namespace {
struct Row {
    const char* code;
    const char* description;
};
// Values 1 .. in order.
const Row kRows[] = {
    {"SCHEDULED", "Procedure Step scheduled"},
    {"ARRIVED", "Patient is available for the Scheduled Procedure Step"},
    {"READY", "All patient and other necessary preparation for this step has been completed"},
    {"STARTED",
     "At least one Performed Procedure Step has been created that references this Scheduled Procedure Step"},
};
constexpr int32_t kListed = sizeof kRows / sizeof kRows[0];

bool IsListed(int32_t value) {
    return value > 0 && value <= kListed;
}

std::string ToDescription(const Enum& value) {
    if (value == Unknown) {
        return "Unknown";
    }
    return IsListed(value) ? kRows[value - 1].description : "Unknown";
}

} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    if (value == Unknown) {
        return kept;
    }
    return IsListed(value) ? std::string(kRows[value - 1].code) : kept;
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(const std::string& text) {
    for (int32_t value = 1; value <= kListed; ++value) {
        if (text == kRows[value - 1].code) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule::ProcedureStepStatus
