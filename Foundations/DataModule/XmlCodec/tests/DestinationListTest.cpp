// The lists of DICOM servers and of file repositories as XML files, written and read back through
// their adapters: the document's shape, documents of another shape, the errors of the connection and
// the values other tools write; judged by xmllint too.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DicomServerDataSet.h"
#include "DataSet/FileRepositoryDataSet.h"
#include "ScopedTempDir.h"
#include "UnwritablePath.h"
#include "Win32/TemporaryFile.h"
#include "XmlCodec/DicomServerXmlDataAdapter.h"
#include "XmlCodec/DicomServerXmlDataConnection.h"
#include "XmlCodec/FileRepositoryXmlDataAdapter.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;
using Testing::LintDocument;
using Testing::LintVerdict;

// One of the two lists, as the tests see it: rows carry a description and a guid.
struct ListKind {
    // Also the list's element name in the upper-case document that Fill refuses, the suffix of the
    // test's name, and what AFailedUpdateLeavesTheFileAsItWas compares to pick the other kind of
    // data set.
    const char* name;
    std::function<std::unique_ptr<DataAdapter>(const std::string& path)> adapter;
    std::function<std::unique_ptr<DataSet>()> dataSet;
    // Answers what the data set's own add method answers, so a test can assert that the row went
    // in.
    std::function<bool(DataSet&, const std::string& description)> addRow;
    // The rows' descriptions, sorted (a collection's order carries no meaning).
    std::function<std::vector<std::string>(DataSet&)> descriptions;
    // Serves twice: as the type attribute of the root and as the name of the list element below
    // it. The two are matched differently: a type of "DicomServers" is accepted, but a list
    // element named that way is not.
    const char* type;
    const char* comment;
    const char* row;
    // The type of the other entry in kLists, used to build a document that is a proper list but of
    // the wrong kind.
    const char* otherType;
};

// GoogleTest prints a failing test's parameter through this operator; without it the message would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ListKind& kind) {
    return out << kind.name;
}

