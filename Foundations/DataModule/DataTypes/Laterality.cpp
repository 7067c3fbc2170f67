#include "DataTypes/Laterality.h"

namespace Orvane::DataModule::Laterality {

namespace {

struct Row {
    const char* code;
    const char* name;
};
const Row kRows[] = {
    {"??", "Unknown"}, {"R", "Right"}, {"L", "Left"}, {"U", "Unpaired"}, {"B", "Both left and right"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];

} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    return value > Unknown && value < kCount ? kRows[value].code : fallback;
}

std::string ToName(const Enum& value) {
    return value > Unknown && value < kCount ? kRows[value].name : "Unknown";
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

} // namespace Orvane::DataModule::Laterality
