// Sending transfers to the toolkit's storage server.
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

#include "DataSet/DicomServerDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/TransferDataSet.h"
#include "DataSet/DataAdapterFactory.h"
#include "DicomServices/DicomServicesRegistration.h"
#include "DicomServices/EtiamStoreDataAdapter.h"
#include "DicomServices/EtiamWorkListDataAdapter.h"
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

// Ends in a dot, so that a file's number can be appended as the last component of its instance
// UID.
const char* const UidRoot = "1.2.826.0.1.3680043.9.7433.3.";

class StoreTest : public PeerTest {
protected:
    // The base class's skip or fatal failure returns only from its own SetUp, so both are checked
    // here before the files folder is made.
    void SetUp() override {
        PeerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_Files = m_Folder.File("files");
        mkdir(m_Files.c_str(), 0755);
    }

    // A file of the series; its instance UID ends in `number`.
    std::string MakeFile(int number, const std::string& dump = std::string()) {
        const std::string path = m_Files + "/image" + std::to_string(number) + ".dcm";
        const std::string uid = UidRoot + std::to_string(number);
        // An EXPECT, since ASSERT can't be used in a function that returns a value. A dump passed
        // in must carry the UID built from the number, because that UID is what gets recorded for
        // the path.
        EXPECT_TRUE(MakeDicomFile(dump.empty() ? SecondaryCaptureDump(uid, "PID-STORE") : dump, path));
        m_Uids[path] = uid;
        return path;
    }

    // A transfer of the files (one: an instance transfer; more: a series transfer) to the destination.
    TransferDataRow* AddTransfer(const std::vector<std::string>& paths, DestinationDataRow* destination) {
        PatientDataRow* patient = m_Transfers.NewPatientRow();
        patient->m_PatientID.SetValue("PID-STORE");
        StudyDataRow* study = m_Transfers.NewStudyRow();
        study->m_StudyInstanceUID.SetValue("1.2.826.0.1.3680043.9.7433.1.1");
        SeriesDataRow* series = m_Transfers.NewSeriesRow(SOPClass::SecondaryCaptureImageStorage);
        // The counter gives every transfer a series UID of its own, so that the same files can be
        // sent again as another series. AddServer draws on the same counter and, as an argument,
        // runs first: a test's first server is "peer 1" and its first series ends in ".2".
        series->m_SeriesInstanceUID.SetValue("1.2.826.0.1.3680043.9.7433.1.2." + std::to_string(m_Next++));
        EquipmentDataRow* equipment = m_Transfers.NewEquipmentRow(SOPClass::SecondaryCaptureImageStorage);
        DataCollection<InstanceDataRow*> instances;
        for (const std::string& path : paths) {
            InstanceDataRow* instance = m_Transfers.NewInstanceRow(SOPClass::SecondaryCaptureImageStorage);
            instance->m_SourceFile.SetValue(path);
            // The path must be in the map by now: MakeFile puts it there, and a test that names a
            // file it never made has to add the entry itself. Otherwise the lookup would insert an
            // empty UID.
            instance->m_SOPInstanceUID.SetValue(m_Uids[path]);
            instances.Add(instance);
        }
        TransferDataRow* transfer = m_Transfers.NewTransferRow();
        EXPECT_TRUE(m_Transfers.AddTransfer(patient, study, series, equipment, instances, transfer, destination));
        return transfer;
    }

    DestinationDataRow* AddServer(const DicomServerDataType& server) {
        auto* destination = static_cast<DicomServerDataRow*>(m_Transfers.NewDestinationRow(DestinationType::DicomServer));
        destination->SetDicomServer(server);
        // The name is changed in the row's stored record, after that record was set, so two
        // destinations differ even when they lead to the same peer.
        destination->GetDicomServer().UserName.SetValue("peer " + std::to_string(m_Next++));
        return destination;
    }

    // A transfer of a single file has no series and holds its instance directly; both forms come
    // back as a list, so the tests can loop over either.
    std::vector<InstanceDataRow*> InstancesOf(TransferDataRow* transfer) {
        DataCollection<InstanceDataRow*> instances;
        if (HasTransferSeries(transfer))
            GetSeriesInstances(GetTransferSeries(transfer), instances);
        else
            instances.Add(GetTransferInstance(transfer));
        return std::vector<InstanceDataRow*>(instances.begin(), instances.end());
    }

