#pragma once

#include <string>

namespace Platform::Win32 {

// Code page numbers as the callers pass them. On Linux the ANSI and OEM code pages are UTF-8.
constexpr unsigned CodePageAnsi = 0;
constexpr unsigned CodePageOem = 1;
constexpr unsigned CodePageUtf8 = 65001;

// Narrow text of a code page to UTF-16 and back. Conversion is strict: a malformed sequence
// (truncated, overlong, a surrogate, past U+10FFFF, an unpaired UTF-16 surrogate) fails, and a
// failure leaves the output empty. An unknown code page fails.
bool MultiByteToWide(unsigned codePage, const std::string& text, std::u16string& wide);
bool WideToMultiByte(unsigned codePage, const std::u16string& wide, std::string& text);

} // namespace Platform::Win32
