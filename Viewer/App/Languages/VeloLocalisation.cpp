/*
 * Chooses the interface language and answers questions about the catalogues on disk. Init comes
 * first: it sets the languages folder that the folder queries read and registers the catalogue
 * before any language is selected. The selection itself is held by the translation functions of
 * VantelGUIFramework, so GetLanguage asks them each time and no copy here can go stale.
 */
#include "App/Languages/VeloLocalisation.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Languages/Translations.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// The stored interface language: per-user first, then machine-wide; empty when neither is usable.
wxString StoredLanguage(bool local) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath("/" + VeloConfigPaths::GetLanguageKey(), true);
    wxString language;
    paths.ReadString("Application", language, local);
    return language;
}

} // namespace

VeloLocalisation& VeloLocalisation::GetInstance() {
    static VeloLocalisation localisation;
    return localisation;
}

VeloLocalisation::~VeloLocalisation() = default;

void VeloLocalisation::Release() {
    VantelGUIFramework::ReleaseTranslations();
}

void VeloLocalisation::Init(const wxString& programFolder) {
    m_LanguagesFolder = programFolder + "/languages";
    VantelGUIFramework::InitTranslations(programFolder, "VeloTranslate", "languages");
    for (const bool local : {true, false}) {
        const wxString stored = StoredLanguage(local);
        // A stored language without a catalogue is passed over, and the next store gets its turn.
        if (!stored.empty() && VantelGUIFramework::IsLanguageAvailable(stored)) {
            VantelGUIFramework::SelectLanguage(stored);
            return;
        }
    }
    VantelGUIFramework::SelectLanguage(VantelGUIFramework::GetDefaultLanguageCode());
}

bool VeloLocalisation::SetLanguage(const wxString& name) {
    // The toolkit's lookup ignores case, so "Fr_Be" becomes "FR_BE" here and is still found as
    // "fr_BE".
    wxString code = name.Upper();
    if (code == "EN")
        code = "EN_GB";
    else if (code == "FR")
        code = "FR_FR";
    const wxLanguageInfo* info = code.empty() ? nullptr : wxLocale::FindLanguageInfo(code);
    // Availability is worked out from the language asked for, before the selection. SelectLanguage
    // runs in either case, so a false result can still come with a changed language.
    const bool available = info != nullptr && VantelGUIFramework::IsLanguageAvailable(info->CanonicalName);
    VantelGUIFramework::SelectLanguage(code);
    return available;
}

wxString VeloLocalisation::GetAvailableLanguages() const {
    wxArrayString found;
    wxDir folder;
    wxString name;
    if (wxDir::Exists(m_LanguagesFolder) && folder.Open(m_LanguagesFolder)) {
        for (bool more = folder.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = folder.GetNext(&name))
            if (VantelGUIFramework::HasLanguageCatalogues(name))
                found.Add(name);
    }
    // The order in which a folder is listed is not defined; sorting makes the text the same on
    // each machine.
    found.Sort();
    wxString codes;
    for (const wxString& code : found)
        codes += (codes.empty() ? "" : ", ") + code;
    return codes;
}

wxString VeloLocalisation::GetLanguage() const {
    return VantelGUIFramework::GetCurrentLanguageCode();
}

wxString VeloLocalisation::GetLanguageFolder() const {
    const wxString language = GetLanguage();
    if (m_LanguagesFolder.empty() || !VantelGUIFramework::IsLanguageCodeForm(language))
        return wxString();
    // With "fr_FR" current and only "languages/fr" on disk, the first pass finds nothing and the
    // second returns the "fr" folder.
    for (const wxString& code : {language, language.length() == 5 ? language.Left(2) : wxString()}) {
        if (code.empty())
            continue;
        const wxString folder = m_LanguagesFolder + "/" + code;
        if (wxFileName::DirExists(folder))
            return folder + "/";
    }
    return wxString();
}
