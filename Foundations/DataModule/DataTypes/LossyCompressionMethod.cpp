#include "DataTypes/LossyCompressionMethod.h"

namespace Orvane::DataModule::LossyCompressionMethod {

namespace {
struct Row {
    const char* code;
    const char* description;
};
const Row kRows[] = {
    {"", "Unknown"},
    {"ISO_10918_1", "JPEG Lossy Compression"},
    {"ISO_14495_1", "JPEG-LS Near-lossless Compression"},
    {"ISO_15444_1", "JPEG 2000 Irreversible Compression"},
    {"ISO_13818_2", "MPEG2 Compression"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];
} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    if (value == Unknown) {
        return kept;
    }
    return value > 0 && value < kCount ? kRows[value].code : "";
}

std::string ToDescription(const Enum& value) {
    return value > 0 && value < kCount ? kRows[value].description : "Unknown";
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(const std::string& text) {
    for (int32_t value = 1; value < kCount; ++value) {
        if (text == kRows[value].code) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule::LossyCompressionMethod
