#include "DataTypes/ProcessingStepId.h"

namespace ProcessingStepId {

namespace {
struct Row {
    const char* code;
    const char* description;
};
// Steps 0 .. 7 in chain order.
const Row kRows[] = {
    {"PREPROCESSING", "Pre-processing step"},     {"FILTERING", "Filtering step"},
    {"LUTJOBS", "LUT application step"},          {"COLORS", "Color application step"},
    {"POSTPROCESSING", "Post-processing step"},   {"SUBSAMPLING", "Sub-sampling step"},
    {"BITREDUCTION", "Bit-depth reduction step"}, {"LOGOOVERLAY", "Logo addition in overlay step"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];
} // namespace

bool IsValid(const Enum& value) {
    return value >= 0 && value < kCount;
}

std::string ToCode(const Enum& value, const std::string& kept) {
    return IsValid(value) ? kRows[value].code : kept;
}

std::string ToDescription(const Enum& value) {
    return IsValid(value) ? kRows[value].description : "Invalid ProcessingStepId";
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

} // namespace ProcessingStepId
