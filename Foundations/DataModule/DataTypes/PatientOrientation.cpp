#include "DataTypes/PatientOrientation.h"

namespace Orvane::DataModule::PatientOrientation {

namespace {
struct Row {
    const char* code;
    const char* name;
    Enum opposite;
};
const Row kRows[] = {
    {"", "Unknown", Unknown}, {"A", "Anterior", Posterior}, {"P", "Posterior", Anterior},
    {"R", "Right", Left},     {"L", "Left", Right},         {"H", "Head", Foot},
    {"F", "Foot", Head},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];

bool IsListed(const Enum& value) {
    return value > Unknown && value < kCount;
}
} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    if (value == Unknown) {
        return fallback;
    }
    return IsListed(value) ? kRows[value].code : "";
}

std::string ToName(const Enum& value) {
    return IsListed(value) ? kRows[value].name : "Unknown";
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCode(value, fallback) + "' (" + ToName(value) + ")";
}

Enum FromCode(const std::string& text) {
    for (int32_t value = 1; value < kCount; ++value) {
        if (text == kRows[value].code) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

Enum Opposite(const Enum& value) {
    return IsListed(value) ? kRows[value].opposite : Unknown;
}

} // namespace Orvane::DataModule::PatientOrientation
