/*
 * Maps the detector's active shape to its code and display text through one constant table, which
 * the three functions share.
 */
#include "DataTypes/DetectorActiveShape.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::DetectorActiveShape {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"RECTANGLE", "Rectangle"},
    {"ROUND", "Round"},
    {"HEXAGONAL", "Hexagonal"},
};
// The first row stands for value 1, so "HEXAGONAL", the third, is Hexagonal = 3. Unknown = 0 has
// no row.
constexpr auto kTable = RowCodeTable(kRows).First(1).UnlistedCode("Unknown");
} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    return kTable.ToCode(value, kept);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return kTable.ToDisplay(value, kept);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::DetectorActiveShape
