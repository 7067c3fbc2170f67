#include "DataTypes/AlgorithmType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::AlgorithmType {

namespace {
constexpr CodeRow kRows[] = {
    {nullptr, "Unknown"},
    {"FILTER_BACK_PROJ", "Filter Back Projection"},
    {"ITERATIVE", "Iterative"},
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

} // namespace Orvane::DataModule::AlgorithmType
