/*
 * Builds, reads and writes a patient document held as a wxXmlDocument tree. Both load paths record
 * the application, clear the modified flag, parse, let the subclass check the tree in OnAfterLoad
 * and end in a save, which writes only if the document has become modified by then. Both save
 * paths go through WriteTo, which brings the access log up to date before the subclass adds its
 * content. The getters walk down from the root by element name and pass null along, so a missing
 * level reads as absent.
 */
#include "DataSources/XmlDocument.h"

#include "DataSources/IOWrapperText.h"
#include "DataSources/XmlDocumentKind.h"
#include "DataSources/XmlTextFunctions.h"
#include "FileUtils/FileSystemAccess.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace Vantel {
namespace {

// AddAttribute appends without looking for the same name, so a reused entry would carry each
// attribute twice if the old ones were not deleted first. Other attributes of the entry stay.
void Stamp(wxXmlNode* entry, const wxString& name, const wxString& version) {
    for (const char* attribute : {"datetime", "applicationname", "applicationversion"})
        entry->DeleteAttribute(attribute);
    entry->AddAttribute("datetime", FormatAccessTime());
    entry->AddAttribute("applicationname", name);
    entry->AddAttribute("applicationversion", version);
}

// The parent owns the new node from AddChild on; the returned pointer is for filling it in, not
// for deleting.
wxXmlNode* AddElement(wxXmlNode* parent, const wxString& name) {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(node);
    return node;
}

} // namespace

bool XmlDocument::Create(int32_t kind, const wxString& applicationName, const wxString& applicationVersion) {
    SetApplication(applicationName, applicationVersion);
    m_Document.SetVersion("1.0");
    m_Document.SetFileEncoding("UTF-8");
    wxString type;
    wxString description;
    // The answer is not checked: a kind outside the table leaves both texts empty, and the
    // document is still created with an empty type and description.
    GetDocumentKindTexts(kind, type, description);
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "vantel");
    root->AddAttribute("type", type);
    root->AddAttribute("version", "1.1.0.0");
    root->AddAttribute("description", description);
    root->AddAttribute("archived", "0");
    wxXmlNode* header = AddElement(root, "vantelheader");
    header->AddAttribute("version", "1.0.0.0");
    Stamp(AddElement(AddElement(header, "accesslog"), "creation"), applicationName, applicationVersion);
    m_Document.SetRoot(root);
    // Without the flag the first Save would answer true and write nothing.
    SetModified();
    return true;
}

bool XmlDocument::Parse(wxInputStream& stream) {
    // Parse errors are answered as false; the toolkit's own log would print them besides.
    wxLogNull quiet;
    return ParseXml(m_Document, stream, "UTF-8");
}

bool XmlDocument::Load(const wxFileName& file, const wxString& applicationName, const wxString& applicationVersion) {
    SetApplication(applicationName, applicationVersion);
    // Cleared before parsing, so that after OnAfterLoad the flag tells whether the check changed
    // the document.
    ClearModified();
    if (file.GetFullPath().empty())
        return false;
    Portability::XmlStream text;
    if (!FileSystemAccess::Read(file, text))
        return false;
    // wxMemoryInputStream reads the bytes in place without copying them, so they have to outlive
    // the parse.
    wxMemoryInputStream stream(text.GetText().data(), text.GetText().size());
    if (!Parse(stream) || !OnAfterLoad())
        return false;
    // An unchanged document leaves the file alone. If a changed one cannot be written back, the
    // load answers false although the tree is filled.
    return Save(file);
}

bool XmlDocument::WriteTo(wxOutputStream& stream) {
    UpdateAccessLog();
    OnBeforeSave();
    return WriteIndentedXml(m_Document, stream, 1);
}

bool XmlDocument::Save(const wxFileName& file) {
    if (!IsModified())
        return true;
    if (file.GetFullPath().empty())
        return false;
    // The whole text is built in memory first, so a tree that cannot be written fails before the
    // file is touched.
    wxMemoryOutputStream memory;
    if (!WriteTo(memory))
        return false;
    if (!FileSystemAccess::Write(file, Portability::XmlStream(IOWrapper::MemoryText(memory))))
        return false;
    ClearModified();
    return true;
}

