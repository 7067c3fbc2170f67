/*
 * Translates photometric interpretation terms to enum values and back, and supplies the
 * description and stored sample count of each value. A single table drives all of it; only Unknown
 * takes a separate path in ToCode, so that a term the table lacks can be written out again as it
 * was read.
 */
#include "DataTypes/PhotometricInterpretation.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::PhotometricInterpretation {

namespace {
struct Row {
    const char* code;
    const char* description;
    // Two for YBR_FULL_422: two neighbouring pixels carry two luminance samples and share one
    // chrominance pair, 4 samples over 2 pixels.
    int storedSamplesPerPixel;
};
// The rows stand in the enum's order from Unknown at 0, so a new term needs its row and its
// enumerator at the same place.
constexpr Row kRows[] = {
    {"??", "Unknown Photometric Interpretation", 0},
    {"MONOCHROME1", "Monochrome Image Plane - min White", 1},
    {"MONOCHROME2", "Monochrome Image Plane - min Black", 1},
    {"PALETTE COLOR", "RGB Palette Color LUT", 1},
    {"RGB", "RGB", 3},
    {"HSV", "HSV", 0},
    {"ARGB", "ARGB", 0},
    {"CMYK", "CMYK", 0},
    {"YBR_FULL", "Luminance/Chrominance Full", 3},
    {"YBR_FULL_422", "Luminance/Chrominance Full 422 (cosited sampling)", 2},
    {"YBR_PARTIAL_422", "Luminance/Chrominance Partial 422", 2},
    {"YBR_PARTIAL_420", "Luminance/Chrominance Partial 420", 0},
    {"YBR_ICT", "Luminance/Chrominance Irreversible Color Transformation", 3},
    {"YBR_RCT", "Luminance/Chrominance Reversible Color Transformation", 3},
};
constexpr auto kTable = RowCodeTable<Row, &Row::description>(kRows).UnlistedCode("");
} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    if (value == Unknown) {
        // Writing "??" in place of a term read from a file would corrupt the rewritten file.
        return kept.empty() ? kRows[0].code : kept;
    }
    return kTable.ToCode(value, kept);
}

std::string ToDescription(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

int ToStoredSamplesPerPixel(const Enum& value) {
    // A value without a row gives 0, the same answer as a row that records 0.
    const Row* row = kTable.Find(value);
    return row != nullptr ? row->storedSamplesPerPixel : 0;
}

} // namespace Orvane::DataModule::PhotometricInterpretation
