#include "DataTypes/EquipmentCoordinateSystemIdentification.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::EquipmentCoordinateSystemIdentification {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"ISOCENTER", "Iso Center"},
};
constexpr auto kTable = RowCodeTable(kRows).First(1).UnlistedCode("").UnlistedName("");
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

} // namespace Orvane::DataModule::EquipmentCoordinateSystemIdentification
