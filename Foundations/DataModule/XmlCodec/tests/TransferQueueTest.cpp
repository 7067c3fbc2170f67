// The transfer queue: one request file per transfer, written and read back through the queue's
// adapter, with the document's shape, the kinds of transfer a request makes, and the errors of its
// connection, judged by xmllint too.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DicomServerDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"
#include "DataSet/TransferDataSet.h"
#include "ScopedTempDir.h"
#include "UnwritablePath.h"
#include "XmlCodec/TransferSimpleXmlDataAdapter.h"
#include "XmlCodec/TransferSimpleXmlDataConnection.h"
#include "XmlCodec/TransferSimpleXmlSelectDataCommand.h"
#include "XmlCodec/TransferSimpleXmlUpdateDataCommand.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {
namespace {

using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;
using XmlCodecModule::Testing::LintDocument;
using XmlCodecModule::Testing::LintVerdict;

// Series, equipment and instance rows are made for this one class, so the rows of a transfer agree
// in kind.
constexpr SOPClass::Enum kCT = SOPClass::CTImageStorage;

// A transfer of `instances` CT instances of one series to a DICOM server or a file repository, added
// to the data set (Added) with the request file it is to be written to.
TransferDataRow* AddTransfer(TransferDataSet& set, int instances, DestinationType::Enum kind,
                             const std::string& path, const std::string& seriesUid = "1.2.3.4.5") {
    // The rows come from the set that will hold them and get their values before AddTransfer links
    // them at the end.
    PatientDataRow* patient = set.NewPatientRow();
    patient->m_PatientID.SetValue("P-7");
    StudyDataRow* study = set.NewStudyRow();
    study->m_StudyInstanceUID.SetValue("1.2.3.4");
    SeriesDataRow* series = set.NewSeriesRow(kCT);
    series->m_SeriesInstanceUID.SetValue(seriesUid);
    EquipmentDataRow* equipment = set.NewEquipmentRow(kCT);
    equipment->m_Manufacturer.SetValue("Maker");
    DataCollection<InstanceDataRow*> rows;
    // Instance UIDs count from 1 below the series UID: two instances of 1.2.3.4.5 become
    // 1.2.3.4.5.1 and 1.2.3.4.5.2. With zero instances the collection stays empty, which makes a
    // series transfer with nothing to send.
    for (int i = 0; i < instances; ++i) {
        InstanceDataRow* instance = set.NewInstanceRow(kCT);
        instance->m_SOPInstanceUID.SetValue(seriesUid + "." + std::to_string(i + 1));
        rows.Add(instance);
    }
    DestinationDataRow* destination = set.NewDestinationRow(kind);
    // The static casts rely on NewDestinationRow making the row type that belongs to the kind;
    // nothing checks it at run time. Either branch sets one value, and the server's title is what
    // the round trip reads back.
    if (kind == DestinationType::DicomServer) {
        static_cast<DicomServerDataRow*>(destination)->GetDicomServer().CalledAeTitle.SetValue("ARCHIVE");
    } else {
        static_cast<FileRepositoryDataRow*>(destination)->GetFileRepository().Location.SetValue("/mnt/usb");
    }
    TransferDataRow* transfer = set.NewTransferRow();
    // The kind is written as its enum number, which is enough to tell descriptions apart.
    transfer->Description.SetValue("to " + std::to_string(kind));
    transfer->DocumentPath.SetValue(path);
    // An EXPECT, since the function returns a value and a fatal assertion needs a void one. The
    // row is returned even when the set refused the transfer.
    EXPECT_TRUE(set.AddTransfer(patient, study, series, equipment, rows, transfer, destination));
    return transfer;
}

// The names of the root's child elements, in order.
std::vector<std::string> ChildNames(const std::string& text) {
    VantelTiXmlDocument document;
    std::vector<std::string> names;
    // Text that doesn't parse or has no root gives an empty list, which then fails against a list
    // of expected names.
    if (!document.ParseText(text) || document.RootElement() == nullptr) {
        return names;
    }
    // The element walk passes over comments and text nodes, so only tags appear among the names.
    for (const TiXmlElement* child = document.RootElement()->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        names.push_back(child->ValueStr());
    }
    return names;
}

// A request document made of the given children.
std::string Request(const std::string& rootAttributes, const std::string& children) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<vantel " + rootAttributes + ">" +
           children + "</vantel>\n";
}

