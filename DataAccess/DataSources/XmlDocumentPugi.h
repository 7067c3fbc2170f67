#pragma once

#include "DataSources/XmlDocumentBase.h"

#include <pugixml.hpp>

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/stream.h>

#include <cstdint>
#include <string>

namespace Vantel {

// A patient document over a pugixml tree: the family's skeleton (root `vantel`, header and access log)
// with the kind's content written and checked by the subclass through two hooks. Saved with one tab a
// level, as UTF-8 without byte-order mark, through a temporary file and a rename.
class XmlDocumentPugi : public XmlDocumentBase {
public:
    XmlDocumentPugi() = default;
    XmlDocumentPugi(const XmlDocumentPugi&) = delete;
    XmlDocumentPugi& operator=(const XmlDocumentPugi&) = delete;

    // The subclass writes its content into the tree (the access log is already up to date).
    virtual void OnBeforeSave() = 0;
    // The subclass checks, and may upgrade, what was read; false fails the load. A change sets the flag.
    virtual bool OnAfterLoad() = 0;

    // Replaces the document by a new one of the kind (an unlisted kind gets empty texts).
    bool Create(int32_t kind, const wxString& applicationName, const wxString& applicationVersion);
    // Reads the file; a document the check changed is written back at once.
    bool Load(const wxFileName& file, const wxString& applicationName, const wxString& applicationVersion);
    // The same from the bytes a file held, read by the caller; nothing is written back.
    bool LoadText(const std::string& bytes, const wxString& applicationName,
                  const wxString& applicationVersion);
    // Writes nothing (and answers true) when not modified. A failed write keeps the document modified.
    bool Save(const wxFileName& file);
    // The same, giving the bytes that reached the file (left empty when nothing was written).
    bool Save(const wxFileName& file, std::string& written);
    bool LoadFromStream(wxInputStream& stream, const wxString& applicationName, const wxString& applicationVersion);
    bool SaveToStream(wxOutputStream& stream);

    pugi::xml_document& GetDocument() { return m_Document; }
    const pugi::xml_document& GetDocument() const { return m_Document; }
    pugi::xml_node GetRoot() const;
    pugi::xml_node GetHeader() const;
    pugi::xml_node GetAccessLog() const;
    pugi::xml_node GetCreation() const;

    bool GetCreationDate(wxDateTime& date) const;
    // The later of the given date and every access-log entry; false at the first entry without a usable
    // date (later entries no longer count) and without an access log.
    bool GetLatestAccessDate(wxDateTime& date) const;
    bool IsArchived() const;
    void SetArchived(bool archived);
    // Stamps the application's entry of the access log with the current time.
    void UpdateAccessLog();

private:
    // The tree as the saved text; empty when it cannot be had.
    std::string PrepareText();

    pugi::xml_document m_Document;
};

} // namespace Vantel
