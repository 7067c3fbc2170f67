#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <pugixml.hpp>

#include <string>

namespace VisuUtils {

class XmlHandler;

// Access to the document of one XmlHandler, which must outlive the accessor.
class XmlHandlerAccessor : public Visualization::NotCopyable {
public:
    explicit XmlHandlerAccessor(XmlHandler& handler);
    ~XmlHandlerAccessor() override;

    // The document node itself: writers append their top element to it.
    pugi::xml_node GetDocument() const;
    // The document's first child: the top element of a parsed text.
    pugi::xml_node GetRootNode() const;
    // The first node the XPath query matches, evaluated with the top element as context; a null node
    // when nothing matches, the document is empty or the query is not valid XPath.
    pugi::xml_node SelectNode(const std::string& query) const;

private:
    XmlHandler* m_Handler;
};

} // namespace VisuUtils
