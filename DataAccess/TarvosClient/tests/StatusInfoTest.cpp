/*
 * Checks how a StatusInfo turns the XML text of an answer into a code, a success flag, a message
 * and a malformed flag. The tests hand a text to the constructor or to FromString and compare what
 * the getters return. Two results are kept apart: the code may come from a document that breaks
 * off later, while success also needs the whole text to parse. A cut-off answer can therefore
 * report code 0 and still not be ok. Where no code can be read, the expected code is -1.
 */
#include "TarvosClient/StatusInfo.h"

#include <gtest/gtest.h>

#include <string>

using TarvosHelper::StatusInfo;

namespace {

// Puts the volume part after the status, so that the parser has to read on past the status. An
// empty argument gives a well-formed answer without a status.
std::string Answer(const std::string& status) {
    return "<vantel type=\"answer\" version=\"1.0\">" + status +
           "<volume><parameter key=\"internal_id\" value=\"7\"/>"
           "</volume></vantel>";
}

} // namespace

TEST(AnswerStatus, OnlyCodesZeroAnd1050OfAWholeAnswerAreSuccess) {
    struct Case {
        std::string answer;
        int code;
        bool ok;
    };
    // A code is read like a leading number: blanks and a plus sign are skipped and the first
    // character that is no digit ends it, so "  +1050 trailing" gives 1050 and "0x10" gives 0. The
    // status must stand directly under a vantel root; under another root or inside volume it is
    // not found and the code is -1.
    const Case cases[] = {
        {Answer("<status code=\"0\" message=\"done\"/>"), 0, true},
        {Answer("<status code=\"1050\" message=\"already there\"/>"), 1050, true},
        {Answer("<status code=\"7\" message=\"refused\"/>"), 7, false},
        {Answer("<status code=\"-3\"/>"), -3, false},
        {Answer("<status code=\"  +1050 trailing\"/>"), 1050, true},
        {Answer("<status code=\"0x10\"/>"), 0, true},
        {Answer("<status code=\"00\"/>"), 0, true},
        {Answer(""), -1, false},
        {"", -1, false},
        {"<vantel><status code=\"0\"/></vantel><!-- cut off after the status", 0, false},
        {"<vantel><status code=\"0\"/>", 0, false},
        {"<answer><status code=\"0\"/></answer>", -1, false},
        {"<vantel><volume><status code=\"0\"/></volume></vantel>", -1, false},
        {"not xml at all", -1, false},
        // A character no XML text can hold makes the answer malformed; what follows it is not read.
        {Answer("<status code=\"0\" message=\"done t&#0;u\"/>"), 0, false},
        {Answer("<status code=\"0\"/><series><parameter key=\"a\" value=\"&#x1;\"/></series>"), 0, false},
        {Answer("<status code=\"0\"/><!-- \x02 -->"), 0, false},
        {Answer("<status code=\"1&#0;050\"/>"), 1, false},
        {Answer("<status code=\"0\" message=\"tab&#9; &#x4E2D;\"/><!-- &#0; -->"), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const StatusInfo status(c.answer);
        EXPECT_EQ(status.GetCode(), c.code);
        EXPECT_EQ(status.IsOk(), c.ok);
    }
}

// A status whose code cannot be read must never pass for the success code 0.
TEST(AnswerStatus, AStatusWithoutAReadableCodeIsAFailure) {
    // These answers are whole, so the failure comes from the code alone. In " - 1" a blank parts
    // the sign from the digit, and the reference decodes to a line feed, which leaves nothing but
    // white space.
    for (const char* status :
         {"<status message=\"no code\"/>", "<status code=\"\"/>", "<status code=\"OK\"/>",
          "<status code=\" - 1\"/>", "<status code=\"&#10;\"/>"}) {
        SCOPED_TRACE(status);
        const StatusInfo info(Answer(status));
        EXPECT_EQ(info.GetCode(), -1);
        EXPECT_FALSE(info.IsOk());
    }
}

// A code beyond the integer range must not wrap round to a success code.
TEST(AnswerStatus, CodesBeyondTheIntegerRangeKeepTheirSign) {
    // 4294967296 is 2 to the power of 32. Its low 32 bits are zero, so cutting it down to a 32-bit
    // int would give the success code 0; the largest int is expected instead.
    const StatusInfo high(Answer("<status code=\"4294967296\"/>"));
    EXPECT_EQ(high.GetCode(), 2147483647);
    EXPECT_FALSE(high.IsOk());
    // This number does not fit 64 bits either, so reading into a wider integer first is not enough
    // unless that step clamps too.
    const StatusInfo higher(Answer("<status code=\"99999999999999999999999\"/>"));
    EXPECT_EQ(higher.GetCode(), 2147483647);
    const StatusInfo low(Answer("<status code=\"-4294967296\"/>"));
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    EXPECT_EQ(low.GetCode(), -2147483647 - 1);
    EXPECT_FALSE(low.IsOk());
}

TEST(AnswerStatus, TheMessageIsDecodedFromUtf8) {
    EXPECT_EQ(StatusInfo(Answer("<status code=\"7\" message=\"Z\xC3\xA4hne &amp; &#x4E2D;\"/>")).GetMessage(),
              wxString(L"Z\u00e4hne & \u4e2d"));
    EXPECT_EQ(StatusInfo(Answer("<status code=\"7\"/>")).GetMessage(), wxString());
    EXPECT_EQ(StatusInfo(Answer("")).GetMessage(), wxString());
    // The byte E4 opens a three-byte UTF-8 sequence that does not follow here. The message is then
    // empty as a whole, without the readable part before it.
    EXPECT_EQ(StatusInfo(Answer("<status code=\"7\" message=\"Latin-1 \xE4\"/>")).GetMessage(), wxString());
}

// Only an answer that was read can be malformed: none, cut off, not XML or holding a character no XML text
// can hold; a whole one is not, whatever its code.
TEST(AnswerStatus, AnAnswerThatDoesNotReadWholeIsMalformed) {
    EXPECT_FALSE(StatusInfo().IsMalformed());
    for (const std::string& answer :
         {std::string(), std::string("<vantel><status code=\"0\"/>"), std::string("not xml at all"),
          Answer("<status code=\"0\" message=\"a&#0;\"/>")}) {
        SCOPED_TRACE(answer);
        EXPECT_TRUE(StatusInfo(answer).IsMalformed());
        // Assigning over a default object, which is not malformed, must carry the flag along.
        StatusInfo copy;
        copy = StatusInfo(answer);
        EXPECT_TRUE(copy.IsMalformed());
    }
    for (const std::string& answer :
         {Answer("<status code=\"0\"/>"), Answer("<status code=\"7\" message=\"refused\"/>"), Answer("")}) {
        SCOPED_TRACE(answer);
        EXPECT_FALSE(StatusInfo(answer).IsMalformed());
    }
}

TEST(AnswerStatus, NoAnswerIsAFailureWithCodeMinusOne) {
    const StatusInfo none;
    EXPECT_FALSE(none.IsOk());
    EXPECT_EQ(none.GetCode(), -1);
    EXPECT_TRUE(none.GetMessage().empty());
}

TEST(AnswerStatus, FromStringJudgesTheNewAnswerAlone) {
    StatusInfo status;
    // One object takes four answers in turn, success and failure alternating, so a result left
    // over from the answer before would show.
    status.FromString(Answer("<status code=\"1050\"/>"));
    EXPECT_TRUE(status.IsOk());
    status.FromString("<vantel><status code=\"0\"/>");
    EXPECT_FALSE(status.IsOk());
    status.FromString(Answer("<status code=\"0\"/>"));
    EXPECT_TRUE(status.IsOk());
    status.FromString("");
    EXPECT_FALSE(status.IsOk());
    EXPECT_EQ(status.GetCode(), -1);
}

TEST(AnswerStatus, CopiesAreIndependent) {
    StatusInfo ok(Answer("<status code=\"0\" message=\"fine\"/>"));
    StatusInfo cut("<vantel><status code=\"0\" message=\"cut\"/>");
    const StatusInfo copy(ok);
    StatusInfo assigned;
    assigned = cut;
    // Changing the source after the copy was taken must leave the copy with code 0 and "fine".
    ok.FromString(Answer("<status code=\"9\"/>"));
    const StatusInfo& same = cut;
    // This assigns cut to itself, which must not lose its message.
    cut = same;
    EXPECT_TRUE(copy.IsOk());
    EXPECT_EQ(copy.GetMessage(), wxString(L"fine"));
    EXPECT_FALSE(assigned.IsOk());
    EXPECT_EQ(assigned.GetCode(), 0);
    EXPECT_EQ(assigned.GetMessage(), wxString(L"cut"));
    EXPECT_EQ(cut.GetMessage(), wxString(L"cut"));
    EXPECT_EQ(ok.GetCode(), 9);
}
