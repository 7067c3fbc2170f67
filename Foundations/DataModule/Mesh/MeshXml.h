#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace Orvane::ObjectsIO {

// The conventions the mesh documents share: an envelope with a "utf-8" declaration, compact printing,
// numbers with "." and six significant digits (read with "." or ","), and lookups by first child of a
// name where an element only has text when its first child is a text node.
namespace MeshXml {

// A declaration and the root `vantel` with "type" and "version" "1.0.0.0"; answers the root.
pugi::xml_node CreateEnvelope(pugi::xml_document& document, const char* type);
// No indentation, no line breaks.
std::string PrintCompact(const pugi::xml_document& document);
// False when the text does not parse; the document then holds what was read before the fault.
bool Parse(pugi::xml_document& document, const std::string& text);

bool HasText(const pugi::xml_node& element);
// The text of the element, empty when it has none.
std::string TextOf(const pugi::xml_node& element);
pugi::xml_node AppendTextElement(pugi::xml_node parent, const char* name, const std::string& text);

void SetAttributeDouble(pugi::xml_node element, const char* name, double value);
// The attribute read as a number, or the fallback when it is missing or not a number.
double GetAttributeDouble(const pugi::xml_node& element, const char* name, double fallback);
// The C library's integer rule: leading blanks and a sign, digits up to the first other character,
// 0 without digits or attribute; values beyond 32 bits are held at the nearest limit.
std::int32_t ParseInteger(const char* text);

// "m" followed by the row and column digits.
const char* MatrixAttributeName(int row, int column);

} // namespace MeshXml
} // namespace Orvane::ObjectsIO
