#pragma once

#include <pugixml.hpp>

#include <string>

#include <wx/string.h>

class wxXmlNode;

namespace Vantel {

// The whole document as UTF-8 text, one tab a level (the form in which documents are saved).
std::string DocumentToText(const pugi::xml_document& document);
// The node and its subtree in the same form, without a declaration of its own.
std::string NodeToText(const pugi::xml_node& node);
// The first node the XPath selects from the node; nothing for no match or an expression that does not compile.
pugi::xml_node SelectNode(const pugi::xml_node& node, const char* xpath);
// The node's first child element of exactly that name; nothing for a missing node.
wxXmlNode* FindChild(const wxXmlNode* node, const wxString& name);
// Gives the document a declaration as its first node (version "1.0", encoding "UTF-8" where it has none);
// with reset the document is emptied first.
void EnsureDeclaration(pugi::xml_document& document, bool reset);

} // namespace Vantel
