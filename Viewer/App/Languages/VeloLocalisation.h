#pragma once

#include <wx/string.h>

// The language of the viewer's interface: the message catalogue "VeloTranslate" in the folder
// "languages" beside the program (GUIFramework's Translations), the language the settings store keeps
// ("Application" in the shared group "Language", per-user before machine-wide), and the "-l" choice of
// the command line. A process-wide object made on first use. GUI thread.
class VeloLocalisation {
public:
    static VeloLocalisation& GetInstance();
    virtual ~VeloLocalisation();

    // Registers the catalogue of the languages folder beside the program and selects the stored
    // language when it is available, else the system's reduced to an available one ("en" at worst).
    void Init(const wxString& programFolder);
    // Upper-cased, "EN" read as "EN_GB" and "FR" as "FR_FR"; selected when available, else the system's
    // language. Whether the language asked for had its catalogue.
    bool SetLanguage(const wxString& name);
    // The codes of the language folders beside the program that hold the catalogue, joined by ", ".
    wxString GetAvailableLanguages() const;
    // The current interface language ("fr_FR").
    wxString GetLanguage() const;
    // The folder of the current language's catalogue (that of its first two letters when the full code
    // has none), with a trailing separator; empty when there is none.
    wxString GetLanguageFolder() const;
    // Releases the toolkit's locale: the program's exit does it while the toolkit still runs, rather
    // than the object's destruction after it.
    void Release();

private:
    VeloLocalisation() = default;

    wxString m_LanguagesFolder;
};
