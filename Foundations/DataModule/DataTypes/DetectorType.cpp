#include "DataTypes/DetectorType.h"

namespace Orvane::DataModule::DetectorType {

namespace {
struct Row {
    const char* code;
    const char* name;
};
const Row kRows[] = {
    {"??", "Unknown"},
    {"DIRECT", "X-Ray photoconductor"},
    {"SCINTILLATOR", "Phosphor used"},
    {"STORAGE", "Storage phosphor"},
    {"FILM", "Scanned film/screen"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];

bool IsListed(const Enum& value) {
    return value > Unknown && value < kCount;
}
} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    return IsListed(value) ? kRows[value].code : kept;
}

std::string ToName(const Enum& value) {
    return IsListed(value) ? kRows[value].name : "Unknown";
}

std::string ToDisplay(const Enum& value, const std::string& kept) {
    return "'" + ToCode(value, kept) + "' (" + ToName(value) + ")";
}

Enum FromCode(const std::string& text) {
    for (int32_t value = 1; value < kCount; ++value) {
        if (text == kRows[value].code) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule::DetectorType
