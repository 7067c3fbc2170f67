#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// The letters of Patient Orientation: the anatomical directions an image direction points to.
namespace PatientOrientation {

enum Enum : int32_t { Unknown = 0, Anterior, Posterior, Right, Left, Head, Foot };

// "A", "P", "R", "L", "H", "F"; the fallback for Unknown; the empty text outside the table.
std::string ToCode(const Enum& value, const std::string& fallback);
// The letter's name; "Unknown" for Unknown and outside the table.
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// One of the six upper-case letters, the whole text exactly; Unknown for any other text.
Enum FromCode(const std::string& text);
// Anterior and Posterior, Right and Left, Head and Foot; Unknown stays Unknown.
Enum Opposite(const Enum& value);

} // namespace PatientOrientation

// The place of a letter within one direction ("AF": A is primary, F secondary).
namespace PatientOrientationRank {
enum Enum : int32_t { Primary = 0, Secondary = 1, Tertiary = 2 };
} // namespace PatientOrientationRank

// The two image directions of Patient Orientation, in the order of its values.
namespace DirectionAxes {
enum Enum : int32_t { Row = 0, Column = 1 };
} // namespace DirectionAxes

template <> struct CodeTable<PatientOrientation::Enum> {
    static std::string ToCode(PatientOrientation::Enum v, const std::string& kept) {
        return PatientOrientation::ToCode(v, kept);
    }
    static std::string ToDisplayString(PatientOrientation::Enum v, const std::string& kept) {
        return PatientOrientation::ToDisplay(v, kept);
    }
    static PatientOrientation::Enum FromCode(const std::string& text) {
        return PatientOrientation::FromCode(text);
    }
};

} // namespace Orvane::DataModule