// SetT and RowT are deduced from the getter passed as rows, and settings leads from a row to the
// object holding its Description. The downcast is static and unchecked, so dataSet must really be
// a SetT, as one made by the same ListKind is.
template <typename SetT, typename RowT, typename Settings>
std::vector<std::string> Descriptions(DataSet& dataSet, bool (SetT::*rows)(DataCollection<RowT*>&) const,
                                      Settings settings) {
    DataCollection<RowT*> collection;
    EXPECT_TRUE((static_cast<SetT&>(dataSet).*rows)(collection));
    std::vector<std::string> texts;
    for (RowT* row : collection) {
        // A row without a description gives "" here, which sorts before other texts;
        // OnlyTheElementsOfTheListBecomeRows expects {"", "a"} for that reason.
        texts.push_back(settings(*row).Description.ToDisplayString());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The entries are filled by position, so a member added to or moved within ListKind must be added
// or moved in both of them.
const ListKind kLists[] = {
    {"DicomServers",
     [](const std::string& path) { return std::make_unique<DicomServerXmlDataAdapter>(path); },
     [] { return std::make_unique<DicomServerDataSet>(); },
     [](DataSet& set, const std::string& description) {
         auto& servers = static_cast<DicomServerDataSet&>(set);
         DicomServerDataRow* row = servers.NewDicomServerRow();
         row->GetDicomServer().Description.SetValue(description);
         row->GetDicomServer().CalledPortNumber.SetValue(104);
         return servers.AddDicomServer(row);
     },
     [](DataSet& set) {
         return Descriptions(
             set, &DicomServerDataSet::GetDicomServers,
             [](DicomServerDataRow& row) -> DicomServerDataType& { return row.GetDicomServer(); });
     },
     "dicomservers", "DICOM Server database", "dicomserver", "filerepositories"},
    {"FileRepositories",
     [](const std::string& path) { return std::make_unique<FileRepositoryXmlDataAdapter>(path); },
     [] { return std::make_unique<FileRepositoryDataSet>(); },
     [](DataSet& set, const std::string& description) {
         auto& repositories = static_cast<FileRepositoryDataSet&>(set);
         FileRepositoryDataRow* row = repositories.NewFileRepositoryRow();
         row->GetFileRepository().Description.SetValue(description);
         row->GetFileRepository().Location.SetValue("/mnt/usb");
         return repositories.AddFileRepository(row);
     },
     [](DataSet& set) {
         return Descriptions(
             set, &FileRepositoryDataSet::GetFileRepositories,
             [](FileRepositoryDataRow& row) -> FileRepositoryDataType& { return row.GetFileRepository(); });
     },
     "filerepositories", "File Repository database", "filerepository", "dicomservers"},
};

class DestinationList : public testing::TestWithParam<ListKind> {
protected:
    const ListKind& Kind() const { return GetParam(); }
    // The body goes in as it is, so a test can put anything below the root, even a list that does
    // not match the type.
    std::string Document(const std::string& type, const std::string& body) const {
        return "<?xml version=\"1.0\" ?>\n<vantel type=\"" + type + "\" version=\"1.0\">" + body +
               "</vantel>\n";
    }
    std::string List(const std::string& rows) const {
        return Document(Kind().type, "<" + std::string(Kind().type) + ">" + rows + "</" + Kind().type + ">");
    }
    // The description is not escaped; pass only text that may stand inside an attribute, such as
    // "a".
    std::string Row(const std::string& description) const {
        return "<" + std::string(Kind().row) + " version=\"1.0\"><string key=\"description\" value=\"" +
               description + "\" /></" + Kind().row + ">";
    }
    // The file name is fixed, so a second call in one test replaces the document of the first.
    std::string Write(const std::string& text) const {
        const std::string path = m_Dir.File("list.xml");
        WriteFile(path, text);
        return path;
    }
    // Fills a data set that already held a row; m_Error keeps the adapter's error.
    bool Fill(const std::string& path, DataSet& dataSet) {
        // The extra row makes emptying visible: an untouched new data set would look the same as
        // one the adapter had cleared. Callers therefore never expect "stale" among the
        // descriptions, whether Fill succeeds or not.
        Kind().addRow(dataSet, "stale");
        std::unique_ptr<DataAdapter> adapter = Kind().adapter(path);
        const bool filled = adapter->Fill(dataSet);
        // The code has to be copied now, since the adapter is destroyed on return. It is copied
        // after a success too, so m_Error describes the latest call only.
        m_Error = adapter->GetError().GetCode();
        return filled;
    }
    bool Update(const std::string& path, DataSet& dataSet) {
        std::unique_ptr<DataAdapter> adapter = Kind().adapter(path);
        const bool updated = adapter->Update(dataSet);
        m_Error = adapter->GetError().GetCode();
        return updated;
    }

    ScopedTempDir m_Dir;
    int32_t m_Error = 0;
};

TEST_P(DestinationList, AWrittenListHasItsHeaderAndReadsBackRowForRow) {
    std::unique_ptr<DataSet> written = Kind().dataSet();
    ASSERT_TRUE(Kind().addRow(*written, "first"));
    // The characters <, & and > must be escaped in the attribute for this description to come back
    // unchanged.
    ASSERT_TRUE(Kind().addRow(*written, "second <&>"));
    const std::string path = m_Dir.File("list.xml");
    ASSERT_TRUE(Update(path, *written)) << m_Error;
    const std::string text = ReadFile(path);
    const std::string header =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<!--") + Kind().comment +
        "-->\n<vantel type=\"" + Kind().type + "\" version=\"1.0\">\n    <" + Kind().type + ">\n        <" +
        Kind().row + " version=\"1.0\">\n";
    // Only the start of the file is compared, up to the first row's opening tag; the fields inside
    // a row differ between the two lists.
    EXPECT_EQ(text.compare(0, header.size(), header), 0) << text;
    const LintVerdict verdict = LintDocument(text);
    // Where xmllint is not installed the check is skipped, not failed.
    if (verdict != LintVerdict::ToolMissing) {
        EXPECT_EQ(verdict, LintVerdict::WellFormed) << text;
    }

    std::unique_ptr<DataSet> read = Kind().dataSet();
    ASSERT_TRUE(Fill(path, *read));
    EXPECT_EQ(Kind().descriptions(*read), (std::vector<std::string>{"first", "second <&>"}));
}

TEST_P(DestinationList, DocumentsOfAnotherShapeLeaveTheDataSetEmpty) {
    const std::string upperList =
        Document(Kind().type, "<" + std::string(Kind().name) + ">" + Row("a") + "</" + Kind().name + ">");
    // In order: the list element in another case, a whole list of the other type, a foreign
    // element ahead of the list, the root in another case, and a document cut off. The cut at 60
    // characters falls inside the root's start tag for both lists: for "dicomservers" that tag
    // runs from character 24 to 65.
    for (const std::string& text : {upperList,
                                    Document(Kind().otherType, "<" + std::string(Kind().otherType) + ">" +
                                                                   Row("a") + "</" + Kind().otherType + ">"),
                                    Document(Kind().type, "<other/>" + std::string("<") + Kind().type + ">" +
                                                              Row("a") + "</" + Kind().type + ">"),
                                    "<Vantel type=\"" + std::string(Kind().type) + "\" version=\"1.0\"/>",
                                    List(Row("a")).substr(0, 60)}) {
        std::unique_ptr<DataSet> dataSet = Kind().dataSet();
        EXPECT_FALSE(Fill(Write(text), *dataSet)) << text;
        // A reachable file with the wrong content is no connection error: the caller gets false
        // together with NoError, which sets this case apart from the failures in
        // TheConnectionSaysWhyAFileCannotBeReached.
        EXPECT_EQ(m_Error, DataAdapterErrorCode::NoError) << text;
        EXPECT_TRUE(Kind().descriptions(*dataSet).empty()) << text;
    }
}

TEST_P(DestinationList, OnlyTheElementsOfTheListBecomeRows) {
    // Comments and loose text between rows are passed over. An element with the row's name counts
    // as a row even without a version attribute and with only an unknown key; its description is
    // then empty.
    const struct {
        std::string rows;
        std::vector<std::string> descriptions;
    } cases[] = {
        {"", {}},
        {"<!-- a comment -->" + Row("a") + "text<!--b-->", {"a"}},
        {Row("a") + "<" + std::string(Kind().row) + "><string key=\"other\" value=\"x\"/></" + Kind().row +
             ">",
         {"", "a"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<DataSet> dataSet = Kind().dataSet();
        ASSERT_TRUE(Fill(Write(List(c.rows)), *dataSet)) << c.rows;
        EXPECT_EQ(Kind().descriptions(*dataSet), c.descriptions) << c.rows;
    }
}

TEST_P(DestinationList, AnEmptyDataSetWritesAnEmptyList) {
    std::unique_ptr<DataSet> dataSet = Kind().dataSet();
    const std::string path = m_Dir.File("list.xml");
    ASSERT_TRUE(Update(path, *dataSet));
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("<" + std::string(Kind().type) + " />"), std::string::npos) << text;
    // An empty list is a valid document, so Fill answers true here and still removes the stale
    // row, unlike the refused documents, which leave the set empty but answer false.
    EXPECT_TRUE(Fill(path, *dataSet));
    EXPECT_TRUE(Kind().descriptions(*dataSet).empty());
}

TEST_P(DestinationList, TheConnectionSaysWhyAFileCannotBeReached) {
    std::unique_ptr<DataSet> dataSet = Kind().dataSet();
    // An empty path is reported with a code of its own for each direction, before any file is
    // looked for.
    EXPECT_FALSE(Fill("", *dataSet));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::FillConnectionNotInitialized);
    EXPECT_FALSE(Update("", *dataSet));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::UpdateConnectionNotInitialized);
    EXPECT_FALSE(Fill(m_Dir.Path(), *dataSet));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::FileConnectionFileNotAccessible) << "a folder";
    EXPECT_FALSE(Fill(m_Dir.File("missing.xml"), *dataSet));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::FileConnectionFileNotAccessible) << "no such file";
    // When writing, it is the parent folder that must exist; the file itself may be new.
    EXPECT_FALSE(Update(m_Dir.File("missing/list.xml"), *dataSet));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::FileConnectionFolderNotAccessible);
    // Neither the failed reads nor the failed writes may leave anything behind, and the missing
    // folder is not created. This has to run before the locked folder is made below.
    EXPECT_TRUE(OrvaneTest::FileNames(m_Dir.Path()).empty());

    std::unique_ptr<DataAdapter> adapter = Kind().adapter("");
    ASSERT_NE(adapter->GetConnection(), nullptr);
    // Asked directly, the connection reports its own code, FileConnectionNotInitialized, where the
    // adapter reports one that depends on Fill or Update.
    EXPECT_FALSE(adapter->GetConnection()->Test(true));
    EXPECT_EQ(adapter->GetConnection()->GetError().GetCode(),
              DataAdapterErrorCode::FileConnectionNotInitialized);
    EXPECT_EQ(adapter->GetConnection()->GetError().GetMessage(),
              "Can't open connection: connection information not initialized");

    // This folder exists but cannot be written to, which must give a different code from the
    // missing folder above.
    ASSERT_EQ(::mkdir(m_Dir.File("locked").c_str(), 0755), 0);
    const OrvaneTest::UnwritablePath locked(m_Dir.File("locked"));
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();
    EXPECT_FALSE(Update(m_Dir.File("locked/list.xml"), *dataSet));
    EXPECT_EQ(m_Error, DataAdapterErrorCode::FileConnectionFolderNotWritable);
}

