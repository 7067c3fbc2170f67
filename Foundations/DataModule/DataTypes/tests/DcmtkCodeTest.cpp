// Checks the codes of our anatomic and purpose-of-reference tables against the DICOM toolkit's
// code definitions, an independent source: where the toolkit knows one of our codes, or one of our
// meanings, code and meaning agree, apart from the few differences listed here on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "DataTypes/AnatomicModifier.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/PurposeOfReference.h"
#include "DataTypes/ToothNumber.h"

using namespace Orvane::DataModule;

namespace {

struct Codes {
    std::map<std::string, std::string> meaningOfCode;
    std::map<std::string, std::string> codeOfMeaning; // meanings in lower case
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The toolkit's "#define CODE_<scheme>_<name> DSRBasicCodedEntry("<value>", "<scheme>", "<meaning>")".
bool ReadCodes(const std::string& path, const std::string& scheme, Codes& codes) {
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    const std::regex line("^#define\\s+CODE_" + scheme + "_\\w+\\s+DSRBasicCodedEntry\\(\"([^\"]+)\",\\s*\"" +
                          scheme + "\",\\s*\"([^\"]+)\"\\)");
    std::string text;
    while (std::getline(file, text)) {
        std::smatch match;
        if (std::regex_search(text, match, line)) {
            codes.meaningOfCode.emplace(match[1], match[2]);
            codes.codeOfMeaning.emplace(Lower(match[2]), match[1]);
        }
    }
    return !codes.meaningOfCode.empty();
}

struct Row {
    std::string table;
    int value;
    std::string code;
    std::string meaning;
};

template <typename T> void AddRows(const std::string& table, int count, std::vector<Row>& rows) {
    for (int value = 1; value < count; ++value) {
        const auto e = static_cast<typename T::Enum>(value);
        rows.push_back({table, value, T::ToCodeValue(e, ""), T::ToCodeMeaning(e)});
    }
}

// Compares every row the toolkit knows by code or by meaning; answers the number of rows checked.
int Compare(const std::vector<Row>& rows, const Codes& codes, const std::set<std::string>& intended) {
    int checked = 0;
    for (const Row& row : rows) {
        const std::string name = row.table + " " + std::to_string(row.value);
        const auto byCode = codes.meaningOfCode.find(row.code);
        const auto byMeaning = codes.codeOfMeaning.find(Lower(row.meaning));
        if (byCode == codes.meaningOfCode.end() && byMeaning == codes.codeOfMeaning.end()) {
            continue;
        }
        ++checked;
        const bool agrees = byCode != codes.meaningOfCode.end() && byCode->second == row.meaning;
        if (intended.count(name)) {
            EXPECT_FALSE(agrees) << name << " is listed as a difference but agrees now";
            continue;
        }
        EXPECT_TRUE(agrees) << name << ": ours " << row.code << " \"" << row.meaning << "\", the toolkit's "
                            << (byCode != codes.meaningOfCode.end()
                                    ? row.code + " \"" + byCode->second + "\""
                                    : byMeaning->second + " \"" + row.meaning + "\"");
    }
    return checked;
}

} // namespace

TEST(ToolkitCodes, AnatomicSrtCodesAgreeApartFromTheIntendedDifferences) {
    Codes srt;
    if (!ReadCodes(ORVANE_DCMTK_CODES_DIR "/srt.h", "SRT", srt)) {
        GTEST_SKIP() << "the toolkit's SRT code definitions are not installed";
    }
    std::vector<Row> rows;
    AddRows<AnatomicRegion>("region", AnatomicRegion::RowCount, rows);
    AddRows<AnatomicModifier>("modifier", 55, rows);
    AddRows<ToothCodeSequenceTable>("tooth", ToothNumber::RowCount, rows);
    // Our region table keeps the liver's code as the files we exchange carry it ("T-62002"); the
    // toolkit has the later "T-62000".
    const int checked = Compare(rows, srt, {"region 194"});
    EXPECT_GE(checked, 3) << "the toolkit should know some of our regions";
}

TEST(ToolkitCodes, PurposeOfReferenceDcmCodesAgreeApartFromTheIntendedDifferences) {
    Codes dcm;
    if (!ReadCodes(ORVANE_DCMTK_CODES_DIR "/dcm.h", "DCM", dcm)) {
        GTEST_SKIP() << "the toolkit's DCM code definitions are not installed";
    }
    std::vector<Row> rows;
    AddRows<PurposeOfReference>("purpose", PurposeOfReference::RowCount, rows);
    for (const Row& row : rows) {
        EXPECT_TRUE(dcm.meaningOfCode.count(row.code)) << "purpose " << row.value << ": " << row.code;
        EXPECT_EQ(
            PurposeOfReference::ToCodingSchemeDesignator(static_cast<PurposeOfReference::Enum>(row.value)),
            "DCM");
    }
    // Four meanings are written in the capitalisation the files we exchange carry; the letters
    // are the toolkit's.
    const std::set<std::string> intended = {"purpose 6", "purpose 14", "purpose 18", "purpose 19"};
    for (const std::string& name : intended) {
        const Row& row = rows[static_cast<std::size_t>(std::stoi(name.substr(8)) - 1)];
        EXPECT_EQ(Lower(dcm.meaningOfCode[row.code]), Lower(row.meaning)) << name;
    }
    EXPECT_EQ(Compare(rows, dcm, intended), PurposeOfReference::RowCount - 1);
}
