#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0028,2114) Lossy Image Compression Method.
namespace LossyCompressionMethod {

enum Enum : int32_t { Unknown = 0, ISO_10918_1, ISO_14495_1, ISO_15444_1, ISO_13818_2 };

// The code of a listed value; the kept text for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; anything unlisted gives Unknown.
Enum FromCode(const std::string& text);

} // namespace LossyCompressionMethod

template <> struct CodeTable<LossyCompressionMethod::Enum> {
    static std::string ToCode(LossyCompressionMethod::Enum v, const std::string& kept) {
        return LossyCompressionMethod::ToCode(v, kept);
    }
    static std::string ToDisplayString(LossyCompressionMethod::Enum v, const std::string& kept) {
        return LossyCompressionMethod::ToDisplayString(v, kept);
    }
    static LossyCompressionMethod::Enum FromCode(const std::string& text) {
        return LossyCompressionMethod::FromCode(text);
    }
};

} // namespace Orvane::DataModule