TEST_P(DestinationList, AFailedUpdateLeavesTheFileAsItWas) {
    std::unique_ptr<DataSet> dataSet = Kind().dataSet();
    ASSERT_TRUE(Kind().addRow(*dataSet, "kept"));
    const std::string path = m_Dir.File("list.xml");
    ASSERT_TRUE(Update(path, *dataSet));
    const std::string old = ReadFile(path);
    ASSERT_TRUE(Kind().addRow(*dataSet, "new"));

    // Lets only half of the bytes be written, as on a full disk, so the update fails partway
    // through.
    const auto previous = Platform::Win32::TemporaryFile::SetWriteCapacity(
        [](const std::string&, size_t size) { return size / 2; });
    // This must stay an EXPECT: an ASSERT would leave the test on failure before the previous
    // capacity function is put back, and later tests would write under the halved one.
    EXPECT_FALSE(Update(path, *dataSet));
    Platform::Win32::TemporaryFile::SetWriteCapacity(previous);
    // Both branches are converted to the base pointer because the conditional operator needs one
    // common type. The write capacity is back to normal here, so the refusal can only come from
    // the kind of data set.
    std::unique_ptr<DataSet> other = Kind().name == std::string("DicomServers")
                                         ? std::unique_ptr<DataSet>(std::make_unique<FileRepositoryDataSet>())
                                         : std::unique_ptr<DataSet>(std::make_unique<DicomServerDataSet>());
    EXPECT_FALSE(Update(path, *other)) << "a data set of the other list";
    EXPECT_EQ(ReadFile(path), old);
    // The folder holds nothing but the list, so the failed write left no temporary file beside it.
    EXPECT_EQ(OrvaneTest::FileNames(m_Dir.Path()), std::vector<std::string>{"list.xml"});
}

