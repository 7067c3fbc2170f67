/*
 * Loads, repairs, edits and writes back a context document kept as an XML tree by the base class.
 * File and stream loads meet in LoadText, which checks size and nesting before parsing; Validate
 * then repairs the tree and records its work in m_Changed and m_Recovered. LoadFile reads those
 * two flags afterwards to decide whether to write the file back and whether to copy the original
 * first. Readers and writers look their elements up from the root on each call, so a pointer from
 * FindPart is valid just until AddPart, RemoveParametersPart or Recover deletes that part.
 */
#include "Core/Context/VeloContext.h"

#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParameters.h"
#include "DataSources/XmlDocumentKind.h"
#include "DataSources/XmlTextFunctions.h"
#include "VisuCore/Xml/VolumeContextChecks.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/FileReplace.h"
#include "XmlCodec/XmlNesting.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

namespace {

const wxString ContextElement = wxS("VeloContext");
const wxString HeaderElement = wxS("Header");
const wxString VolumePart = wxS("VisuVolume");
const wxString LayoutPart = wxS("VisuLayout");
const wxString ParametersPart = wxS("Parameters");
const wxString IdAttribute = wxS("id");
const wxString FormatVersion = wxS("6.0.0.0");
// The same version as FormatVersion, as numbers for IsOlderFormat to compare. The two must change
// together: if these were higher than the stamped text, a document just saved would count as older
// and be repaired on its next load.
const unsigned FormatVersionParts[] = {6, 0, 0, 0};

// The tabs whose parts older versions kept otherwise.
const wxString OlderLayouts[] = {wxS("4 Views"), wxS("Oblique Slicing"), wxS("Implants")};

// Without a manager the name is empty; callers get no other sign of it.
wxString ApplicationName() {
    VeloCore::IAppManager* manager = VeloCore::AppManager::GetInstance().GetAppManager();
    return manager != nullptr ? manager->GetApplicationName() : wxString();
}

wxString ApplicationVersion() {
    return VeloCore::AppManager::GetInstance().GetVersionString(4);
}

wxString PartId(const wxString& type, const wxString& name) {
    return type + wxS(" - ") + name;
}

// Line ends become markers because an XML parser normalises raw ones: a carriage return and line
// feed would read back as a single line feed. "a\r\nb" is stored as "a{-cr-}{-eof-}b", and
// Unescape turns it back.
wxString Escape(const wxString& text) {
    wxString escaped = text;
    escaped.Replace(wxS("\r"), wxS("{-cr-}"));
    escaped.Replace(wxS("\n"), wxS("{-eof-}"));
    return escaped;
}

wxString Unescape(const wxString& text) {
    wxString plain = text;
    plain.Replace(wxS("{-cr-}"), wxS("\r"));
    plain.Replace(wxS("{-eof-}"), wxS("\n"));
    return plain;
}

// Skips the text and comment nodes that may stand before the element, such as the indentation of a
// written document. The node must not be null.
wxXmlNode* FirstChildElement(const wxXmlNode* node) {
    for (wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE) {
            return child;
        }
    }
    return nullptr;
}

// wxXmlNode::RemoveChild just unlinks the node and leaves it to the caller, so it is deleted here.
// Pointers to the child or into its subtree dangle afterwards.
void RemoveChild(wxXmlNode* parent, wxXmlNode* child) {
    parent->RemoveChild(child);
    delete child;
}

// Replaced in place, so that the attribute keeps its position; appended when missing.
void SetAttribute(wxXmlNode* node, const wxString& name, const wxString& value) {
    for (wxXmlAttribute* attribute = node->GetAttributes(); attribute != nullptr; attribute = attribute->GetNext()) {
        if (attribute->GetName() == name) {
            attribute->SetValue(value);
            return;
        }
    }
    node->AddAttribute(name, value);
}

// An older creation date, "%Y-%m-%d %H:%M:%S +0000", in the family's form "%Y-%m-%dT%H:%M:%S+0000";
// empty when it does not read as one.
wxString ConvertOlderDate(const wxString& text) {
    // "2009-03-05 14:07:09 +0000" gives six numbers and consumed = 25, the whole length, and
    // becomes "2009-03-05T14:07:09+0000". sscanf does not count %n in its result, so a text with
    // another offset also returns 6, but consumed then stays 0 and the length test refuses it.
    // Trailing text fails the same test.
    const std::string narrow = text.utf8_string();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(narrow.c_str(), "%4d-%2d-%2d %2d:%2d:%2d +0000%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6 ||
        consumed != static_cast<int>(narrow.size())) {
        return wxString();
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return wxString();
    }
    return wxString::Format(wxS("%04d-%02d-%02dT%02d:%02d:%02d+0000"), year, month, day, hour, minute, second);
}

