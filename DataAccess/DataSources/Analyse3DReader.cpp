/*
 * Extracts the identifying fields of an analysis document with pugixml. Both loaders build a tree,
 * one from a file and one from memory, and hand it to Parse, which copies the fields into the
 * members. Parse returns false before it touches a member when neither kind of context has a UID,
 * whereas an exception during a load empties the members.
 */
#include "DataSources/Analyse3DReader.h"

#include "DataSources/PersistenceLog.h"
#include "DataSources/XmlDocumentKind.h"
#include "DataSources/XmlTextFunctions.h"

#include <pugixml.hpp>

#include <exception>

namespace IOWrapper {
namespace {

// pugixml gives an empty string for an absent attribute, so a missing Uid reaches Parse as empty
// text.
wxString Attribute(const pugi::xml_document& document, const char* xpath, const char* name) {
    return wxString::FromUTF8(Vantel::SelectNode(document, xpath).attribute(name).value());
}

// The value of the element's first child node.
wxString Text(const pugi::xml_document& document, const char* xpath) {
    // Only the first child counts: "A<b/>C" gives "A", and an element without children gives empty
    // text.
    return wxString::FromUTF8(Vantel::SelectNode(document, xpath).first_child().value());
}

} // namespace

void Analyse3DReader::Clear() {
    m_Name.clear();
    m_Uid.clear();
    m_Comment.clear();
    m_CreationDate = wxDateTime();
}

bool Analyse3DReader::Parse(const pugi::xml_document& document) {
    wxString uid = Attribute(document, "//VeloContext", "Uid");
    const char* context = "//VeloContext";
    if (uid.empty()) {
        // Tried only when the first context has no UID; the chosen root also prefixes the header
        // paths below, as in "//IsmereContext/Header/Name".
        uid = Attribute(document, "//IsmereContext", "Uid");
        context = "//IsmereContext";
        if (uid.empty())
            return false;
    }
    m_Uid = uid;
    m_Name = Text(document, (std::string(context) + "/Header/Name").c_str());
    m_Comment = Text(document, (std::string(context) + "/Header/Comment").c_str());
    // The date lies outside the context, so one path serves both kinds, and its outcome does not
    // change the result.
    Vantel::ParseAccessTime(Attribute(document, "//vantelheader/accesslog/creation", "datetime"), m_CreationDate);
    return true;
}

bool Analyse3DReader::LoadFile(const wxString& path) {
    try {
        pugi::xml_document document;
        // Whatever tree the parser made counts: a file damaged after its header still names its context.
        document.load_file(path.utf8_string().c_str(), pugi::parse_default, pugi::encoding_auto);
        // A file that cannot be opened leaves an empty tree and ends here, without a log line.
        if (!Parse(document))
            return false;
        PersistenceLog::Instance().Print(3, "successfull analyse file load: %s", path.utf8_string().c_str());
        return true;
    } catch (const std::exception&) {
        Clear();
        PersistenceLog::Instance().Print(0, "Analyse file load failed : %s", path.utf8_string().c_str());
        return false;
    }
}

bool Analyse3DReader::LoadText(const std::string& text) {
    try {
        pugi::xml_document document;
        document.load_buffer(text.data(), text.size());
        return Parse(document);
    } catch (const std::exception&) {
        Clear();
        return false;
    }
}

} // namespace IOWrapper
