/*
 * Converts the pixel representation between its number and its enum value, and renders it as a
 * hexadecimal code and a readable name.
 */
#include "DataTypes/PixelRepresentation.h"

#include <cstdio>

namespace Orvane::DataModule::PixelRepresentation {

std::string ToCode(const Enum& value, int kept) {
    char text[16];
    // The width of 4 is a minimum: 1 gives "0001", while a kept -1 becomes "ffffffff", still
    // within the 16 characters.
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned int>(value == Unknown ? kept : value));
    return text;
}

std::string ToName(const Enum& value) {
    switch (value) {
    case UnsignedInteger:
        return "Unsigned Integer";
    case TwosComplement:
        return "2's Complement";
    default:
        return "Unknown";
    }
}

std::string ToDisplay(const Enum& value, int kept) {
    return "'" + ToCode(value, kept) + "' (" + ToName(value) + ")";
}

Enum FromCode(int number) {
    return number == UnsignedInteger || number == TwosComplement ? static_cast<Enum>(number) : Unknown;
}

} // namespace Orvane::DataModule::PixelRepresentation
