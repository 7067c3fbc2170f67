/*
 * Feeds small analysis documents to Analyse3DReader, as literal text and once as a file, and
 * checks the uid, name, comment and creation date it then reports. The table test takes a new
 * reader for each case, while the date and file tests load several times into one reader to show
 * which values survive a later load.
 */
#include "DataSourceTestSupport.h"
#include "DataSources/Analyse3DReader.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalysisHeader, ReadsEitherKindOfContext) {
    struct Case {
        const char* what;
        const char* text;
        bool read;
        const char* uid;
        const char* name;
        const char* comment;
    };
    // In the last case the text breaks off inside a tag after a complete header, and the load
    // still succeeds with the values read up to there.
    const Case cases[] = {
        {"viewer", "<vantel><VeloContext Uid=\"u1\"><Header><Name>N</Name><Comment>C</Comment></Header>"
                   "</VeloContext></vantel>", true, "u1", "N", "C"},
        {"viewer without header", "<vantel><VeloContext Uid=\"u2\"/></vantel>", true, "u2", "", ""},
        {"restoration", "<x><IsmereContext Uid=\"r\"><Header><Name>R</Name></Header></IsmereContext></x>", true,
         "r", "R", ""},
        {"both: the viewer wins", "<x><IsmereContext Uid=\"r\"/><VeloContext Uid=\"v\"><Header><Name>V</Name>"
                                  "</Header></VeloContext></x>", true, "v", "V", ""},
        {"no context", "<vantel><Other Uid=\"x\"/></vantel>", false, "", "", ""},
        {"context without uid", "<vantel><VeloContext/></vantel>", false, "", "", ""},
        {"damaged after the header", "<vantel><VeloContext Uid=\"d\"><Header><Name>D</Name></Header><Broken",
         true, "d", "D", ""},
    };
    for (const Case& c : cases) {
        // A new reader for each case: an earlier uid would otherwise still stand after a load that
        // returns false.
        IOWrapper::Analyse3DReader reader;
        EXPECT_EQ(c.read, reader.LoadText(c.text)) << c.what;
        EXPECT_EQ(c.uid, reader.GetUid().utf8_string()) << c.what;
        EXPECT_EQ(c.name, reader.GetName().utf8_string()) << c.what;
        EXPECT_EQ(c.comment, reader.GetComment().utf8_string()) << c.what;
    }
}

TEST(AnalysisHeader, CreationDateIsReadAsUtcAndKeptWhenMissing) {
    IOWrapper::Analyse3DReader reader;
    ASSERT_TRUE(reader.LoadText("<vantel><vantelheader><accesslog><creation datetime=\"2021-03-04T08:00:00+0000\"/>"
                                "</accesslog></vantelheader><VeloContext Uid=\"a\"/></vantel>"));
    ASSERT_TRUE(reader.GetCreationDate().IsValid());
    EXPECT_EQ(8, reader.GetCreationDate().GetHour(wxDateTime::UTC));
    // 2021-03-04 is day 18690 since 1970, so 18690 * 86400 + 8 * 3600 = 1614844800.
    EXPECT_EQ(1614844800, reader.GetCreationDate().GetTicks());
    ASSERT_TRUE(reader.LoadText("<vantel><VeloContext Uid=\"b\"/></vantel>"));
    // This document has no creation entry, so the date of the first load stays although the uid is
    // now "b".
    EXPECT_EQ(1614844800, reader.GetCreationDate().GetTicks());
    // A failed read leaves the earlier values.
    EXPECT_FALSE(reader.LoadText("<nothing/>"));
    EXPECT_EQ("b", reader.GetUid().utf8_string());
    IOWrapper::Analyse3DReader fresh;
    ASSERT_TRUE(fresh.LoadText("<vantel><VeloContext Uid=\"c\"/></vantel>"));
    EXPECT_FALSE(fresh.GetCreationDate().IsValid());
}

TEST(AnalysisHeader, FileLoadLogsOnlyItsSuccess) {
    DataSourceTest::LogCapture capture;
    OrvaneTest::ScopedTempDir folder;
    OrvaneTest::WriteFile(folder.File("a.xml"), "<vantel><VeloContext Uid=\"f\"/></vantel>");
    IOWrapper::Analyse3DReader reader;
    ASSERT_TRUE(reader.LoadFile(DataSourceTest::Wx(folder.File("a.xml"))));
    EXPECT_EQ(3, capture.logger.SeverityOf("successfull analyse file load: "));
    // Cleared so that the check for an empty log sees only what the failed load writes.
    capture.logger.lines.clear();
    EXPECT_FALSE(reader.LoadFile(DataSourceTest::Wx(folder.File("missing.xml"))));
    EXPECT_TRUE(capture.logger.lines.empty());
    EXPECT_EQ("f", reader.GetUid().utf8_string());
}

} // namespace
