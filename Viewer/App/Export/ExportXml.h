#pragma once

#include <string>

#include <wx/string.h>

class wxXmlDocument;

namespace VeloCore {

// The bytes of an XML document of the export media (the browser's configuration, the burning program's
// copy command) as the toolkit's writer gives them: the declaration line, one element a line indented by
// two spaces a level, empty elements closed with "/>", attribute values escaped, a final line break.
// False when the document cannot be written.
bool ExportXmlBytes(const wxXmlDocument& document, std::string& bytes);

// A path of the media's documents with the separators of the system the media are read on ("\").
wxString Backslashed(wxString path);

} // namespace VeloCore
