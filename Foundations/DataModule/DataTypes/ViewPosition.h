#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,5101) View Position.
namespace ViewPosition {

enum Enum : int32_t {
    Unknown = 0,
    AP,
    PA,
    LL,
    RL,
    LLD,
    RLD,
    LLO,
    RLO,
};

// The code of a listed value; the kept text for Unknown; the kept text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace ViewPosition

template <> struct CodeTable<ViewPosition::Enum> {
    static std::string ToCode(ViewPosition::Enum v, const std::string& kept) {
        return ViewPosition::ToCode(v, kept);
    }
    static std::string ToDisplayString(ViewPosition::Enum v, const std::string& kept) {
        return ViewPosition::ToDisplayString(v, kept);
    }
    static ViewPosition::Enum FromCode(const std::string& text) { return ViewPosition::FromCode(text); }
};

} // namespace Orvane::DataModule