// The root type has to agree with the destination child: kStore goes with kServer and kCopy with
// kRepository. RefusedRequestsAddNothing crosses the pairs on purpose.
const std::string kStore = "type=\"dicomstore\" version=\"1.0\"";
const std::string kCopy = "type=\"filecopy\" version=\"1.0\"";
// Each of these children holds a single key, so a value found after reading, such as P-1 or 8.8,
// can have come from one place only.
const std::string kTransfer = "<transfer><string key=\"status\" value=\"New\" /></transfer>";
const std::string kPatient = "<patient><string key=\"id\" value=\"P-1\" /></patient>";
const std::string kStudy = "<study><string key=\"uid\" value=\"1.9\" /></study>";
const std::string kSeries = "<series><string key=\"uid\" value=\"1.9.1\" /></series>";
const std::string kServer =
    "<dicomserver version=\"1.0\"><string key=\"guid\" value=\"7.7\" /></dicomserver>";
const std::string kRepository =
    "<filerepository version=\"1.0\"><string key=\"guid\" value=\"8.8\" /></filerepository>";

std::string Instances(int count) {
    std::string text = "<instances>";
    for (int i = 1; i <= count; ++i) {
        text += "<instance status=\"New\"><string key=\"uid\" value=\"1.9.1." + std::to_string(i) +
                "\" /></instance>";
    }
    return text + "</instances>";
}

// Each test gets its own fixture, and so its own folder and error code. Fill and Update make a new
// adapter for each call, so whatever carries over from one call to the next lies in the data set
// or in the files.
class TransferQueue : public testing::Test {
protected:
    // Fills the data set from the file; the adapter's error is left in m_Error.
    bool Fill(const std::string& path, TransferDataSet& set, bool firstInstanceOnly = false) {
        TransferSimpleXmlDataAdapter adapter(path);
        // The option belongs to the select command, which the adapter hands out as its base type,
        // hence the cast. It has to be set before Fill runs the command.
        static_cast<TransferSimpleXmlSelectDataCommand*>(adapter.GetCommand(DataCommandKind::Select))
            ->SetFirstInstanceOnly(firstInstanceOnly);
        const bool filled = adapter.Fill(set);
        // The code is copied out because the adapter and its error end with this function. It is
        // copied on success too, so no code of an earlier call lingers.
        m_Error = adapter.GetError().GetCode();
        return filled;
    }
    bool Update(TransferDataSet& set, bool transferOnly = false) {
        // No path is given here: each transfer names its own file in DocumentPath, so one update
        // can write several files.
        TransferSimpleXmlDataAdapter adapter;
        static_cast<TransferSimpleXmlUpdateDataCommand*>(adapter.GetCommand(DataCommandKind::Update))
            ->SetTransferOnly(transferOnly);
        const bool updated = adapter.Update(set);
        m_Error = adapter.GetError().GetCode();
        return updated;
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = m_Dir.File(name);
        WriteFile(path, text);
        return path;
    }
    // Unknown works as "whatever the status" here: requests read with status New are found by it.
    // With more than one transfer the count check fails and the first is still returned.
    TransferDataRow* OnlyTransfer(TransferDataSet& set) {
        DataCollection<TransferDataRow*> transfers;
        EXPECT_TRUE(set.GetTransfers(transfers, TransferStatus::Unknown));
        EXPECT_EQ(transfers.GetCount(), 1u);
        return transfers.GetFirst();
    }

    // Holds the files of one test. Some tests list it afterwards to show that nothing unexpected
    // was left behind.
    ScopedTempDir m_Dir;
    // Error code of the last Fill or Update, zero until one has run.
    int32_t m_Error = 0;
};

TEST_F(TransferQueue, ANewRequestHasTheHeaderAndTheChildrenInTheirOrder) {
    for (const auto kind : {DestinationType::DicomServer, DestinationType::FileRepository}) {
        TransferDataSet set;
        const std::string path = m_Dir.File("request-" + std::to_string(kind) + ".xml");
        AddTransfer(set, 2, kind, path);
        ASSERT_TRUE(Update(set)) << m_Error;
        const std::string text = ReadFile(path);
        const bool store = kind == DestinationType::DicomServer;
        // Only the declaration, the comment and the root tag are compared letter by letter. The
        // children are checked by name and order below, so their values may vary.
        const std::string header =
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n") +
            (store ? "<!--DICOM Store Request-->\n<vantel type=\"dicomstore\" version=\"1.0\">\n"
                   : "<!--File Copy Request-->\n<vantel type=\"filecopy\" version=\"1.0\">\n");
        EXPECT_EQ(text.compare(0, header.size(), header), 0) << text;
        EXPECT_EQ(ChildNames(text),
                  (std::vector<std::string>{"transfer", "patient", "study", "series", "equipment",
                                            "instances", store ? "dicomserver" : "filerepository"}));
        const LintVerdict verdict = LintDocument(text);
        // A machine without xmllint skips this one check and keeps the others.
        if (verdict != LintVerdict::ToolMissing) {
            EXPECT_EQ(verdict, LintVerdict::WellFormed) << text;
        }
    }
}