bool XmlDocument::LoadFromStream(wxInputStream& stream, const wxString& applicationName,
                                 const wxString& applicationVersion) {
    SetApplication(applicationName, applicationVersion);
    ClearModified();
    if (!Parse(stream) || !OnAfterLoad())
        return false;
    // The bytes are only counted, not kept. The call is there for its effects on a changed
    // document: the log is stamped, OnBeforeSave runs and the flag is cleared.
    wxCountingOutputStream discard;
    return SaveToStream(discard);
}

bool XmlDocument::SaveToStream(wxOutputStream& stream) {
    if (!IsModified())
        return true;
    const bool written = WriteTo(stream);
    ClearModified();
    return written;
}

// Under any other root name the header, log and creation lookups all answer null, and SetArchived
// and UpdateAccessLog do nothing.
wxXmlNode* XmlDocument::GetRoot() const {
    wxXmlNode* root = m_Document.GetRoot();
    return root != nullptr && root->GetName() == "vantel" ? root : nullptr;
}

wxXmlNode* XmlDocument::GetHeader() const {
    return FindChild(GetRoot(), "vantelheader");
}

wxXmlNode* XmlDocument::GetAccessLog() const {
    return FindChild(GetHeader(), "accesslog");
}

wxXmlNode* XmlDocument::GetCreation() const {
    return FindChild(GetAccessLog(), "creation");
}

bool XmlDocument::GetCreationDate(wxDateTime& date) const {
    const wxXmlNode* creation = GetCreation();
    wxString text;
    return creation != nullptr && creation->GetAttribute("datetime", &text) && ParseAccessTime(text, date);
}

// Position decides, not time: with entries of 10:00 and then 09:00 the answer is 09:00.
bool XmlDocument::GetLastModificationDate(wxDateTime& date) const {
    const wxXmlNode* last = nullptr;
    if (const wxXmlNode* log = GetAccessLog())
        for (const wxXmlNode* child = log->GetChildren(); child != nullptr; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "modification")
                last = child;
    wxString text;
    return last != nullptr && last->GetAttribute("datetime", &text) && ParseAccessTime(text, date);
}

// Only the exact text "1" counts; a missing attribute reads as empty and so as not archived.
bool XmlDocument::IsArchived() const {
    const wxXmlNode* root = GetRoot();
    return root != nullptr && root->GetAttribute("archived") == "1";
}

void XmlDocument::SetArchived(bool archived) {
    wxXmlNode* root = GetRoot();
    if (root == nullptr)
        return;
    // Replaced in place: the attribute keeps its position.
    for (wxXmlAttribute* attribute = root->GetAttributes(); attribute != nullptr; attribute = attribute->GetNext())
        if (attribute->GetName() == "archived") {
            attribute->SetValue(archived ? "1" : "0");
            return;
        }
    root->AddAttribute("archived", archived ? "1" : "0");
}

// Only the log's very last node can be reused. Two saves in a row by the same name and version
// restamp one entry; a save by another application in between makes the next one append. After
// Create the last node is the creation entry, so the first save adds a modification.
void XmlDocument::UpdateAccessLog() {
    wxXmlNode* log = GetAccessLog();
    if (log == nullptr)
        return;
    wxXmlNode* last = nullptr;
    for (wxXmlNode* child = log->GetChildren(); child != nullptr; child = child->GetNext())
        last = child;
    const bool reuse = last != nullptr && last->GetName() == "modification" &&
                       last->GetAttribute("applicationname") == GetApplicationName() &&
                       last->GetAttribute("applicationversion") == GetApplicationVersion();
    Stamp(reuse ? last : AddElement(log, "modification"), GetApplicationName(), GetApplicationVersion());
}

} // namespace Vantel