    std::unique_ptr<OrvaneTest::BackgroundTool> StartServer(const std::vector<std::string>& options = {}) {
        std::string failure;
        auto server = StartStorageServer(m_Received, options, failure);
        // Reports the failure but can't end the test from here, so callers assert on the returned
        // pointer before they use it.
        EXPECT_TRUE(server) << failure;
        return server;
    }

    std::string m_Files;
    // From the path of a source file to its SOP Instance UID, which is also how the tests find the
    // received copy.
    std::map<std::string, std::string> m_Uids;
    TransferDataSet m_Transfers;
    int m_Next = 1;
};

// The bytes of a Part 10 file after its meta information.
std::string DataSetBytes(const std::string& path) {
    const std::string file = OrvaneTest::ReadFile(path);
    // 144 is the 128-byte preamble, the 4 bytes "DICM" and the 12 bytes of the group length
    // element: tag 4, VR 2, length 2, value 4. The value therefore starts at 140.
    if (file.size() < 144 || file.compare(128, 4, "DICM") != 0)
        return std::string();
    // (0002,0000) UL, explicit VR: its value is the length of the rest of the group.
    const auto* length = reinterpret_cast<const unsigned char*>(file.data() + 140);
    // The value is little endian: the bytes C8 00 00 00 give 200, so the data set starts at 144 +
    // 200 = 344.
    const std::size_t rest = length[0] | length[1] << 8 | length[2] << 16 | std::size_t(length[3]) << 24;
    return file.substr(144 + rest);
}

// Sends one series of three files and checks both ends: the rows after the update, and the files
// the server wrote.
TEST_F(StoreTest, FilesArriveWithTheirDataSetsUnchanged) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    const std::vector<std::string> paths = {MakeFile(1), MakeFile(2), MakeFile(3)};
    TransferDataRow* transfer = AddTransfer(paths, AddServer(MakeServer(server->Port(), "STORESCP")));
    EtiamStoreDataAdapter adapter;
    ASSERT_TRUE(adapter.Update(m_Transfers)) << adapter.GetError().GetMessage();
    EXPECT_EQ(transfer->Status.GetValue(), TransferStatus::Success) << transfer->Message.ToDisplayString();
    // A successful transfer leaves code and message null, and its row is no longer pending but
    // unchanged.
    EXPECT_TRUE(transfer->Code.IsNull());
    EXPECT_TRUE(transfer->Message.IsNull());
    EXPECT_FALSE(transfer->LastAttemptDate.IsNull());
    EXPECT_EQ(transfer->GetState(), DataRowState::Unchanged);
    for (InstanceDataRow* instance : InstancesOf(transfer)) {
        EXPECT_EQ(instance->m_TransferStatus.GetValue(), TransferStatus::Success);
        EXPECT_EQ(instance->m_TransferAttempts.GetValue(), 1);
    }
    // The server is stopped before its files are read, so none of them is still being written.
    server->Stop();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The server names a file by a prefix for the image's class and the instance UID.
        const std::string received = m_Received + "/SC." + m_Uids[path];
        ASSERT_TRUE(OrvaneTest::FileExists(received)) << server->Output();
        EXPECT_EQ(DumpDataSet(received), DumpDataSet(path));
        // The dump is empty when the tool fails, and two empty texts would pass the comparison
        // above.
        EXPECT_FALSE(DumpDataSet(path).empty());
        // Stricter than the dumps: it also catches a data set that prints the same but was encoded
        // differently on the way.
        EXPECT_EQ(DataSetBytes(received), DataSetBytes(path));
    }
}

