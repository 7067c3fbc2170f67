#include "DataSources/XmlTextFunctions.h"

#include <wx/xml/xml.h>

#include <sstream>

namespace Vantel {

std::string DocumentToText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "\t", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

std::string NodeToText(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "\t", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

pugi::xml_node SelectNode(const pugi::xml_node& node, const char* xpath) {
    if (!node || xpath == nullptr)
        return pugi::xml_node();
    try {
        return node.select_node(xpath).node();
    } catch (const pugi::xpath_exception&) {
        return pugi::xml_node();
    }
}

wxXmlNode* FindChild(const wxXmlNode* node, const wxString& name) {
    if (node == nullptr)
        return nullptr;
    for (wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

void EnsureDeclaration(pugi::xml_document& document, bool reset) {
    if (reset)
        document.reset();
    pugi::xml_node declaration = document.first_child();
    if (!declaration || declaration.type() != pugi::node_declaration)
        declaration = document.prepend_child(pugi::node_declaration);
    if (!declaration.attribute("version"))
        declaration.append_attribute("version") = "1.0";
    if (!declaration.attribute("encoding"))
        declaration.append_attribute("encoding") = "UTF-8";
}

} // namespace Vantel
