#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0008,9206) Volumetric Properties.
namespace VolumetricProperties {

enum Enum : int32_t {
    Unknown = 0,
    Volume,
    Sampled,
    Distorted,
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

} // namespace VolumetricProperties

template <> struct CodeTable<VolumetricProperties::Enum> {
    static std::string ToCode(VolumetricProperties::Enum v, const std::string& kept) {
        return VolumetricProperties::ToCode(v, kept);
    }
    static std::string ToDisplayString(VolumetricProperties::Enum v, const std::string& kept) {
        return VolumetricProperties::ToDisplay(v, kept);
    }
    static VolumetricProperties::Enum FromCode(const std::string& text) {
        return VolumetricProperties::FromCode(text);
    }
};

} // namespace Orvane::DataModule
