/*
 * Translates lossy compression methods to code, description and display text and back, all through
 * one compile-time table.
 */
#include "DataTypes/LossyCompressionMethod.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::LossyCompressionMethod {

namespace {
// Rows follow the enumeration from 0, so ISO_15444_1 is index 3; reordering one without the other
// mislabels values.
constexpr CodeRow kRows[] = {
    {"", "Unknown"},
    {"ISO_10918_1", "JPEG Lossy Compression"},
    {"ISO_14495_1", "JPEG-LS Near-lossless Compression"},
    {"ISO_15444_1", "JPEG 2000 Irreversible Compression"},
    {"ISO_13818_2", "MPEG2 Compression"},
};
// Value 5, past the last row, takes the code set here instead of the kept text.
constexpr auto kTable = RowCodeTable(kRows).UnlistedCode("");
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

} // namespace Orvane::DataModule::LossyCompressionMethod
