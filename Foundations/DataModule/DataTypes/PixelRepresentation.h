#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// (0028,0103) Pixel Representation, held as the number found in the file; Unknown is -1.
namespace PixelRepresentation {

enum Enum : int32_t { Unknown = -1, UnsignedInteger = 0, TwosComplement = 1 };

// Four lower-case hexadecimal digits of the value, or of the kept number for Unknown.
std::string ToCode(const Enum& value, int kept);
// "Unsigned Integer", "2's Complement"; "Unknown" for every other value.
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, int kept);
// 0 and 1 map to themselves, every other number to Unknown.
Enum FromCode(int number);

} // namespace PixelRepresentation

template <> struct DataTypeDefault<PixelRepresentation::Enum> {
    static PixelRepresentation::Enum Value() { return PixelRepresentation::Unknown; }
};

template <> struct CodeTable<PixelRepresentation::Enum> {
    static std::string ToCode(PixelRepresentation::Enum v, int kept) {
        return PixelRepresentation::ToCode(v, kept);
    }
    static std::string ToDisplayString(PixelRepresentation::Enum v, int kept) {
        return PixelRepresentation::ToDisplay(v, kept);
    }
    static PixelRepresentation::Enum FromNumber(int number) { return PixelRepresentation::FromCode(number); }
};

} // namespace Orvane::DataModule
