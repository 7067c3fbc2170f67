#pragma once

#include <cstdint>
#include <string>

#include "Dictionary/CodeTableVisit.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Value multiplicity codes of the dictionary with their bounds. A maximum of -1 means no upper
// bound, -2 no upper bound in steps of two values, -3 no upper bound in steps of three values.
namespace ValueMultiplicity {

enum Enum : std::int32_t {
    _1 = 0,
    _1_2,
    _1_3,
    _1_8,
    _1_32,
    _1_99,
    _1_n,
    _2,
    _2_n,
    _2_2n,
    _3,
    _3_n,
    _3_3n,
    _4,
    _6,
    _8,
    _9,
    _16,
};

constexpr std::int32_t Count = 18;

// Each reads a code outside 0 to 17 as code 0.
std::int32_t Minimum(std::int32_t code);
std::int32_t Maximum(std::int32_t code);
// The display text ("1-n").
const char* ToString(std::int32_t code);
// The enumerator's name ("_1_n").
const char* ToName(std::int32_t code);
// Every code but "1" counts as multi-valued, "1-2" included.
bool IsMultiValued(std::int32_t code);
// A code of the table (0 to 17).
bool IsKnown(std::int32_t code);

// The code of a display text: an exact match first, then the text trimmed of blanks, tabs and
// line ends and upper-cased; 0 when neither matches.
std::int32_t FromString(const std::string& text);

// Hands the codes 0 to 17 in order to the visitor until it answers false; false when it did.
template <typename Visitor> bool ForEach(Visitor visitor) {
    return VisitCodes(Count, visitor);
}

} // namespace ValueMultiplicity

using DicomVMCode = ValueMultiplicity::Enum;

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