// The document the text holds, null when it is refused or does not parse.
std::unique_ptr<wxXmlDocument> ParseText(const std::string& text) {
    // The check comes before the parser sees the text, so an oversized or too deeply nested part
    // costs no tree.
    if (!VeloContext::IsAcceptableText(text)) {
        return nullptr;
    }
    auto document = std::make_unique<wxXmlDocument>();
    wxMemoryInputStream stream(text.data(), text.size());
    // Parse errors are answered as a failure; the toolkit's log would print them besides.
    wxLogNull quiet;
    if (!Vantel::ParseXml(*document, stream, wxS("UTF-8")) || document->GetRoot() == nullptr) {
        return nullptr;
    }
    return document;
}

// Reads to the end in blocks of 64 KiB, because the stream's length is not asked for. False when
// the data passes the limit or the stream fails; the text then holds what was read so far.
bool ReadWhole(wxInputStream& stream, std::string& text) {
    char buffer[65536];
    text.clear();
    while (true) {
        stream.Read(buffer, sizeof buffer);
        const size_t count = stream.LastRead();
        if (count == 0) {
            break;
        }
        // Tested before appending, so the text never grows past MaxDocumentSize; a stream of
        // exactly that size is still taken.
        if (text.size() + count > VeloContext::MaxDocumentSize) {
            return false;
        }
        text.append(buffer, count);
    }
    // A read of zero bytes ends the loop both at the end of the data and on an error; the stream's
    // last error tells the two apart.
    return stream.GetLastError() == wxSTREAM_NO_ERROR || stream.GetLastError() == wxSTREAM_EOF;
}

// Whether two element trees say the same: names, attributes in their order, text, children in their
// order; the blanks between elements do not count.
bool SameTree(const wxXmlNode* first, const wxXmlNode* second) {
    // Steps over text nodes of nothing but blanks, so a part indented by a save compares equal to
    // the same part freshly written by its tab. Text with other characters is compared exactly,
    // with its surrounding blanks.
    const auto skipBlanks = [](const wxXmlNode* node) {
        while (node != nullptr && node->GetType() == wxXML_TEXT_NODE &&
               node->GetContent().Strip(wxString::both).empty())
            node = node->GetNext();
        return node;
    };
    if (first->GetType() != second->GetType() || first->GetName() != second->GetName() ||
        first->GetContent() != second->GetContent())
        return false;
    // Attributes are walked in step, so the same attributes in another order count as a
    // difference. One left over on either side, caught after the loop, does too.
    const wxXmlAttribute* a = first->GetAttributes();
    const wxXmlAttribute* b = second->GetAttributes();
    for (; a != nullptr && b != nullptr; a = a->GetNext(), b = b->GetNext())
        if (a->GetName() != b->GetName() || a->GetValue() != b->GetValue())
            return false;
    if (a != nullptr || b != nullptr)
        return false;
    const wxXmlNode* x = skipBlanks(first->GetChildren());
    const wxXmlNode* y = skipBlanks(second->GetChildren());
    for (; x != nullptr && y != nullptr; x = skipBlanks(x->GetNext()), y = skipBlanks(y->GetNext()))
        if (!SameTree(x, y))
            return false;
    // Both lists must end together; otherwise a tree whose children merely begin like the other's
    // would pass as the same.
    return x == nullptr && y == nullptr;
}

} // namespace

VeloContext::VeloContext() {
    ClearModified();
}

bool VeloContext::IsAcceptableText(const std::string& text) {
    namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;
    return text.size() <= MaxDocumentSize && Codec::IsNestingAcceptable(text);
}

bool VeloContext::LoadText(const std::string& text) {
    // Cleared before the text is checked, so that a refused load does not keep the flags of an
    // earlier one.
    m_Changed = false;
    m_Recovered = false;
    if (!IsAcceptableText(text)) {
        return false;
    }
    wxMemoryInputStream stream(text.data(), text.size());
    return LoadFromStream(stream, ApplicationName(), ApplicationVersion());
}

