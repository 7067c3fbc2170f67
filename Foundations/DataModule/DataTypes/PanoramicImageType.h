#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

class MappedCodeTable;

// Private (0009,1190) "Panoramic Image Type": the region a panoramic exposure covers.
namespace PanoramicImageType {

enum Enum : int32_t {
    Unknown = 0,
    Full,
    Reduced,
    MolarLeft,
    MolarRight,
    Molar,
    Incisor,
    IncisorMolarLeft,
    IncisorMolarRight,
    Sinus,
    TmjLateral,
    TmjPosteriorAnterior,
    TmjLateralPosteriorAnterior,
    DoseMeasurementIncisor,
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

} // namespace PanoramicImageType

template <> struct CodeTable<PanoramicImageType::Enum> {
    static std::string ToCode(PanoramicImageType::Enum v, const std::string& kept) {
        return PanoramicImageType::ToCode(v, kept);
    }
    static std::string ToDisplayString(PanoramicImageType::Enum v, const std::string& kept) {
        return PanoramicImageType::ToDisplayString(v, kept);
    }
    static PanoramicImageType::Enum FromCode(const std::string& text) {
        return PanoramicImageType::FromCode(text);
    }
};

} // namespace Orvane::DataModule
