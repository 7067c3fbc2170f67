#pragma once

#include <cstdint>
#include <string>

class TiXmlElement;

// The value forms of the annotation layers document: how numbers, flags and the note's annotation text
// are written into attributes and read back from them. Numbers are written in the C locale whatever
// the process's locale; reals are read with "." or "," as the decimal separator.
namespace Annotation {

// The note's annotation is stored with its line breaks as markers: a carriage return as "{-cr-}", a
// line feed as "{-eol-}". Reading turns every marker back into its character, so a marker typed
// literally comes back as a line break.
std::string EscapeAnnotationText(const std::string& text);
std::string UnescapeAnnotationText(const std::string& text);

// The text as well-formed UTF-8: every byte that starts no valid UTF-8 sequence is taken as the Latin-1
// character of that value (as TinyXML hands over the characters of a document in a legacy encoding).
// Valid UTF-8 passes unchanged.
std::string WellFormedUtf8(const std::string& text);

// Decimal digits, with a minus sign when negative.
std::string IntegerText(int value);
// The value taken as unsigned (-1 is written 4294967295).
std::string UnsignedText(int value);
// Exactly two decimals, as "%.2f" writes them (45 is written 45.00, -0.004 -0.00).
std::string FixedText(float value);
// Six significant digits in general notation, trailing zeros dropped (1.0 is written 1).
std::string RealText(double value);

// Whether the element has the attribute: 0 when it has (its text copied into `text`), 1 when it has not
// (`text` untouched). A null element has none.
int GetAttributeText(const TiXmlElement* element, const char* name, std::string& text);

// A text that begins, after optional blanks, with a decimal integer (an optional sign and at least one
// digit): its leading integer ("12.7" reads 12), limited to the range of the result. False, with the
// value untouched, for any other text.
bool Integer64FromText(const std::string& text, int64_t& value);
bool IntegerFromText(const std::string& text, int& value);
// As IntegerFromText, except that a number of the unsigned 32-bit range above the int range is taken
// back as the negative int it was written from (4294967295 reads -1).
bool UnsignedFromText(const std::string& text, int& value);

// The attribute read in one of the forms above; false, with the value untouched, when it is absent or
// unreadable.
bool ReadIntegerAttribute(const TiXmlElement* element, const char* name, int& value);
bool ReadUnsignedAttribute(const TiXmlElement* element, const char* name, int& value);
// "true" or "1", "false" or "0", in any case.
bool ReadBoolAttribute(const TiXmlElement* element, const char* name, bool& value);
// A real number; the default when the attribute is absent or holds no number.
double ReadRealAttribute(const TiXmlElement* element, const char* name, double defaultValue);

// A real number as the float fields hold it: beyond the float range it is limited to the largest
// float of its sign (infinities and not-a-number pass as they are).
float ToFloat(double value);
// An integer as the int fields hold it, limited to their range.
int ToInt(int64_t value);

} // namespace Annotation
