/*
 * Follows a record from the call with format arguments to the outputter, and checks the level and
 * module texts and the filter. The call operator formats the message, logs the record and returns
 * the text, so some tests look at the return value and others at what a capturing outputter
 * received. Tests that install outputters or change masks use the fixture, which restores the
 * process-wide state.
 */
#include "TraceLog/TraceLogFormatter.h"
#include "TraceLog/TraceLogManager.h"

#include <gtest/gtest.h>

#include "CapturingOutputter.h"

using namespace TraceLog;

using TraceRecord = TraceManagerTest;

TEST_F(TraceRecord, KeepsA4095ByteMessageWholeAndCutsLongerOnesWithANote) {
    const std::string fits(4095, 'a');
    EXPECT_EQ(Formatter("f", 1, 0, LevelUser)("%s", fits.c_str()), fits);

    const std::string note = "... (truncated by TraceLog::Formatter::operator() when longer than 4096 bytes)";
    // 4096 is the shortest length that is cut: 4095 bytes are kept and the note is added to them,
    // so the result is longer than 4096 bytes.
    for (size_t length : {4096u, 10000u}) {
        const std::string longer(length, 'b');
        EXPECT_EQ(Formatter("f", 1, 0, LevelUser)("%s", longer.c_str()), std::string(4095, 'b') + note) << length;
    }
}

TEST_F(TraceRecord, DispatchesTheFormattedMessageWithItsLocation) {
    std::vector<Formatter> seen;
    ASSERT_TRUE(AddOutputter(new CapturingOutputter(&seen)));
    Formatter("view.cpp", 12, ModuleNxImage, LevelWarning)("x=%d %s", 3, "y");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].GetFile(), "view.cpp");
    EXPECT_EQ(seen[0].GetLine(), 12);
    EXPECT_EQ(seen[0].GetModule(), ModuleNxImage);
    EXPECT_EQ(seen[0].GetLevel(), LevelWarning);
    EXPECT_EQ(seen[0].GetMessage(), "x=3 y");
}

TEST_F(TraceRecord, ScopeTracerLogsEntryAndLeaveAtDebugLevel) {
    std::vector<Formatter> seen;
    ASSERT_TRUE(AddOutputter(new CapturingOutputter(&seen)));
    { CAutoTraceEntryLeave scope("Load"); }
    // The braces above have ended the scope, so the destructor's record is already there.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].GetMessage(), "Load: Entry");
    EXPECT_EQ(seen[1].GetMessage(), "Load: Leave");
    EXPECT_EQ(seen[1].GetLevel(), LevelDebug);
    EXPECT_EQ(seen[1].GetModule(), ModuleNone);
}

// Needs no fixture, as these functions read constant tables only. Sums of flags, such as 3 or 6,
// have no row and print without a name.
TEST(TraceLevels, TextsAsTheLogWritesThem) {
    struct Case {
        std::string actual, expected;
    } cases[] = {
        {GetLevelText(3), "Level(3)"},
        {GetLevelText(-1), "Level(-1,All)"},
        {GetLevelText(8), "Level(8,Information)"},
        {GetLevelText(16), "Level(16,Debug)"},
        {GetLevelText(6), "Level(6)"},
        {GetModuleText(0), "Id(0,None)"},
        {GetModuleText(7), "Id(7,Device07)"},
        {GetModuleText(5), "Id(5,Nxbuffer2dtools)"},
        {GetModuleText(20), "Id(20)"},
        {GetModuleText(25), "Id(25)"},
        {GetModuleText(-1), "Id(-1,unknown tracelog id -1)"},
        {GetLevelName(3), "unknown tracelog level 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);

    EXPECT_EQ(GetLevelFromName("debug"), 16);
    EXPECT_EQ(GetLevelFromName("DeBuG"), 16);
    EXPECT_EQ(GetLevelFromName("verbose"), -1);
    EXPECT_EQ(GetLevelFromName("all"), -1);
    EXPECT_EQ(GetLevelCount(), 7);
    EXPECT_EQ(GetLevelAt(4), 8);
    EXPECT_EQ(GetLevelAt(7), -1);
}

TEST_F(TraceRecord, FilterPassesALevelOnlyWhenItsEveryBitIsInTheMask) {
    DisableAllLevels();
    EXPECT_TRUE(IsLogged(0, LevelNone));
    EXPECT_FALSE(IsLogged(0, LevelWarning));
    EnableLevels(3, LevelWarning);
    EXPECT_TRUE(IsLogged(3, LevelWarning));
    // The mask holds 2 and the level is 6; their common bits are 2, so one missing bit refuses the
    // whole level.
    EXPECT_FALSE(IsLogged(3, LevelWarning | LevelError));
    EnableLevels(3, LevelError);
    EXPECT_TRUE(IsLogged(3, LevelWarning | LevelError));
    // LevelAll has all 32 bits set, so it needs a full mask, not just the named levels.
    EXPECT_FALSE(IsLogged(3, LevelAll));
    ResetLevels();
    EXPECT_TRUE(IsLogged(3, LevelAll));
    EXPECT_FALSE(IsLogged(20, LevelNone));
    EXPECT_FALSE(IsLogged(-1, LevelNone));
}
