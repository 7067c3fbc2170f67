#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,5100) Patient Position.
namespace PatientPosition {

enum Enum : int32_t {
    Unknown = 0,
    HFP,
    HFS,
    HFDR,
    HFDL,
    FFDR,
    FFDL,
    FFP,
    FFS,
};

// The code of a listed value; the fallback (the text the value was read from) for Unknown.
// Outside the table the code is the fallback and the name "Unknown".
std::string ToCode(const Enum& value, const std::string& fallback);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive; "??" and unlisted texts give Unknown.
Enum FromCode(const std::string& text);

} // namespace PatientPosition

template <> struct CodeTable<PatientPosition::Enum> {
    static std::string ToCode(PatientPosition::Enum v, const std::string& kept) {
        return PatientPosition::ToCode(v, kept);
    }
    static std::string ToDisplayString(PatientPosition::Enum v, const std::string& kept) {
        return PatientPosition::ToDisplay(v, kept);
    }
    static PatientPosition::Enum FromCode(const std::string& text) { return PatientPosition::FromCode(text); }
};

} // namespace Orvane::DataModule
