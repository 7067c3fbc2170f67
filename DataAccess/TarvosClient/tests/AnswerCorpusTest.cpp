// The crafted answers of testdata/tarvos-corpus, the seeds of the answer fuzz target. Files named "ok-*"
// carry a successful status, the others do not; none may crash or read outside a buffer (this test runs
// under AddressSanitizer).
#include <gtest/gtest.h>

#include <dirent.h>

#include <list>
#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/filename.h>

#include "FileUtils/XmlStream.h"
#include "ScopedTempDir.h"
#include "TarvosClient/CrossSectionInfo.h"
#include "TarvosClient/StatusInfo.h"
#include "TarvosClient/TarvosXPathParser.h"
#include "TarvosClient/VolumeInfo.h"

using namespace TarvosHelper;

namespace {

std::string CorpusFolder() {
    return OrvaneTest::TestDataDir() + "/tarvos-corpus";
}

std::string Answer(const std::string& name) {
    return OrvaneTest::ReadFile(CorpusFolder() + "/" + name);
}

// The order is that of readdir, which is unspecified, so no test may depend on it. A folder that
// cannot be opened gives an empty list, not an error.
std::vector<std::string> CorpusFiles() {
    std::vector<std::string> names;
    if (DIR* folder = opendir(CorpusFolder().c_str())) {
        // Skips "." and "..", which readdir also returns, and with them any hidden file.
        for (dirent* entry; (entry = readdir(folder)) != nullptr;)
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(folder);
    }
    return names;
}

} // namespace

TEST(AnswerCorpus, OnlyTheSuccessfulAnswersReadAsSuccess) {
    const std::vector<std::string> names = CorpusFiles();
    // Without this check a wrong test data path would let the loop run zero times and the test
    // pass.
    ASSERT_FALSE(names.empty()) << CorpusFolder();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string answer = Answer(name);
        const StatusInfo status(answer);
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // "ok-bom-crlf.xml" gives 0, "bad-entity-expansion.xml" gives npos.
        EXPECT_EQ(status.IsOk(), name.rfind("ok-", 0) == 0) << "code " << status.GetCode();
        status.GetMessage();

        // An answer may be sent back as the next request: its print must read back as itself.
        const TarvosXPathParser parser(answer);
        const std::string printed = parser.ToString();
        EXPECT_EQ(TarvosXPathParser(printed).ToString(), printed);

        // The results of the typed reads are ignored because the corpus holds answers of many
        // kinds; here they only have to run without a memory error.
        VolumeInfo volume;
        volume.FromString(answer);
        std::list<wxFileName> slices;
        volume.GetSlicePath(slices);
        wxString text;
        volume.GetName(text);
        CrossSectionInfo crossSection;
        crossSection.FromString(answer);
        std::list<Portability::XmlStream> annotations;
        crossSection.GetSlicePsXmlAnnotation(annotations);
    }
}

TEST(AnswerCorpus, ReadsTheTypedValuesOfAnAnswer) {
    VolumeInfo volume;
    volume.FromString(Answer("ok-volume-answer.xml"));
    wxString name;
    ASSERT_TRUE(volume.GetName(name));
    EXPECT_EQ(name, wxString(L"Mandible"));
    double kvp = 0.0;
    ASSERT_TRUE(volume.GetKvp(kvp));
    EXPECT_DOUBLE_EQ(kvp, 90.5);
    wxDateTime created;
    ASSERT_TRUE(volume.GetObjectCreationDate(created));
    // GetTicks counts seconds from the Unix epoch in UTC: 1419238800 is 16426 days of 86400
    // seconds plus 32400, which is 9 hours.
    EXPECT_EQ(created.GetTicks(), 1419238800); // 09:00 UTC
    std::list<wxFileName> slices;
    ASSERT_TRUE(volume.GetSlicePath(slices));
    EXPECT_EQ(slices.size(), 2u);

    const StatusInfo status(Answer("ok-bom-crlf.xml"));
    // The letter outside ASCII shows that the message is decoded from UTF-8 and not widened byte
    // by byte.
    EXPECT_EQ(status.GetMessage(), wxString(L"Z\u00e4hne"));
}

TEST(AnswerCorpus, CdataValuesAreReadWholeAndPlainTextIsNoValue) {
    CrossSectionInfo crossSection;
    crossSection.FromString(Answer("ok-cdata-values.xml"));
    Portability::XmlStream localizer;
    ASSERT_TRUE(crossSection.GetFirstLocalizerPsXmlAnnotation(localizer));
    // The value contains "]]>", which ends a CDATA section, so no single section can hold it; it
    // has to be joined from several pieces.
    EXPECT_EQ(localizer.GetText(), "<a>]]></a>");
    wxString name(L"kept");
    EXPECT_FALSE(crossSection.GetName(name)) << "an empty CDATA section is an empty value";
    std::list<Portability::XmlStream> annotations;
    // A false result does not mean an empty list: the entry that could be read stays in it, as the
    // size below shows.
    EXPECT_FALSE(crossSection.GetSlicePsXmlAnnotation(annotations)) << "the second holds plain text";
    ASSERT_EQ(annotations.size(), 1u);
    EXPECT_EQ(annotations.front().GetText(), "<x/>");
}

// Entities are never expanded and nothing outside the answer is read.
TEST(AnswerCorpus, DocumentTypeEntitiesStayUnexpanded) {
    const StatusInfo external(Answer("ok-external-entity-not-read.xml"));
    EXPECT_EQ(external.GetMessage(), wxString(L"&x;"));
    const StatusInfo expansion(Answer("bad-entity-expansion.xml"));
    EXPECT_EQ(expansion.GetCode(), -1);
    EXPECT_EQ(expansion.GetMessage(), wxString(L"&d;"));
}

// A text that cannot be decoded counts as no value, yet it does not spoil the rest of the answer:
// by its "ok-" name this same file must still read as a success in the first test.
TEST(AnswerCorpus, TextsThatAreNotUtf8DoNotRead) {
    const std::string answer = Answer("ok-message-not-utf8.xml");
    EXPECT_TRUE(StatusInfo(answer).GetMessage().empty());
    VolumeInfo volume;
    volume.FromString(answer);
    // The preset text shows that a failed read leaves the caller's variable untouched.
    wxString name(L"kept");
    EXPECT_FALSE(volume.GetName(name));
    EXPECT_EQ(name, wxString(L"kept"));
}
