/*
 * Finds the languages whose catalogues are on disk, holds the toolkit locale, and hands the
 * toolkit filtered catalogues. InitTranslations records catalogue names and folders in the shared
 * LanguageState, builds the language list and selects the default. Every selection ends in
 * SelectLanguageById, which replaces the locale and installs a SafeCatalogueLoader; that loader
 * passes a file through MessageCatalogue before the toolkit gets it. Names and folders must be
 * recorded before languages are listed or selected, since both steps read them from the state,
 * which has no lock.
 */
#include "Languages/Translations.h"

#include "Languages/MessageCatalogue.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace VantelGUIFramework {
namespace {

// Catalogues larger than this are no translation of this program.
constexpr std::size_t MaxCatalogueBytes = 16u << 20;

// `names` and `codes` run index for index; `locale` is null before the first selection and after
// ReleaseTranslations.
struct LanguageState {
    std::unique_ptr<wxLocale> locale;
    wxArrayString catalogues;
    wxString languageFolder;
    wxArrayString folders;
    wxArrayString names;
    wxArrayString codes;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// stat follows symbolic links, so a link to a regular file counts; a folder or a pipe of that name
// does not.
bool IsRegularFile(const wxString& path) {
    struct stat status {};
    return ::stat(path.utf8_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsLetter(wxUniChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The catalogue file of a domain for a language code in one of the folders, or empty.
wxString FindCatalogue(const wxArrayString& folders, const wxString& code, const wxString& domain) {
    // The code may be a folder name read from disk, so its form is checked before it becomes part
    // of a path.
    if (!IsLanguageCodeForm(code))
        return wxString();
    // The first hit wins: an earlier folder goes before a later one, and within a folder the file
    // directly under the code goes before LC_MESSAGES.
    for (const wxString& folder : folders) {
        for (const wxString& relative :
             {code + "/" + domain + ".mo", code + "/LC_MESSAGES/" + domain + ".mo"}) {
            const wxString path = folder + "/" + relative;
            if (IsRegularFile(path))
                return path;
        }
    }
    return wxString();
}

// The toolkit's loader of catalogues, replaced by one that reads only the languages folders beside the
// program and hands the toolkit a catalogue without the translations whose formats differ.
class SafeCatalogueLoader : public wxTranslationsLoader {
public:
    // The folders are copied: one added later is seen only by the loader that the next selection
    // installs.
    explicit SafeCatalogueLoader(const wxArrayString& folders) : m_Folders(folders) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override {
        const wxString path = FindCatalogue(m_Folders, lang, domain);
        if (path.empty())
            return nullptr;
        std::ifstream file(Utf8(path), std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        const std::string bytes = read.str();
        // A file that did not open leaves `file` in a failed state. An empty one passes here and
        // is refused by Read, which needs at least a header.
        if (!file || bytes.size() > MaxCatalogueBytes)
            return nullptr;
        MessageCatalogue catalogue;
        std::string failure;
        if (!catalogue.Read(bytes, failure))
            return nullptr;
        catalogue.DropMismatchedFormats();
        const std::string safe = catalogue.ToBytes();
        // malloc, because the buffer made by CreateOwned releases its memory with free. The extra
        // byte holds a NUL that the length passed on does not count.
        char* data = static_cast<char*>(std::malloc(safe.size() + 1));
        if (data == nullptr)
            return nullptr;
        std::copy(safe.begin(), safe.end(), data);
        data[safe.size()] = '\0';
        wxLogNull quiet;
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateOwned(data, safe.size()), domain);
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override {
        wxArrayString languages;
        // Every code whose folder holds the catalogue: the toolkit compares them with the language asked.
        for (const wxString& folder : m_Folders) {
            wxDir dir(folder);
            if (!dir.IsOpened())
                continue;
            wxString name;
            for (bool more = dir.GetFirst(&name, wxString(), wxDIR_DIRS); more; more = dir.GetNext(&name)) {
                // FindCatalogue also refuses names that are no language code, and Index keeps a
                // code present in two folders from being listed twice.
                if (!FindCatalogue(wxArrayString(1, &folder), name, domain).empty() &&
                    languages.Index(name) == wxNOT_FOUND)
                    languages.Add(name);
            }
        }
        return languages;
    }

private:
    wxArrayString m_Folders;
};

struct DisplayRow {
    const char* code;
    const char* native;
    const char* english;
};

// Native names as UTF-8; Hebrew and Arabic end with the right-to-left mark.
const DisplayRow DisplayTable[] = {
    {"en", "English", ""},
    {"zh_CN", "\xe4\xb8\xad\xe6\x96\x87", "Simplified chinese"},
    {"cs_CZ",
     "\xc4\x8c"
     "e\xc5\xa1tina",
     "Czech"},
    {"de_DE", "Deutsch", "German"},
    {"da_DK", "Dansk", "Danish"},
    {"es_ES", "Espa\xc3\xb1ol", "Spanish"},
    {"fi_FI", "Suomi", "Finnish"},
    {"fr_FR",
     "Fran\xc3\xa7"
     "ais",
     "French"},
    {"en_GB", "English", "U.K"},
    {"el_GR", "\xce\xb5\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xae", "Greek"},
    {"he_IL", "\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa\xe2\x80\x8f", "Hebrew"},
    {"hr_HR", "Hrvatski", "Croatian"},
    {"hu_HU", "Magyar", "Hungarian"},
    {"it_IT", "Italiano", "Italian"},
    {"ja_JP", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "Japanese"},
    {"ko_KR", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", "Korean"},
    {"lt_LT", "Lietuvi\xc5\xb3", "Lithuanian"},
    {"nl_NL", "Nederlands", "Dutch"},
    {"nn_NO", "Norsk", "Norwegian"},
    {"pl_PL", "Polski", "Polish"},
    {"pt_PT", "Portugu\xc3\xaas", "Portuguese"},
    {"ru_RU", "\xd1\x80\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", "Russian"},
    {"ar_SA", "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9\xe2\x80\x8f", "Saudi Arabic"},
    {"sv_SE", "Svenska", "Swedish"},
    {"sl_SI",
     "Sloven\xc5\xa1\xc4\x8d"
     "ina",
     "Slovenian"},
    {"tr_TR",
     "T\xc3\xbcrk\xc3\xa7"
     "e",
     "Turkish"},
    {"zh_TW", "\xe5\x8f\xb0\xe8\xaa\x9e", "Traditional chinese"},
    {"en_US", "English", "U.S"},
};

// The toolkit's language ids run from 1 to the last one before the user-defined ones.
constexpr int FirstLanguage = 1;
constexpr int EndOfLanguages = wxLANGUAGE_USER_DEFINED;

} // namespace

bool IsLanguageCodeForm(const wxString& code) {
    const std::size_t size = code.length();
    const std::size_t letters = code.find('_') == wxString::npos ? size : code.find('_');
    if (letters < 2 || letters > 3)
        return false;
    for (std::size_t i = 0; i < letters; ++i)
        if (!IsLetter(code[i]))
            return false;
    if (letters == size)
        return true;
    // The length is tested first, so both indexes are in range. "fr_FR" has 2 letters and size 5 =
    // 2 + 3; "fr_FR.UTF-8" has size 11 and fails.
    return size == letters + 3 && IsLetter(code[letters + 1]) && IsLetter(code[letters + 2]);
}

bool InitTranslations(const wxString& baseFolder, const wxArrayString& catalogues,
                      const wxString& languageFolder) {
    LanguageState& state = State();
    state.catalogues = catalogues;
    state.languageFolder = languageFolder;
    state.folders.clear();
    // Only beside the program: a languages folder in the current folder is no part of the program.
    AddCatalogueFolder(baseFolder + wxFILE_SEP_PATH + languageFolder);
    state.names.clear();
    state.codes.clear();
    // Needs the folders recorded above, and must run before GetDefaultLanguageCode, which searches
    // the codes built here and answers "en" when there are none.
    BuildAvailableLanguages();
    // The lists are rebuilt by now even though the locale stays; its loader keeps the folders it
    // was given.
    if (state.locale)
        return false;
    return SelectLanguage(GetDefaultLanguageCode());
}

bool InitTranslations(const wxString& baseFolder, const wxString& catalogue, const wxString& languageFolder) {
    return InitTranslations(baseFolder, wxArrayString(1, &catalogue), languageFolder);
}

bool AddCatalogueFolder(const wxString& folder) {
    LanguageState& state = State();
    // Paths are normalized only to compare them, so "/opt/app/./languages" equals
    // "/opt/app/languages". The folder is stored as passed, and whether it exists is not checked.
    wxFileName added = wxFileName::DirName(folder);
    added.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                    wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    for (const wxString& known : state.folders) {
        wxFileName other = wxFileName::DirName(known);
        other.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                        wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
        if (other.GetFullPath() == added.GetFullPath())
            return false;
    }
    state.folders.Add(folder);
    return true;
}

bool FindCatalogueFiles(const wxString& relativePath, const wxArrayString& folders, wxArrayString& files) {
    files.clear();
    if (relativePath.empty())
        return false;
    for (const wxString& folder : folders) {
        const wxString path = folder + "/" + relativePath;
        if (IsRegularFile(path))
            files.Add(path);
    }
    return !files.empty();
}

bool HasLanguageCatalogues(const wxString& code) {
    const LanguageState& state = State();
    // Without the first test an empty list would skip the loop and make every well-formed code
    // count as served.
    if (state.catalogues.empty() || !IsLanguageCodeForm(code))
        return false;
    // The catalogues may lie in different folders and in either layout, but a single one found
    // nowhere rules out the language.
    for (const wxString& catalogue : state.catalogues) {
        wxArrayString files;
        if (!FindCatalogueFiles(code + "/" + catalogue + ".mo", state.folders, files) &&
            !FindCatalogueFiles(code + "/LC_MESSAGES/" + catalogue + ".mo", state.folders, files))
            return false;
    }
    return true;
}

bool IsLanguageAvailable(const wxString& code) {
    if (HasLanguageCatalogues(code))
        return true;
    // This lets "fr_CA" be served by catalogues under "fr".
    return code.length() >= 2 && HasLanguageCatalogues(code.Left(2));
}

// Works through two maps: `byCode` collects one name per code, then `byName` turns that round. A
// display name shared by two codes therefore appears once, with the code that sorts last.
void BuildAvailableLanguages() {
    LanguageState& state = State();
    std::map<wxString, wxString> byCode;
    bool haveEnglish = false;
    wxLogNull quiet;
    for (int id = FirstLanguage; id < EndOfLanguages; ++id) {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(id);
        // Several ids can carry the same canonical name; the first one accepted settles it.
        if (info == nullptr || info->CanonicalName.length() < 2 || byCode.count(info->CanonicalName) != 0)
            continue;
        // The catalogues first: asking the system about a language costs a locale switch.
        if (!IsLanguageAvailable(info->CanonicalName) || !wxLocale::IsAvailable(id))
            continue;
        wxString name = GetLanguageDisplayName(info->CanonicalName);
        if (name.empty())
            name = info->Description;
        if (name.empty())
            continue;
        byCode[info->CanonicalName] = name;
        haveEnglish = haveEnglish || info->CanonicalName.StartsWith("en");
    }
    // English is added even without catalogues, unless a code beginning with "en" is already
    // there.
    if (!haveEnglish && !GetLanguageDisplayName("en").empty())
        byCode["en"] = GetLanguageDisplayName("en");
    std::map<wxString, wxString> byName;
    for (const auto& [code, name] : byCode)
        byName[name] = code;
    state.names.clear();
    state.codes.clear();
    for (const auto& [name, code] : byName)
        state.names.Add(name);
    // The codes are looked up by name after the sort, which keeps both arrays in step.
    state.names.Sort();
    for (const wxString& name : state.names)
        state.codes.Add(byName[name]);
}

// The reference shows the shared state, so its contents change with the next
// BuildAvailableLanguages.
const wxArrayString& GetAvailableLanguageNames() {
    return State().names;
}

const wxArrayString& GetAvailableLanguageCodes() {
    return State().codes;
}

bool SelectLanguageById(int language) {
    LanguageState& state = State();
    // The old locale goes before the new one is set up: the destructor of wxLocale restores the C
    // locale that was active before it, which would undo a newer Init.
    state.locale.reset();
    wxLogNull quiet;
    const int chosen = wxLocale::IsAvailable(language) ? language : wxLANGUAGE_DEFAULT;
    auto locale = std::make_unique<wxLocale>();
    // Init sets the C locale as a whole, number format included, so LC_NUMERIC has to be put back
    // after it and not before.
    locale->Init(chosen, wxLOCALE_LOAD_DEFAULT);
    // The program writes and reads its numbers in the C form, whatever the language shown.
    std::setlocale(LC_NUMERIC, "C");
    // Must precede AddCatalog, which loads through the loader installed at that time. SetLoader
    // takes ownership of the object.
    if (wxTranslations* translations = wxTranslations::Get())
        translations->SetLoader(new SafeCatalogueLoader(state.folders));
    for (const wxString& catalogue : state.catalogues)
        locale->AddCatalog(catalogue);
    // Speaks for the locale alone: the results of AddCatalog are not used, so a catalogue that
    // failed to load does not show here.
    const bool ok = locale->IsOk();
    state.locale = std::move(locale);
    return ok;
}

bool SelectLanguage(const wxString& code) {
    const wxLanguageInfo* info = code.empty() ? nullptr : wxLocale::FindLanguageInfo(code);
    if (info != nullptr && IsLanguageAvailable(info->CanonicalName))
        return SelectLanguageById(info->Language);
    // Reached for an empty, unknown or unserved code. The system's language is taken without
    // asking whether catalogues exist for it.
    return SelectLanguageById(wxLocale::GetSystemLanguage());
}

wxString GetDefaultLanguageCode() {
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(wxLocale::GetSystemLanguage());
    const wxString name = info != nullptr ? info->CanonicalName : wxString();
    if (name.length() < 2)
        return "en";
    // Takes the first code, in the order of the display names, that equals the full name or its
    // first two letters. On a "de_AT" system "de" fits but "de_DE" does not; if nothing fits, the
    // answer is "en".
    for (const wxString& code : State().codes) {
        if (code == name)
            return name;
        if (code == name.Left(2))
            return code;
    }
    return "en";
}

wxString GetCurrentLanguageCode() {
    const LanguageState& state = State();
    return state.locale ? state.locale->GetCanonicalName() : GetDefaultLanguageCode();
}

// The match is exact, case included. "de_DE" gives "Deutsch (German)", while "en", whose English
// name is empty, gives "English" without brackets.
wxString GetLanguageDisplayName(const wxString& code, bool* inTable) {
    for (const DisplayRow& row : DisplayTable) {
        if (code == row.code) {
            if (inTable != nullptr)
                *inTable = true;
            wxString name = wxString::FromUTF8(row.native);
            if (*row.english != '\0')
                name += " (" + wxString::FromUTF8(row.english) + ")";
            return name;
        }
    }
    if (inTable != nullptr)
        *inTable = false;
    return wxString();
}

// Names, codes and folders stay recorded, so a later selection can build a new locale from them.
void ReleaseTranslations() {
    State().locale.reset();
}

} // namespace VantelGUIFramework