// Keeps the bytes as read in text through the whole load, since they are what KeepOriginal stores.
// The order is load, copy, save: a failed copy returns before the file is touched. If the save
// itself fails the result is false, but GetOriginalCopy still names the copy already made.
bool VeloContext::LoadFile(const wxString& path) {
    m_OriginalCopy.clear();
    std::string text;
    if (path.empty() || !Platform::Win32::ReadFileContents(path.utf8_string(), text, MaxDocumentSize)) {
        return false;
    }
    if (!LoadText(text)) {
        return false;
    }
    if (!m_Changed) {
        return true;
    }
    // The repaired document replaces the file; parts the repair dropped survive in the copy.
    if (m_Recovered && !KeepOriginal(path, text)) {
        return false;
    }
    SetModified();
    return Save(wxFileName(path));
}

// For "scan.xml" it tries "scan.orig.xml", then "scan.orig2.xml" and so on up to
// "scan.orig100.xml", and takes the first name not in use, so earlier copies stay. When all
// hundred are taken, or the write fails, it returns false and LoadFile gives up without saving.
bool VeloContext::KeepOriginal(const wxString& path, const std::string& text) {
    const wxFileName file(path);
    for (int number = 1; number <= 100; ++number) {
        wxFileName copy(file);
        copy.SetName(file.GetName() + (number == 1 ? wxString(wxS(".orig")) : wxString::Format(wxS(".orig%d"), number)));
        if (copy.FileExists()) {
            continue;
        }
        if (!Platform::Win32::ReplaceFileContents(copy.GetFullPath().utf8_string(), text)) {
            return false;
        }
        m_OriginalCopy = copy.GetFullPath();
        return true;
    }
    return false;
}

bool VeloContext::LoadStream(wxInputStream& stream) {
    m_OriginalCopy.clear();
    std::string text;
    return ReadWhole(stream, text) && LoadText(text);
}

bool VeloContext::CreateNew(const wxString& volumeUid) {
    if (!Create(Vantel::VeloContextKind, ApplicationName(), ApplicationVersion()) || GetRoot() == nullptr) {
        return false;
    }
    auto* context = new wxXmlNode(wxXML_ELEMENT_NODE, ContextElement);
    context->AddAttribute(wxS("Version"), FormatVersion);
    // The UID's UTF-16 units are narrowed to bytes one by one, which keeps the text intact for
    // ASCII characters.
    const std::u16string uid = VeloCore::GenerateUID();
    context->AddAttribute(wxS("Uid"), wxString(std::string(uid.begin(), uid.end())));
    auto* header = new wxXmlNode(wxXML_ELEMENT_NODE, HeaderElement);
    for (const char* name : {"Name", "Comment", "Reference"}) {
        header->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, name));
    }
    context->AddChild(header);
    // The header must hang in the tree before the next two calls: SetName and SetReference look
    // their elements up from the root and do nothing when they are missing.
    GetRoot()->AddChild(context);
    SetName(wxGetTranslation(wxS("Analysis")));
    SetReference(volumeUid);
    return true;
}

wxXmlNode* VeloContext::GetContextElement() const {
    return Vantel::FindChild(GetRoot(), ContextElement);
}

wxXmlNode* VeloContext::GetHeaderElement(const wxString& name) const {
    return Vantel::FindChild(Vantel::FindChild(GetContextElement(), HeaderElement), name);
}

bool VeloContext::GetHeaderText(const wxString& name, wxString& text) const {
    const wxXmlNode* element = GetHeaderElement(name);
    if (element == nullptr) {
        return false;
    }
    text = Unescape(element->GetNodeContent());
    return true;
}

void VeloContext::SetHeaderText(const wxString& name, const wxString& text) {
    wxXmlNode* element = GetHeaderElement(name);
    if (element == nullptr) {
        return;
    }
    // An element fresh from CreateNew has no child, so its first text needs a new node; later
    // texts overwrite that node's content.
    if (wxXmlNode* first = element->GetChildren()) {
        first->SetContent(Escape(text));
    } else {
        element->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), Escape(text)));
    }
    SetModified();
}

bool VeloContext::GetName(wxString& name) const {
    return GetHeaderText(wxS("Name"), name);
}

