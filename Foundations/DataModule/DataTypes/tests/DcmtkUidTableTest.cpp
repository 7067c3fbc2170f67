// Checks our SOP class and transfer-syntax rows against the DICOM toolkit's own UID table, an
// independent source: every public UID must be known there, under a name that agrees with ours.
#include <gtest/gtest.h>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcuid.h>

#include <cctype>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "DataTypes/SOPClass.h"
#include "DataTypes/TransferSyntax.h"

using namespace Orvane::DataModule;

namespace {

// The toolkit's name in words: "JPEGExtended:Process2+4" gives jpeg, extended, process, 2, 4; the
// RETIRED_ and DRAFT_ prefixes are dropped.
std::vector<std::string> Words(const std::string& name) {
    static const std::regex word("[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+|[0-9]+");
    std::vector<std::string> words;
    for (auto it = std::sregex_iterator(name.begin(), name.end(), word); it != std::sregex_iterator(); ++it) {
        std::string text = it->str();
        if (text == "RETIRED" || text == "DRAFT") {
            continue;
        }
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        words.push_back(text);
    }
    return words;
}

std::string Letters(const std::string& text) {
    std::string letters;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return letters;
}

std::vector<std::string> Numbers(const std::string& text) {
    static const std::regex number("[0-9]+");
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
         ++it) {
        numbers.push_back(it->str());
    }
    return numbers;
}

// A row agrees when the toolkit knows its UID, its name for the UID leads back to the same UID,
// every word of that name occurs in our enumerator name or description, and the numbers in the
// two names are the same. Returns the toolkit's name, or a text that says what disagrees.
std::string Disagreement(const char* ourName, const std::string& uid, const char* description) {
    const char* theirs = dcmFindNameOfUID(uid.c_str(), nullptr);
    if (!theirs) {
        return "UID unknown to the toolkit";
    }
    const char* back = dcmFindUIDFromName(theirs);
    if (!back || uid != back) {
        return std::string("name ") + theirs + " leads to another UID";
    }
    const std::string ours = Letters(std::string(ourName) + description);
    for (const std::string& word : Words(theirs)) {
        if (ours.find(word) == std::string::npos) {
            return std::string("toolkit name ") + theirs + " has the word " + word;
        }
    }
    std::string plain = theirs;
    plain = std::regex_replace(plain, std::regex("^(RETIRED|DRAFT)_"), "");
    if (Numbers(plain) != Numbers(ourName)) {
        return std::string("numbers differ from toolkit name ") + theirs;
    }
    return std::string();
}

} // namespace

// Differences we keep on purpose, by value.
TEST(ToolkitUidTable, SOPClassRowsAgreeApartFromDeliberateDifferences) {
    const std::map<int32_t, const char*> deliberate = {
        {SOPClass::Unknown, "the empty UID stands for an unknown class"},
        {SOPClass::UnknownImageStorage, "the DICOM root itself, for old images of unknown class"},
        {SOPClass::OneTwoLeadECGWaveformStorage, "our identifier spells the number as digits' names"},
        {SOPClass::VantelReportSOPClass, "private class under the organisation root"},
    };
    for (int32_t value = 0; value < SOPClass::Count; ++value) {
        const SOPClass::Entry& entry = SOPClass::GetEntry(static_cast<SOPClass::Enum>(value));
        const std::string problem = Disagreement(entry.name, entry.Uid(), entry.description);
        if (deliberate.count(value)) {
            EXPECT_FALSE(problem.empty()) << value << " agrees now: drop it from the list";
        } else {
            EXPECT_EQ(problem, "") << value << " " << entry.name << " " << entry.Uid();
        }
    }
}

TEST(ToolkitUidTable, ImageStorageFlagsAgreeApartFromDeliberateDifferences) {
    // Our table decides which classes get image rows; these rows differ from the toolkit's list.
    const std::map<int32_t, const char*> deliberate = {
        {SOPClass::UnknownImageStorage, "old images whose class is only known to be an image"},
        {SOPClass::HardcopyGrayscaleImageStorageSOPClass, "print objects, not shown as images"},
        {SOPClass::HardcopyColorImageStorageSOPClass, "print objects, not shown as images"},
        {SOPClass::MRSpectroscopyStorage, "handled by the image rows"},
    };
    for (int32_t value = 0; value < SOPClass::Count; ++value) {
        const SOPClass::Entry& entry = SOPClass::GetEntry(static_cast<SOPClass::Enum>(value));
        const bool theirs = dcmIsImageStorageSOPClassUID(entry.Uid().c_str());
        if (deliberate.count(value)) {
            EXPECT_NE(entry.image, theirs) << value;
        } else {
            EXPECT_EQ(entry.image, theirs) << value << " " << entry.name;
        }
    }
}

TEST(ToolkitUidTable, TransferSyntaxRowsAgreeApartFromDeliberateDifferences) {
    const std::map<int32_t, const char*> deliberate = {
        {TransferSyntax::Unknown, "the empty UID stands for an unknown syntax"},
        {TransferSyntax::JPEGBaseline_Process1, "our identifier names the process"},
        {TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14,
         "our identifier names the process"},
        {TransferSyntax::Tiff, "private syntax under the organisation root"},
    };
    for (int32_t value = 0; value < TransferSyntax::RowCount; ++value) {
        const TransferSyntax::Entry& entry =
            TransferSyntax::GetEntry(static_cast<TransferSyntax::Enum>(value));
        const std::string problem = Disagreement(entry.name, entry.Uid(), entry.description);
        if (deliberate.count(value)) {
            EXPECT_FALSE(problem.empty()) << value << " agrees now: drop it from the list";
        } else {
            EXPECT_EQ(problem, "") << value << " " << entry.name << " " << entry.Uid();
        }
    }
}
