/*
 * Finds one page file under a folder per language and keeps its full path with the code that
 * matched. Both constructors end in Search, which hands the language to Locate and falls back to
 * English. A later Locate call replaces the kept result only when it succeeds. HasPage looks at
 * the disk again, so a page deleted since then counts as absent.
 */
#include "App/Languages/VeloAdsManager.h"

#include "App/Languages/VeloLocalisation.h"
#include "Languages/Translations.h"

VeloAdsManager::VeloAdsManager(const wxString& folder, const wxString& subFolder, const wxString& fileName)
    : VeloAdsManager(folder, subFolder, fileName, VeloLocalisation::GetInstance().GetLanguage()) {}

VeloAdsManager::VeloAdsManager(const wxString& folder, const wxString& subFolder, const wxString& fileName,
                               const wxString& language)
    : m_BaseFolder(wxFileName::DirName(folder)), m_FileName(fileName) {
    m_BaseFolder.AppendDir(subFolder);
    Search(language);
}

void VeloAdsManager::Search(const wxString& language) {
    if (!Locate(language))
        Locate("en");
}

bool VeloAdsManager::Locate(const wxString& language) {
    if (language.empty() || !VantelGUIFramework::IsLanguageCodeForm(language))
        return false;
    // "fr_FR" gives the candidates "fr_FR" and "fr", in that order; a two-letter code gives itself
    // and an empty string, skipped below.
    for (const wxString& code : {language, language.length() == 5 ? language.Left(2) : wxString()}) {
        if (code.empty())
            continue;
        wxFileName page(m_BaseFolder);
        page.AppendDir(code);
        page.SetFullName(m_FileName);
        if (page.FileExists()) {
            m_PagePath = page.GetFullPath();
            m_Language = code;
            return true;
        }
    }
    return false;
}

bool VeloAdsManager::HasPage() const {
    return !m_PagePath.empty() && wxFileName::FileExists(m_PagePath);
}

wxString VeloAdsManager::GetPageFolder() const {
    return m_PagePath.empty() ? wxString() : wxFileName(m_PagePath).GetPath();
}
