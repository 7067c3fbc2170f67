#include "App/Export/ExportXml.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace VeloCore {

bool ExportXmlBytes(const wxXmlDocument& document, std::string& bytes) {
    wxMemoryOutputStream out;
    if (!document.Save(out, 2))
        return false;
    bytes.assign(out.GetLength(), '\0');
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return true;
}

wxString Backslashed(wxString path) {
    path.Replace("/", "\\");
    return path;
}

} // namespace VeloCore
