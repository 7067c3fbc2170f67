#include "DataTypes/AlgorithmType.h"

namespace Orvane::DataModule::AlgorithmType {

namespace {

struct Row {
    const char* code;
    const char* name;
};
const Row kRows[] = {
    {nullptr, "Unknown"},
    {"FILTER_BACK_PROJ", "Filter Back Projection"},
    {"ITERATIVE", "Iterative"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];

bool IsListed(const Enum& value) {
    return value >= 0 && value < kCount;
}

} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    if (value == Unknown) {
        return fallback;
    }
    return IsListed(value) ? kRows[value].code : std::string();
}

std::string ToName(const Enum& value) {
    return IsListed(value) ? kRows[value].name : std::string();
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCode(value, fallback) + "' (" + ToName(value) + ")";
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

} // namespace Orvane::DataModule::AlgorithmType
