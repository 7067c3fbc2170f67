#pragma once

#include <tinyxml.h>

#include <string>

// The realistic renderer's documents come from outside (presets, profiles, volume contexts): they are
// measured before TinyXML reads them and parsed from a copy it cannot read beyond.
namespace R3D {

// False for an empty text, one nested deeper than the XML codec takes, or one that does not parse.
bool ParseXmlText(const std::string& text, TiXmlDocument& document,
                  TiXmlEncoding encoding = TIXML_ENCODING_UTF8);
// The node in TinyXML's stream form: no indentation, no line breaks.
std::string PrintXmlCompact(const TiXmlNode& node);

} // namespace R3D
