#pragma once

#include <string>
#include <vector>

// The small text conversions of the annotation model's readers. Texts are bytes; case is changed for
// ASCII letters only, whatever the locale.
namespace Annotation {

std::string ToLowerCopy(const std::string& text);
std::string ToUpperCopy(const std::string& text);

// The text without its space characters (other blanks stay).
std::string RemoveSpaces(const std::string& text);

// The hexadecimal number at the start of the text, read up to the first character that is no
// hexadecimal digit; 0 when the first one is none. Limited to the int range.
int HexToInt(const std::string& text);

// The decimal integer the text starts with after leading white space, as the C atoi reads it, but
// limited to the int range instead of overflowing; 0 when there is none.
int LeadingInteger(const std::string& text);

// The tokens between the delimiter characters. An empty text gives none. Each delimiter before the
// first token gives one empty token (a text of delimiters only gives one more); between two tokens a
// single delimiter gives none, a run of n >= 2 delimiters n empty tokens; delimiters at the end none.
std::vector<std::string> SplitString(const std::string& text, const std::string& delimiters);

} // namespace Annotation
