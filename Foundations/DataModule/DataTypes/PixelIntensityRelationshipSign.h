#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// (0028,1041) Pixel Intensity Relationship Sign, held as a number; Unknown is 0.
namespace PixelIntensityRelationshipSign {

enum Enum : int32_t {
    Reverse = -1,
    Unknown = 0,
    Normal = 1,
};

// 1 and -1 as their decimal number; every other value, Unknown included, as the kept number.
std::string ToCode(const Enum& value, int kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, int kept);
// 1 and -1 give themselves, every other number Unknown.
Enum FromCode(int number);

} // namespace PixelIntensityRelationshipSign

template <> struct DataTypeDefault<PixelIntensityRelationshipSign::Enum> {
    static PixelIntensityRelationshipSign::Enum Value() { return PixelIntensityRelationshipSign::Unknown; }
};

template <> struct CodeTable<PixelIntensityRelationshipSign::Enum> {
    static std::string ToCode(PixelIntensityRelationshipSign::Enum v, int kept) {
        return PixelIntensityRelationshipSign::ToCode(v, kept);
    }
    static std::string ToDisplayString(PixelIntensityRelationshipSign::Enum v, int kept) {
        return PixelIntensityRelationshipSign::ToDisplayString(v, kept);
    }
    static PixelIntensityRelationshipSign::Enum FromNumber(int number) {
        return PixelIntensityRelationshipSign::FromCode(number);
    }
};

} // namespace Orvane::DataModule
