#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>

namespace VeloCore {

// One XML document in memory that answers XPath questions with short texts: the XML of a selected
// node's first child, or an attribute of a selected node. Values that come from outside (a frame's
// identifier) are handed to the query as its variables ($name, string values), never spliced into the
// expression, so that no value can change what the query selects. Texts are UTF-8. Nothing throws: a
// failure answers false or the empty text. The thread of its owner.
class OverlayXmlDocument {
public:
    using Variables = std::map<std::string, std::string>;

    OverlayXmlDocument() = default;
    OverlayXmlDocument(const OverlayXmlDocument&) = delete;
    OverlayXmlDocument& operator=(const OverlayXmlDocument&) = delete;
    virtual ~OverlayXmlDocument() = default;

    // Replaces the document by the text parsed with the default options; false (and an empty document)
    // when it does not parse.
    bool Load(const std::string& text);
    // The first child of the first node the expression selects, with its descendants, one tab a level;
    // empty when nothing, an attribute or a node without children is selected, or the expression or a
    // variable is refused.
    std::string GetNodeXml(const std::string& xpath, const Variables& variables = Variables()) const;
    // The attribute of the first node the expression selects; empty when there is none.
    std::string GetAttribute(const std::string& xpath, const std::string& attribute,
                             const Variables& variables = Variables()) const;

private:
    // The first node the expression selects, null on any failure.
    pugi::xml_node Select(const std::string& xpath, const Variables& variables) const;

    pugi::xml_document m_Document;
};

} // namespace VeloCore
