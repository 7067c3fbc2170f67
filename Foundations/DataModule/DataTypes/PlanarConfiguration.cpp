/*
 * Maps planar configuration numbers or decimal text to the enum and back to text, with FromNumber
 * deciding which numbers are listed.
 */
#include "DataTypes/PlanarConfiguration.h"

#include "Common/TextHelpers.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule::PlanarConfiguration {

Enum FromNumber(int number) {
    return number == ColorByPixel || number == ColorByPlane ? static_cast<Enum>(number) : Unknown;
}

std::string ToCode(const Enum& value, int kept) {
    return IntToString(value == Unknown ? kept : value);
}

std::string ToDescription(const Enum& value) {
    switch (value) {
    case ColorByPixel:
        return "Color by Pixel (interlaced)";
    case ColorByPlane:
        return "Color by Plane (non-interlaced)";
    default:
        return "Unknown";
    }
}

std::string ToDisplayString(const Enum& value, int kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(const std::string& text) {
    // Text without a leading number counts as 0 and so yields ColorByPixel, not Unknown; "1"
    // yields ColorByPlane and "7" Unknown.
    int number = 0;
    StringToNumber(text, number);
    return FromNumber(number);
}

} // namespace Orvane::DataModule::PlanarConfiguration
