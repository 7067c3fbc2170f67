#include "DataTypes/VolumeBasedCalculationTechnique.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::VolumeBasedCalculationTechnique {

namespace {
constexpr CodeRow kRows[] = {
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
constexpr auto kTable = RowCodeTable(kRows).UnlistedCode("").UnlistedName("");
} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    return kTable.ToCode(value, fallback);
}

std::string ToName(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return kTable.ToDisplay(value, fallback);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::VolumeBasedCalculationTechnique
