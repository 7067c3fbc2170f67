#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0008,9205) Pixel Presentation.
namespace PixelPresentation {

enum Enum : int32_t {
    Unknown = 0,
    Color,
    Monochrome,
    Mixed,
};

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace PixelPresentation

template <> struct CodeTable<PixelPresentation::Enum> {
    static std::string ToCode(PixelPresentation::Enum v, const std::string& kept) {
        return PixelPresentation::ToCode(v, kept);
    }
    static std::string ToDisplayString(PixelPresentation::Enum v, const std::string& kept) {
        return PixelPresentation::ToDisplayString(v, kept);
    }
    static PixelPresentation::Enum FromCode(const std::string& text) {
        return PixelPresentation::FromCode(text);
    }
};

} // namespace Orvane::DataModule
