#pragma once

#include "DataSources/XmlDocumentPugi.h"

namespace IOWrapper {

// The document `FilesManager.xml` is kept in: kind "filesmanager" with one `FilesManager` element.
class FilePathManagerXmlDoc : public Vantel::XmlDocumentPugi {
public:
    FilePathManagerXmlDoc(const wxString& applicationName, const wxString& applicationVersion)
        : m_Name(applicationName), m_Version(applicationVersion) {}

    void OnBeforeSave() override {}
    bool OnAfterLoad() override { return true; }

    bool Load(const wxFileName& file) { return XmlDocumentPugi::Load(file, m_Name, m_Version); }
    bool LoadText(const std::string& bytes) { return XmlDocumentPugi::LoadText(bytes, m_Name, m_Version); }
    // A new document with a `FilesManager` element under a new UID.
    bool CreateNew();
    pugi::xml_node GetFilesManagerNode() const { return GetRoot().child("FilesManager"); }

private:
    wxString m_Name;
    wxString m_Version;
};

} // namespace IOWrapper
