#pragma once

#include <wx/string.h>

#include <string>

class wxXmlDocument;
class wxXmlNode;

// What the preset files and the rendering catalogue share in reading and writing their XML with the
// toolkit's document classes: UTF-8 conversions, the first section of a name, and whole documents
// from and to files through the preset file access.
namespace PresetXml {

std::string Utf8(const wxString& text);
wxString Wide(const std::string& text);

// The first child element of the node with that name; null when there is none.
const wxXmlNode* Section(const wxXmlNode& node, const char* name);
// The "value" of the first child element of the root's section whose "name" is the given one; empty
// when any part is missing.
std::string NamedValue(const wxXmlNode& root, const char* section, const char* name);
// Appends a child element.
wxXmlNode* AddElement(wxXmlNode& parent, const char* name);

// Parses a readable file (as UTF-8, blank text dropped, the parser's complaints silenced); false when
// the file is not readable or not XML, or has no root.
bool Load(const std::string& path, wxXmlDocument& document);
// Parses a document given as UTF-8 text.
bool Parse(const std::string& text, wxXmlDocument& document);
// The document as the toolkit writes it in UTF-8, one blank a level.
bool Print(const wxXmlDocument& document, std::string& text);
// Prints the document and writes it whole to the path.
bool Save(const wxXmlDocument& document, const std::string& path);

} // namespace PresetXml