// The peer aborts in every association, so all passes are used up. A retry count of 2 gives 1 + 2
// = 3 attempts; a count of 25 gives 11, as no more than 10 retries are made.
TEST_F(StoreTest, FilesOfAnAbortedAssociationAreSentOnePlusRetriesTimes) {
    auto server = StartServer({"--abort-after"});
    ASSERT_TRUE(server);
    const std::vector<std::string> paths = {MakeFile(1), MakeFile(2)};
    const struct {
        int retries;
        int attempts;
    } cases[] = {{0, 1}, {2, 3}, {25, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE("retry count " + std::to_string(c.retries));
        // Drops the previous case's transfer, so that the update deals only with the one added
        // next.
        m_Transfers.Clear();
        TransferDataRow* transfer = AddTransfer(paths, AddServer(MakeServer(server->Port(), "STORESCP")));
        EtiamStoreDataAdapter adapter;
        adapter.GetStoreConnection().SetRetryCount(c.retries);
        // The server's output keeps growing over the cases; its length before the update marks
        // where this case's part begins.
        const std::string before = server->Output();
        // The update itself succeeds although the transfer fails: a peer's failure is reported in
        // the transfer and instance rows, not by the return value.
        ASSERT_TRUE(adapter.Update(m_Transfers));
        EXPECT_EQ(transfer->Status.GetValue(), TransferStatus::Error);
        EXPECT_EQ(transfer->Code.GetValue(), ETDCM_ASSOCIATION_LOST);
        EXPECT_EQ(transfer->Message.ToDisplayString(), DcmScu32().etDcmGetErrorString(ETDCM_ASSOCIATION_LOST));
        for (InstanceDataRow* instance : InstancesOf(transfer)) {
            EXPECT_EQ(instance->m_TransferStatus.GetValue(), TransferStatus::Error);
            EXPECT_EQ(instance->m_TransferErrorCode.GetValue(), ETDCM_ASSOCIATION_LOST);
            // Holds for the second file as well, which the peer never saw: the attempts count the
            // passes a file was part of, not the requests that reached the peer.
            EXPECT_EQ(instance->m_TransferAttempts.GetValue(), c.attempts);
        }
        // Each pass reached the peer, which aborted on its first file.
        const std::string output = server->Output().substr(before.size());
        EXPECT_EQ(CountOf(output, "Received Store Request"), std::size_t(c.attempts)) << output;
    }
}

// The peer takes two files, then aborts at the third: the retry offers only the files it did not
// confirm, the third among them, never the two it stored.
TEST_F(StoreTest, ARetryAfterAnAbortSendsOnlyTheFilesThePeerDidNotStore) {
    AbortingStoragePeer peer(2);
    ASSERT_NE(peer.Port(), 0);
    std::vector<std::string> paths, uids;
    for (int number = 1; number <= 5; ++number) {
        paths.push_back(MakeFile(number));
        uids.push_back(m_Uids[paths.back()]);
    }
    TransferDataRow* transfer = AddTransfer(paths, AddServer(MakeServer(peer.Port(), "STORESCP")));
    EtiamStoreDataAdapter adapter;
    // Up to four passes are allowed, but the second one stores the rest, and the retries end
    // there.
    adapter.GetStoreConnection().SetRetryCount(3);
    ASSERT_TRUE(adapter.Update(m_Transfers)) << adapter.GetError().GetMessage();
    EXPECT_EQ(transfer->Status.GetValue(), TransferStatus::Success) << transfer->Message.ToDisplayString();
    std::map<std::string, int> attempts;
    for (InstanceDataRow* instance : InstancesOf(transfer)) {
        EXPECT_EQ(instance->m_TransferStatus.GetValue(), TransferStatus::Success);
        attempts[instance->m_SOPInstanceUID.GetValue()] = instance->m_TransferAttempts.GetValue();
    }
    // Files four and five have two attempts although the first association ended before their
    // turn; they belonged to that pass without being confirmed.
    EXPECT_EQ(attempts, (std::map<std::string, int>{
                            {uids[0], 1}, {uids[1], 1}, {uids[2], 2}, {uids[3], 2}, {uids[4], 2}}));
    const std::vector<std::vector<std::string>> associations = peer.Associations();
    // Two lists mean exactly two associations. The third file is in both, once aborted and once
    // stored; the first two appear only in the first.
    ASSERT_EQ(associations.size(), 2u);
    EXPECT_EQ(associations[0], (std::vector<std::string>{uids[0], uids[1], uids[2]}));
    EXPECT_EQ(associations[1], (std::vector<std::string>{uids[2], uids[3], uids[4]}));
}

TEST_F(StoreTest, FileThePeerCannotTakeFailsTheTransferWhileTheOthersArrive) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    std::string unknownClass = SecondaryCaptureDump(std::string(UidRoot) + "9", "PID-STORE");
    // Swaps the class name, 29 characters with its equals sign, for a literal UID that the server
    // doesn't accept, so no presentation context is agreed for this file alone.
    unknownClass.replace(unknownClass.find("=SecondaryCaptureImageStorage"), 29, "[1.2.826.0.1.3680043.9.7433.99]");
    const std::vector<std::string> paths = {MakeFile(1), MakeFile(9, unknownClass), MakeFile(3),
                                            m_Files + "/missing.dcm"};
    // The file is never made, so its UID is entered by hand for AddTransfer to find.
    m_Uids[paths[3]] = std::string(UidRoot) + "4";
    TransferDataRow* transfer = AddTransfer(paths, AddServer(MakeServer(server->Port(), "STORESCP")));
    EtiamStoreDataAdapter adapter;
    // Retries are allowed on purpose: the single attempts checked below show that a refused class
    // and an unreadable file are not tried again, unlike a lost association.
    adapter.GetStoreConnection().SetRetryCount(3);
    ASSERT_TRUE(adapter.Update(m_Transfers));
    // Two stored, two failed: the failed command makes it an error, not a warning.
    EXPECT_EQ(transfer->Status.GetValue(), TransferStatus::Error);
    // A stored file has status 0 and a failed one its error code, so one pair per path shows both
    // what happened and how often it was tried.
    std::map<std::string, std::pair<int, int>> outcome; // path: status, attempts
    for (InstanceDataRow* instance : InstancesOf(transfer))
        outcome[instance->m_SourceFile.GetValue()] = {instance->m_TransferStatus.GetValue() == TransferStatus::Success
                                                          ? 0
                                                          : instance->m_TransferErrorCode.GetValue(),
                                                      instance->m_TransferAttempts.GetValue()};
    EXPECT_EQ(outcome[paths[0]], std::make_pair(0, 1));
    EXPECT_EQ(outcome[paths[1]], std::make_pair(int(ETDCM_NO_PRESENTATION_CONTEXT), 1)) << "not retried";
    EXPECT_EQ(outcome[paths[2]], std::make_pair(0, 1));
    EXPECT_EQ(outcome[paths[3]], std::make_pair(int(ETDCM_FILE_UNREADABLE), 1));
    // The transfer has one code for two different failures; either is accepted, so the test
    // doesn't depend on which of them is kept.
    EXPECT_TRUE(transfer->Code.GetValue() == ETDCM_NO_PRESENTATION_CONTEXT ||
                transfer->Code.GetValue() == ETDCM_FILE_UNREADABLE);
    server->Stop();
    EXPECT_TRUE(OrvaneTest::FileExists(m_Received + "/SC." + m_Uids[paths[0]]));
    EXPECT_TRUE(OrvaneTest::FileExists(m_Received + "/SC." + m_Uids[paths[2]]));
}

