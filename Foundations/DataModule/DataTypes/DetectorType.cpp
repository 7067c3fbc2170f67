/*
 * Maps the detector type to its code, name and display text through one constant table, which the
 * lookups in both directions share.
 */
#include "DataTypes/DetectorType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::DetectorType {

namespace {
// A row's position is its enum value, counted from 0: "FILM" at index 4 is Film. Reordering rows
// without the enum would change the meaning of codes.
constexpr CodeRow kRows[] = {
    {"??", "Unknown"},
    {"DIRECT", "X-Ray photoconductor"},
    {"SCINTILLATOR", "Phosphor used"},
    {"STORAGE", "Storage phosphor"},
    {"FILM", "Scanned film/screen"},
};
constexpr auto kTable = RowCodeTable(kRows);
} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    return kTable.ToCode(value, kept);
}

std::string ToName(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplay(const Enum& value, const std::string& kept) {
    return kTable.ToDisplay(value, kept);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::DetectorType
