#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,9004) Content Qualification. The listed values have no description.
namespace ContentQualification {

enum Enum : int32_t {
    Unknown = 0,
    Product,
    Research,
    Service,
};

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace ContentQualification

template <> struct CodeTable<ContentQualification::Enum> {
    static std::string ToCode(ContentQualification::Enum v, const std::string& kept) {
        return ContentQualification::ToCode(v, kept);
    }
    static std::string ToDisplayString(ContentQualification::Enum v, const std::string& kept) {
        return ContentQualification::ToDisplayString(v, kept);
    }
    static ContentQualification::Enum FromCode(const std::string& text) {
        return ContentQualification::FromCode(text);
    }
};

} // namespace Orvane::DataModule
