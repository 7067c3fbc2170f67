/*
 * Answers questions about DICOM character set terms from one constant table whose row number is
 * the enum value. FromCode turns stored text into an enum value, and the other functions turn that
 * value into a term, a name, escape sequences, encodings or a related term. The plain lookups go
 * through RowOf, so a value outside the table answers like Unknown, while ToCode, ToName and
 * ToDisplay deal with that case themselves.
 */
#include "CharSet/CharSet.h"

#include "CharSet/EncodingConverter.h"
#include "Common/TextHelpers.h"

namespace Orvane::DataModule::CharSet {

namespace {

struct Row {
    const char* term;
    const char* name;
    bool codeExtensions;
    bool multiByte;
    // Empty where the term has no sequence for this element. The hex escape for ESC ends after 1B
    // because no sequence continues with a hex digit.
    const char* g0Escape;
    const char* g1Escape;
    // Without code extensions g0 holds the term's one encoding and g1 is just ASCII. With them
    // each encoding belongs to the sequence of its element: ISO_IR 100 has ISO_IR_100 in g0, but
    // ISO 2022 IR 100 has ISO_IR_6 in g0 and ISO_IR_100 in g1.
    StringEncoding g0;
    StringEncoding g1;
    // The related term with code extensions, as base is the one without. ISO_IR_100 and
    // ISO_2022_IR_100 carry the same pair, so converting a term that already has the wanted form
    // changes nothing.
    Enum extension;
    Enum base;
};

// ToName also adds this to the Greek, Arabic, Hebrew and Cyrillic names, which have no description
// of their own.
constexpr const char* Latin = "ISO 646 (G0), ISO 8859 Supplementary Set (G1)";

// The rows must stand in enum order. A surplus row does not compile, but a missing one does, and
// the last row would then hold null pointers that FromCode compares with a string. Terms must be
// in upper case, because FromCode looks for upper-cased text.
const Row Rows[Count] = {
    {"??", "Unknown Character Set - N/a", false, false, "", "", Encoding::ASCII, Encoding::ASCII, Unknown,
     Unknown},
    {"", "Default Repertoire - ISO 646 (G0)", false, false, "", "", Encoding::ISO_IR_6, Encoding::ASCII,
     ISO_2022_IR_6, DefaultRepertoire},
    {"ISO_IR 13", "Japanese - JIS X 0201: Romaji (G0), JIS X 0201: Katakana (G1)", false, false, "", "",
     Encoding::JIS_X0201, Encoding::ASCII, ISO_2022_IR_13, ISO_IR_13},
    {"ISO_IR 100", "Latin alphabet No. 1", false, false, "", "", Encoding::ISO_IR_100, Encoding::ASCII,
     ISO_2022_IR_100, ISO_IR_100},
    {"ISO_IR 101", "Latin alphabet No. 2", false, false, "", "", Encoding::ISO_IR_101, Encoding::ASCII,
     ISO_2022_IR_101, ISO_IR_101},
    {"ISO_IR 109", "Latin alphabet No. 3", false, false, "", "", Encoding::ISO_IR_109, Encoding::ASCII,
     ISO_2022_IR_109, ISO_IR_109},
    {"ISO_IR 110", "Latin alphabet No. 4", false, false, "", "", Encoding::ISO_IR_110, Encoding::ASCII,
     ISO_2022_IR_110, ISO_IR_110},
    {"ISO_IR 126", "Greek", false, false, "", "", Encoding::ISO_IR_126, Encoding::ASCII, ISO_2022_IR_126,
     ISO_IR_126},
    {"ISO_IR 127", "Arabic", false, false, "", "", Encoding::ISO_IR_127, Encoding::ASCII, ISO_2022_IR_127,
     ISO_IR_127},
    {"ISO_IR 138", "Hebrew", false, false, "", "", Encoding::ISO_IR_138, Encoding::ASCII, ISO_2022_IR_138,
     ISO_IR_138},
    {"ISO_IR 144", "Cyrillic", false, false, "", "", Encoding::ISO_IR_144, Encoding::ASCII, ISO_2022_IR_144,
     ISO_IR_144},
    {"ISO_IR 148", "Latin alphabet No. 5", false, false, "", "", Encoding::ISO_IR_148, Encoding::ASCII,
     ISO_2022_IR_148, ISO_IR_148},
    {"ISO_IR 166", "Thai - ISO 646 (G0), TIS 620-2533 (1990) (G1)", false, false, "", "",
     Encoding::ISO_IR_166, Encoding::ASCII, ISO_2022_IR_166, ISO_IR_166},
    {"ISO 2022 IR 6", "Default Repertoire - ISO 646 (G0)", true, false, "\x1B(B", "", Encoding::ISO_IR_6,
     Encoding::ASCII, ISO_2022_IR_6, DefaultRepertoire},
    {"ISO 2022 IR 13", "Japanese - JIS X 0201: Romaji (G0), JIS X 0201: Katakana (G1)", true, false, "\x1B(J",
     "\x1B)I", Encoding::JIS_X0201, Encoding::ISO_IR_14, ISO_2022_IR_13, ISO_IR_13},
    {"ISO 2022 IR 100", "Latin alphabet No. 1", true, false, "\x1B(B", "\x1B-A", Encoding::ISO_IR_6,
     Encoding::ISO_IR_100, ISO_2022_IR_100, ISO_IR_100},
    {"ISO 2022 IR 101", "Latin alphabet No. 2", true, false, "\x1B(B", "\x1B-B", Encoding::ISO_IR_6,
     Encoding::ISO_IR_101, ISO_2022_IR_101, ISO_IR_101},
    {"ISO 2022 IR 109", "Latin alphabet No. 3", true, false, "\x1B(B", "\x1B-C", Encoding::ISO_IR_6,
     Encoding::ISO_IR_109, ISO_2022_IR_109, ISO_IR_109},
    {"ISO 2022 IR 110", "Latin alphabet No. 4", true, false, "\x1B(B", "\x1B-D", Encoding::ISO_IR_6,
     Encoding::ISO_IR_110, ISO_2022_IR_110, ISO_IR_110},
    {"ISO 2022 IR 126", "Greek", true, false, "\x1B(B", "\x1B-F", Encoding::ISO_IR_6, Encoding::ISO_IR_126,
     ISO_2022_IR_126, ISO_IR_126},
    {"ISO 2022 IR 127", "Arabic", true, false, "\x1B(B", "\x1B-G", Encoding::ISO_IR_6, Encoding::ISO_IR_127,
     ISO_2022_IR_127, ISO_IR_127},
    {"ISO 2022 IR 138", "Hebrew", true, false, "\x1B(B", "\x1B-H", Encoding::ISO_IR_6, Encoding::ISO_IR_138,
     ISO_2022_IR_138, ISO_IR_138},
    {"ISO 2022 IR 144", "Cyrillic", true, false, "\x1B(B", "\x1B-L", Encoding::ISO_IR_6, Encoding::ISO_IR_144,
     ISO_2022_IR_144, ISO_IR_144},
    {"ISO 2022 IR 148", "Latin alphabet No. 5", true, false, "\x1B(B", "\x1B-M", Encoding::ISO_IR_6,
     Encoding::ISO_IR_148, ISO_2022_IR_148, ISO_IR_148},
    {"ISO 2022 IR 166", "Thai - ISO 646 (G0), TIS 620-2533 (1990) (G1)", true, false, "\x1B(B", "\x1B-T",
     Encoding::ISO_IR_6, Encoding::ISO_IR_166, ISO_2022_IR_166, ISO_IR_166},
    {"ISO 2022 IR 87", "Japanese - JIS X 0208: Kanji (G0)", true, true, "\x1B$B", "", Encoding::JIS_X0208,
     Encoding::ASCII, ISO_2022_IR_159, ISO_2022_IR_87},
    {"ISO 2022 IR 149", "Korean - KS X 1001: Hangul and Hanja (G1)", true, true, "", "\x1B$)C",
     Encoding::ASCII, Encoding::EUC_KR, ISO_2022_IR_149, ISO_2022_IR_149},
    {"ISO 2022 IR 159", "Japanese - JIS X 0212: Kanji Supplementary Set (G0)", true, true, "\x1B$(D", "",
     Encoding::ISO_IR_159, Encoding::ASCII, ISO_2022_IR_159, ISO_2022_IR_87},
    {"ISO_IR 192", "Unicode in UTF-8 - ISO 10646 (UTF-8)", false, true, "", "", Encoding::UTF8,
     Encoding::ASCII, Unknown, ISO_IR_192},
    {"GB18030", "GB18030 - GB18030", false, true, "", "", Encoding::GB18030, Encoding::ASCII, Unknown,
     GB18030},
};

// The enum has a fixed int32_t type, so a cast can yield values below Unknown or from Count
// upwards. They must be caught before Rows is indexed.
bool InTable(Enum value) {
    return value >= Unknown && value < Count;
}

const Row& RowOf(Enum value) {
    return Rows[InTable(value) ? value : Unknown];
}

} // namespace

// Unknown counts as outside the table here, so text that FromCode did not recognise comes back as
// stored and not as the placeholder term of row 0.
std::string ToCode(Enum value, const std::string& stored) {
    return value > Unknown && value < Count ? Rows[value].term : stored;
}

std::string ToName(Enum value) {
    if (!InTable(value)) {
        return std::string();
    }
    // The separator decides whether the shared description is added, so a new row needs " - " in
    // its name unless that description is true of it.
    const std::string name = Rows[value].name;
    // The Latin rows share one description of their sets.
    return name.find(" - ") == std::string::npos ? name + " - " + Latin : name;
}

// For Unknown with the stored text FOO this gives 'FOO' (Unknown Character Set - N/a).
std::string ToDisplay(Enum value, const std::string& stored) {
    return "'" + ToCode(value, stored) + "' (" + (InTable(value) ? ToName(value) : ToName(Unknown)) + ")";
}

Enum FromCode(const std::string& text) {
    // Only the outer blanks go: " iso_ir 100 " becomes ISO_IR 100 and matches row 3, while a
    // second blank inside the term would give Unknown.
    const std::string term = ToUpperCase(Trim(text, " \t\r\n"));
    for (int32_t value = Unknown; value < Count; ++value) {
        if (term == Rows[value].term) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

bool UsesCodeExtensions(Enum value) {
    return RowOf(value).codeExtensions;
}

bool IsMultiByte(Enum value) {
    return RowOf(value).multiByte;
}

// Empty for ISO_2022_IR_149, for instance, which designates G1 only; its G0 encoding is then a
// mere ASCII filler.
std::string GetG0EscapeSequence(Enum value) {
    return RowOf(value).g0Escape;
}

std::string GetG1EscapeSequence(Enum value) {
    return RowOf(value).g1Escape;
}

StringEncoding GetG0Encoding(Enum value) {
    return RowOf(value).g0;
}

StringEncoding GetG1Encoding(Enum value) {
    return RowOf(value).g1;
}

// Unknown for ISO_IR_192 and GB18030, which have no such form, and also for values outside the
// table, so the answer does not tell the two cases apart.
Enum ToCodeExtensionForm(Enum value) {
    return RowOf(value).extension;
}

// ISO_IR_192 and GB18030 are their own base form, and ISO_2022_IR_6 goes back to
// DefaultRepertoire.
Enum ToBaseForm(Enum value) {
    return RowOf(value).base;
}

} // namespace Orvane::DataModule::CharSet
