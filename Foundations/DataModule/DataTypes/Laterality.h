#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// The laterality letters (for example Frame Laterality).
namespace Laterality {

enum Enum : int32_t { Unknown = 0, Right, Left, Unpaired, Both };

// "R", "L", "U", "B" for 1..4; the fallback (the text the value was read from) otherwise.
std::string ToCode(const Enum& value, const std::string& fallback);
// The name of 1..4, "Unknown" otherwise.
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace Laterality

template <> struct CodeTable<Laterality::Enum> {
    static std::string ToCode(Laterality::Enum v, const std::string& kept) {
        return Laterality::ToCode(v, kept);
    }
    static std::string ToDisplayString(Laterality::Enum v, const std::string& kept) {
        return Laterality::ToDisplay(v, kept);
    }
    static Laterality::Enum FromCode(const std::string& text) { return Laterality::FromCode(text); }
};

} // namespace Orvane::DataModule
