#pragma once

#include "DataSources/XmlDocumentBase.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/stream.h>
#include <wx/xml/xml.h>

#include <cstdint>

namespace Vantel {

// A patient document over the toolkit's XML tree: the family's skeleton with the kind's content written
// and checked by the subclass through two hooks. Saved with one blank a level (none added inside an
// element that holds text), through a temporary file and a rename.
class XmlDocument : public XmlDocumentBase {
public:
    XmlDocument() = default;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    virtual void OnBeforeSave() = 0;
    virtual bool OnAfterLoad() = 0;

    bool Create(int32_t kind, const wxString& applicationName, const wxString& applicationVersion);
    bool Load(const wxFileName& file, const wxString& applicationName, const wxString& applicationVersion);
    // Writes nothing (and answers true) when not modified. A failed write keeps the document modified.
    bool Save(const wxFileName& file);
    bool LoadFromStream(wxInputStream& stream, const wxString& applicationName, const wxString& applicationVersion);
    bool SaveToStream(wxOutputStream& stream);

    wxXmlDocument& GetDocument() { return m_Document; }
    // The root only when it is named `vantel`.
    wxXmlNode* GetRoot() const;
    wxXmlNode* GetHeader() const;
    wxXmlNode* GetAccessLog() const;
    wxXmlNode* GetCreation() const;

    bool GetCreationDate(wxDateTime& date) const;
    // The time of the access log's last modification entry: when the document was last stored. False
    // when the log holds none or its time does not read.
    bool GetLastModificationDate(wxDateTime& date) const;
    bool IsArchived() const;
    void SetArchived(bool archived);
    void UpdateAccessLog();

private:
    bool Parse(wxInputStream& stream);
    bool WriteTo(wxOutputStream& stream);

    wxXmlDocument m_Document;
};

} // namespace Vantel
