#include "DataTypes/PatientPosition.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::PatientPosition {

namespace {
constexpr CodeRow kRows[] = {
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
constexpr auto kTable = RowCodeTable(kRows);
} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    return kTable.ToCode(value, fallback);
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return kTable.ToDisplay(value, fallback);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::PatientPosition