// The configured response time-out is what ends the wait for a silent peer, however busy the machine:
// under a short one the transfer fails with the time-out's code once it has run out (the one to a
// closed port at once), and under a long one the next transfer to the same peer is still waiting when
// twice the short run's whole time has passed, until the peer goes away.
TEST_F(StoreTest, UnreachableOrSilentPeersFailEachTransferInBoundedTime) {
    OrvaneTest::SilentPeer silent;
    ASSERT_NE(silent.Port(), 0);
    const std::vector<std::string> paths = {MakeFile(1)};
    DicomServerDataType closed = MakeServer(OrvaneTest::FreeLoopbackPort(), "STORESCP");
    TransferDataRow* toClosed = AddTransfer(paths, AddServer(closed));
    TransferDataRow* toSilent = AddTransfer(paths, AddServer(MakeServer(silent.Port(), "SILENT")));
    EtiamStoreDataAdapter adapter;
    adapter.GetStoreConnection().SetTimeout(1);
    // Without retries the silent peer costs a single time-out, which keeps the measured run near 1
    // s.
    adapter.GetStoreConnection().SetRetryCount(0);
    const auto start = std::chrono::steady_clock::now();
    // One update handles both transfers: the failure of one must not keep the other from being
    // tried.
    ASSERT_TRUE(adapter.Update(m_Transfers));
    const double shortRun = SecondsSince(start);
    EXPECT_GE(shortRun, 0.95) << "the silent peer's transfer ended before its time-out";
    EXPECT_EQ(toClosed->Status.GetValue(), TransferStatus::Error);
    EXPECT_EQ(toClosed->Code.GetValue(), ETDCM_PEER_NOT_REACHABLE);
    // For a peer that can't be reached the transfer's message adds a hint to the library's text;
    // the time-out's message further down is the library's text alone.
    EXPECT_EQ(toClosed->Message.ToDisplayString(),
              std::string(DcmScu32().etDcmGetErrorString(ETDCM_PEER_NOT_REACHABLE)) +
                  " (wrong server configuration or server not accessible)");
    EXPECT_EQ(toSilent->Status.GetValue(), TransferStatus::Error);
    EXPECT_EQ(toSilent->Code.GetValue(), ETDCM_PEER_TIMEOUT);
    EXPECT_EQ(toSilent->Message.ToDisplayString(), DcmScu32().etDcmGetErrorString(ETDCM_PEER_TIMEOUT));
    for (TransferDataRow* transfer : {toClosed, toSilent}) {
        EXPECT_FALSE(transfer->LastAttemptDate.IsNull());
        EXPECT_EQ(transfer->GetState(), DataRowState::Unchanged);
    }

    TransferDataRow* waiting = AddTransfer(paths, AddServer(MakeServer(silent.Port(), "SILENT")));
    adapter.GetStoreConnection().SetTimeout(600);
    // Written on the waiting thread and read only after StillWaitingAfter has joined it, so it
    // needs no lock.
    bool updated = false;
    // If the short run took 1.2 s, this transfer must still be waiting after 2 * 1.2 + 1 = 3.4 s.
    EXPECT_TRUE(StillWaitingAfter(
        2 * shortRun + 1, [&] { updated = adapter.Update(m_Transfers); }, [&] { silent.Close(); }))
        << "a transfer under a 600 s time-out ended within " << 2 * shortRun + 1 << " s";
    EXPECT_TRUE(updated);
    EXPECT_EQ(waiting->Status.GetValue(), TransferStatus::Error);
    EXPECT_NE(waiting->Code.GetValue(), ETDCM_PEER_TIMEOUT)
        << "ended by its time-out, not by the peer's going";
}

