#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <string>

namespace pugi {
class xml_document;
}

namespace IOWrapper {

// The identity of an analysis file without its whole context: the context's UID, name and comment and the
// document's creation date. Reads the viewer's contexts and those of the restoration application.
class Analyse3DReader {
public:
    Analyse3DReader() = default;
    virtual ~Analyse3DReader() = default;

    // False, with the earlier values kept, for a document that is neither kind of context.
    bool LoadFile(const wxString& path);
    bool LoadText(const std::string& text);

    const wxString& GetName() const { return m_Name; }
    const wxString& GetUid() const { return m_Uid; }
    const wxString& GetComment() const { return m_Comment; }
    const wxDateTime& GetCreationDate() const { return m_CreationDate; }
    void Clear();

private:
    bool Parse(const pugi::xml_document& document);

    wxString m_Name;
    wxString m_Uid;
    wxString m_Comment;
    wxDateTime m_CreationDate;
};

} // namespace IOWrapper
