#pragma once

#include <string>

#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

namespace VeloCore {

// The root of a document of the suite's family: "vantel" with the document's type and version "1.0".
wxXmlNode* StartVantelDocument(wxXmlDocument& document, const char* type);
// A new element appended as the parent's last child (the toolkit's constructor with a parent makes a
// first one).
wxXmlNode* AppendElement(wxXmlNode* parent, const char* name);
// The child appended after `last`, the parent's last child so far (null for none), which then becomes
// `child`: long lists are built without walking the children for each new one.
void AppendAfter(wxXmlNode& parent, wxXmlNode*& last, wxXmlNode* child);

// The bytes of an XML document of the export media (the browser's configuration, the burning program's
// copy command) as the toolkit's writer gives them: the declaration line, one element a line indented by
// two spaces a level, empty elements closed with "/>", attribute values escaped, a final line break.
// False when the document cannot be written.
bool ExportXmlBytes(const wxXmlDocument& document, std::string& bytes);

// A path of the media's documents with the separators of the system the media are read on ("\").
wxString Backslashed(wxString path);

} // namespace VeloCore