bool VeloContext::GetComment(wxString& comment) const {
    return GetHeaderText(wxS("Comment"), comment);
}

bool VeloContext::GetReference(wxString& reference) const {
    return GetHeaderText(wxS("Reference"), reference);
}

void VeloContext::SetName(const wxString& name) {
    SetHeaderText(wxS("Name"), name);
}

void VeloContext::SetComment(const wxString& comment) {
    SetHeaderText(wxS("Comment"), comment);
}

void VeloContext::SetReference(const wxString& reference) {
    SetHeaderText(wxS("Reference"), reference);
}

bool VeloContext::GetVersion(wxString& version) const {
    const wxXmlNode* context = GetContextElement();
    return context != nullptr && context->GetAttribute(wxS("Version"), &version);
}

bool VeloContext::GetUid(wxString& uid) const {
    const wxXmlNode* context = GetContextElement();
    if (context == nullptr) {
        uid.clear();
        return false;
    }
    return context->GetAttribute(wxS("Uid"), &uid);
}

// The two halves are independent: a document without a creation record still gets its new UID. The
// attributes are replaced in place, so the parts and the header texts stay as they were.
void VeloContext::RenewIdentity() {
    if (wxXmlNode* context = GetContextElement()) {
        const std::u16string uid = VeloCore::GenerateUID();
        SetAttribute(context, wxS("Uid"), wxString(std::string(uid.begin(), uid.end())));
    }
    if (wxXmlNode* creation = GetCreation()) {
        SetAttribute(creation, wxS("datetime"), Vantel::FormatAccessTime());
        SetAttribute(creation, wxS("applicationname"), ApplicationName());
        SetAttribute(creation, wxS("applicationversion"), ApplicationVersion());
    }
    SetModified();
}

// Builds the identifier and returns the first element in document order that carries it:
// "Implantology" and "4 Views" look for "Implantology - 4 Views". The element's name is not looked
// at, so a `Parameters` and a `VisuLayout` part can both match; callers that need one kind check
// the name themselves.
wxXmlNode* VeloContext::FindPart(const wxString& type, const wxString& name) const {
    const wxXmlNode* context = GetContextElement();
    if ((type.empty() && name.empty()) || context == nullptr) {
        return nullptr;
    }
    const wxString id = PartId(type, name);
    for (wxXmlNode* child = context->GetChildren(); child != nullptr; child = child->GetNext()) {
        wxString value;
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetAttribute(IdAttribute, &value) && value == id) {
            return child;
        }
    }
    return nullptr;
}

bool VeloContext::ReadPart(wxString& text, const wxString& elementName, const wxString& type,
                           const wxString& name) const {
    text.clear();
    const wxXmlNode* part = nullptr;
    if (!type.empty() || !name.empty()) {
        part = FindPart(type, name);
        // A tab still saved in the older form has a `Parameters` part under the same identifier;
        // it must not be handed out as a layout.
        if (part != nullptr && part->GetName() != elementName) {
            part = nullptr;
        }
    } else {
        part = Vantel::FindChild(GetContextElement(), elementName);
    }
    // A part without an element holds nothing to read.
    const wxXmlNode* content = part != nullptr ? FirstChildElement(part) : nullptr;
    if (content == nullptr) {
        return false;
    }
    wxXmlDocument document;
    document.SetVersion(wxS("1.0"));
    document.SetFileEncoding(wxS("UTF-8"));
    // A wxXmlDocument deletes its root, so it gets a deep copy and the part's own element stays in
    // the context's tree.
    document.SetRoot(new wxXmlNode(*content));
    wxMemoryOutputStream stream;
    if (!Vantel::WriteIndentedXml(document, stream, 1)) {
        return false;
    }
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    text = wxString::FromUTF8(bytes);
    return true;
}

// The set is left untouched when there is no such part, so a caller passing a new one sees it
// empty.
bool VeloContext::ReadPartParameters(VeloParameters& parameters, const wxString& type, const wxString& name) const {
    const wxXmlNode* part = FindPart(type, name);
    if (part == nullptr) {
        return false;
    }
    parameters.ReadXml(part);
    return true;
}

