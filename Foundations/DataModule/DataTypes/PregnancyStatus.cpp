/*
 * Turns a pregnancy status into its code, description and display text, and a number back into a
 * status; the enum value is the number itself, so no table is needed.
 */
#include "DataTypes/PregnancyStatus.h"

#include "Common/TextHelpers.h"

namespace Orvane::DataModule::PregnancyStatus {

std::string ToCode(const Enum& value, int kept) {
    // NotKnown writes "0004" whatever kept holds.
    return PaddedIntToString(value == Unknown ? kept : static_cast<int32_t>(value), 4, true, false);
}

std::string ToDescription(const Enum& value) {
    switch (value) {
    case NotPregnant:
        return "Not Pregnant";
    case PossiblyPregnant:
        return "Possibly Pregnant";
    case DefinitelyPregnant:
        return "Definitely Pregnant";
    case NotKnown:
        return "Not Known";
    default:
        return "Unknown";
    }
}

std::string ToDisplayString(const Enum& value, int kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(int number) {
    // The range is checked before the cast: 4 gives NotKnown, 0 and 5 give Unknown.
    return number >= NotPregnant && number <= NotKnown ? static_cast<Enum>(number) : Unknown;
}

} // namespace Orvane::DataModule::PregnancyStatus
