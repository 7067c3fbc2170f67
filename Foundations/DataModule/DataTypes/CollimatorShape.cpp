#include "DataTypes/CollimatorShape.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::CollimatorShape {

namespace {
constexpr CodeRow kRows[] = {
    {"??", "Unknown"},
    {"RECTANGULAR", "Rectangular Collimator Shape"},
    {"CIRCULAR", "Circular Collimator Shape"},
    {"POLYGONAL", "Polygonal Collimator Shape"},
};
constexpr auto kTable = RowCodeTable(kRows).UnlistedCode("").UnlistedName("");
} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    return kTable.ToCode(value, kept);
}

std::string ToDescription(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return kTable.ToDisplay(value, kept);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::CollimatorShape
