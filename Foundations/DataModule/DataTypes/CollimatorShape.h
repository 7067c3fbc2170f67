#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,1700) Collimator Shape.
namespace CollimatorShape {

enum Enum : int32_t { Unknown = 0, Rectangular, Circular, Polygonal };

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; anything unlisted gives Unknown.
Enum FromCode(const std::string& text);

} // namespace CollimatorShape

template <> struct CodeTable<CollimatorShape::Enum> {
    static std::string ToCode(CollimatorShape::Enum v, const std::string& kept) {
        return CollimatorShape::ToCode(v, kept);
    }
    static std::string ToDisplayString(CollimatorShape::Enum v, const std::string& kept) {
        return CollimatorShape::ToDisplayString(v, kept);
    }
    static CollimatorShape::Enum FromCode(const std::string& text) { return CollimatorShape::FromCode(text); }
};

} // namespace Orvane::DataModule
