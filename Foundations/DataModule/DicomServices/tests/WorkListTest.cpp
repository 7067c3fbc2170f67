// Worklist queries against the toolkit's worklist server over files made by its dump tool.
#include <chrono>
#include <set>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DataSet/WorkItemDataSet.h"
#include "DicomServices/EtiamWorkListDataAdapter.h"
#include "NetworkPeers.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule;
using namespace DicomServicesTest;

namespace {

// Serves both as the name of the folder that holds the items and as the title the queries call.
// The two must agree, because the server looks up its items by the called title.
const char* const WorklistAeTitle = "WLSCP";

// Builds the text of one item for the dump tool. The patient ID needs at least three characters,
// since its tail from the fourth on numbers the other IDs: PID001 gives RP001 and SPS001. A
// shorter one makes substr throw.
std::string WorkItemDump(const std::string& patientId, const std::string& name, const std::string& station,
                         const std::string& modality, const std::string& accession) {
    // Modality, station, start and performing physician sit inside the item of the scheduled step
    // sequence, the patient and the accession number outside it, so the filters are tried on both
    // levels. The start is the same for all items, 20240105 at 101500.
    return "(0008,0050) SH [" + accession + "]\n"
           "(0010,0010) PN [" + name + "]\n"
           "(0010,0020) LO [" + patientId + "]\n"
           "(0010,0030) DA [19700101]\n"
           "(0010,0040) CS [M]\n"
           "(0010,1030) DS [72.5]\n"
           "(0020,000d) UI [1.2.826.0.1.3680043.9.7433.2." + patientId.substr(3) + "]\n"
           "(0032,1032) PN [Req^Phys]\n"
           "(0040,1001) SH [RP" + patientId.substr(3) + "]\n"
           "(0040,0100) SQ (Sequence with undefined length #=1)\n"
           "(fffe,e000) na (Item with undefined length #=7)\n"
           "(0008,0060) CS [" + modality + "]\n"
           "(0040,0001) AE [" + station + "]\n"
           "(0040,0002) DA [20240105]\n"
           "(0040,0003) TM [101500]\n"
           "(0040,0006) PN [Perf^Phys]\n"
           "(0040,0007) LO [Scheduled step]\n"
           "(0040,0009) SH [SPS" + patientId.substr(3) + "]\n"
           "(fffe,e00d) na (ItemDelimitationItem)\n"
           "(fffe,e0dd) na (SequenceDelimitationItem)\n";
}

// Gives each test a folder with three worklist items and a path for the requests that reach the
// server. A test starts its own server, so it can choose the options.
class WorkListTest : public PeerTest {
protected:
    void SetUp() override {
        PeerTest::SetUp();
        // A skip or fatal failure in the base set-up only ends that function, not this one, so it
        // has to be asked for here before its folder is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_Data = m_Folder.File("worklist");
        const std::string titleFolder = m_Data + "/" + WorklistAeTitle;
        mkdir(m_Data.c_str(), 0755);
        mkdir(titleFolder.c_str(), 0755);
        // The worklist server expects a file of this name in a title's folder; its content does
        // not matter.
        OrvaneTest::WriteFile(titleFolder + "/lockfile", "");
        // The three items overlap on purpose: the first two share the modality, the last two the
        // station. A station filter must therefore return two items and an MR filter one.
        ASSERT_TRUE(MakeDicomFile(WorkItemDump("PID001", "Doe^John", "STATION1", "CT", "ACC001"),
                                  titleFolder + "/item1.wl"));
        ASSERT_TRUE(MakeDicomFile(WorkItemDump("PID002", "Roe^Jane", "STATION2", "CT", "ACC002"),
                                  titleFolder + "/item2.wl"));
        ASSERT_TRUE(MakeDicomFile(WorkItemDump("PID003", "Poe^Ann", "STATION2", "MR", "ACC003"),
                                  titleFolder + "/item3.wl"));
        // Tests count the files in this folder to tell whether a query reached the server.
        m_Requests = m_Folder.File("requests");
    }

    // Returns null when the server does not start. A fatal assertion cannot be used in a function
    // that returns a value, so each caller asserts the pointer itself before it asks for the port,
    // and holds it while it queries.
    std::unique_ptr<OrvaneTest::BackgroundTool> StartServer(const std::vector<std::string>& options = {}) {
        std::string failure;
        auto server = StartWorklistServer(m_Data, m_Requests, options, failure);
        EXPECT_TRUE(server) << failure;
        return server;
    }

