#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// Private (0009,1145) "Image Classification", held as a number; Unknown is -1.
namespace VantelImageClassification {

enum Enum : int32_t {
    Unknown = -1,
    Unclassified = 0,
    IntraOral = 1,
    ExtraOral = 2,
};

// 0, 1 and 2 as their decimal number; every other value as the kept number.
std::string ToCode(const Enum& value, int kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, int kept);
// 0, 1 and 2 give themselves, every other number Unknown.
Enum FromCode(int number);

} // namespace VantelImageClassification

template <> struct DataTypeDefault<VantelImageClassification::Enum> {
    static VantelImageClassification::Enum Value() { return VantelImageClassification::Unknown; }
};

template <> struct CodeTable<VantelImageClassification::Enum> {
    static std::string ToCode(VantelImageClassification::Enum v, int kept) {
        return VantelImageClassification::ToCode(v, kept);
    }
    static std::string ToDisplayString(VantelImageClassification::Enum v, int kept) {
        return VantelImageClassification::ToDisplayString(v, kept);
    }
    static VantelImageClassification::Enum FromNumber(int number) {
        return VantelImageClassification::FromCode(number);
    }
};

} // namespace Orvane::DataModule
