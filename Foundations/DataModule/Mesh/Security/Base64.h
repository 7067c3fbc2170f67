#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Base64 with the standard alphabet, for every text that carries bytes: payloads of documents,
// review information, the appended data of polygon files.
namespace Security::Base64 {

// The value of a character of the alphabet ("A".."Z", "a".."z", "0".."9", "+", "/"); -1 for any other.
int DigitValue(char c);

// The bytes of one group of four digit values: three, or one when the third value is below 0 and two
// when only the fourth is (a "=" that pads the last group). The first two must be digits.
std::size_t DecodeGroup(const int digits[4], std::uint8_t bytes[3]);

// Every group padded with "=" to four characters; no line breaks.
std::string Encode(const std::uint8_t* bytes, std::size_t count);
// Decodes up to the first "=" or the first character outside the alphabet; a last group of two or
// three digits gives one or two bytes, a lone digit none.
std::vector<std::uint8_t> Decode(const std::string& text);

// Whether the whole text is digits, closed by at most two "=": Decode stops at the first other
// character, which would let a damaged text pass as a shorter one. False without any digit.
bool IsWellFormed(const std::string& text);

} // namespace Security::Base64
