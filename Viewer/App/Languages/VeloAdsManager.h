#pragma once

#include <wx/filename.h>
#include <wx/string.h>

// The advertising page the patient dialog may show: "<folder>/<sub-folder>/<language>/<file>" for the
// current interface language, else for its first two letters, else for English. A language code
// becomes a folder name only in the form "fr" or "fr_FR".
class VeloAdsManager {
public:
    // Looks for the page of the current interface language (VeloLocalisation).
    VeloAdsManager(const wxString& folder, const wxString& subFolder, const wxString& fileName);
    // Looks for the page of the given language.
    VeloAdsManager(const wxString& folder, const wxString& subFolder, const wxString& fileName,
                   const wxString& language);
    virtual ~VeloAdsManager() = default;

    // The page of one language code (or of its first two letters); false, with nothing changed, for an
    // empty code, one that is no language code, or one without the page.
    bool Locate(const wxString& language);

    bool HasPage() const;
    const wxString& GetPagePath() const { return m_PagePath; }
    const wxString& GetLanguage() const { return m_Language; }
    wxString GetPageFolder() const;

private:
    void Search(const wxString& language);

    wxFileName m_BaseFolder;
    wxString m_FileName;
    wxString m_Language;
    wxString m_PagePath;
};
