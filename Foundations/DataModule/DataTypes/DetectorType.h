#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,7004) Detector Type.
namespace DetectorType {

enum Enum : int32_t { Unknown = 0, Direct, Scintillator, Storage, Film };

// The code of 1..4; the kept text for every other value.
std::string ToCode(const Enum& value, const std::string& kept);
// The description of 1..4; "Unknown" for every other value.
std::string ToName(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplay(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace DetectorType

template <> struct CodeTable<DetectorType::Enum> {
    static std::string ToCode(DetectorType::Enum v, const std::string& kept) {
        return DetectorType::ToCode(v, kept);
    }
    static std::string ToDisplayString(DetectorType::Enum v, const std::string& kept) {
        return DetectorType::ToDisplay(v, kept);
    }
    static DetectorType::Enum FromCode(const std::string& text) { return DetectorType::FromCode(text); }
};

} // namespace Orvane::DataModule
