#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

class MappedCodeTable;

// Private (0009,1191) "Panoramic Acquisition Mode".
namespace PanoramicAcquisitionMode {

enum Enum : int32_t {
    Unknown = 0,
    Optimized,
    Constant,
    Wide,
    Regular,
    Extended,
};

// Unknown and values outside the table give the kept text; a listed value its full code, also
// when it was read from its short one.
std::string ToCode(const Enum& value, const std::string& kept);
// "Unknown" for Unknown; the empty text outside the table.
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Full and short codes, exact and case-sensitive; every other text gives Unknown.
Enum FromCode(const std::string& text);
// The table's rows and lookups.
const MappedCodeTable& GetTable();

} // namespace PanoramicAcquisitionMode

template <> struct CodeTable<PanoramicAcquisitionMode::Enum> {
    static std::string ToCode(PanoramicAcquisitionMode::Enum v, const std::string& kept) {
        return PanoramicAcquisitionMode::ToCode(v, kept);
    }
    static std::string ToDisplayString(PanoramicAcquisitionMode::Enum v, const std::string& kept) {
        return PanoramicAcquisitionMode::ToDisplayString(v, kept);
    }
    static PanoramicAcquisitionMode::Enum FromCode(const std::string& text) {
        return PanoramicAcquisitionMode::FromCode(text);
    }
};

} // namespace Orvane::DataModule
