#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// (0028,0006) Planar Configuration, held as a number; Unknown is -1.
namespace PlanarConfiguration {

enum Enum : int32_t { Unknown = -1, ColorByPixel = 0, ColorByPlane = 1 };

// 0 and 1 map to themselves, every other number to Unknown.
Enum FromNumber(int number);
// Decimal text of the value, or of the kept number for Unknown: a 7 read from a file writes "7".
std::string ToCode(const Enum& value, int kept);
std::string ToDescription(const Enum& value);
std::string ToDisplayString(const Enum& value, int kept);
// The decimal number at the start of the text (0 when there is none), mapped by FromNumber.
Enum FromCode(const std::string& text);

} // namespace PlanarConfiguration

template <> struct DataTypeDefault<PlanarConfiguration::Enum> {
    static PlanarConfiguration::Enum Value() { return PlanarConfiguration::Unknown; }
};

template <> struct CodeTable<PlanarConfiguration::Enum> {
    static std::string ToCode(PlanarConfiguration::Enum v, int kept) {
        return PlanarConfiguration::ToCode(v, kept);
    }
    static std::string ToDisplayString(PlanarConfiguration::Enum v, int kept) {
        return PlanarConfiguration::ToDisplayString(v, kept);
    }
    static PlanarConfiguration::Enum FromNumber(int number) {
        return PlanarConfiguration::FromNumber(number);
    }
};

} // namespace Orvane::DataModule
