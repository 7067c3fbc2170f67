#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,1508) Positioner Type.
namespace PositionerType {

enum Enum : int32_t {
    Unknown = 0,
    CArm,
    Column,
    Mammographic,
    Panoramic,
    Cephalostat,
    Rigid,
    None,
};

// The code of a listed value; the kept text for Unknown; the kept text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace PositionerType

template <> struct CodeTable<PositionerType::Enum> {
    static std::string ToCode(PositionerType::Enum v, const std::string& kept) {
        return PositionerType::ToCode(v, kept);
    }
    static std::string ToDisplayString(PositionerType::Enum v, const std::string& kept) {
        return PositionerType::ToDisplayString(v, kept);
    }
    static PositionerType::Enum FromCode(const std::string& text) { return PositionerType::FromCode(text); }
};

} // namespace Orvane::DataModule
