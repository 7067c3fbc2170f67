#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0028,0004) Photometric Interpretation.
namespace PhotometricInterpretation {

enum Enum : int32_t {
    Unknown = 0,
    Monochrome1,
    Monochrome2,
    PaletteColor,
    RGB,
    HSV,
    ARGB,
    CMYK,
    YBRFull,
    YBRFull422,
    YBRPartial422,
    YBRPartial420,
    YBRICT,
    YBRRCT
};

// The code of a listed value. For Unknown the text it was read from, so an unlisted term survives a
// rewrite; "??" when there is none.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; anything unlisted gives Unknown.
Enum FromCode(const std::string& text);
// Stored samples per pixel of uncompressed data (2 for the 4:2:2 forms); 0 when not stored.
int ToStoredSamplesPerPixel(const Enum& value);

} // namespace PhotometricInterpretation

template <> struct CodeTable<PhotometricInterpretation::Enum> {
    static std::string ToCode(PhotometricInterpretation::Enum v, const std::string& kept) {
        return PhotometricInterpretation::ToCode(v, kept);
    }
    static std::string ToDisplayString(PhotometricInterpretation::Enum v, const std::string& kept) {
        return PhotometricInterpretation::ToDisplayString(v, kept);
    }
    static PhotometricInterpretation::Enum FromCode(const std::string& text) {
        return PhotometricInterpretation::FromCode(text);
    }
};

} // namespace Orvane::DataModule
