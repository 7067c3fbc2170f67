#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0028,1056) VOI LUT Function. The description lives only in the display text.
namespace VOILUTFunction {

enum Enum : int32_t {
    Unknown = 0,
    Linear,
    Sigmoid,
};

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace VOILUTFunction

template <> struct CodeTable<VOILUTFunction::Enum> {
    static std::string ToCode(VOILUTFunction::Enum v, const std::string& kept) {
        return VOILUTFunction::ToCode(v, kept);
    }
    static std::string ToDisplayString(VOILUTFunction::Enum v, const std::string& kept) {
        return VOILUTFunction::ToDisplayString(v, kept);
    }
    static VOILUTFunction::Enum FromCode(const std::string& text) { return VOILUTFunction::FromCode(text); }
};

} // namespace Orvane::DataModule
