#include "DataTypes/VolumeBasedCalculationTechnique.h"

namespace Orvane::DataModule::VolumeBasedCalculationTechnique {

namespace {

struct Row {
    const char* code;
    const char* name;
};
const Row kRows[] = {
    {nullptr, "Unknown"},
    {"MAX_IP", "Maximum Intensity Projection"},
    {"MIN_IP", "Minimum Intensity Projection"},
    {"VOLUME_RENDER", "Volume Rendering Projection"},
    {"SURFACE_RENDER", "Surface Rendering Projection"},
    {"MPR", "Multi Planar Reformat"},
    {"CURVED_MPR", "Curved Multi Planar Reformat"},
    {"NONE", "None"},
    {"MIXED", "Mixed"},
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

} // namespace Orvane::DataModule::VolumeBasedCalculationTechnique
