#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0008,9207) Volume Based Calculation Technique.
namespace VolumeBasedCalculationTechnique {

enum Enum : int32_t {
    Unknown = 0,
    MaxIP,
    MinIP,
    VolumeRender,
    SurfaceRender,
    MPR,
    CurvedMPR,
    NoTechnique,
    Mixed,
};

// The code of a listed value; the fallback (the text the value was read from) for Unknown.
// Outside the table the code and the name are empty texts, so the display text is "'' ()".
std::string ToCode(const Enum& value, const std::string& fallback);
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive; "??" and unlisted texts give Unknown.
Enum FromCode(const std::string& text);

} // namespace VolumeBasedCalculationTechnique

template <> struct CodeTable<VolumeBasedCalculationTechnique::Enum> {
    static std::string ToCode(VolumeBasedCalculationTechnique::Enum v, const std::string& kept) {
        return VolumeBasedCalculationTechnique::ToCode(v, kept);
    }
    static std::string ToDisplayString(VolumeBasedCalculationTechnique::Enum v, const std::string& kept) {
        return VolumeBasedCalculationTechnique::ToDisplay(v, kept);
    }
    static VolumeBasedCalculationTechnique::Enum FromCode(const std::string& text) {
        return VolumeBasedCalculationTechnique::FromCode(text);
    }
};

} // namespace Orvane::DataModule
