/*
 * Hands out pugixml handles into the document of a handler it only points to. The nodes refer to
 * that tree, so they too are usable only while the handler lives.
 */
#include "VisuCore/Xml/XmlHandlerAccessor.h"

#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Xml/XmlHandler.h"

namespace VisuUtils {

XmlHandlerAccessor::XmlHandlerAccessor(XmlHandler& handler) : m_Handler(&handler) {}

XmlHandlerAccessor::~XmlHandlerAccessor() = default;

pugi::xml_node XmlHandlerAccessor::GetDocument() const {
    return m_Handler->m_Document;
}

pugi::xml_node XmlHandlerAccessor::GetRootNode() const {
    // The parser's default options drop declaration and comments, so the element comes first.
    return m_Handler->m_Document.first_child();
}

pugi::xml_node XmlHandlerAccessor::SelectNode(const std::string& query) const {
    const pugi::xml_node root = GetRootNode();
    if (!root)
        return pugi::xml_node();
    try {
        // A relative query starts below the top element. A query that matches an attribute gives a
        // null node.
        return root.select_node(query.c_str()).node();
    } catch (const pugi::xpath_exception&) {
        // Queries can carry names taken from documents; one that does not parse selects nothing.
        Visualization::LogCaughtException("XmlHandlerAccessor::SelectNode");
        return pugi::xml_node();
    }
}

} // namespace VisuUtils
