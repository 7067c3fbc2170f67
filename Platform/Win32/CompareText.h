#pragma once

#include <string_view>

namespace Platform::Win32 {

// Locale-independent, case-insensitive comparison of two UTF-8 texts; the one order that settings
// keys and registry names use for both sorting and equality. Each code point is folded (simple
// Unicode case mapping, so "Colour", "COLOUR" and "colour" are equal, as are "Ärger" and "ÄRGER")
// and the folded sequences are compared code point by code point. Bytes that are not valid UTF-8
// are compared by their value, after every valid code point, so distinct malformed texts never
// collapse into one. Answers <0, 0 or >0.
int CompareTextNoCase(std::string_view a, std::string_view b);

} // namespace Platform::Win32