TEST_F(TransferQueue, AWrittenRequestReadsBackAsTheSameTransfer) {
    TransferDataSet written;
    const std::string path = m_Dir.File("request.xml");
    TransferDataRow* original = AddTransfer(written, 1, DestinationType::DicomServer, path);
    ASSERT_TRUE(Update(written));
    EXPECT_EQ(original->GetState(), DataRowState::Unchanged) << "accepted once written";

    // A second, empty data set makes sure that what is found below came from the file and not from
    // rows still in memory.
    TransferDataSet read;
    ASSERT_TRUE(Fill(path, read));
    TransferDataRow* transfer = OnlyTransfer(read);
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->GetState(), DataRowState::Unchanged);
    EXPECT_EQ(transfer->DocumentPath.GetValue(), path);
    EXPECT_EQ(transfer->Description.ToDisplayString(), original->Description.ToDisplayString());
    EXPECT_TRUE(transfer->Guid == original->Guid);
    // One instance makes this an instance transfer, so the instance hangs on the transfer itself
    // and the lookup must not be null.
    InstanceDataRow* instance = GetTransferInstance(transfer);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->m_SOPInstanceUID.GetValue(), "1.2.3.4.5.1");
    // The dynamic cast is itself a check: a destination read back as a file repository would give
    // null here.
    auto* server = dynamic_cast<DicomServerDataRow*>(GetTransferDestination(transfer));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->GetDicomServer().CalledAeTitle.GetValue(), "ARCHIVE");
    EXPECT_EQ(read.GetPatientCount(), 1u);
    EXPECT_EQ(read.GetInstanceCount(), 1u);
}

TEST_F(TransferQueue, TheInstancesOfARequestDecideItsKind) {
    // No instances or two of them make a series transfer, exactly one makes an instance transfer.
    // In the last case three are in the file but only the first is read, so the count of 1 decides
    // and the request turns into an instance transfer.
    const struct {
        std::string instances;
        bool firstOnly;
        bool instanceTransfer;
        std::size_t instanceCount;
    } cases[] = {
        {"", false, false, 0},
        {Instances(1), false, true, 1},
        {Instances(2), false, false, 2},
        {Instances(3), true, true, 1},
    };
    for (const auto& c : cases) {
        TransferDataSet set;
        // The same file is overwritten for each case, while the data set is new, so no rows of an
        // earlier case are counted.
        const std::string path = Write(
            "kind.xml", Request(kStore, kTransfer + kPatient + kStudy + kSeries + c.instances + kServer));
        ASSERT_TRUE(Fill(path, set, c.firstOnly)) << c.instances;
        TransferDataRow* transfer = OnlyTransfer(set);
        EXPECT_EQ(HasTransferInstance(transfer), c.instanceTransfer) << c.instances;
        // A transfer has either an instance or a series, so this must be the exact opposite of the
        // check above.
        EXPECT_EQ(HasTransferSeries(transfer), !c.instanceTransfer) << c.instances;
        EXPECT_EQ(set.GetInstanceCount(), c.instanceCount) << c.instances;
        if (c.instanceTransfer) {
            EXPECT_EQ(GetTransferInstance(transfer)->m_SOPInstanceUID.GetValue(), "1.9.1.1");
        }
    }
}

