#include "DataTypes/PatientPosition.h"

namespace Orvane::DataModule::PatientPosition {

namespace {

struct Row {
    const char* code;
    const char* name;
};
const Row kRows[] = {
    {nullptr, "Unknown"},
    {"HFP", "Head First-Prone"},
    {"HFS", "Head First-Supine"},
    {"HFDR", "Head First-Decubitus Right"},
    {"HFDL", "Head First-Decubitus Left"},
    {"FFDR", "Feet First-Decubitus Right"},
    {"FFDL", "Feet First-Decubitus Left"},
    {"FFP", "Feet First-Prone"},
    {"FFS", "Feet First-Supine"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];

bool IsListed(const Enum& value) {
    return value >= 0 && value < kCount;
}

std::string Name(const Enum& value) {
    return IsListed(value) ? kRows[value].name : "Unknown";
}

} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    if (value == Unknown) {
        return fallback;
    }
    return IsListed(value) ? kRows[value].code : fallback;
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCode(value, fallback) + "' (" + Name(value) + ")";
}

Enum FromCode(const std::string& text) {
    if (text == "??") {
        return Unknown;
    }
    for (int32_t value = 1; value < kCount; ++value) {
        if (text == kRows[value].code) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule::PatientPosition
