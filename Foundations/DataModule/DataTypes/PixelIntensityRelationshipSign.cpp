/*
 * Converts the relationship sign between its number and its enum value, and words it for display;
 * numbers other than 1 and -1 survive as the kept number that callers pass back in.
 */
#include "DataTypes/PixelIntensityRelationshipSign.h"

#include "Common/TextHelpers.h"

namespace Orvane::DataModule::PixelIntensityRelationshipSign {

std::string ToCode(const Enum& value, int kept) {
    // Tested by value, so Unknown and a stray cast both fall back: Unknown with kept 5 writes "5".
    const bool listed = value == Normal || value == Reverse;
    return IntToString(listed ? static_cast<int32_t>(value) : kept);
}

std::string ToDescription(const Enum& value) {
    switch (value) {
    case Normal:
        return "Normal (lower value <-> less intensity)";
    case Reverse:
        return "Reverse (higher value <-> less intensity)";
    default:
        return "Unknown";
    }
}

std::string ToDisplayString(const Enum& value, int kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(int number) {
    return number == Normal || number == Reverse ? static_cast<Enum>(number) : Unknown;
}

} // namespace Orvane::DataModule::PixelIntensityRelationshipSign
