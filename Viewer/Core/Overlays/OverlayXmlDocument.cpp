/*
 * Wraps a pugixml document so that a failed parse or query ends in an empty answer instead of an
 * exception. Both getters go through Select, which binds the variables and evaluates the
 * expression on the document that Load last filled.
 */
#include "Core/Overlays/OverlayXmlDocument.h"

#include "DataSources/XmlTextFunctions.h"

#include <exception>

namespace VeloCore {

bool OverlayXmlDocument::Load(const std::string& text) {
    m_Document.reset();
    try {
        if (m_Document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
            return true;
    } catch (const std::exception&) {
    }
    // A failed parse can leave the nodes read before the error, so they are dropped.
    m_Document.reset();
    return false;
}

pugi::xml_node OverlayXmlDocument::Select(const std::string& xpath, const Variables& variables) const {
    try {
        // The compiled query refers to the variables of this set, so the set is declared first and
        // outlives it.
        pugi::xpath_variable_set set;
        for (const auto& [name, value] : variables)
            if (!set.set(name.c_str(), value.c_str()))
                return pugi::xml_node();
        const pugi::xpath_query query(xpath.c_str(), &set);
        // For a selected attribute node() is null, which makes GetNodeXml answer the empty text.
        return m_Document.select_node(query).node();
    } catch (const std::exception&) {
        return pugi::xml_node();
    }
}

std::string OverlayXmlDocument::GetNodeXml(const std::string& xpath, const Variables& variables) const {
    const pugi::xml_node child = Select(xpath, variables).first_child();
    if (!child)
        return std::string();
    try {
        return Vantel::NodeToText(child);
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string OverlayXmlDocument::GetAttribute(const std::string& xpath, const std::string& attribute,
                                             const Variables& variables) const {
    // Null pugixml handles can be chained: a missing node gives a null attribute, whose value is
    // "".
    return Select(xpath, variables).attribute(attribute.c_str()).value();
}

} // namespace VeloCore
