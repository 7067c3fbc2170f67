/*
 * Reads typed attribute values, prints nodes to text and inserts a text's top element into another
 * document. NodeToString and AppendXmlText fit together: the NUL the first one adds is where the
 * second one's XmlHandler stops reading.
 */
#include "VisuCore/Xml/XmlFunctions.h"

#include "Common/NumberText.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

namespace VisuUtils {

double ReadDoubleAttribute(const pugi::xml_attribute& attribute, double defaultValue) {
    if (!attribute)
        return defaultValue;
    // The parser's own conversion follows the process's locale; documents always write ".".
    return Foundations::Common::StringToDouble(attribute.value(), 0.0);
}

bool ReadBoolAttribute(const pugi::xml_attribute& attribute, bool defaultValue) {
    if (!attribute)
        return defaultValue;
    // An empty value has the terminator as its first character and gives false. Nothing after the
    // first character matters, so "true" is true and "on" is false.
    switch (attribute.value()[0]) {
    case '1':
    case 'T':
    case 'Y':
    case 't':
    case 'y':
        return true;
    default:
        return false;
    }
}

void ReadNamedDoubleAttribute(const pugi::xml_node& node, const char* name, double& output, double defaultValue) {
    // Set first, so the output is defined also when the attribute is absent.
    output = defaultValue;
    if (const pugi::xml_attribute attribute = node.attribute(name))
        output = ReadDoubleAttribute(attribute, defaultValue);
}

void ReadNamedBoolAttribute(const pugi::xml_node& node, const char* name, bool& output, bool defaultValue) {
    output = defaultValue;
    if (const pugi::xml_attribute attribute = node.attribute(name))
        output = ReadBoolAttribute(attribute, defaultValue);
}

std::string NodeToString(const pugi::xml_node& node) {
    if (!node)
        return std::string();
    StringXmlWriter writer;
    node.print(writer, "\t", pugi::format_default, pugi::encoding_utf8, 0);
    writer.text.push_back('\0');
    return writer.text;
}

void AppendXmlText(pugi::xml_node node, const std::string& text) {
    if (text.empty())
        return;
    XmlHandler handler(text);
    const pugi::xml_node root = XmlHandlerAccessor(handler).GetRootNode();
    // The root is a handle into the local handler's tree, so it is copied deeply before that tree
    // goes away.
    if (root)
        node.append_copy(root);
}

void StringXmlWriter::write(const void* data, size_t size) {
    // Printing delivers the text in pieces, so each is appended.
    text.append(static_cast<const char*>(data), size);
}

} // namespace VisuUtils
