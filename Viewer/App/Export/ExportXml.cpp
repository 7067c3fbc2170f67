/*
 * Builds the XML trees of the export documents node by node and turns them into bytes; each node
 * made here is handed to a document or parent, which then owns it.
 */
#include "App/Export/ExportXml.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace VeloCore {

wxXmlNode* StartVantelDocument(wxXmlDocument& document, const char* type) {
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "vantel");
    document.SetRoot(root);
    root->AddAttribute("type", type);
    root->AddAttribute("version", "1.0");
    return root;
}

wxXmlNode* AppendElement(wxXmlNode* parent, const char* name) {
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(element);
    return element;
}

// The caller starts `last` at null and keeps one such variable per parent; `child` must not be
// null.
void AppendAfter(wxXmlNode& parent, wxXmlNode*& last, wxXmlNode* child) {
    if (last == nullptr)
        parent.AddChild(child);
    else
        last->SetNext(child);
    // SetNext links only the sibling, so the parent is set by hand.
    child->SetParent(&parent);
    last = child;
}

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
