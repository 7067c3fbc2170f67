#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// The class of an image-processing filter of the imaging software ("Pelagor Filter Class").
namespace PelagorFilterClass {

enum Enum : int32_t { Unknown = 0, Sharpness, Denoising };

// "SHARPNESS", "DENOISING"; the fallback for every other value.
std::string ToCode(const Enum& value, const std::string& fallback);
// The name of 1 or 2; "Unknown filter class" for every other value.
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace PelagorFilterClass

template <> struct CodeTable<PelagorFilterClass::Enum> {
    static std::string ToCode(PelagorFilterClass::Enum v, const std::string& kept) {
        return PelagorFilterClass::ToCode(v, kept);
    }
    static std::string ToDisplayString(PelagorFilterClass::Enum v, const std::string& kept) {
        return PelagorFilterClass::ToDisplay(v, kept);
    }
    static PelagorFilterClass::Enum FromCode(const std::string& text) {
        return PelagorFilterClass::FromCode(text);
    }
};

} // namespace Orvane::DataModule