TEST_F(TransferQueue, ChildrenInAnotherOrderOrAmongCommentsReadTheSame) {
    const std::string ordered = kTransfer + kPatient + kStudy + kSeries + Instances(2) + kRepository;
    // In TinyXML the value of a comment is its text, so "<!--transfer-->" ahead of the transfer
    // element would be taken for it by a search that goes by value without looking at the node's
    // kind. The stray text and the unknown element must be passed over as well.
    const std::string shuffled = "<!-- patient -->" + kRepository + Instances(2) + "text" + kSeries +
                                 "<!--transfer-->" + kPatient + "<unknown/>" + kStudy + kTransfer +
                                 "<!--study-->";
    std::vector<std::string> seen;
    for (const std::string& children : {ordered, shuffled}) {
        TransferDataSet set;
        ASSERT_TRUE(Fill(Write("copy.xml", Request(kCopy, children)), set)) << children;
        TransferDataRow* transfer = OnlyTransfer(set);
        PatientDataRow* patient = nullptr;
        // The transfer holds the series only; the patient is found from there through the set,
        // which also proves that the rows were linked despite the order.
        ASSERT_TRUE(set.GetPatient(GetTransferSeries(transfer), patient));
        auto* repository = static_cast<FileRepositoryDataRow*>(GetTransferDestination(transfer));
        // One value from each child is joined into a line, so a child that was missed or mixed up
        // shows in a single comparison.
        seen.push_back(patient->m_PatientID.ToDisplayString() + "|" +
                       GetTransferSeries(transfer)->m_SeriesInstanceUID.GetValue() + "|" +
                       repository->GetFileRepository().Guid.GetValue() + "|" + transfer->Status.ToString() +
                       "|" + std::to_string(set.GetInstanceCount()));
    }
    EXPECT_EQ(seen[0], "P-1|1.9.1|8.8|New|2");
    EXPECT_EQ(seen[1], seen[0]);
}

TEST_F(TransferQueue, RefusedRequestsAddNothing) {
    const std::string children = kTransfer + kPatient + kStudy + kSeries + Instances(1);
    // In turn: a file copy to a server, a store to a repository, a document type that is no
    // request, a root name with a capital letter, a patient cut off in mid-tag, and an empty file.
    // The first four are well-formed XML and must be refused for their content.
    for (const std::string& text :
         {Request("type=\"filecopy\" version=\"1.0\"", children + kServer),
          Request("type=\"dicomstore\" version=\"1.0\"", children + kRepository),
          Request("type=\"dicomservers\" version=\"1.0\"", children + kServer),
          "<Vantel " + kStore + ">" + children + kServer + "</Vantel>",
          Request(kStore, children + "<patient><string key=\"id\""), std::string()}) {
        TransferDataSet set;
        EXPECT_FALSE(Fill(Write("refused.xml", text), set)) << text;
        // A refused document can be told from a failed connection by this: Fill answers false in
        // both cases, but only the connection leaves a code.
        EXPECT_EQ(m_Error, DataAdapterErrorCode::NoError) << "the select command sets no error";
        // The counts show that a refusal leaves no half-added request, although its patient and
        // series were readable.
        EXPECT_EQ(set.CountTransfers(TransferStatus::Unknown), 0u) << text;
        EXPECT_EQ(set.GetPatientCount(), 0u) << text;
        EXPECT_EQ(set.GetDestinationCount(), 0u) << text;
    }
}

TEST_F(TransferQueue, APendingRequestFilledTwiceIsRefusedTheSecondTimeAndSharesItsRows) {
    // One instance covers the instance transfer and two cover the series transfer, whose rows hang
    // together differently.
    for (int instances : {1, 2}) {
        TransferDataSet set;
        const std::string path = Write("twice.xml", Request(kStore, kTransfer + kPatient + kStudy + kSeries +
                                                                        Instances(instances) + kServer));
        ASSERT_TRUE(Fill(path, set));
        // The transfer is already in the set, so the second fill fails. The counts below stay at
        // those of one request: patient, series, instances and destination were not added a second
        // time.
        EXPECT_FALSE(Fill(path, set)) << instances;
        EXPECT_EQ(set.CountTransfers(TransferStatus::Unknown), 1u);
        EXPECT_EQ(set.GetPatientCount(), 1u);
        EXPECT_EQ(set.GetSeriesCount(), 1u);
        EXPECT_EQ(set.GetInstanceCount(), static_cast<std::size_t>(instances));
        EXPECT_EQ(set.GetDestinationCount(), 1u);
    }
}

TEST_F(TransferQueue, AFileThatCannotBeReachedGivesTheConnectionsError) {
    TransferDataSet set;
    // The path exists, but a folder can't be read as a request and gets the same code as a missing
    // file.
    EXPECT_FALSE(Fill(m_Dir.Path(), set));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::StoreRepositoryNotAccessible) << "a folder";
    EXPECT_FALSE(Fill(m_Dir.File("missing.xml"), set));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::StoreRepositoryNotAccessible) << "no such file";
    // An empty path counts as a connection never set up, not as a file that wasn't found, and so
    // has a code of its own.
    EXPECT_FALSE(Fill("", set));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::FillConnectionNotInitialized);

    TransferSimpleXmlDataConnection connection;
    // The same lack of a path gives the Store code and wording when the connection is tested
    // directly with true, and the Fill code when it is met through Fill.
    EXPECT_FALSE(connection.Test(true));
    EXPECT_EQ(connection.GetError().GetCode(), DataAdapterErrorCode::StoreConnectionNotInitialized);
    EXPECT_EQ(connection.GetError().GetMessage(),
              "Can't initialize Store operation: connection data not initialized");
}

