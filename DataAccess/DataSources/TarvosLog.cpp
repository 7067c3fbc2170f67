/*
 * Gathers the outcomes of stored objects in a vector and renders them as XML text through pugixml.
 * ToXml builds a new document from the items at each call and leaves them as they are.
 */
#include "DataSources/TarvosLog.h"

#include <pugixml.hpp>

#include <sstream>

void TarvosLog::Add(const TarvosLogItem& item) {
    m_Items.push_back(item);
}

void TarvosLog::Clear() {
    m_Items.clear();
}

namespace {

void SetAttribute(pugi::xml_node node, const char* name, const wxString& value) {
    // The UTF-8 buffer lives only until the end of this statement, which suffices because pugixml
    // copies the value.
    node.append_attribute(name) = value.utf8_str().data();
}

} // namespace

wxString TarvosLog::ToXml() const {
    pugi::xml_document document;
    // With a declaration node present, pugixml does not write its default one when saving.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("importedResult");
    for (const TarvosLogItem& item : m_Items) {
        pugi::xml_node node = root.append_child("Item");
        SetAttribute(node, "type", item.GetTypeName());
        SetAttribute(node, "errorCode", item.GetErrorCode());
        SetAttribute(node, "errorMessage", item.GetErrorMessage());
        SetAttribute(node, "fullPath", item.GetFullPath());
        SetAttribute(node, "instanceInternalID", item.GetInstanceInternalID());
    }
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, and the encoding must match the FromUTF8
    // below.
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return wxString::FromUTF8(text.str());
}

TarvosLog& TarvosLog::GetImportReport() {
    static TarvosLog report;
    return report;
}
