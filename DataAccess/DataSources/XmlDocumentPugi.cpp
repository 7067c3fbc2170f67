/*
 * Builds, reads and writes a patient document held as a pugixml tree. Each load records the
 * application, clears the modified flag, parses and lets OnAfterLoad check the tree; Load and
 * LoadFromStream then run a save, while LoadText stops before it. Both save targets take their
 * bytes from PrepareText, which stamps the access log, lets the subclass write its content and
 * only then turns the tree into text. Lookups chain through pugixml's empty handles, so a missing
 * level needs no test on the way down.
 */
#include "DataSources/XmlDocumentPugi.h"

#include "DataSources/XmlDocumentKind.h"
#include "DataSources/XmlTextFunctions.h"
#include "FileUtils/FileSystemAccess.h"

#include <vector>

namespace Vantel {
namespace {

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

void Stamp(pugi::xml_node entry, const wxString& name, const wxString& version) {
    // append_attribute does not replace an attribute of the same name, so the old three go first.
    for (const char* attribute : {"datetime", "applicationname", "applicationversion"})
        entry.remove_attribute(attribute);
    // The temporary string lives until the end of the statement and pugixml copies the value, so
    // the pointer need not last longer.
    entry.append_attribute("datetime") = Utf8(FormatAccessTime()).c_str();
    entry.append_attribute("applicationname") = Utf8(name).c_str();
    entry.append_attribute("applicationversion") = Utf8(version).c_str();
}

bool ReadDate(const pugi::xml_node& entry, wxDateTime& date) {
    // For a missing attribute value() gives an empty string, not null, so looking at the first
    // character is enough.
    const char* text = entry.attribute("datetime").value();
    return *text != '\0' && ParseAccessTime(wxString::FromUTF8(text), date);
}

} // namespace

bool XmlDocumentPugi::Create(int32_t kind, const wxString& applicationName, const wxString& applicationVersion) {
    SetApplication(applicationName, applicationVersion);
    // Resetting drops any former tree, and the declaration has to be there before the root is
    // appended for it to come first.
    EnsureDeclaration(m_Document, true);
    wxString type;
    wxString description;
    GetDocumentKindTexts(kind, type, description);
    pugi::xml_node root = m_Document.append_child("vantel");
    if (!root)
        return false;
    root.append_attribute("type") = Utf8(type).c_str();
    root.append_attribute("version") = "1.1.0.0";
    root.append_attribute("description") = Utf8(description).c_str();
    root.append_attribute("archived") = "0";
    pugi::xml_node header = root.append_child("vantelheader");
    header.append_attribute("version") = "1.0.0.0";
    Stamp(header.append_child("accesslog").append_child("creation"), applicationName, applicationVersion);
    SetModified();
    return true;
}

bool XmlDocumentPugi::Load(const wxFileName& file, const wxString& applicationName,
                           const wxString& applicationVersion) {
    // LoadText does both again, but here they also take effect when the path is empty or the file
    // cannot be read.
    SetApplication(applicationName, applicationVersion);
    ClearModified();
    if (file.GetFullPath().empty())
        return false;
    Portability::XmlStream text;
    if (!FileSystemAccess::Read(file, text))
        return false;
    if (!LoadText(text.GetText(), applicationName, applicationVersion))
        return false;
    return Save(file);
}

bool XmlDocumentPugi::LoadText(const std::string& bytes, const wxString& applicationName,
                               const wxString& applicationVersion) {
    SetApplication(applicationName, applicationVersion);
    ClearModified();
    // parse_full keeps comments, processing instructions, the declaration and the doctype in the
    // tree, so a later save writes them again.
    if (!m_Document.load_buffer(bytes.data(), bytes.size(), pugi::parse_full, pugi::encoding_auto))
        return false;
    return OnAfterLoad();
}

std::string XmlDocumentPugi::PrepareText() {
    UpdateAccessLog();
    OnBeforeSave();
    return DocumentToText(m_Document);
}

bool XmlDocumentPugi::Save(const wxFileName& file) {
    std::string written;
    return Save(file, written);
}

bool XmlDocumentPugi::Save(const wxFileName& file, std::string& written) {
    // Emptied before the early returns, so a true answer with empty text means there was nothing
    // to save.
    written.clear();
    if (!IsModified())
        return true;
    if (file.GetFullPath().empty())
        return false;
    // This changes the tree even if the write then fails. The next attempt finds the same entry by
    // name and version and stamps it again instead of adding another.
    std::string text = PrepareText();
    // Only a document that reached its file counts as saved: a failed write keeps the change to save.
    if (text.empty() || !FileSystemAccess::Write(file, Portability::XmlStream(text)))
        return false;
    ClearModified();
    written = std::move(text);
    return true;
}

bool XmlDocumentPugi::LoadFromStream(wxInputStream& stream, const wxString& applicationName,
                                     const wxString& applicationVersion) {
    SetApplication(applicationName, applicationVersion);
    ClearModified();
    // The length sizes the buffer, so a stream that cannot tell its length is refused, as is one
    // that delivers fewer bytes than it announced.
    const wxFileOffset size = stream.GetLength();
    if (size == wxInvalidOffset || size < 0)
        return false;
    std::vector<char> bytes(static_cast<size_t>(size));
    if (size > 0 && stream.Read(bytes.data(), bytes.size()).LastRead() != bytes.size())
        return false;
    // The default options leave out the comments, processing instructions and doctype that
    // LoadText keeps.
    if (!m_Document.load_buffer(bytes.data(), bytes.size()))
        return false;
    if (!OnAfterLoad())
        return false;
    // Runs the save steps for a changed document without keeping the bytes; it ends up stamped and
    // unmodified.
    wxCountingOutputStream discard;
    return SaveToStream(discard);
}

bool XmlDocumentPugi::SaveToStream(wxOutputStream& stream) {
    if (!IsModified())
        return true;
    const std::string text = PrepareText();
    stream.Write(text.data(), text.size());
    ClearModified();
    return true;
}

// Takes the first element whatever its name; the name of the root is not compared here.
pugi::xml_node XmlDocumentPugi::GetRoot() const {
    return m_Document.document_element();
}

pugi::xml_node XmlDocumentPugi::GetHeader() const {
    return GetRoot().child("vantelheader");
}

pugi::xml_node XmlDocumentPugi::GetAccessLog() const {
    return GetHeader().child("accesslog");
}

pugi::xml_node XmlDocumentPugi::GetCreation() const {
    return GetAccessLog().child("creation");
}

bool XmlDocumentPugi::GetCreationDate(wxDateTime& date) const {
    const pugi::xml_node creation = GetCreation();
    return creation && ReadDate(creation, date);
}

// The date goes in as well as out: given May 1, entries of March 1 and June 1 give June 1. The
// creation entry counts like the others, and a log without entries answers true with the date
// unchanged. After false the date may already hold the time of an earlier entry.
bool XmlDocumentPugi::GetLatestAccessDate(wxDateTime& date) const {
    const pugi::xml_node log = GetAccessLog();
    if (!log)
        return false;
    for (pugi::xml_node entry = log.first_child(); entry; entry = entry.next_sibling()) {
        if (entry.type() != pugi::node_element)
            continue;
        wxDateTime when;
        if (!ReadDate(entry, when))
            return false;
        if (!date.IsValid() || date.IsEarlierThan(when))
            date = when;
    }
    return true;
}

bool XmlDocumentPugi::IsArchived() const {
    return std::string(GetRoot().attribute("archived").value()) == "1";
}

void XmlDocumentPugi::SetArchived(bool archived) {
    pugi::xml_node root = GetRoot();
    if (!root)
        return;
    pugi::xml_attribute attribute = root.attribute("archived");
    if (!attribute)
        attribute = root.append_attribute("archived");
    // Unlike the assignment of a handle above, assigning text writes the value into the tree.
    attribute = archived ? "1" : "0";
}

void XmlDocumentPugi::UpdateAccessLog() {
    pugi::xml_node log = GetAccessLog();
    if (!log)
        return;
    // The last entry of this application's name, found by walking rather than by a query built from the
    // name, which a quote in the name would break.
    const std::string name = Utf8(GetApplicationName());
    pugi::xml_node candidate;
    for (pugi::xml_node entry = log.child("modification"); entry; entry = entry.next_sibling("modification"))
        if (name == entry.attribute("applicationname").value())
            candidate = entry;
    // The version is compared only with the last entry of this name, which need not be the last of
    // the log. With A 1.0 followed by B 2.0, a save by A 1.0 restamps the first entry, while A 1.1
    // appends a third.
    if (!candidate || Utf8(GetApplicationVersion()) != candidate.attribute("applicationversion").value())
        candidate = log.append_child("modification");
    Stamp(candidate, GetApplicationName(), GetApplicationVersion());
}

} // namespace Vantel