// The suffix becomes part of the test's name, where GoogleTest wants unique names of letters,
// digits and underscores; both names qualify.
INSTANTIATE_TEST_SUITE_P(BothLists, DestinationList, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<ListKind>& info) {
                             return std::string(info.param.name);
                         });

TEST(DicomServerList, ValuesOtherToolsWriteComeBackAsTheServerHoldsThem) {
    ScopedTempDir dir;
    const std::string path = dir.File("servers.xml");
    // The input differs from what the adapter writes: the type and the first key in mixed case,
    // "True" with a capital, no version on the row, a port that is no number, a control character
    // as a reference, and an unknown key.
    WriteFile(path, "<vantel type=\"DicomServers\" version=\"1.0\"><dicomservers><dicomserver>"
                    "<boolean key=\"StorageSupported\" value=\"True\"/>"
                    "<number key=\"calledportnumber\" value=\"abc\"/>"
                    "<string key=\"description\" value=\"bell&#7;\"/>"
                    "<string key=\"nokey\" value=\"x\"/>"
                    "</dicomserver></dicomservers></vantel>");
    DicomServerDataSet servers;
    DicomServerXmlDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Fill(servers));
    DataCollection<DicomServerDataRow*> rows;
    ASSERT_TRUE(servers.GetDicomServers(rows));
    ASSERT_EQ(rows.GetCount(), 1u);
    DicomServerDataType& server = rows.GetFirst()->GetDicomServer();
    EXPECT_TRUE(server.StorageSupported.GetValue());
    EXPECT_FALSE(server.CalledPortNumber.IsNull()) << "a port that is no number reads as 0, not as none";
    EXPECT_EQ(server.CalledPortNumber.GetValue(), 0);

    // A null value is left out of the file altogether, whereas the 0 read from "abc" counts as a
    // value; setting null here separates the two.
    server.CalledPortNumber.SetNull();
    ASSERT_TRUE(adapter.Update(servers));
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.find("calledportnumber"), std::string::npos) << text;
    EXPECT_NE(text.find("<boolean key=\"storagesupported\" value=\"true\" />"), std::string::npos) << text;
    EXPECT_NE(text.find("value=\"bell?\""), std::string::npos) << "a control character is written as ?";
    const LintVerdict verdict = LintDocument(text);
    if (verdict != LintVerdict::ToolMissing) {
        EXPECT_EQ(verdict, LintVerdict::WellFormed) << text;
    }
}

TEST(DicomServerList, TheFactoryMakesBothListAdapters) {
    // The types have to be registered before CreateDataAdapter can make them. Neither file exists,
    // which does not matter, since making an adapter does not open its file.
    ASSERT_TRUE(RegisterDicomServerXmlDataAdapter());
    ASSERT_TRUE(RegisterFileRepositoryXmlDataAdapter());
    std::unique_ptr<DataAdapter> servers = CreateDataAdapter(DataAdapterType::DicomServerXml, "servers.xml");
    std::unique_ptr<DataAdapter> repositories =
        CreateDataAdapter(DataAdapterType::FileRepositoryXml, "repositories.xml");
    ASSERT_NE(dynamic_cast<DicomServerXmlDataAdapter*>(servers.get()), nullptr);
    ASSERT_NE(dynamic_cast<FileRepositoryXmlDataAdapter*>(repositories.get()), nullptr);
    EXPECT_EQ(servers->GetAdapterType(), DataAdapterType::DicomServerXml);
    EXPECT_EQ(repositories->GetAdapterType(), DataAdapterType::FileRepositoryXml);
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::DicomServerXml), nullptr) << "the lists need their file";
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
