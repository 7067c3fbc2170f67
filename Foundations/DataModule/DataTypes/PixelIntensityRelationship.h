#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0028,1040) Pixel Intensity Relationship.
namespace PixelIntensityRelationship {

enum Enum : int32_t {
    Unknown = 0,
    Linear,
    Logarithmical,
};

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace PixelIntensityRelationship

template <> struct CodeTable<PixelIntensityRelationship::Enum> {
    static std::string ToCode(PixelIntensityRelationship::Enum v, const std::string& kept) {
        return PixelIntensityRelationship::ToCode(v, kept);
    }
    static std::string ToDisplayString(PixelIntensityRelationship::Enum v, const std::string& kept) {
        return PixelIntensityRelationship::ToDisplayString(v, kept);
    }
    static PixelIntensityRelationship::Enum FromCode(const std::string& text) {
        return PixelIntensityRelationship::FromCode(text);
    }
};

} // namespace Orvane::DataModule
