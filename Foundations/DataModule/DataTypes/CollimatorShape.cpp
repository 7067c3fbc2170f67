#include "DataTypes/CollimatorShape.h"

namespace Orvane::DataModule::CollimatorShape {

namespace {
struct Row {
    const char* code;
    const char* description;
};
const Row kRows[] = {
    {"??", "Unknown"},
    {"RECTANGULAR", "Rectangular Collimator Shape"},
    {"CIRCULAR", "Circular Collimator Shape"},
    {"POLYGONAL", "Polygonal Collimator Shape"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];
} // namespace

// Outside the table both texts are empty, so the display text is "'' ()".
std::string ToCode(const Enum& value, const std::string& kept) {
    if (value == Unknown) {
        return kept;
    }
    return value > 0 && value < kCount ? kRows[value].code : "";
}

std::string ToDescription(const Enum& value) {
    return value >= 0 && value < kCount ? kRows[value].description : "";
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(const std::string& text) {
    for (int32_t value = 0; value < kCount; ++value) {
        if (text == kRows[value].code) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule::CollimatorShape
