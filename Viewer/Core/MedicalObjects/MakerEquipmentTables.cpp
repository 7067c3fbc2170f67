/*
 * Turns the manufacturer and model texts of a volume into small codes, and codes back into keys
 * and labels. A lookup tries the keyword keys first and then a table of known names, which is
 * built on first need from the rows here plus the entries of the data-definition file. Codes are
 * positions in the two keyword arrays, so the arrays, the rows and the loop bounds must agree.
 * Labels also depend on the branding switch, which is read once per process; keys do not.
 */
#include "Core/MedicalObjects/MakerEquipmentTables.h"

#include "Core/MedicalObjects/DataOverload.h"
#include "Core/Vocabulary/VeloKeyword.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/SpecialFolders.h"
#include "Settings/Settings.h"

#include <filesystem>
#include <system_error>

namespace {

// The machine-wide store's place and the group of the application's keys in it, as the
// configuration stores open them.
constexpr const char* Organisation = "com.bellmoor";
// Used by ReadBrandingSwitch only when the program folder has no global file.
constexpr const char* MachineRegistryPath = "Classes/VANTEL";
constexpr const char* BrandingKey = "Tessaly/Branding";
constexpr const char* GlobalFile = "GlobalConfig.ini";

// A keyword whose label follows the branding switch.
struct BrandedKeyword {
    // The text KeywordCode matches against, whatever the branding; only the two labels give way to
    // each other.
    const char* key;
    const char* currentLabel;
    const char* formerLabel;
};

// The position of a row is its maker code, so a new maker belongs at the end. The 6 in the
// KeywordCode calls must then grow with it, or the new key is not matched.
const BrandedKeyword Makers[] = {
    {"Undef", "Undef", "Undef"},
    {"Vantel", "Bellmoor", "Vantel"},
    {"Yoshida", "Yoshida", "Yoshida"},
    {"Imtec", "Imtec", "Imtec"},
    {"Xoran", "Xoran Technologies", "Xoran Technologies"},
    {"Vatech", "Vatech", "Vatech"},
    {"Planmeca", "Planmeca", "Planmeca"},
};
constexpr int MakerCount = static_cast<int>(sizeof(Makers) / sizeof(Makers[0]));

// Ordered by equipment code in the same way, with the last row, 7, also serving as the fallback
// for unknown model names. SupportsAutomaticArch tests these codes as literal numbers, so
// reordering the rows would change its answers.
const BrandedKeyword Equipments[] = {
    {"Undef", "@Undef", "@Undef"},
    {"BX3D", "Bellmoor Cone 3D", "Vantel Cone 3D"},
    {"BX9P", "Bellmoor Pano 9", "Vantel Pano 9"},
    {"PanoStar 500", "PanoStar 500", "PanoStar 500"},
    {"BXC1", "Bellmoor Compact 1", "Vantel Compact 1"},
    {"BXC2", "Bellmoor Compact 2", "Vantel Compact 2"},
    {"BXL", "Bellmoor Large Field", "Vantel Large Field"},
    {"Others", "Others", "Others"},
};
constexpr int EquipmentCount = static_cast<int>(sizeof(Equipments) / sizeof(Equipments[0]));

// One spelling of a name and the position of its keyword in Makers or Equipments. Spellings that
// differ only in case or blanks need rows of their own, because texts are compared exactly.
struct NameRow {
    const char* name;
    int code;
};

// The maker's own names and its former brands, then the other makers' names as their devices write
// them.
const NameRow MakerRows[] = {
    {"Bellmoor", 1},
    {"Bellmoor Imaging", 1},
    {"Vantel Imaging", 1},
    {"VANTEL", 1},
    {"Tessaly Dental Systems", 1},
    {"Imtec Imaging, LLC.", 3},
    {"Xoran Technologies", 4},
    {"Vatech Company Limited", 5},
};

// The model names as devices write them: with and without a blank, with a brand prefix or as the
// short code.
const NameRow EquipmentRows[] = {
    {"Cone 3D", 1},
    {"Cone3D", 1},
    {"Bellmoor Cone 3D", 1},
    {"Vantel Cone 3D", 1},
    {"BX 3D", 1},
    {"Compact 1", 4},
    {"Compact1", 4},
    {"Bellmoor Compact 1", 4},
    {"BXC 1", 4},
    {"Pano 9", 2},
    {"Pano9", 2},
    {"Bellmoor Pano 9", 2},
    {"BX 9P", 2},
    {"PanoStar500", 3},
    {"Compact 2", 5},
    {"Compact2", 5},
    {"Bellmoor Compact 2", 5},
    {"BXC 2", 5},
    {"Large Field", 6},
};

wxString Key(const BrandedKeyword& keyword) {
    return wxString::FromUTF8(keyword.key);
}

// The label text is picked on each call, but the switch behind it is fixed at its first use, so
// labels do not change while the program runs.
wxString Label(const BrandedKeyword& keyword) {
    const char* label = IsVantelBranding() ? keyword.formerLabel : keyword.currentLabel;
    return VeloKeyword(keyword.key, label).GetLabel();
}

// The code of a keyword key among the codes first to last, in that order; 0 when none.
int KeywordCode(const BrandedKeyword* keywords, int first, int last, const wxString& text) {
    // Both ends are included. Callers start at 1, which keeps the "Undef" key from matching and
    // leaves 0 free to mean no match.
    for (int code = first; code <= last; ++code) {
        if (Key(keywords[code]) == text) {
            return code;
        }
    }
    return 0;
}

int MakerCodeIn(const MedicalObjectCodeTable& table, const wxString& text) {
    if (const int code = KeywordCode(Makers, 1, 6, text); code != 0) {
        return code;
    }
    // find rather than operator[], which would insert a row of code 0 and does not compile on a
    // const table.
    const auto row = table.find(text);
    return row != table.end() ? row->second : 0;
}

int EquipmentCodeIn(const MedicalObjectCodeTable& table, const wxString& text) {
    if (const int code = KeywordCode(Equipments, 1, 7, text); code != 0) {
        return code;
    }
    const auto row = table.find(text);
    if (row != table.end()) {
        return row->second;
    }
    // A device that names an unknown model is still told apart from one that names none: "Model Z"
    // gives 7, an empty text 0.
    return text.empty() ? 0 : 7;
}

// Shared by both tables; the lookup decides what an unknown element name becomes. It sees the
// table as built so far, and the section is walked in key order. If "Alpha" names the key of code
// 1 and "Beta" names "Alpha", both get 1. If instead "Alpha" names "Beta", it is looked up before
// "Beta" is added and gets the fallback, 0 for a maker or 7 for an equipment.
template <std::size_t N, typename Lookup>
MedicalObjectCodeTable BuildTable(const NameRow (&rows)[N], const MedicalObjectOverrideSection& section,
                                  Lookup lookup) {
    MedicalObjectCodeTable table;
    for (const NameRow& row : rows) {
        table.emplace(wxString::FromUTF8(row.name), row.code);
    }
    // emplace never replaces: a file adds names but cannot change the code of one already there.
    for (const auto& entry : section) {
        table.emplace(entry.first, lookup(table, entry.second));
    }
    return table;
}

// The error_code overload reports a failed query as false instead of throwing. A folder of that
// name does not count as the file either.
bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

} // namespace

