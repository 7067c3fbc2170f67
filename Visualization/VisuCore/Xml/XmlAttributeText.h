#pragma once

#include <pugixml.hpp>

#include <string>

// The value texts of the library's context documents, written and read whatever the process's locale:
// integers in decimal, booleans as "1" and "0", numbers in general notation with six significant digits
// and "." (DoubleToString). Readers never fail: an absent attribute gives the default, a malformed
// number what a decimal conversion makes of its leading part (0 when there is none).
namespace VisuUtils {

void SetDoubleAttribute(pugi::xml_node node, const char* name, double value);
void SetIntAttribute(pugi::xml_node node, const char* name, int value);
void SetUnsignedAttribute(pugi::xml_node node, const char* name, unsigned value);
void SetBoolAttribute(pugi::xml_node node, const char* name, bool value);

// Values beyond the 32-bit range are limited to it.
int ReadIntAttribute(const pugi::xml_attribute& attribute, int defaultValue);
// A negative text wraps around as an unsigned conversion does ("-1" gives 4294967295).
unsigned ReadUnsignedAttribute(const pugi::xml_attribute& attribute, unsigned defaultValue);

// The text without the NUL characters the library's printing appends: a stored document carries none.
std::string WithoutTrailingNul(std::string text);

// Stores a document text as a whole file (a temporary file renamed over the target), without the
// trailing NUL of the library's printing, so that the file is well-formed XML. False when the file
// could not be written; the previous file then stays as it was.
bool SaveXmlText(const std::string& path, const std::string& text);

} // namespace VisuUtils
