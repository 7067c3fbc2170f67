/*
 * Answers the laterality lookups from one compile-time table, so that writing, naming, displaying
 * and reading a value draw on the same rows.
 */
#include "DataTypes/Laterality.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::Laterality {

namespace {
// A row's position is its enumeration value: "L" at index 2 is Left.
constexpr CodeRow kRows[] = {
    {"??", "Unknown"}, {"R", "Right"}, {"L", "Left"}, {"U", "Unpaired"}, {"B", "Both left and right"},
};
constexpr auto kTable = RowCodeTable(kRows);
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

} // namespace Orvane::DataModule::Laterality
