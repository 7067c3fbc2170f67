/*
 * Translates teeth between enum values, SNOMED codes, ISO numbers and US numbers or letters, with
 * kRows as the single source. An enum value is the index of its row, so the functions that take a
 * value read the row directly. The reverse lookups search instead: FromCode scans the rows, while
 * FromIsoNumber and FromUsText use maps built from the same rows on first use. Row 0, Unknown,
 * stands in for values outside the table and is also the answer when a reverse lookup finds
 * nothing.
 */
#include "DataTypes/ToothNumber.h"

#include <limits>
#include <map>

#include "Common/TextHelpers.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule::ToothNumber {

namespace {

// name, code value, code meaning, coding scheme, ISO number, ISO text, US text
const Entry kRows[RowCount] = {
    {"Unknown", "??", "Unknown", "", 0, "", ""},
    {"T_18", "T-54210", "Maxillary right third molar tooth", "SRT", 18, "18", "1"},
    {"T_17", "T-54220", "Maxillary right second molar tooth", "SRT", 17, "17", "2"},
    {"T_16", "T-54230", "Maxillary right first molar tooth", "SRT", 16, "16", "3"},
    {"T_15", "T-54240", "Maxillary right second premolar tooth", "SRT", 15, "15", "4"},
    {"T_14", "T-54250", "Maxillary right first premolar tooth", "SRT", 14, "14", "5"},
    {"T_13", "T-54260", "Maxillary right canine tooth", "SRT", 13, "13", "6"},
    {"T_12", "T-54270", "Maxillary right lateral incisor tooth", "SRT", 12, "12", "7"},
    {"T_11", "T-54280", "Maxillary right central incisor tooth", "SRT", 11, "11", "8"},
    {"T_21", "T-54290", "Maxillary left central incisor tooth", "SRT", 21, "21", "9"},
    {"T_22", "T-54300", "Maxillary left lateral incisor tooth", "SRT", 22, "22", "10"},
    {"T_23", "T-54310", "Maxillary left canine tooth", "SRT", 23, "23", "11"},
    {"T_24", "T-54320", "Maxillary left first premolar tooth", "SRT", 24, "24", "12"},
    {"T_25", "T-54330", "Maxillary left second premolar tooth", "SRT", 25, "25", "13"},
    {"T_26", "T-54340", "Maxillary left first molar tooth", "SRT", 26, "26", "14"},
    {"T_27", "T-54350", "Maxillary left second molar tooth", "SRT", 27, "27", "15"},
    {"T_28", "T-54360", "Maxillary left third molar tooth", "SRT", 28, "28", "16"},
    {"T_38", "T-54370", "Mandibular left third molar tooth", "SRT", 38, "38", "17"},
    {"T_37", "T-54380", "Mandibular left second molar tooth", "SRT", 37, "37", "18"},
    {"T_36", "T-54390", "Mandibular left first molar tooth", "SRT", 36, "36", "19"},
    {"T_35", "T-54400", "Mandibular left second premolar tooth", "SRT", 35, "35", "20"},
    {"T_34", "T-54410", "Mandibular left first premolar tooth", "SRT", 34, "34", "21"},
    {"T_33", "T-54420", "Mandibular left canine tooth", "SRT", 33, "33", "22"},
    {"T_32", "T-54430", "Mandibular left lateral incisor tooth", "SRT", 32, "32", "23"},
    {"T_31", "T-54440", "Mandibular left central incisor tooth", "SRT", 31, "31", "24"},
    {"T_41", "T-54450", "Mandibular right central incisor tooth", "SRT", 41, "41", "25"},
    {"T_42", "T-54460", "Mandibular right lateral incisor tooth", "SRT", 42, "42", "26"},
    {"T_43", "T-54470", "Mandibular right canine tooth", "SRT", 43, "43", "27"},
    {"T_44", "T-54480", "Mandibular right first premolar tooth", "SRT", 44, "44", "28"},
    {"T_45", "T-54490", "Mandibular right second premolar tooth", "SRT", 45, "45", "29"},
    {"T_46", "T-54500", "Mandibular right first molar tooth", "SRT", 46, "46", "30"},
    {"T_47", "T-54510", "Mandibular right second molar tooth", "SRT", 47, "47", "31"},
    {"T_48", "T-54520", "Mandibular right third molar tooth", "SRT", 48, "48", "32"},
    {"T_55", "T-54650", "Deciduous maxillary right second molar tooth", "SRT", 55, "55", "A"},
    {"T_54", "T-54640", "Deciduous maxillary right first molar tooth", "SRT", 54, "54", "B"},
    {"T_53", "T-54630", "Deciduous maxillary right canine tooth", "SRT", 53, "53", "C"},
    {"T_52", "T-54620", "Deciduous maxillary right lateral incisor tooth", "SRT", 52, "52", "D"},
    {"T_51", "T-54610", "Deciduous maxillary right central incisor tooth", "SRT", 51, "51", "E"},
    {"T_61", "T-54660", "Deciduous maxillary left central incisor tooth", "SRT", 61, "61", "F"},
    {"T_62", "T-54670", "Deciduous maxillary left lateral incisor tooth", "SRT", 62, "62", "G"},
    {"T_63", "T-54680", "Deciduous maxillary left canine tooth", "SRT", 63, "63", "H"},
    {"T_64", "T-54690", "Deciduous maxillary left first molar tooth", "SRT", 64, "64", "I"},
    {"T_65", "T-54700", "Deciduous maxillary left second molar tooth", "SRT", 65, "65", "J"},
    {"T_75", "T-54800", "Deciduous mandibular left second molar tooth", "SRT", 75, "75", "K"},
    {"T_74", "T-54790", "Deciduous mandibular left first molar tooth", "SRT", 74, "74", "L"},
    {"T_73", "T-54780", "Deciduous mandibular left canine tooth", "SRT", 73, "73", "M"},
    {"T_72", "T-54770", "Deciduous mandibular left lateral incisor tooth", "SRT", 72, "72", "N"},
    {"T_71", "T-54760", "Deciduous mandibular left central incisor tooth", "SRT", 71, "71", "O"},
    {"T_81", "T-54710", "Deciduous mandibular right central incisor tooth", "SRT", 81, "81", "P"},
    {"T_82", "T-54720", "Deciduous mandibular right lateral incisor tooth", "SRT", 82, "82", "Q"},
    {"T_83", "T-54730", "Deciduous mandibular right canine tooth", "SRT", 83, "83", "R"},
    {"T_84", "T-54740", "Deciduous mandibular right first molar tooth", "SRT", 84, "84", "S"},
    {"T_85", "T-54750", "Deciduous mandibular right second molar tooth", "SRT", 85, "85", "T"},
};

// An Enum can hold an integer without an enumerator, such as 53 or -1, so a caller's value is
// checked before it indexes kRows. Row 0 passes; a test for a real tooth needs IsValid.
bool IsRow(int32_t value) {
    return value >= 0 && value < RowCount;
}

// Both lookups are built once; concurrent first callers wait for them.
const std::map<int32_t, Enum>& ByIsoNumber() {
    static const std::map<int32_t, Enum> map = [] {
        std::map<int32_t, Enum> built;
        for (int32_t value = 0; value < RowCount; ++value) {
            // The ISO numbers are distinct, so emplace drops no row. Row 0 goes in under 0, and
            // looking up 0 therefore gives Unknown, as a miss does.
            built.emplace(kRows[value].isoNumber, static_cast<Enum>(value));
        }
        return built;
    }();
    return map;
}

// The keys are texts, not numbers, because permanent teeth have "1" .. "32" and deciduous teeth
// "A" .. "T".
const std::map<std::string, Enum>& ByUsText() {
    static const std::map<std::string, Enum> map = [] {
        std::map<std::string, Enum> built;
        for (int32_t value = 0; value < RowCount; ++value) {
            const std::string text = kRows[value].usText;
            // The test for an empty text guards row 0, which has no US text; that row takes the
            // plain branch and is stored under the empty key as Unknown.
            const bool letter =
                !text.empty() && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
            if (letter) {
                // Each letter is stored in both cases, so "A" and "a" both find T_55 and the
                // lookup needs no case conversion.
                built.emplace(ToUpper(text), static_cast<Enum>(value));
                built.emplace(ToLower(text), static_cast<Enum>(value));
            } else {
                built.emplace(text, static_cast<Enum>(value));
            }
        }
        return built;
    }();
    return map;
}

bool Within(int32_t number, int32_t first, int32_t last) {
    return number >= first && number <= last;
}

} // namespace