MedicalObjectCodeTable BuildMakerTable(const MedicalObjectOverrideSection& section) {
    return BuildTable(MakerRows, section, MakerCodeIn);
}

MedicalObjectCodeTable BuildEquipmentTable(const MedicalObjectOverrideSection& section) {
    return BuildTable(EquipmentRows, section, EquipmentCodeIn);
}

// The file's section is read during the first call only, so entries that change later are not seen
// by this process. The returned reference stays valid until the statics are destroyed at exit.
const MedicalObjectCodeTable& GetMakerTable() {
    static const MedicalObjectCodeTable table = BuildMakerTable(DataOverload().GetSection("Manufacturer"));
    return table;
}

const MedicalObjectCodeTable& GetEquipmentTable() {
    static const MedicalObjectCodeTable table = BuildEquipmentTable(DataOverload().GetSection("Equipment"));
    return table;
}

int MakerCodeFromText(const wxString& text) {
    // The keys first, so that a lookup of a key never builds the table.
    if (const int code = KeywordCode(Makers, 1, 6, text); code != 0) {
        return code;
    }
    // Reached only by a text that is no key, and the first such text builds the table.
    return MakerCodeIn(GetMakerTable(), text);
}

int EquipmentCodeFromText(const wxString& text) {
    if (const int code = KeywordCode(Equipments, 1, 7, text); code != 0) {
        return code;
    }
    return EquipmentCodeIn(GetEquipmentTable(), text);
}

wxString EquipmentKey(int code) {
    // A code out of range falls back to row 0 instead of reading past the array: with 8 rows, both
    // -1 and 8 give row 0.
    return Key(Equipments[code >= 0 && code < EquipmentCount ? code : 0]);
}

wxString EquipmentLabel(int code) {
    return Label(Equipments[code >= 0 && code < EquipmentCount ? code : 0]);
}

wxString MakerKey(int code) {
    return Key(Makers[code >= 0 && code < MakerCount ? code : 0]);
}

wxString MakerLabel(int code) {
    return Label(Makers[code >= 0 && code < MakerCount ? code : 0]);
}

// The two stores are alternatives and are not merged: when the global file exists but lacks the
// key, the answer is false whatever the registry holds. The value is compared case-sensitively,
// and a missing key counts as false.
bool ReadBrandingSwitch(const std::string& programFolder) {
    const std::string globalFile = FileUtilsUTF8::JoinPath(programFolder, GlobalFile);
    const Vantel::Settings store =
        FileExists(globalFile)
            ? Vantel::Settings(globalFile, Vantel::Settings::IniFormat)
            : Vantel::Settings(MachineRegistryPath, Organisation, true, Vantel::Settings::RegistryFormat);
    return store.Contains(BrandingKey) && store.Value(BrandingKey, std::string()) == "Vantel";
}

bool IsVantelBranding() {
    static const bool branding = ReadBrandingSwitch(FileUtilsUTF8::GetProgramFolder());
    return branding;
}
