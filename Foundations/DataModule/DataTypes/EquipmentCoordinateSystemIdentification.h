#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0028,9537) Equipment Coordinate System Identification.
namespace EquipmentCoordinateSystemIdentification {

enum Enum : int32_t {
    Unknown = 0,
    Isocenter,
};

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace EquipmentCoordinateSystemIdentification

template <> struct CodeTable<EquipmentCoordinateSystemIdentification::Enum> {
    static std::string ToCode(EquipmentCoordinateSystemIdentification::Enum v, const std::string& kept) {
        return EquipmentCoordinateSystemIdentification::ToCode(v, kept);
    }
    static std::string ToDisplayString(EquipmentCoordinateSystemIdentification::Enum v,
                                       const std::string& kept) {
        return EquipmentCoordinateSystemIdentification::ToDisplayString(v, kept);
    }
    static EquipmentCoordinateSystemIdentification::Enum FromCode(const std::string& text) {
        return EquipmentCoordinateSystemIdentification::FromCode(text);
    }
};

} // namespace Orvane::DataModule
