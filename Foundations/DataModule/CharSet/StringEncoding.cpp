/*
 * Maps encoding numbers to converter names through one table, and picks the UTF-16 or UTF-32
 * variant by the byte order of the host.
 */
#include "CharSet/StringEncoding.h"

#include <array>

namespace Orvane::DataModule {

namespace {

// The position of a name is its enum value, so table and enum must change together; a name missing
// at the end would leave a null pointer, from which the functions below would build strings.
const std::array<const char*, Encoding::Count>& Names() {
    static const std::array<const char*, Encoding::Count> names = {
        "ASCII",      "UTF-8",      "UTF-16",     "UTF-16LE",   "UTF-16BE",   "UTF-32",     "UTF-32LE",
        "UTF-32BE",   "CP1252",     "ISO-IR-6",   "ISO-IR-100", "ISO-IR-101", "ISO-IR-109", "ISO-IR-110",
        "ISO-IR-126", "ISO-IR-127", "ISO-IR-138", "ISO-IR-144", "ISO-IR-148", "ISO-IR-166", "EUC-KR",
        "GB18030",    "JIS_X0201",  "ISO-IR-14",  "JIS_X0208",  "ISO-IR-159"};
    return names;
}

// The probe lies in memory as 01 00 on a little-endian host and as 00 01 on a big-endian one.
bool HostIsLittleEndian() {
    const uint16_t probe = 1;
    return *reinterpret_cast<const unsigned char*>(&probe) == 1;
}

} // namespace

std::string GetEncodingName(int32_t encoding) {
    // Checked before the cast to an index; 26, the value of Count, already falls back to ASCII.
    if (encoding < 0 || encoding >= Encoding::Count) {
        encoding = Encoding::ASCII;
    }
    return Names()[static_cast<std::size_t>(encoding)];
}

std::string DescribeEncodingNames() {
    std::string text;
    for (const char* name : Names()) {
        text += name;
        text += '\n';
    }
    return text;
}

StringEncoding Utf16Encoding(bool nativeByteOrder) {
    if (!nativeByteOrder) {
        return Encoding::UTF16;
    }
    return HostIsLittleEndian() ? Encoding::UTF16LE : Encoding::UTF16BE;
}

StringEncoding Utf32Encoding(bool nativeByteOrder) {
    if (!nativeByteOrder) {
        return Encoding::UTF32;
    }
    return HostIsLittleEndian() ? Encoding::UTF32LE : Encoding::UTF32BE;
}

} // namespace Orvane::DataModule