TEST_F(TransferQueue, AnUpdateWritesOnlyWhatChangedAndReportsWhy) {
    // One data set goes through the steps below. After each failed update the row has to stay
    // Added, or the later update with a good path would find nothing to write.
    TransferDataSet set;
    EXPECT_FALSE(Update(set));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::UpdateNoAffectedRows) << "no transfer";

    TransferDataRow* transfer = AddTransfer(set, 1, DestinationType::DicomServer, m_Dir.File("a.xml"));
    // AddTransfer always sets a path, so it is taken away again to get a transfer without one.
    transfer->DocumentPath.SetNull();
    EXPECT_FALSE(Update(set));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::UpdateConnectionNotInitialized) << "no document path";
    EXPECT_EQ(transfer->GetState(), DataRowState::Added);

    transfer->DocumentPath.SetValue(m_Dir.File("missing/a.xml"));
    EXPECT_FALSE(Update(set));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::StoreRepositoryNotAccessible) << "no such folder";
    // A missing folder is not created on the way, and no partial file is left in the parent.
    EXPECT_TRUE(OrvaneTest::FileNames(m_Dir.Path()).empty());

    transfer->DocumentPath.SetValue(m_Dir.File("a.xml"));
    ASSERT_TRUE(Update(set));
    // The first update accepted the row, so the second finds no change and answers false, just as
    // for an empty set.
    EXPECT_FALSE(Update(set));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::UpdateNoAffectedRows) << "everything accepted";
    EXPECT_EQ(OrvaneTest::FileNames(m_Dir.Path()), std::vector<std::string>{"a.xml"});
}

TEST_F(TransferQueue, TheFolderOfARequestMustBeWritable) {
    // The mode 0755 leaves the folder writable for its owner at first. The test stops if it can't
    // be made unwritable, because the update could then succeed.
    ASSERT_EQ(::mkdir(m_Dir.File("locked").c_str(), 0755), 0);
    const OrvaneTest::UnwritablePath locked(m_Dir.File("locked"));
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();
    TransferDataSet set;
    AddTransfer(set, 1, DestinationType::DicomServer, m_Dir.File("locked/a.xml"));
    EXPECT_FALSE(Update(set));
    // A folder that exists but refuses writing has its own code, apart from the NotAccessible of a
    // missing folder.
    EXPECT_EQ(m_Error, DataAdapterErrorCode::StoreRepositoryNotWritable);
}

TEST_F(TransferQueue, ATransferOnlyUpdateKeepsTheRestOfTheFile) {
    TransferDataSet set;
    const std::string path = m_Dir.File("a.xml");
    TransferDataRow* transfer = AddTransfer(set, 2, DestinationType::DicomServer, path);
    ASSERT_TRUE(Update(set));
    // Another program changed the request since.
    std::string text = ReadFile(path);
    // The file now says P-8 while the row in memory still says P-7. Whichever is found after an
    // update tells whether the patient came from the file or was written anew.
    const std::string id = "value=\"P-7\"";
    // Without this check a missing value would make replace throw, instead of failing the test
    // with a clear message.
    ASSERT_NE(text.find(id), std::string::npos);
    text.replace(text.find(id), id.size(), "value=\"P-8\"");
    WriteFile(path, text);

    transfer->SetStatus(TransferStatus::Success);
    transfer->SetModified();
    // Transfer-only puts the new transfer element into the document on disk: the status becomes
    // Success, P-8 survives and the children keep their order.
    ASSERT_TRUE(Update(set, true)) << m_Error;
    const std::string updated = ReadFile(path);
    EXPECT_NE(updated.find("value=\"P-8\""), std::string::npos) << "the other children are kept";
    EXPECT_NE(updated.find("key=\"status\" value=\"Success\""), std::string::npos) << updated;
    EXPECT_EQ(ChildNames(updated), ChildNames(text));

    // Without transfer-only the whole request is written again.
    transfer->SetModified();
    ASSERT_TRUE(Update(set, false));
    EXPECT_NE(ReadFile(path).find("value=\"P-7\""), std::string::npos);

    // A file without "transfer" is left as it was.
    const std::string without = Request(kStore, kPatient + kServer);
    WriteFile(path, without);
    transfer->SetModified();
    EXPECT_FALSE(Update(set, true));
    // With no transfer element to replace, the update fails before it writes. The row stays
    // Modified, so the change is not lost and can be written later.
    EXPECT_EQ(ReadFile(path), without);
    EXPECT_EQ(transfer->GetState(), DataRowState::Modified);
}