bool IsValid(const Enum& value) {
    return IsRow(value) && value != Unknown;
}

// The reference points into the static table, so it stays usable for the whole run, and a value
// outside the table gets row 0 instead of an invalid read.
const Entry& GetEntry(const Enum& value) {
    return kRows[IsRow(value) ? value : Unknown];
}

std::string ToCode(const Enum& value, const std::string& kept) {
    return IsValid(value) ? kRows[value].codeValue : kept;
}

std::string ToDescription(const Enum& value) {
    if (!IsValid(value)) {
        return std::string();
    }
    // T_18 gives "Maxillary right third molar tooth [SRT]".
    return std::string(kRows[value].codeMeaning) + " [" + kRows[value].codingSchemeDesignator + "]";
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    // Unknown with the kept text "X" gives "'X' ()", since its description is empty.
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(const std::string& text) {
    if (text.empty()) {
        return Unknown;
    }
    for (int32_t value = 0; value < RowCount; ++value) {
        if (text == kRows[value].codeValue) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

std::string ToCodeValue(const Enum& value) {
    return GetEntry(value).codeValue;
}

std::string ToCodeMeaning(const Enum& value) {
    return GetEntry(value).codeMeaning;
}

std::string ToCodingSchemeDesignator(const Enum& value) {
    return GetEntry(value).codingSchemeDesignator;
}

int32_t ToIsoNumber(const Enum& value) {
    return GetEntry(value).isoNumber;
}

std::string ToIsoText(const Enum& value) {
    return GetEntry(value).isoText;
}

std::string ToUsText(const Enum& value) {
    return GetEntry(value).usText;
}

Enum FromIsoNumber(int32_t number) {
    const auto& map = ByIsoNumber();
    const auto found = map.find(number);
    return found != map.end() ? found->second : Unknown;
}

Enum FromIsoText(const std::string& text) {
    // Read wide so that a number too large for an int is seen and refused, never cut to one.
    long long number = 0;
    // The returned flag carries no information, as StringToNumber always returns true. A text
    // without a number leaves 0, which FromIsoNumber turns into Unknown.
    StringToNumber(text, number);
    // 4294967314 is 2^32 + 18 and would turn into 18, a real tooth, if it were cast unchecked. A
    // number beyond long long arrives as that type's limit and is refused here as well.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        return Unknown;
    }
    return FromIsoNumber(static_cast<int32_t>(number));
}

Enum FromUsText(const std::string& text) {
    const auto& map = ByUsText();
    // The trimmed text must match a key as a whole, unlike in FromIsoText: "3" finds T_16, but
    // "03" and "3x" give Unknown.
    const auto found = map.find(Trim(text));
    return found != map.end() ? found->second : Unknown;
}

Side ToSide(const Enum& value) {
    if (!IsValid(value)) {
        return NoSide;
    }
    // The tens digit of an ISO number is the quadrant, so ranges of it give the side. The enum
    // values cannot be used this way, because they run in universal order across the quadrants.
    const int32_t iso = kRows[value].isoNumber;
    if (Within(iso, 11, 18) || Within(iso, 41, 48) || Within(iso, 51, 55) || Within(iso, 81, 85)) {
        return Right;
    }
    // T_36 has the number 36, which lies within 31 .. 38, so it is Left.
    if (Within(iso, 21, 28) || Within(iso, 31, 38) || Within(iso, 61, 65) || Within(iso, 71, 75)) {
        return Left;
    }
    // The eight ranges cover the numbers of all 52 teeth; only a row added with a number outside
    // them would get here.
    return NoSide;
}

} // namespace Orvane::DataModule::ToothNumber
