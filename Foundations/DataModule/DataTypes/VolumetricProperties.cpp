#include "DataTypes/VolumetricProperties.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::VolumetricProperties {

namespace {
constexpr CodeRow kRows[] = {
    {nullptr, "Unknown"},       {"VOLUME", "Volume"}, {"SAMPLED", "Sampled"},
    {"DISTORTED", "Distorted"}, {"MIXED", "Mixed"},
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

} // namespace Orvane::DataModule::VolumetricProperties
