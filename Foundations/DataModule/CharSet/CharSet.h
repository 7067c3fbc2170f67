#pragma once

#include <cstdint>
#include <string>

#include "CharSet/StringEncoding.h"

namespace Orvane::DataModule {

// The defined terms of Specific Character Set (0008,0005), with the escape sequences and the
// encodings of their code elements.
namespace CharSet {

enum Enum : int32_t {
    Unknown = 0,
    DefaultRepertoire,
    ISO_IR_13,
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
    ISO_2022_IR_6,
    ISO_2022_IR_13,
    ISO_2022_IR_100,
    ISO_2022_IR_101,
    ISO_2022_IR_109,
    ISO_2022_IR_110,
    ISO_2022_IR_126,
    ISO_2022_IR_127,
    ISO_2022_IR_138,
    ISO_2022_IR_144,
    ISO_2022_IR_148,
    ISO_2022_IR_166,
    ISO_2022_IR_87,
    ISO_2022_IR_149,
    ISO_2022_IR_159,
    ISO_IR_192,
    GB18030,
    Count
};

// The defined term of 1..29 (1: the empty text); the stored text otherwise.
std::string ToCode(Enum value, const std::string& stored);
// Language " - " character sets; empty outside the table.
std::string ToName(Enum value);
// "'" code "' (" name ")"; outside the table the name is that of 0.
std::string ToDisplay(Enum value, const std::string& stored);
// Blanks, tabs and line ends at both ends are ignored, and case; "??" and unlisted texts give 0.
Enum FromCode(const std::string& text);

bool UsesCodeExtensions(Enum value);
bool IsMultiByte(Enum value);
std::string GetG0EscapeSequence(Enum value);
std::string GetG1EscapeSequence(Enum value);
StringEncoding GetG0Encoding(Enum value);
StringEncoding GetG1Encoding(Enum value);
Enum ToCodeExtensionForm(Enum value);
Enum ToBaseForm(Enum value);

} // namespace CharSet

} // namespace Orvane::DataModule
