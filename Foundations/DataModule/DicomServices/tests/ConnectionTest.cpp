// The storage connection's checks, set-up and C-ECHO against real peers.
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DicomServices/EtiamStoreDataConnection.h"
#include "DicomServices/EtiamStoreInsertDataCommand.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"
#include "NetworkPeers.h"
#include "Win32/LocalTime.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule;
using namespace DicomServicesTest;

namespace {

class ConnectionTest : public PeerTest {};

// The connection is a local handed back by value, so each case works on one of its own and can
// change its time-outs or log path without touching the next case's.
EtiamStoreDataConnection ConnectionTo(const DicomServerDataType& server) {
    EtiamStoreDataConnection connection;
    connection.SetServer(server);
    return connection;
}

// Runs one echo per row. A row's last number is both the outcome and the native code to expect: 0
// for success, otherwise the library's code, which the connection has to pass on as it is. The
// last title has 17 characters, one more than a DICOM AE title may have, and is aimed at the
// running server's port, so that only the title can make that echo fail.
TEST_F(ConnectionTest, EchoReachesAStorageServerAndReportsWhyItFails) {
    std::string failure;
    auto storage = StartStorageServer(m_Received, {}, failure);
    ASSERT_TRUE(storage) << failure;
    const std::string worklist = m_Folder.File("worklist");
    mkdir(worklist.c_str(), 0755);
    // This peer listens and turns the association down, so its case ends in a rejection, while the
    // closed port's case ends without any answer from a DICOM peer.
    auto refusing = StartWorklistServer(worklist, m_Folder.File("requests"), {"--refuse"}, failure);
    ASSERT_TRUE(refusing) << failure;
    const struct {
        const char* what;
        int port;
        std::string calledAeTitle;
        int detail; // 0: success
    } cases[] = {
        {"a running storage server", storage->Port(), "STORESCP", 0},
        {"a closed port", OrvaneTest::FreeLoopbackPort(), "STORESCP", ETDCM_PEER_NOT_REACHABLE},
        {"a peer that refuses", refusing->Port(), "ANY", ETDCM_ASSOCIATION_REJECTED},
        {"a called title of 17 characters", storage->Port(), "STORESCP_17_CHARS", ETDCM_INVALID_ARGUMENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EtiamStoreDataConnection connection = ConnectionTo(MakeServer(c.port, c.calledAeTitle));
        const bool verified = connection.Test(false);
        EXPECT_EQ(verified, c.detail == 0);
        if (c.detail == 0) {
            EXPECT_FALSE(connection.HasError());
            continue;
        }
        // The adapter's code is the same for all three failures; only the native code tells them
        // apart. The message is the library's own text for that code, with nothing added.
        EXPECT_EQ(connection.GetError().GetCode(), DataAdapterErrorCode::DicomEchoFailed);
        EXPECT_EQ(connection.GetError().GetNativeCode(), c.detail);
        EXPECT_EQ(connection.GetError().GetMessage(), DcmScu32().etDcmGetErrorString(c.detail));
    }
    // The invalid title never reached the peer: one association only, the good echo's.
    storage->Stop();
    EXPECT_EQ(CountOf(storage->Output(), "Association Received"), 1u) << storage->Output();
}

// Nothing listens on the port, so each echo fails and only the log line with the time-outs counts.
// The two values are replaced independently of each other: 0 and -5 are logged as 1 s and 10 s, as
// are -1 and 0, while 7 and 30 go through unchanged.
TEST_F(ConnectionTest, TimeOutsBelowOneAreSentAsTheirDefaults) {
    const struct {
        int connection, response;
        const char* expected;
    } cases[] = {
        {0, -5, "connection time-out 1 s, response time-out 10 s"},
        {-1, 0, "connection time-out 1 s, response time-out 10 s"},
        {7, 30, "connection time-out 7 s, response time-out 30 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EtiamStoreDataConnection connection = ConnectionTo(MakeServer(OrvaneTest::FreeLoopbackPort(), "PEER"));
        connection.SetConnectionTimeout(c.connection);
        connection.SetTimeout(c.response);
        connection.SetLogPath(m_LogFolder);
        EXPECT_FALSE(connection.Test(false));
        const std::string log = LibraryLog();
        // The log keeps the lines of the earlier cases, so the last match is the one this case
        // wrote.
        const std::size_t last = log.rfind("connecting (");
        ASSERT_NE(last, std::string::npos) << log;
        // The searched text has 12 characters, so the comparison starts right behind its bracket
        // and runs for the length of the expected text, whatever follows on the line.
        EXPECT_EQ(log.substr(last + 12, std::string(c.expected).size()), c.expected);
    }
}

// The response time-out ends the echo's wait: a short one once it has run out, while a long one is still
// waiting at twice the short echo's time, until the peer goes away.
TEST_F(ConnectionTest, SilentPeerFailsTheEchoAfterTheResponseTimeOut) {
    OrvaneTest::SilentPeer silent;
    ASSERT_NE(silent.Port(), 0);
    EtiamStoreDataConnection connection = ConnectionTo(MakeServer(silent.Port(), "SILENT"));
    connection.SetTimeout(1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(connection.Test(false));
    const double seconds = SecondsSince(start);
    // Slightly under the 1 s set above, so that the rounding of timers doesn't fail the test, yet
    // far more than an echo that gave up at once would take.
    EXPECT_GE(seconds, 0.95);
    EXPECT_EQ(connection.GetError().GetNativeCode(), ETDCM_PEER_TIMEOUT);

    connection.SetTimeout(600);
    // Starts as true, so the check for false below also shows that the echo ran to its end and
    // stored its result.
    bool echoed = true;
    // With a short echo of 1.0 s, the long one must still be waiting after 2 * 1.0 + 1 = 3 s;
    // closing the peer then ends it. Without that close the join would last up to 600 s.
    EXPECT_TRUE(StillWaitingAfter(
        2 * seconds + 1, [&] { echoed = connection.Test(false); }, [&] { silent.Close(); }))
        << "an echo under a 600 s time-out ended within " << 2 * seconds + 1 << " s";
    EXPECT_FALSE(echoed);
    EXPECT_NE(connection.GetError().GetNativeCode(), ETDCM_PEER_TIMEOUT) << "ended by its time-out";
}

// The first part uses a port nobody listens on: any traffic would fail, so an open that succeeds
// has sent nothing. Verification has to be both supported and required before the open depends on
// the peer; required alone, as in the first row, still opens. The second part verifies against a
// live server, then takes that server away.
TEST_F(ConnectionTest, OpenVerifiesOnlyWhenThePeerRequiresItAndRemembersSuccess) {
    const int closedPort = OrvaneTest::FreeLoopbackPort();
    const struct {
        const char* what;
        bool supported, required;
        bool opens;
    } cases[] = {
        {"no verification: no traffic", false, true, true},
        {"verification offered, not required: no traffic", true, false, true},
        {"verification required of a closed port", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DicomServerDataType server = MakeServer(closedPort, "PEER");
        server.VerificationSupported.SetValue(c.supported);
        server.VerificationRequired.SetValue(c.required);
        EtiamStoreDataConnection connection = ConnectionTo(server);
        EXPECT_EQ(connection.Open(false), c.opens);
        EXPECT_EQ(connection.IsOpen(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(connection.GetError().GetCode(), DataAdapterErrorCode::DicomEchoFailed);
            EXPECT_EQ(connection.GetError().GetNativeCode(), ETDCM_PEER_NOT_REACHABLE);
        }
    }

    std::string failure;
    auto storage = StartStorageServer(m_Received, {}, failure);
    ASSERT_TRUE(storage) << failure;
    DicomServerDataType server = MakeServer(storage->Port(), "STORESCP");
    // MakeServer already offers verification, so requiring it here is enough to make the open send
    // its echo.
    server.VerificationRequired.SetValue(true);
    EtiamStoreDataConnection connection = ConnectionTo(server);
    ASSERT_TRUE(connection.Open(false));
    // With the server gone a new echo could not succeed, so the second open below can only rest on
    // the verification remembered from the first. Closing the connection must therefore not forget
    // it.
    storage->Stop();
    EXPECT_TRUE(connection.Close());
    EXPECT_TRUE(connection.Open(false)) << "a verified connection is not verified again";
    EtiamStoreDataConnection copy(connection);
    EXPECT_TRUE(copy.IsOpen()) << "a copy keeps the open state";
}

// Each record lacks one value, the storage flag in one and the host name in the other, and either
// is enough to make the connection invalid. Open and Test then refuse with codes and messages of
// their own, and the error of the later call replaces that of the earlier one.
TEST_F(ConnectionTest, ConnectionWithoutAUsableServerRecordIsRefused) {
    DicomServerDataType noStorage = MakeServer(104, "PEER");
    noStorage.StorageSupported.SetNull();
    DicomServerDataType noHost = MakeServer(104, "PEER");
    noHost.CalledHostName.SetNull();
    for (const DicomServerDataType& server : {noStorage, noHost}) {
        EtiamStoreDataConnection connection = ConnectionTo(server);
        EXPECT_FALSE(connection.IsValid());
        EXPECT_FALSE(connection.Open(true));
        EXPECT_EQ(connection.GetError().GetCode(), DataAdapterErrorCode::DicomOpenServerNotInitialized);
        EXPECT_EQ(connection.GetError().GetMessage(), "Can't open DICOM connection: server data not initialized");
        EXPECT_FALSE(connection.Test(true));
        EXPECT_EQ(connection.GetError().GetCode(), DataAdapterErrorCode::DicomTestServerNotInitialized);
        EXPECT_EQ(connection.GetError().GetMessage(), "Can't test DICOM connection: server data not initialized");
    }
}

// Needs no peer and so doesn't use the fixture, which means that it must put the time source back
// itself.
TEST(AuditFile, NamedAfterTheLocalDateAndJoinedToTheLogFolder) {
    // 2024-02-29 12:00 UTC: the same date in every time zone from UTC-11 to UTC+11.
    Platform::Win32::SetTimeSource([] { return std::time_t(1709208000); });
    const struct {
        const char* folder;
        const char* path;
    } cases[] = {
        {"/var/log/dicom", "/var/log/dicom/DcmScu32-audit.20240229.txt"},
        {"/var/log/dicom/", "/var/log/dicom/DcmScu32-audit.20240229.txt"},
        {"C:\\logs\\", "C:\\logs\\DcmScu32-audit.20240229.txt"},
    };
    // A separator is added only when the folder doesn't already end in one, and a trailing
    // backslash counts as one: the third folder gets no slash behind it.
    for (const auto& c : cases)
        EXPECT_EQ(MakeAuditFilePath(c.folder), c.path) << c.folder;
    // The time source is shared by the whole process; left in place, it would give later tests the
    // fixed date. The loop uses EXPECT rather than ASSERT, so a failed case still gets here.
    Platform::Win32::SetTimeSource(nullptr);
}

} // namespace
