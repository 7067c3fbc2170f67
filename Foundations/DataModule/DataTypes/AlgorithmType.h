#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,9315) Reconstruction Algorithm.
namespace AlgorithmType {

enum Enum : int32_t {
    Unknown = 0,
    FilterBackProjection,
    Iterative,
};

// The code of a listed value; the fallback (the text the value was read from) for Unknown.
// Outside the table the code and the name are empty texts, so the display text is "'' ()".
std::string ToCode(const Enum& value, const std::string& fallback);
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive; "??" and unlisted texts give Unknown.
Enum FromCode(const std::string& text);

} // namespace AlgorithmType

template <> struct CodeTable<AlgorithmType::Enum> {
    static std::string ToCode(AlgorithmType::Enum v, const std::string& kept) {
        return AlgorithmType::ToCode(v, kept);
    }
    static std::string ToDisplayString(AlgorithmType::Enum v, const std::string& kept) {
        return AlgorithmType::ToDisplay(v, kept);
    }
    static AlgorithmType::Enum FromCode(const std::string& text) { return AlgorithmType::FromCode(text); }
};

} // namespace Orvane::DataModule
