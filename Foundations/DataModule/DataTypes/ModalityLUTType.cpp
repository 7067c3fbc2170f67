/*
 * Translates rescale and modality LUT types to code, description and display text and back,
 * through one compile-time table.
 */
#include "DataTypes/ModalityLUTType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::ModalityLUTType {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"OD", "Thousands of Optical Density"},
    {"HU", "Hounsfield Units"},
    {"US", "Unspecified"},
};
// Rows start at value 1, so US (3) is kRows[2]. Value 7 displays as 'UN' (Unknown Identifier),
// while Unknown keeps its text: with "XX" it displays as 'XX' (Unknown Identifier).
constexpr auto kTable = RowCodeTable(kRows)
                            .First(1)
                            .UnlistedCode("UN")
                            .UnknownName("Unknown Identifier")
                            .UnlistedName("Unknown Identifier");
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

} // namespace Orvane::DataModule::ModalityLUTType