void VeloContext::RemoveParametersPart(const wxString& type, const wxString& name) {
    wxXmlNode* part = FindPart(type, name);
    if (part != nullptr && part->GetName() == ParametersPart) {
        RemoveChild(GetContextElement(), part);
    }
}

// Parses the text first, so one that is refused leaves the tree as it was. It then removes the
// `Parameters` part and the part being replaced, and appends the new one. The tree is updated even
// when the content counts as unchanged; just the modified mark depends on the comparison.
void VeloContext::AddPart(const wxString& text, const wxString& elementName, const wxString& type,
                          const wxString& name) {
    wxXmlNode* context = GetContextElement();
    if (context == nullptr) {
        return;
    }
    std::unique_ptr<wxXmlDocument> document = ParseText(text.utf8_string());
    if (!document) {
        return;
    }
    const wxXmlNode* older = FindPart(type, name);
    // Taken now because the next call may delete the node that older points to.
    const bool hadParameters = older != nullptr && older->GetName() == ParametersPart;
    RemoveParametersPart(type, name);
    // Searched again after the removal, so what is found here is no `Parameters` part. Without
    // type and name the first element of that name is replaced, which is how the single volume
    // part is found.
    wxXmlNode* existing = !type.empty() || !name.empty() ? FindPart(type, name) : Vantel::FindChild(context, elementName);
    // Detaching passes the tree to this method, so it outlives the parsed document and can be hung
    // under the new part without a copy.
    wxXmlNode* root = document->DetachRoot();
    // A part written as it stood changes nothing; nor does, alone, the first view layout a tab writes
    // (its views' zoom, split and slab, which an analysis copied before the tab was shown lacks): an
    // analysis looked at and closed is not stored again, nor refused by a medium that cannot be written.
    const wxXmlNode* stood = existing != nullptr ? FirstChildElement(existing) : nullptr;
    // Dropping a `Parameters` part is a change in any case. With nothing to replace, a new
    // `VisuVolume` counts and a new `VisuLayout` does not. With a part to replace, it counts when
    // that part held no element or its tree differs from the new one.
    const bool changes = hadParameters || (existing == nullptr ? elementName != LayoutPart
                                                               : stood == nullptr || !SameTree(stood, root));
    // Deletes the subtree that stood points into, so the comparison has to come before it.
    if (existing != nullptr) {
        RemoveChild(context, existing);
    }
    auto* part = new wxXmlNode(wxXML_ELEMENT_NODE, elementName);
    if (!type.empty() && !name.empty()) {
        part->AddAttribute(IdAttribute, PartId(type, name));
    }
    part->AddChild(root);
    // A tab's part moves to the end each time it is saved.
    context->AddChild(part);
    if (changes) {
        SetModified();
    }
}

void VeloContext::Recover() {
    wxXmlNode* context = GetContextElement();
    if (context != nullptr) {
        if (wxXmlNode* volume = Vantel::FindChild(context, VolumePart)) {
            RemoveChild(context, volume);
        }
        // FindChild gives one match at a time, so the search is repeated until no layout is left,
        // whatever mode or tab it belonged to. `Parameters` parts and the header are kept.
        while (wxXmlNode* layout = Vantel::FindChild(context, LayoutPart)) {
            RemoveChild(context, layout);
        }
    }
    // Tells LoadFile to keep a copy of the file before saving. The modified mark and m_Changed are
    // left to the caller, as ConvertImplantologyParts does.
    m_Recovered = true;
    VeloCore::AppManager::GetInstance().Log(3, "!Recover old context!");
}

void VeloContext::StampVersion() {
    if (wxXmlNode* context = GetContextElement()) {
        // Deleted and added again, so the attribute ends up behind "Uid" after a save.
        context->DeleteAttribute(wxS("Version"));
        context->AddAttribute(wxS("Version"), FormatVersion);
    }
}

bool VeloContext::Validate() {
    // Only an older document holds parts in the older forms. A current one (every save stamps the
    // version) is taken as it is: repaired again, it lost what its tabs saved since, as the recovery
    // keeps the older parameter parts that set it off, and a general tab's layout was renamed away.
    const bool older = GetRoot() == nullptr || IsOlderFormat();
    const bool migrated = MigrateRoot();
    if (!older) {
        return migrated;
    }
    // Runs before the renaming, which can give a "General" layout the identifier of an
    // implantology `Parameters` part. FindPart would then return whichever stands first, and the
    // older objects could be missed.
    const bool converted = ConvertImplantologyParts();
    const bool renamed = RenameGeneralParts();
    return migrated && converted && renamed;
}

