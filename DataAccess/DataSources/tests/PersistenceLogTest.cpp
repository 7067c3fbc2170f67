/*
 * Checks the persistence log, the text conversions beside it and the counted handles of client
 * data. The log tests read back the lines that reached a capturing logger through the shared
 * PersistenceLog instance. The handle test watches a flag that its payload sets when destroyed.
 */
#include "DataSourceTestSupport.h"
#include "DataSources/ClientData.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/PersistenceLog.h"

#include <gtest/gtest.h>

using DataSourceTest::LogCapture;
using DataSourceTest::Wx;
using IOWrapper::PersistenceLog;

namespace {

TEST(PersistenceLog, LongMessageIsCutTo2047Characters) {
    LogCapture capture;
    const std::string message(3000, 'x');
    // The format itself is two characters long, so the cut must apply to the formatted message.
    PersistenceLog::Instance().Print(3, "%s", message.c_str());
    ASSERT_EQ(1u, capture.logger.lines.size());
    EXPECT_EQ(std::string(2047, 'x'), capture.logger.lines[0].message);
    EXPECT_EQ("PERSISTENCE", capture.logger.lines[0].source);
    EXPECT_EQ(5, capture.logger.lines[0].verbosity);
}

TEST(PersistenceLog, OutcomeLinesReadSuccessfullOrUnsuccessfullWithTheirSeverity) {
    LogCapture capture;
    // The format starts with "%s" followed by "uccessfull": the outcome fills in "S" or "Uns", and
    // the file name goes to the second %s.
    IOWRAPPER_LOG_OUTCOME(true, "%successfull snapshot creation %s ", "a.png");
    IOWRAPPER_LOG_OUTCOME(false, "%successfull snapshot creation %s ", "b.png");
    ASSERT_EQ(2u, capture.logger.lines.size());
    EXPECT_EQ("Successfull snapshot creation a.png ", capture.logger.lines[0].message);
    EXPECT_EQ(3, capture.logger.lines[0].severity);
    EXPECT_EQ("Unsuccessfull snapshot creation b.png ", capture.logger.lines[1].message);
    EXPECT_EQ(1, capture.logger.lines[1].severity);
}

TEST(PersistenceLog, ReleaseDetachesTheLogger) {
    DataSourceTest::CapturingLogger logger;
    PersistenceLog::Instance().SetLogger(&logger);
    PersistenceLog::Release();
    // Instance must still answer after Release, now with no logger, so this line reaches nobody.
    PersistenceLog::Instance().Print(1, "after release");
    EXPECT_TRUE(logger.lines.empty());
    EXPECT_EQ(nullptr, PersistenceLog::Instance().GetLogger());
}

TEST(TextConversions, ToBoolReadsWordsAndNumbersAndFallsBackOnTheRest) {
    struct Case {
        const char* text;
        bool fallback;
        bool expected;
    };
    // The text "-1" comes with both fallbacks and follows each: a negative number counts as
    // unreadable, not as true.
    const Case cases[] = {{"TRUE", false, true}, {"False", true, false}, {"0", true, false},
                          {"7", false, true},    {"-1", true, true},     {"-1", false, false},
                          {"abc", true, true},   {"abc", false, false},  {"", true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, IOWrapper::ToBool(Wx(c.text), c.fallback)) << c.text << " " << c.fallback;
}

TEST(TextConversions, NumbersParseOnlyWhenTheWholeTextIsANumber) {
    EXPECT_EQ(42, IOWrapper::ToInt("42", -5));
    EXPECT_EQ(-5, IOWrapper::ToInt("42a", -5));
    EXPECT_EQ(-5, IOWrapper::ToInt("", -5));
    // A number too large for an int gives the fallback, not the nearest int.
    EXPECT_EQ(-5, IOWrapper::ToInt("99999999999999999999999", -5));
    EXPECT_DOUBLE_EQ(2.5, IOWrapper::ToDouble("2.5", 0.0));
    EXPECT_DOUBLE_EQ(-1.0, IOWrapper::ToDouble("2.5x", -1.0));
    EXPECT_DOUBLE_EQ(-1.0, IOWrapper::ToDouble("1e999", -1.0));
    // The 3 counts significant digits; three decimals would give "3.142".
    EXPECT_EQ("3.14", IOWrapper::ToWxString(3.14159, 3).utf8_string());
    EXPECT_EQ("-12", IOWrapper::ToWxString(int32_t(-12)).utf8_string());
    // uint8_t is a character type in C++, so it could easily come out as a character instead of
    // "200".
    EXPECT_EQ("200", IOWrapper::ToWxString(uint8_t(200)).utf8_string());
}

TEST(TextConversions, AsciiFormReplacesEveryOtherUnit) {
    EXPECT_EQ("Caf_ _", IOWrapper::ToAsciiStdString(Wx("Caf\xC3\xA9 \xE2\x82\xAC")));
    // A character outside the basic plane is two UTF-16 units.
    EXPECT_EQ("a__", IOWrapper::ToAsciiStdString(Wx("a\xF0\x9F\x98\x80")));
    EXPECT_EQ("Caf\xC3\xA9", IOWrapper::ToStdString(Wx("Caf\xC3\xA9")));
}

// A payload whose end the test sees.
class Probe : public IOWrapper::ClientData {
public:
    explicit Probe(bool& gone) : ClientData("probe"), m_Gone(gone) {}
    ~Probe() override { m_Gone = true; }

private:
    // A reference, so the flag outlives the payload and can be read after its deletion.
    bool& m_Gone;
};

TEST(ClientDataHandle, LastHandleDeletesUnlessKeptAlive) {
    bool gone = false;
    {
        IOWrapper::ClientDataPtr first(new Probe(gone));
        IOWrapper::ClientDataPtr second = first;
        // One of two references goes; the payload lives until second leaves the scope.
        first.Release();
        EXPECT_FALSE(gone);
        second = second; // self-assignment keeps the reference
        EXPECT_FALSE(gone);
    }
    EXPECT_TRUE(gone);

    bool kept = false;
    Probe onStack(kept);
    // Must come before a handle takes the object: deleting a stack object is undefined behaviour.
    onStack.SetKeepAlive();
    {
        IOWrapper::ClientDataPtr handle(&onStack);
        // The assignment resets the flag and yields gone itself, which the new Probe then refers
        // to.
        IOWrapper::ClientDataPtr other(new Probe(gone = false));
        handle = other; // releases the kept object without deleting it
    }
    // onStack lives to the end of the test, so a set flag here would mean that a handle had
    // destroyed it.
    EXPECT_FALSE(kept);
    EXPECT_TRUE(gone);
}

} // namespace
