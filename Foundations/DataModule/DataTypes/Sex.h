#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// (0010,0040) Patient's Sex.
namespace Sex {

enum Enum : int32_t {
    Unknown = 0,
    Male,
    Female,
    Other,
};

// The code of a listed value; the kept text for Unknown; the kept text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact: only "M", "F" and "O"; lower-case letters and every other text give Unknown.
Enum FromCode(const std::string& text);

} // namespace Sex

// A new or nulled sex is Other.
template <> struct DataTypeDefault<Sex::Enum> {
    static Sex::Enum Value() { return Sex::Other; }
};

template <> struct CodeTable<Sex::Enum> {
    static std::string ToCode(Sex::Enum v, const std::string& kept) { return Sex::ToCode(v, kept); }
    static std::string ToDisplayString(Sex::Enum v, const std::string& kept) {
        return Sex::ToDisplayString(v, kept);
    }
    static Sex::Enum FromCode(const std::string& text) { return Sex::FromCode(text); }
};

} // namespace Orvane::DataModule
