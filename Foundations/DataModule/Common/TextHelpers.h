#pragma once

#include <cstdint>
#include <ios>
#include <string>
#include <vector>

#include "TraceLog/TextRoutines.h"

// Everyday work on narrow texts for the data module. Texts are bytes: positions and counts are in
// bytes and no function interprets an encoding. Number texts never depend on the locale.
namespace Orvane::DataModule {

using TextList = std::vector<std::string>;

// A null character set selects blank, tab, carriage return and line feed.
std::string TrimLeft(const std::string& text, const std::string& characters);
std::string TrimLeft(const std::string& text, const char* characters = nullptr);
std::string TrimLeft(const std::string& text, char character);
std::string TrimRight(const std::string& text, const std::string& characters);
std::string TrimRight(const std::string& text, const char* characters = nullptr);
std::string TrimRight(const std::string& text, char character);
std::string Trim(const std::string& text, const std::string& characters);
std::string Trim(const std::string& text, const char* characters = nullptr);
std::string Trim(const std::string& text, char character);

std::string Left(const std::string& text, std::size_t count);
std::string Right(const std::string& text, std::size_t count);
// Throws std::out_of_range for a position past the end.
std::string Mid(const std::string& text, std::size_t position, std::size_t count = std::string::npos);
std::string DropRight(const std::string& text, std::size_t count);

std::string PadRight(const std::string& text, char character, std::size_t count);
// Exactly `width` characters: filled on the right, or cut and ended with the ellipsis.
std::string FitToWidth(const std::string& text, char fill, std::size_t width,
                       const std::string& ellipsis = "");

std::string ReplaceChar(const std::string& text, char from, char to);
// Inserted text is never scanned again; an empty `from` changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
std::string RemoveChar(const std::string& text, char character);
std::string XmlEscape(const std::string& text);

bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
bool Contains(const std::string& text, const std::string& part);
bool ContainsChar(const std::string& text, char character);
bool ContainsOnly(const std::string& text, const std::string& characters);
bool Equals(const std::string& first, const std::string& second);
std::string RemovePrefix(const std::string& text, const std::string& prefix);
std::string RemoveSuffix(const std::string& text, const std::string& suffix);

// The separator goes in front of a text only once the result is not empty.
std::string Join(const TextList& list, const std::string& separator);
// n separators give n + 1 pieces, empty ones included; returns the number of pieces.
std::size_t Split(const std::string& text, const std::string& separator, TextList& list);
std::size_t Split(const std::string& text, const char* separator, TextList& list);
std::size_t Split(const std::string& text, char separator, TextList& list);
// Cuts before every separator except one at the very start; every later piece starts with it.
std::size_t SplitBefore(const std::string& text, const std::string& separator, TextList& list);
std::size_t SplitBefore(const std::string& text, const char* separator, TextList& list);
std::size_t SplitBefore(const std::string& text, char separator, TextList& list);

// ASCII letters only; every other byte stays as it is.
using Foundations::TraceLog::ToLower;
using Foundations::TraceLog::ToUpper;

std::string IntToString(int32_t value, bool hexadecimal = false, bool prefix = false);
std::string UIntToString(uint32_t value, bool hexadecimal = false, bool prefix = false);
// Zero-filled to at least `width` characters. Hexadecimal: `prefix` writes "0x" before the field.
// Decimal: `prefix` writes "+" for non-negative values; the sign counts in the width and comes
// before the zeros ("-005"), so the text still reads as a number.
std::string PaddedIntToString(int32_t value, std::size_t width, bool hexadecimal = false,
                              bool prefix = false);
// One line of a hex dump: prefix, offset (line * 16) as eight digits, two blanks, up to 16 bytes.
std::string HexDumpLine(int line, const void* data, int length, const std::string& prefix = "");

// Eight significant digits, upper-case exponent with at least three digits ("1.2345679E+008");
// with std::ios_base::scientific eight digits after the point ("1.23456789E+003").
std::string DoubleToString(double value, std::ios_base::fmtflags flags = std::ios_base::fmtflags());
// Our number texts always use "."; this exists for texts made by other code.
std::string ReplaceDecimalPoint(const std::string& text, char character);
std::string BoolToString(bool flag);

// Accepts "." and "," as decimal separator, skips leading white space and stops at the first byte
// that cannot continue the number. False (and 0) when the text does not start with a number.
bool StringToDouble(const std::string& text, double& result);

// printf-style formatting. The format must be a literal of the caller's: never pass outside text.
// A format the C library cannot apply gives the empty text.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace Orvane::DataModule