// With only a folder as destination there is nothing for this adapter to send: the update returns
// false, says that no row was affected and leaves the row as added.
TEST_F(StoreTest, FileRepositoryDestinationsAreNotSent) {
    const std::vector<std::string> paths = {MakeFile(1)};
    auto* folder = m_Transfers.NewDestinationRow(DestinationType::FileRepository);
    static_cast<FileRepositoryDataRow*>(folder)->GetFileRepository().Location.SetValue(m_Received);
    TransferDataRow* toFolder = AddTransfer(paths, folder);
    EtiamStoreDataAdapter adapter;
    EXPECT_FALSE(adapter.Update(m_Transfers));
    EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::UpdateNoAffectedRows);
    EXPECT_EQ(toFolder->GetState(), DataRowState::Added);

    auto server = StartServer();
    ASSERT_TRUE(server);
    TransferDataRow* toServer = AddTransfer(paths, AddServer(MakeServer(server->Port(), "STORESCP")));
    // The same adapter goes over the same data set, which now holds both transfers, and must pick
    // out the one to the server; the earlier error doesn't stand in its way.
    ASSERT_TRUE(adapter.Update(m_Transfers));
    EXPECT_EQ(toServer->Status.GetValue(), TransferStatus::Success);
    EXPECT_EQ(toFolder->GetState(), DataRowState::Added) << "the folder's transfer stays as it was";
    EXPECT_TRUE(toFolder->LastAttemptDate.IsNull());
}

