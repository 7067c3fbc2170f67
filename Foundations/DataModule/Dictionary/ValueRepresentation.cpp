/*
 * Holds the properties of the value representations in one table and derives the other answers
 * from it. Every property accessor goes through GetProperties, whose range check sends a foreign
 * code to row 0, so no caller has to check a code first. Two functions choose by code instead of
 * by a column: HasLongLength for the header form and ToFileCode for the VR to be written.
 * FromString goes the other way, from text to code, through a map built from the same table.
 */
#include "Dictionary/ValueRepresentation.h"

#include "Common/TextHelpers.h"

#include <map>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace ValueRepresentation {

namespace {
// Short name for the table below; being negative, it must be tested for before a length is
// compared with it.
constexpr std::int32_t None = NoMaximumLength;

// name, text, description, maximum length, fixed, padded, pad, text, character set, numeric, unit
const Properties Rows[Count] = {
    {"Unknown", "??", "Unknown", 0, true, false, '\0', false, false, false, 1},
    {"AE", "AE", "Application Entity", 16, false, true, ' ', true, false, false, 1},
    {"AS", "AS", "Age String", 4, true, false, '#', true, false, false, 1},
    {"AT", "AT", "Attribute Tag", 4, true, false, '#', false, false, false, 2},
    {"CS", "CS", "Code String", 16, false, true, ' ', true, false, false, 1},
    {"DA", "DA", "Date", 8, true, false, '#', true, false, false, 1},
    {"DS", "DS", "Decimal String", 16, false, true, ' ', true, false, true, 1},
    {"DT", "DT", "Date Time", 26, false, false, '#', true, false, false, 1},
    {"FL", "FL", "Floating Point Single", 4, true, false, '#', false, false, true, 4},
    {"FD", "FD", "Floating Point Double", 8, true, false, '#', false, false, true, 8},
    {"IS", "IS", "Integer String", 12, false, true, ' ', true, false, true, 1},
    {"LO", "LO", "Long String", 64, false, true, ' ', true, true, false, 1},
    {"LT", "LT", "Long Text", 10240, false, true, ' ', true, true, false, 1},
    {"OB", "OB", "Other Byte String", None, false, true, '\0', false, false, false, 1},
    {"OF", "OF", "Other Float String", None, false, false, '#', false, false, false, 4},
    {"OW", "OW", "Other Word String", None, false, false, '#', false, false, false, 2},
    {"PN", "PN", "Person Name", 64, false, true, ' ', true, true, false, 1},
    {"SH", "SH", "Short String", 16, false, true, ' ', true, true, false, 1},
    {"SL", "SL", "Signed Long", 4, true, false, '#', false, false, true, 4},
    {"SQ", "SQ", "Sequence of Items", None, false, false, '#', false, false, false, 1},
    {"SS", "SS", "Signed Short", 2, true, false, '#', false, false, true, 2},
    {"ST", "ST", "Short Text", 1024, false, true, ' ', true, true, false, 1},
    {"TM", "TM", "Time", 16, false, true, ' ', true, false, false, 1},
    {"UI", "UI", "Unique Identifier", 64, false, true, '\0', true, false, false, 1},
    {"UL", "UL", "Unsigned Long", 4, true, false, '#', false, false, true, 4},
    {"UN", "UN", "Unknown", None, false, true, '\0', false, false, false, 1},
    {"US", "US", "Unsigned Short", 2, true, false, '#', false, false, true, 2},
    {"UT", "UT", "Unlimited Text", None, false, true, ' ', true, true, false, 1},
    {"XS", "XS", "US or SS", 2, true, false, '#', false, false, true, 2},
    {"OX", "OX", "OB o OW", None, false, true, '\0', false, false, false, 1},
    {"SW", "SW", "US or SS or OW", 2, true, false, '#', false, false, true, 2},
};

// Built once, on the first look-up from any thread.
const std::map<std::string, std::int32_t>& CodesByText() {
    // The texts of the table are all distinct, which matters because emplace would keep the first
    // of two equal keys and drop the later code.
    static const std::map<std::string, std::int32_t> codes = [] {
        std::map<std::string, std::int32_t> map;
        for (std::int32_t code = 0; code < Count; ++code)
            map.emplace(Rows[code].text, code);
        return map;
    }();
    return codes;
}
} // namespace

const Properties& GetProperties(std::int32_t code) {
    // The code is the row index, so the rows must follow the enumerators' order: FL is 8 and FD is
    // 9. A new VR needs its enumerator, its row and a higher Count together.
    return Rows[(code < 0 || code >= Count) ? 0 : code];
}

const char* ToString(std::int32_t code) { return GetProperties(code).text; }
const char* ToName(std::int32_t code) { return GetProperties(code).name; }
const char* ToDescription(std::int32_t code) { return GetProperties(code).description; }
std::int32_t MaxLength(std::int32_t code) { return GetProperties(code).maxLength; }
bool IsFixedLength(std::int32_t code) { return GetProperties(code).fixedLength; }
bool IsPadded(std::int32_t code) { return GetProperties(code).padded; }
// Meaningful only where IsPadded is true: UI gives a null byte and LO a space, while the "#" of DA
// is a mere filler.
char PadCharacter(std::int32_t code) { return GetProperties(code).pad; }
bool IsText(std::int32_t code) { return GetProperties(code).isText; }
bool IsCharSetDependent(std::int32_t code) { return GetProperties(code).charSetDependent; }
bool IsNumeric(std::int32_t code) { return GetProperties(code).numeric; }
// The size can be smaller than the fixed length: AT has length 4 but unit 2, since a tag is two
// 16-bit numbers.
std::int32_t UnitSize(std::int32_t code) { return GetProperties(code).unitSize; }

bool IsString(std::int32_t code) {
    return IsText(code) || IsCharSetDependent(code);
}

bool IsKnown(std::int32_t code) {
    // Compares addresses, not contents: code 0 and every code out of range yield the very same
    // row. UN has a row of its own and therefore counts as known.
    return &GetProperties(code) != &Rows[0];
}

bool HasLongLength(std::int32_t code) {
    return code == OB || code == OF || code == OW || code == SQ || code == UN || code == UT;
}

std::int32_t ToFileCode(std::int32_t code) {
    switch (code) {
    case XS:
        return US;
    case OX:
    case SW:
        return OW;
    default:
        // An out-of-range code such as 31 or -1 ends as UN as well, and the other known codes pass
        // unchanged.
        return IsKnown(code) ? code : UN;
    }
}

std::int32_t FromString(const std::string& text) {
    const auto& codes = CodesByText();
    auto found = codes.find(text);
    if (found == codes.end())
        found = codes.find(ToUpper(Trim(text, " \t\r\n")));
    return found == codes.end() ? 0 : found->second;
}

} // namespace ValueRepresentation
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