TEST_F(TransferQueue, AFailedUpdateKeepsWhatWentBeforeAndLeavesTheRest) {
    TransferDataSet set;
    std::vector<TransferDataRow*> transfers;
    for (int i = 0; i < 3; ++i) {
        // Only the middle transfer points into a folder that doesn't exist. The series UIDs 1.2.0,
        // 1.2.1 and 1.2.2 keep the three apart in the set.
        const std::string name = i == 1 ? "missing/b.xml" : "t" + std::to_string(i) + ".xml";
        transfers.push_back(
            AddTransfer(set, 1, DestinationType::DicomServer, m_Dir.File(name), "1.2." + std::to_string(i)));
    }
    EXPECT_FALSE(Update(set));
    EXPECT_EQ(transfers[1]->GetState(), DataRowState::Added);
    // The order of a row collection carries no meaning: each row is written and accepted, or neither.
    for (int i : {0, 2}) {
        // Whether t0.xml and t2.xml get written depends on the order in which the rows come up, so
        // neither result is demanded. What must hold is the pairing: a file on disk means
        // Unchanged, no file means Added.
        const bool written = FileExists(transfers[i]->DocumentPath.GetValue());
        EXPECT_EQ(transfers[i]->GetState(), written ? DataRowState::Unchanged : DataRowState::Added) << i;
    }
}

TEST_F(TransferQueue, ADeletedTransferTakesItsFileAlong) {
    TransferDataSet set;
    const std::string path = m_Dir.File("a.xml");
    TransferDataRow* transfer = AddTransfer(set, 1, DestinationType::FileRepository, path);
    ASSERT_TRUE(Update(set));
    ASSERT_TRUE(FileExists(path));
    // Delete only marks the row; the file goes with the Update that follows.
    ASSERT_TRUE(transfer->Delete());
    ASSERT_TRUE(Update(set));
    EXPECT_FALSE(FileExists(path));

    TransferDataSet again;
    TransferDataRow* gone = AddTransfer(again, 1, DestinationType::FileRepository, path);
    // Accepting makes the row count as stored although no file was written. Its deletion then has
    // to look for a file that isn't there, and the update reports the failure.
    ASSERT_TRUE(gone->AcceptChanges());
    ASSERT_TRUE(gone->Delete());
    EXPECT_FALSE(Update(again)) << "the file is already gone";
}

TEST_F(TransferQueue, ASeriesTransferWithoutInstancesWritesNothing) {
    TransferDataSet set;
    const std::string path = m_Dir.File("empty.xml");
    // Reading accepts a request without instances, as the test of the kinds shows, but writing one
    // is refused and leaves no file.
    AddTransfer(set, 0, DestinationType::DicomServer, path);
    EXPECT_FALSE(Update(set));
    EXPECT_FALSE(FileExists(path));
}

TEST_F(TransferQueue, TheFactoryMakesTheQueueWithAndWithoutPath) {
    // The registration has to come first, since the factory is asked for the type right after it.
    ASSERT_TRUE(RegisterTransferSimpleXmlDataAdapter());
    std::unique_ptr<DataAdapter> adapters[] = {
        CreateDataAdapter(DataAdapterType::TransferSimpleXml, m_Dir.File("a.xml")),
        CreateDataAdapter(DataAdapterType::TransferSimpleXml)};
    for (std::unique_ptr<DataAdapter>& adapter : adapters) {
        // The cast of a null pointer is null too, so an adapter that wasn't made stops the test
        // here, before it is used.
        ASSERT_NE(dynamic_cast<TransferSimpleXmlDataAdapter*>(adapter.get()), nullptr);
        EXPECT_EQ(adapter->GetAdapterType(), DataAdapterType::TransferSimpleXml);
        DataCollection<InstanceDataRow*> instances;
        TransferDataSet set;
        // This overload, which takes a list of instances, answers false with and without a path.
        // Nothing in this test writes a.xml.
        EXPECT_FALSE(adapter->Fill(set, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    }
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
