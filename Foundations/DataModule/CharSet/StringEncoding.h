#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// The encodings a text segment can be in. The names are those handed to the character conversion;
// JIS_X0201, JIS_X0208 and ISO-IR-159 are the DICOM sets that the C library has no converter of
// its own for (EncodingConverter routes them through EUC-JP and SHIFT_JIS).
namespace Encoding {
enum Enum : int32_t {
    ASCII = 0,
    UTF8,
    UTF16,
    UTF16LE,
    UTF16BE,
    UTF32,
    UTF32LE,
    UTF32BE,
    CP1252,
    ISO_IR_6,
    ISO_IR_100,
    ISO_IR_101,
    ISO_IR_109,
    ISO_IR_110,
    ISO_IR_126,
    ISO_IR_127,
    ISO_IR_138,
    ISO_IR_144,
    ISO_IR_148,
    ISO_IR_166,
    EUC_KR,
    GB18030,
    JIS_X0201,
    ISO_IR_14,
    JIS_X0208,
    ISO_IR_159,
    Count
};
} // namespace Encoding

using StringEncoding = Encoding::Enum;

// The converter name of an encoding; a value outside the table names "ASCII".
std::string GetEncodingName(int32_t encoding);
// The names of the table, one per line.
std::string DescribeEncodingNames();

// The UTF-16 and UTF-32 form for a byte-order flag: false gives the form that starts with a
// byte-order mark ("UTF-16", "UTF-32"), true the host's byte order without a mark.
StringEncoding Utf16Encoding(bool nativeByteOrder);
StringEncoding Utf32Encoding(bool nativeByteOrder);

} // namespace Orvane::DataModule
