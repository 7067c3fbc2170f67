#pragma once

#include <wx/string.h>

namespace Vantel {

// Base of the patient documents: the modified flag and the application that the access log names.
class XmlDocumentBase {
public:
    XmlDocumentBase() = default;
    virtual ~XmlDocumentBase() = default;

    virtual bool IsModified() const { return m_Modified; }
    virtual void SetModified() { m_Modified = true; }
    virtual void ClearModified() { m_Modified = false; }

    void SetApplication(const wxString& name, const wxString& version) {
        m_ApplicationName = name;
        m_ApplicationVersion = version;
    }
    const wxString& GetApplicationName() const { return m_ApplicationName; }
    const wxString& GetApplicationVersion() const { return m_ApplicationVersion; }

private:
    bool m_Modified = false;
    wxString m_ApplicationName;
    wxString m_ApplicationVersion;
};

} // namespace Vantel
