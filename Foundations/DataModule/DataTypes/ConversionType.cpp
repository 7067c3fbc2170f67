#include "DataTypes/ConversionType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::ConversionType {

namespace {
constexpr CodeRow kRows[] = {
    {nullptr, "Unknown"},     {"DV", "Digitized Video"}, {"DI", "Digital Interface"},
    {"DF", "Digitized Film"}, {"WSD", "Workstation"},    {"SD", "Scanned Document"},
    {"SI", "Scanned Image"},  {"DRW", "Drawing"},        {"SYN", "Synthetic Image"},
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

} // namespace Orvane::DataModule::ConversionType
