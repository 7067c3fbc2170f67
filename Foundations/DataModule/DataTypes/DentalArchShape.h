#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

class MappedCodeTable;

// Private (0009,1194) "DentalArchShape": the shape of the dental arch.
namespace DentalArchShape {

enum Enum : int32_t {
    Unknown = 0,
    Elliptical,
    Parabolic,
    Upsiloid,
};

// Unknown and values outside the table give the kept text; a listed value its full code, also
// when it was read from its short one.
std::string ToCode(const Enum& value, const std::string& kept);
// "Unknown" for Unknown; the empty text outside the table.
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Full and short codes, exact and case-sensitive; every other text gives Unknown.
Enum FromCode(const std::string& text);
// The table's rows and lookups.
const MappedCodeTable& GetTable();

} // namespace DentalArchShape

template <> struct CodeTable<DentalArchShape::Enum> {
    static std::string ToCode(DentalArchShape::Enum v, const std::string& kept) {
        return DentalArchShape::ToCode(v, kept);
    }
    static std::string ToDisplayString(DentalArchShape::Enum v, const std::string& kept) {
        return DentalArchShape::ToDisplayString(v, kept);
    }
    static DentalArchShape::Enum FromCode(const std::string& text) { return DentalArchShape::FromCode(text); }
};

} // namespace Orvane::DataModule