    std::string m_Data;
    std::string m_Requests;
};

// Collects the IDs in a set, so the order of the answers does not matter; two rows with the same
// ID count as one.
std::set<std::string> PatientIds(WorkItemDataSet& items) {
    std::set<std::string> ids;
    DataCollection<WorkItemDataRow*> rows;
    items.GetWorkItems(rows);
    for (WorkItemDataRow* row : rows)
        ids.insert(row->PatientID.ToDisplayString());
    return ids;
}

TEST_F(WorkListTest, EmptyFilterReturnsEveryItemWithItsAttributes) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    EtiamWorkListDataAdapter adapter(MakeServer(server->Port(), WorklistAeTitle));
    WorkItemDataSet items;
    ASSERT_TRUE(adapter.Fill(items)) << LibraryLog();
    // This also backs the loop below, which skips all rows but PID001 and would check nothing if
    // that row were absent.
    EXPECT_EQ(PatientIds(items), (std::set<std::string>{"PID001", "PID002", "PID003"}));

    DataCollection<WorkItemDataRow*> rows;
    items.GetWorkItems(rows);
    for (WorkItemDataRow* row : rows) {
        if (row->PatientID.ToDisplayString() != "PID001")
            continue;
        EXPECT_EQ(row->PatientsName.ToString(), "Doe^John");
        EXPECT_EQ(row->ScheduledStationAETitle.GetValue(0).GetValue(), "STATION1");
        EXPECT_EQ(row->ScheduledProcedureStepStartDateTime.ToString(DateTimeKind::DateTime), "20240105101500");
        EXPECT_EQ(row->Modality.ToString(), "CT");
        EXPECT_EQ(row->ScheduledPerformingPhysiciansName.ToString(), "Perf^Phys");
        EXPECT_EQ(row->ScheduledProcedureStepDescription.ToDisplayString(), "Scheduled step");
        EXPECT_EQ(row->ScheduledProcedureStepID.ToDisplayString(), "SPS001");
        EXPECT_EQ(row->RequestedProcedureID.ToDisplayString(), "RP001");
        EXPECT_EQ(row->AccessionNumber.ToDisplayString(), "ACC001");
        EXPECT_EQ(row->StudyInstanceUID.GetValue(), "1.2.826.0.1.3680043.9.7433.2.001");
        EXPECT_EQ(row->RequestingPhysician.ToString(), "Req^Phys");
        EXPECT_EQ(row->PatientsBirthDate.ToString(DateTimeKind::Date), "19700101");
        EXPECT_EQ(row->PatientsSex.ToString(), "M");
        EXPECT_DOUBLE_EQ(row->PatientsWeight.GetValue(), 72.5);
        // Rows filled from the peer count as newly added, not as unchanged.
        EXPECT_EQ(row->GetState(), DataRowState::Added);
    }
}

TEST_F(WorkListTest, FilterKeysSelectTheMatchingItems) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    const struct {
        const char* what;
        // The lambdas capture nothing, which lets them convert to this plain function pointer.
        void (*set)(WorkItemDataRow&);
        std::set<std::string> expected;
    } cases[] = {
        {"patient ID", [](WorkItemDataRow& f) { f.PatientID.SetValue("PID002"); }, {"PID002"}},
        {"station title", [](WorkItemDataRow& f) { f.ScheduledStationAETitle[0].SetValue("STATION2"); },
         {"PID002", "PID003"}},
        {"modality", [](WorkItemDataRow& f) { f.Modality.FromString("MR"); }, {"PID003"}},
        {"accession number", [](WorkItemDataRow& f) { f.AccessionNumber.SetValue("ACC001"); }, {"PID001"}},
        {"patient name with wildcard",
         [](WorkItemDataRow& f) { f.PatientsName.FromCharSetString(MultiCharSetDataType(), "R*"); }, {"PID002"}},
        {"start date", [](WorkItemDataRow& f) { f.ScheduledProcedureStepStartDateTime.FromString("20240106"); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new adapter for each case, so the key set by one case does not narrow the next.
        EtiamWorkListDataAdapter adapter(MakeServer(server->Port(), WorklistAeTitle));
        c.set(adapter.GetFilter());
        WorkItemDataSet items;
        // Fill must succeed even when nothing matches: the start date 20240106 is one day after
        // that of the items and yields an empty set, not a failure.
        ASSERT_TRUE(adapter.Fill(items)) << LibraryLog();
        EXPECT_EQ(PatientIds(items), c.expected);
    }
}

TEST_F(WorkListTest, TitleOf35CharactersIsSentAs29AndRefusedBeforeAnyTraffic) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    // Begins with the title the server knows, but even after the cut to 29 characters it is longer
    // than the 16 that DICOM allows for an application entity title.
    const std::string title35 = "WLSCP_ABCDEFGHIJKLMNOPQRSTUVWXYZ012";
    ASSERT_EQ(title35.size(), 35u);
    EtiamWorkListDataAdapter adapter(MakeServer(server->Port(), title35));
    WorkItemDataSet items;
    EXPECT_FALSE(adapter.Fill(items));
    // The quote right after the 29th character shows where the cut falls: the logged title ends in
    // W, and XYZ012 is gone.
    EXPECT_NE(LibraryLog().find("-> '" + title35.substr(0, 29) + "' at"), std::string::npos) << LibraryLog();
    EXPECT_TRUE(OrvaneTest::FileNames(m_Requests).empty()) << "no query reached the peer";
}

