#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (2050,0020) Presentation LUT Shape.
namespace PresentationLUTShape {

enum Enum : int32_t {
    Unknown = 0,
    Identity,
    Inverse,
};

// The code of a listed value; the kept text for Unknown; the kept text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace PresentationLUTShape

template <> struct CodeTable<PresentationLUTShape::Enum> {
    static std::string ToCode(PresentationLUTShape::Enum v, const std::string& kept) {
        return PresentationLUTShape::ToCode(v, kept);
    }
    static std::string ToDisplayString(PresentationLUTShape::Enum v, const std::string& kept) {
        return PresentationLUTShape::ToDisplayString(v, kept);
    }
    static PresentationLUTShape::Enum FromCode(const std::string& text) {
        return PresentationLUTShape::FromCode(text);
    }
};

} // namespace Orvane::DataModule
