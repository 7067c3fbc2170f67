#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0028,0A02) Pixel Spacing Calibration Type.
namespace PixelSpacingCalibrationType {

enum Enum : int32_t {
    Unknown = 0,
    Geometry,
    Fiducial,
};

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace PixelSpacingCalibrationType

template <> struct CodeTable<PixelSpacingCalibrationType::Enum> {
    static std::string ToCode(PixelSpacingCalibrationType::Enum v, const std::string& kept) {
        return PixelSpacingCalibrationType::ToCode(v, kept);
    }
    static std::string ToDisplayString(PixelSpacingCalibrationType::Enum v, const std::string& kept) {
        return PixelSpacingCalibrationType::ToDisplayString(v, kept);
    }
    static PixelSpacingCalibrationType::Enum FromCode(const std::string& text) {
        return PixelSpacingCalibrationType::FromCode(text);
    }
};

} // namespace Orvane::DataModule
