#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0008,0064) Conversion Type.
namespace ConversionType {

enum Enum : int32_t {
    Unknown = 0,
    DV,
    DI,
    DF,
    WSD,
    SD,
    SI,
    DRW,
    SYN,
};

// The code of a listed value; the fallback (the text the value was read from) for Unknown.
// Outside the table the code is the fallback and the name "Unknown".
std::string ToCode(const Enum& value, const std::string& fallback);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive; "??" and unlisted texts give Unknown.
Enum FromCode(const std::string& text);

} // namespace ConversionType

template <> struct CodeTable<ConversionType::Enum> {
    static std::string ToCode(ConversionType::Enum v, const std::string& kept) {
        return ConversionType::ToCode(v, kept);
    }
    static std::string ToDisplayString(ConversionType::Enum v, const std::string& kept) {
        return ConversionType::ToDisplay(v, kept);
    }
    static ConversionType::Enum FromCode(const std::string& text) { return ConversionType::FromCode(text); }
};

} // namespace Orvane::DataModule
