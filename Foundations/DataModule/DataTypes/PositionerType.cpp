/*
 * Translates positioner type terms to enum values and back through one table, which also supplies
 * the descriptions and display text.
 */
#include "DataTypes/PositionerType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::PositionerType {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"CARM", "Carm"},           {"COLUMN", "Column"},           {"MAMMOGRAPHIC", "Mammographic"},
    {"PANORAMIC", "Panoramic"}, {"CEPHALOSTAT", "Cephalostat"}, {"RIGID", "Rigid"},
    {"NONE", "None"},
};
// Row 0 stands for value 1, so CARM is 1 and NONE is 7; NONE is a listed term of its own, not a
// missing value.
constexpr auto kTable = RowCodeTable(kRows).First(1);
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

} // namespace Orvane::DataModule::PositionerType
