#pragma once

#include <pugixml.hpp>

#include <string>

// Conversions and text forms shared by the library's XML readers and writers. None of them fails:
// absent attributes give the default, malformed numbers 0, malformed booleans false.
namespace VisuUtils {

// The value as a decimal number, "." or "," as separator whatever the locale; the default when the
// attribute is absent; 0 when the value is no number.
double ReadDoubleAttribute(const pugi::xml_attribute& attribute, double defaultValue);
// True when the value begins with "1", "T", "Y", "t" or "y"; false for any other present value; the
// default when the attribute is absent.
bool ReadBoolAttribute(const pugi::xml_attribute& attribute, bool defaultValue);
// The default into `output`, then the converted value when the node has that attribute.
void ReadNamedDoubleAttribute(const pugi::xml_node& node, const char* name, double& output, double defaultValue);
void ReadNamedBoolAttribute(const pugi::xml_node& node, const char* name, bool& output, bool defaultValue);

// The node and its subtree, one tab per indentation level, UTF-8, without declaration, followed by one
// NUL character that is part of the text (XmlHandler reads up to it). A null node gives an empty text.
std::string NodeToString(const pugi::xml_node& node);
// Appends a copy of the text's top element as the node's last child; an empty text, or one without an
// element, changes nothing.
void AppendXmlText(pugi::xml_node node, const std::string& text);

// Collects the output of the document's printing.
struct StringXmlWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override;
    std::string text;
};

} // namespace VisuUtils
