#include "MessageCases.h"
#include "SoapTestSupport.h"

#include "SoapBinding/ArchiveServerNamespaces.h"
#include "SoapBinding/SoapAnswerReader.h"
#include "SoapBinding/SoapContext.h"

#include "soapH.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <thread>

namespace {

using namespace SoapTest;
using TarvosInterfaces::SoapContext;
using TarvosInterfaces::SoapContextSettings;

// Every context is bounded: the settings' limits and time-outs reach the run time, a time-out of zero (which
// would wait for ever) is raised to a second, a length of zero (no limit to the run time) to one byte; the
// connection raises no SIGPIPE and texts pass as UTF-8.
TEST(SoapContexts, EveryContextIsBoundedAndNeverWaitsForEver) {
    SoapContextSettings settings;
    settings.maxNestingLevel = 12;
    settings.maxAnswerLength = 5000;
    settings.connectTimeoutSeconds = 3;
    settings.sendTimeoutSeconds = 4;
    settings.receiveTimeoutSeconds = 5;
    settings.transferTimeoutSeconds = 6;
    SoapContext context(settings);
    const soap* set = context.Get();
    EXPECT_EQ(set->maxlevel, 12u);
    EXPECT_EQ(set->recv_maxlength, 5000u);
    EXPECT_EQ(set->connect_timeout, 3);
    EXPECT_EQ(set->send_timeout, 4);
    EXPECT_EQ(set->recv_timeout, 5);
    EXPECT_EQ(set->transfer_timeout, 6);
    EXPECT_EQ(set->socket_flags, MSG_NOSIGNAL);
    EXPECT_TRUE(set->imode & SOAP_C_UTFSTRING);
    EXPECT_TRUE(set->omode & SOAP_C_UTFSTRING);

    SoapContext defaults;
    EXPECT_GT(defaults.Get()->connect_timeout, 0);
    EXPECT_GT(defaults.Get()->recv_timeout, 0);
    EXPECT_LT(defaults.Get()->maxlevel, 10000u);
    EXPECT_GT(defaults.Get()->recv_maxlength, 0u);

    SoapContextSettings zeros;
    zeros.maxAnswerLength = 0;
    zeros.connectTimeoutSeconds = 0;
    zeros.sendTimeoutSeconds = -5;
    zeros.receiveTimeoutSeconds = 0;
    zeros.transferTimeoutSeconds = 0;
    SoapContext raised(zeros);
    EXPECT_EQ(raised.Get()->recv_maxlength, 1u);
    EXPECT_EQ(raised.Get()->connect_timeout, 1);
    EXPECT_EQ(raised.Get()->send_timeout, 1);
    EXPECT_EQ(raised.Get()->recv_timeout, 1);
    EXPECT_EQ(raised.Get()->transfer_timeout, 1);
}

// How long a silent server is waited for is the environment's setting when it holds whole seconds (a test
// shortens it so), else a minute; a context's receive time-out takes it unless its settings say otherwise.
TEST(SoapContexts, TheWaitForASilentServerIsASettingOfTheEnvironment) {
    const char* const name = "ORVANE_ARCHIVE_SERVER_WAIT";
    const struct {
        const char* value;
        int seconds;
    } cases[] = {{nullptr, 60}, {"3", 3}, {"1", 1}, {"0", 60}, {"-4", 60}, {"", 60}, {"2s", 60}, {"abc", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "unset");
        if (c.value != nullptr)
            ::setenv(name, c.value, 1);
        else
            ::unsetenv(name);
        EXPECT_EQ(TarvosInterfaces::ArchiveServerWaitSeconds(), c.seconds);
        EXPECT_EQ(SoapContextSettings().receiveTimeoutSeconds, c.seconds);
        EXPECT_EQ(SoapContext().Get()->recv_timeout, c.seconds);
    }
    ::unsetenv(name);
}

// Only a context set up for the archive server speaks its namespaces; the run time's default table is empty,
// and a context that someone else manages gets the same set-up through Configure.
TEST(SoapContexts, OnlyASetUpContextKnowsTheArchiveServersNamespaces) {
    soap plain;
    ASSERT_NE(plain.namespaces, nullptr);
    EXPECT_EQ(plain.namespaces[0].id, nullptr);

    SoapContextSettings settings;
    settings.receiveTimeoutSeconds = 7;
    SoapContext::Configure(plain, settings);
    EXPECT_EQ(plain.namespaces, TarvosInterfaces::ArchiveServerNamespaces());
    EXPECT_EQ(plain.recv_timeout, 7);

    int rows = 0;
    for (const Namespace* row = TarvosInterfaces::ArchiveServerNamespaces(); row->id; ++row)
        ++rows;
    EXPECT_EQ(rows, 44);
}

// A writer refuses a context that another thread made.
TEST(SoapContexts, AWriterRefusesAContextOfAnotherThread) {
    SoapContext context;
    EXPECT_TRUE(context.IsOwnThread());
    int code = SOAP_OK;
    std::string message = "unchanged";
    std::thread other([&] {
        EXPECT_FALSE(context.IsOwnThread());
        DistinctValues values("thread");
        std::size_t counted = 0;
        code = RequestCases().front().write(context, true, values, message, counted);
    });
    other.join();
    EXPECT_EQ(code, SOAP_ERR);
    EXPECT_TRUE(message.empty());
}

// Release deletes what reading made and frees the answers' memory; a released context reads the next answer.
TEST(SoapContexts, AReleasedContextHoldsNothingAndReadsOn) {
    SoapContext context;
    const std::string identified = WithNamespaces(
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:r=\"{ns1}\">"
        "<SOAP-ENV:Body><r:getVolumeInfoResponse href=\"#a\"/><r:getVolumeInfoResponse id=\"a\"><r:return>one"
        "</r:return></r:getVolumeInfoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    for (int round = 0; round < 2; ++round) {
        _ns1__getVolumeInfoResponse answer;
        ASSERT_EQ(
            TarvosInterfaces::SoapAnswerReader(context).Read(identified, "ns1:getVolumeInfoResponse", answer),
            SOAP_OK);
        ASSERT_NE(answer.return_, nullptr);
        EXPECT_STREQ(answer.return_, "one");
        // The element behind the reference was read into an object of the context's own.
        EXPECT_NE(context.Get()->clist, nullptr);
        context.Release();
        EXPECT_EQ(context.Get()->clist, nullptr);
    }
}

} // namespace
