/*
 * Picks a help file by language and keeps its path for the callers that open it. Init has to come
 * first, because SetLanguage refuses while no folder is set. Init sends each candidate language
 * through SetLanguage, whose success ends the search, so the kept file existed when it was chosen.
 */
#include "App/Languages/VeloHelpManager.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Languages/Translations.h"

#include <wx/filename.h>

VeloHelpManager& VeloHelpManager::GetInstance() {
    static VeloHelpManager manager;
    return manager;
}

void VeloHelpManager::Reset() {
    m_HelpFolder.clear();
    m_HelpFileName.clear();
    m_HelpLanguage.clear();
    m_HelpFile.clear();
}

void VeloHelpManager::Init(const wxString& helpFolder, const wxString& helpFileName) {
    if (!wxFileName::DirExists(helpFolder))
        return;
    m_HelpFolder = helpFolder;
    m_HelpFileName = helpFileName;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    for (const bool local : {true, false}) {
        paths.SetPath("/" + VeloConfigPaths::GetLanguageKey(), true);
        wxString stored;
        // A value that can be read is not enough: a stored "de" without a help file lets the
        // search go on to the next store, then to the system's language.
        if (paths.ReadString("Help", stored, local) && SetLanguage(stored))
            return;
    }
    if (SetLanguage(VantelGUIFramework::GetDefaultLanguageCode()))
        return;
    SetLanguage("en");
}

bool VeloHelpManager::SetLanguage(const wxString& code) {
    if (m_HelpFolder.empty() || !VantelGUIFramework::IsLanguageCodeForm(code))
        return false;
    for (const wxString& candidate : {code, code.length() == 5 ? code.Left(2) : wxString()}) {
        if (candidate.empty())
            continue;
        wxString folder = m_HelpFolder;
        // The path is joined as text, so a folder given with or without its final slash leads to
        // the same file.
        if (!folder.EndsWith("/"))
            folder += "/";
        const wxString file = folder + candidate + "/" + m_HelpFileName;
        if (wxFileName::FileExists(file)) {
            m_HelpFile = file;
            m_HelpLanguage = candidate;
            return true;
        }
    }
    return false;
}

wxString VeloHelpManager::GetHelpFolder() const {
    return m_HelpFile.empty() ? wxString() : wxFileName(m_HelpFile).GetPathWithSep();
}
