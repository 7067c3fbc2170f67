/*
 * Owns one pugixml document, filled from a text or through an accessor, and prints it back as
 * text.
 */
#include "VisuCore/Xml/XmlHandler.h"

#include "VisuCore/Xml/XmlFunctions.h"

namespace VisuUtils {

XmlHandler::XmlHandler() = default;

XmlHandler::XmlHandler(const std::string& text) {
    // Reading ends at the NUL that DocumentToString appends, so its result can be passed in as it
    // is.
    m_Document.load_string(text.c_str());
}

XmlHandler::~XmlHandler() = default;

std::string XmlHandler::DocumentToString() const {
    StringXmlWriter writer;
    m_Document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    writer.text.push_back('\0');
    return writer.text;
}

} // namespace VisuUtils