TEST_F(WorkListTest, RequiredVerificationMustSucceedBeforeTheQuery) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    const struct {
        const char* what;
        bool supported, required;
        bool fills;
    } cases[] = {
        {"required and supported: echo, then query", true, true, true},
        {"required but not supported: no query", false, true, false},
        {"not required: query only", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one server and one request folder, so each measures its own growth
        // instead of a total.
        const std::size_t before = OrvaneTest::FileNames(m_Requests).size();
        DicomServerDataType peer = MakeServer(server->Port(), WorklistAeTitle);
        peer.VerificationSupported.SetValue(c.supported);
        peer.VerificationRequired.SetValue(c.required);
        EtiamWorkListDataAdapter adapter(peer);
        WorkItemDataSet items;
        EXPECT_EQ(adapter.Fill(items), c.fills);
        EXPECT_EQ(items.GetWorkItemCount(), c.fills ? 3u : 0u);
        // The echo leaves no file here: the first case does an echo and a query and adds one file,
        // the second adds none, the third adds one.
        EXPECT_EQ(OrvaneTest::FileNames(m_Requests).size(), before + (c.fills ? 1 : 0));
    }
}

TEST_F(WorkListTest, PeerThatRefusesOrDoesNotKnowTheTitleFailsTheQuery) {
    // Both servers run at once over the same items and the same request folder, so the single
    // check at the end covers all three cases.
    auto refusing = StartServer({"--refuse"});
    ASSERT_TRUE(refusing);
    auto server = StartServer();
    ASSERT_TRUE(server);
    const struct {
        const char* what;
        int port;
        const char* title;
    } cases[] = {
        {"refusing peer", refusing->Port(), WorklistAeTitle},
        {"unknown called title", server->Port(), "NOSUCHTITLE"},
        {"incomplete record", server->Port(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DicomServerDataType peer = MakeServer(c.port, c.title);
        // An empty title in the table stands for a missing one. The value is made null, so the
        // record lacks a title instead of holding an empty text.
        if (std::string(c.title).empty())
            peer.CalledAeTitle.SetNull();
        EtiamWorkListDataAdapter adapter(peer);
        WorkItemDataSet items;
        EXPECT_FALSE(adapter.Fill(items));
        EXPECT_EQ(items.GetWorkItemCount(), 0u);
    }
    // Each case fails before a query is handed over, so neither server has recorded one.
    EXPECT_TRUE(OrvaneTest::FileNames(m_Requests).empty());
}

// The response time-out ends the wait for a server that stops answering: a short one once it has run
// out, while a long one is still waiting at twice the short query's time, until the server ends.
TEST_F(WorkListTest, PeerThatStopsAnsweringFailsTheQueryAfterItsTimeOut) {
    auto server = StartServer({"--sleep-during", "600"});
    ASSERT_TRUE(server);
    DicomServerDataType peer = MakeServer(server->Port(), WorklistAeTitle);
    // One second, far below the 600 the server sleeps, so only the time-out can end this query
    // early.
    peer.ResponseTimeout.SetValue(1);
    WorkItemDataSet items;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(EtiamWorkListDataAdapter(peer).Fill(items));
    const double seconds = SecondsSince(start);
    // The lower bound shows that Fill really waited and did not fail at once, for instance on a
    // refused connection. It lies slightly below one second to leave room for timer rounding.
    EXPECT_GE(seconds, 0.95) << LibraryLog();

    peer.ResponseTimeout.SetValue(600);
    EtiamWorkListDataAdapter patient(peer);
    // Starts as true, so that the later check for false holds only if Fill has returned and
    // reported failure.
    bool filled = true;
    // The wait is derived from the measured time: if the short query took 1.1 s, the long one must
    // still be waiting after 3.2 s. Only then is the server stopped, which ends the query without
    // sitting out 600 s.
    EXPECT_TRUE(StillWaitingAfter(
        2 * seconds + 1, [&] { filled = patient.Fill(items); }, [&] { server->Stop(); }))
        << "a query under a 600 s time-out ended within " << 2 * seconds + 1 << " s\n"
        << LibraryLog();
    EXPECT_FALSE(filled);
    // Both queries were given the same set, so this shows that neither left a partial row behind.
    EXPECT_EQ(items.GetWorkItemCount(), 0u);
}

TEST_F(WorkListTest, EchoOfTheWorklistServer) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    DicomServerDataType peer = MakeServer(server->Port(), WorklistAeTitle);
    EXPECT_TRUE(EtiamWorkListDataAdapter(peer).Echo());
    // The server still runs and would answer; the flag in the record alone makes the echo fail,
    // for both adapter types.
    peer.VerificationSupported.SetValue(false);
    EXPECT_FALSE(EtiamWorkListDataAdapter(peer).Echo()) << "no echo to a peer without verification";
    EXPECT_FALSE(DicomWorkListDataAdapter(peer).Echo());
}

} // namespace
