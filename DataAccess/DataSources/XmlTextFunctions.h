#pragma once

#include <pugixml.hpp>

#include <string>

#include <wx/string.h>

class wxInputStream;
class wxOutputStream;
class wxXmlDocument;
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
// The document as the toolkit writes it with `indentStep` blanks a level (a line break and the
// indentation before every node but text), except that nothing is added inside an element that holds
// text, nested elements and all: there the toolkit's indentation became part of the text read back,
// and grew with every save. A declared version or encoding that is no well-formed value (the toolkit
// keeps what follows a misplaced quote) is written as "1.0" or "UTF-8". False, with nothing written,
// for a document without a root, a text the document's encoding cannot hold or a node of a kind no
// XML file holds.
bool WriteIndentedXml(const wxXmlDocument& document, wxOutputStream& stream, int indentStep);
// Parses the stream into the document as the toolkit does by default, text that is blank throughout
// dropped, except that every text is taken whole: the toolkit hands a text over in pieces, one at each
// escaped character, and dropping the blank pieces lost the blanks before an escape (" &gt;" read back
// as ">", after the writer had escaped the "> " it was given). False when the text does not parse.
bool ParseXml(wxXmlDocument& document, wxInputStream& stream, const wxString& encoding);
// Gives the document a declaration as its first node (version "1.0", encoding "UTF-8" where it has none);
// with reset the document is emptied first.
void EnsureDeclaration(pugi::xml_document& document, bool reset);

} // namespace Vantel