bool VeloContext::IsOlderFormat() const {
    wxString version;
    if (!GetVersion(version)) {
        return true;
    }
    unsigned parts[4] = {};
    int consumed = 0;
    const std::string narrow = version.utf8_string();
    const int read =
        std::sscanf(narrow.c_str(), "%u.%u.%u.%u%n", &parts[0], &parts[1], &parts[2], &parts[3], &consumed);
    if (read != 4 || consumed != static_cast<int>(narrow.size())) {
        return true;
    }
    return std::lexicographical_compare(std::begin(parts), std::end(parts), std::begin(FormatVersionParts),
                                        std::end(FormatVersionParts));
}

bool VeloContext::MigrateRoot() {
    // A null family root does not mean an empty document: the parsed tree is still reached through
    // GetDocument, and its root may be the older `VeloContext`.
    if (GetRoot() != nullptr) {
        return true;
    }
    wxXmlDocument& document = GetDocument();
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != ContextElement) {
        return false;
    }
    // The element is taken out before Create sets up the new document, and the pointer frees it if
    // that fails. Once release hands it to the new root, the tree owns it.
    std::unique_ptr<wxXmlNode> context(document.DetachRoot());
    // "CreationDateTime" wins over "DateTime". Both are read before they are deleted, as the date
    // moves to the creation record; one that does not convert leaves that record's "datetime"
    // empty.
    wxString date = context->GetAttribute(wxS("CreationDateTime"));
    if (date.empty()) {
        date = context->GetAttribute(wxS("DateTime"));
    }
    context->DeleteAttribute(wxS("CreationDateTime"));
    context->DeleteAttribute(wxS("DateTime"));
    const wxString created = date.empty() ? wxString() : ConvertOlderDate(date);

    const wxString application = ApplicationName();
    if (!Create(Vantel::VeloContextKind, application, ApplicationVersion()) || GetRoot() == nullptr) {
        return false;
    }
    GetRoot()->AddChild(context.release());
    wxXmlNode* creation = GetCreation();
    if (creation == nullptr) {
        return false;
    }
    // The record tells when the document was first made, by a version older than any that stamps it.
    SetAttribute(creation, wxS("datetime"), created);
    SetAttribute(creation, wxS("applicationname"), application);
    SetAttribute(creation, wxS("applicationversion"), wxS("0.0.0.0"));
    SetModified();
    m_Changed = true;
    return true;
}

bool VeloContext::ConvertImplantologyParts() {
    bool olderObjects = false;
    for (const wxString& layout : OlderLayouts) {
        // A new set for each layout, so values read for one tab cannot count for the next.
        VeloParameters parameters;
        ReadPartParameters(parameters, wxS("Implantology"), layout);
        if (!parameters.GetAll(14).empty() || !parameters.GetAll(18).empty()) {
            olderObjects = true;
        }
    }
    wxString volume;
    // With no older objects, or no volume part that can be read, the parts stay as they are and
    // the load goes on. The older objects are not dropped unless the volume part has been looked
    // at.
    if (!olderObjects || !ReadPart(volume, VolumePart, wxString(), wxString())) {
        return true;
    }
    if (HasMultipleGraphicObjects(volume.utf8_string())) {
        // The volume part holds the objects in the current form: the older copies go.
        for (const wxString& layout : OlderLayouts) {
            RemoveParametersPart(wxS("Implantology"), layout);
        }
    } else {
        Recover();
    }
    SetModified();
    // This is what makes LoadFile write the result back; for a stream the repaired tree just stays
    // in memory.
    m_Changed = true;
    return true;
}

// Changes the identifier in place, so "General - Implants" becomes "Implantology - Implants" and
// the part keeps its position and content. A `Parameters` part under the general identifier is
// left alone.
bool VeloContext::RenameGeneralParts() {
    for (const wxString& layout : OlderLayouts) {
        wxXmlNode* part = FindPart(wxS("General"), layout);
        if (part != nullptr && part->GetName() == LayoutPart) {
            SetAttribute(part, IdAttribute, PartId(wxS("Implantology"), layout));
            SetModified();
            m_Changed = true;
        }
    }
    return true;
}
