#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

class MappedCodeTable;

// Private (0009,1192) "Dental Arch Type": the size of the dental arch.
namespace DentalArchType {

enum Enum : int32_t {
    Unknown = 0,
    ExtraSmall,
    Small,
    Medium,
    Large,
    UserDefined,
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

} // namespace DentalArchType

template <> struct CodeTable<DentalArchType::Enum> {
    static std::string ToCode(DentalArchType::Enum v, const std::string& kept) {
        return DentalArchType::ToCode(v, kept);
    }
    static std::string ToDisplayString(DentalArchType::Enum v, const std::string& kept) {
        return DentalArchType::ToDisplayString(v, kept);
    }
    static DentalArchType::Enum FromCode(const std::string& text) { return DentalArchType::FromCode(text); }
};

} // namespace Orvane::DataModule
