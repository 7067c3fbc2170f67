#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,7024) Detector Active Shape. The description lives only in the display text; a
// value outside the table is written as "Unknown".
namespace DetectorActiveShape {

enum Enum : int32_t {
    Unknown = 0,
    Rectangle,
    Round,
    Hexagonal,
};

// The code of a listed value; the kept text for Unknown; "Unknown" outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace DetectorActiveShape

template <> struct CodeTable<DetectorActiveShape::Enum> {
    static std::string ToCode(DetectorActiveShape::Enum v, const std::string& kept) {
        return DetectorActiveShape::ToCode(v, kept);
    }
    static std::string ToDisplayString(DetectorActiveShape::Enum v, const std::string& kept) {
        return DetectorActiveShape::ToDisplayString(v, kept);
    }
    static DetectorActiveShape::Enum FromCode(const std::string& text) {
        return DetectorActiveShape::FromCode(text);
    }
};

} // namespace Orvane::DataModule
