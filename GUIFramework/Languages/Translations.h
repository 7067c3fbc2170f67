#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The program's one toolkit locale and the choice of the user-interface language. The application's
// message catalogues (compiled ".mo" files) lie in one folder per language code under a languages
// folder beside the program: "<program>/languages/<code>/<name>.mo" or
// "<program>/languages/<code>/LC_MESSAGES/<name>.mo". A language is available when every catalogue of
// the application is there for its code or for the code's first two letters. Translated texts are then
// looked up through the toolkit (wxGetTranslation, _()).
//
// A catalogue is outside input: it is read only from beside the program (never from the current
// folder), a language code becomes a folder name only in the form "fr" or "fr_FR", and a translation
// whose printf conversions differ from its original's is dropped (MessageCatalogue). GUI thread only.
namespace VantelGUIFramework {

// Whether the text may name a language folder: two or three letters, optionally "_" and two letters
// ("fr", "fr_FR", "FR_FR"). Anything else ("../x", "fr/..", "sr_RS@latin", "fr_FR.UTF-8") is refused.
bool IsLanguageCodeForm(const wxString& code);

// Records the catalogues and the languages folder under `baseFolder` (the program's folder), finds the
// available languages and, when no locale exists yet, selects the default language. False when a
// locale existed already (it stays) or the selection failed.
bool InitTranslations(const wxString& baseFolder, const wxArrayString& catalogues,
                      const wxString& languageFolder);
bool InitTranslations(const wxString& baseFolder, const wxString& catalogue, const wxString& languageFolder);
// Adds a folder to look for language folders in, unless it denotes one already known; false then.
bool AddCatalogueFolder(const wxString& folder);
// Every existing file <folder>/<relative path> of the folders, in their order; false when none.
bool FindCatalogueFiles(const wxString& relativePath, const wxArrayString& folders, wxArrayString& files);
// Whether every catalogue exists for exactly that code; false without catalogues or for a code that is
// no language code.
bool HasLanguageCatalogues(const wxString& code);
// HasLanguageCatalogues of the code, else of its first two letters.
bool IsLanguageAvailable(const wxString& code);
// The sorted display names of the languages the system supports and the catalogues serve, English
// always among them, and their codes index for index.
void BuildAvailableLanguages();
const wxArrayString& GetAvailableLanguageNames();
const wxArrayString& GetAvailableLanguageCodes();

// Replaces the locale by one of that toolkit language (the system's default when the system does not
// support it) with the application's catalogues; whether the new locale is usable. The numbers of the
// process stay in the C form ("." as the decimal separator) whatever the language.
bool SelectLanguageById(int language);
// The language the code names (canonical name or description, any case) when it is available, else
// the system's language.
bool SelectLanguage(const wxString& code);
// The system's language reduced to an available code: the full code, else its first two letters, else
// "en".
wxString GetDefaultLanguageCode();
// The canonical name of the current locale ("fr_FR"), GetDefaultLanguageCode without one.
wxString GetCurrentLanguageCode();
// The native name and, in brackets, the English name of a code of the table; empty (and the flag
// cleared) for another code.
wxString GetLanguageDisplayName(const wxString& code, bool* inTable = nullptr);
// Deletes the locale.
void ReleaseTranslations();

} // namespace VantelGUIFramework