TEST_F(StoreTest, AuditFileOfTheDayRecordsEverySentFile) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    // Set before the update, as the audit file's name comes from the current date. The fixture's
    // TearDown puts the clock back, even when an assertion ends the test early.
    Platform::Win32::SetTimeSource([] { return std::time_t(1709208000); }); // 2024-02-29
    const std::vector<std::string> paths = {MakeFile(1), MakeFile(2)};
    AddTransfer(paths, AddServer(MakeServer(server->Port(), "STORESCP")));
    EtiamStoreDataAdapter adapter;
    adapter.GetStoreConnection().SetLogPath(m_LogFolder);
    // The audit needs both settings: the log path says where the file goes, and this flag turns it
    // on.
    adapter.GetStoreConnection().SetAuditEnabled(true);
    ASSERT_TRUE(adapter.Update(m_Transfers));
    const std::string audit = m_LogFolder + "/DcmScu32-audit.20240229.txt";
    ASSERT_TRUE(OrvaneTest::FileExists(audit)) << "files: " << ::testing::PrintToString(OrvaneTest::FileNames(m_LogFolder));
    const std::string text = OrvaneTest::ReadFile(audit);
    for (const std::string& path : paths)
        EXPECT_NE(text.find(m_Uids[path] + " status 0"), std::string::npos) << text;
}

TEST_F(StoreTest, InvalidCommandsAndConnectionsAreRefused) {
    EtiamStoreInsertDataCommand command;
    EtiamStoreDataConnection connection;
    // The connection has a usable server record, so the refusal below is due to the command, which
    // has no transfer yet.
    connection.SetServer(MakeServer(104, "PEER"));
    EXPECT_FALSE(command.Execute(&connection)) << "no transfer";
    EXPECT_EQ(command.GetError().GetCode(), DataAdapterErrorCode::InsertCommandNotInitialized);
    EXPECT_EQ(command.GetError().GetMessage(), "Can't perform Insert command: command not initialized");

    const std::vector<std::string> paths = {MakeFile(1)};
    TransferDataRow* transfer = AddTransfer(paths, AddServer(MakeServer(104, "PEER")));
    // A single path makes an instance transfer, so its one instance can be fetched directly.
    InstanceDataRow* instance = GetTransferInstance(transfer);
    command.SetDataRow(transfer);
    EXPECT_TRUE(command.IsValid());
    // Changes the row behind the command's back, without setting it again: validity is worked out
    // anew at each call from the row's present values.
    instance->m_SourceFile.SetNull();
    EXPECT_FALSE(command.IsValid()) << "an instance without its file";
}

} // namespace

namespace {

TEST(NetworkAdapterFactory, MakesTheWorklistAndStorageAdaptersOnceRegistered) {
    // The registration must come first, because it gives the factory the classes behind the two
    // adapter types.
    RegisterEtiamNetworkDataAdapters();
    const DicomServerDataType server = MakeServer(104, "PEER");
    auto worklist = CreateDataAdapter(DataAdapterType::EtiamWorkList, server);
    ASSERT_TRUE(worklist);
    // The cast tells whether the factory made the concrete class, which the base pointer doesn't
    // show.
    auto* query = dynamic_cast<EtiamWorkListDataAdapter*>(worklist.get());
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->GetServer(), server);
    EXPECT_EQ(worklist->GetAdapterType(), DataAdapterType::EtiamWorkList);

    auto store = CreateDataAdapter(DataAdapterType::EtiamStore, server);
    ASSERT_TRUE(store);
    auto* sender = dynamic_cast<EtiamStoreDataAdapter*>(store.get());
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->GetStoreConnection().GetServer(), server);
    EXPECT_EQ(store->GetCommand(DataCommandKind::Insert)->GetKind(), DataCommandKind::Insert);
    EXPECT_NE(dynamic_cast<EtiamStoreInsertDataCommand*>(store->GetCommand(DataCommandKind::Insert)), nullptr);

    auto bare = CreateDataAdapter(DataAdapterType::EtiamStore);
    ASSERT_TRUE(bare);
    // An adapter made without a server is complete but for that: its connection stays invalid
    // until a server record is set.
    EXPECT_FALSE(bare->GetConnection()->IsValid()) << "no server yet";
}

} // namespace
