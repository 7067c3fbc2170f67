#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataSet/DestinationDataTable.h"
#include "DataSet/DicomServerDataSet.h"
#include "DataSet/FileRepositoryDataSet.h"
#include "DataTypes/UIDGenerator.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;

namespace {

bool HasUidType(const UIDDataType& uid, int type) {
    const std::string prefix = UIDGenerator::DefaultRoot() + "." + std::to_string(type) + ".";
    return uid.GetValue().compare(0, prefix.size(), prefix) == 0;
}

void NameServer(DicomServerDataType& server, const char* name, const char* title, const char* host,
                int port) {
    server.UserName.SetValue(name);
    server.CalledAeTitle.SetValue(title);
    server.CalledHostName.SetValue(host);
    server.CalledPortNumber.SetValue(port);
}

} // namespace

TEST(DestinationRows, EveryNewPeerOrFolderCarriesAnIdentifierOfItsOwn) {
    const DicomServerDataRow firstServer;
    const DicomServerDataRow secondServer;
    const FileRepositoryDataRow repository;
    for (const UIDDataType* uid : {&firstServer.GetDicomServer().Guid, &secondServer.GetDicomServer().Guid,
                                   &repository.GetFileRepository().Guid}) {
        EXPECT_FALSE(uid->IsNull());
        EXPECT_TRUE(HasUidType(*uid, UIDGenerator::DicomServer)) << uid->GetValue();
    }
    EXPECT_NE(firstServer.GetDicomServer().Guid.GetValue(), secondServer.GetDicomServer().Guid.GetValue());
    EXPECT_EQ(firstServer.GetRowType(), DataRowType::DicomServer);
    EXPECT_EQ(firstServer.GetDestinationType(), DestinationType::DicomServer);
    EXPECT_EQ(repository.GetRowType(), DataRowType::FileRepository);
    EXPECT_EQ(repository.GetDestinationType(), DestinationType::FileRepository);
    EXPECT_EQ(repository.GetCategory(), DataRowCategory::Destination);
}

TEST(DestinationRows, DisplayTextNamesThePeerOrTheFolder) {
    DicomServerDataRow server;
    NameServer(server.GetDicomServer(), "Archive", "ARCH", "pacs1", 104);
    FileRepositoryDataRow repository;
    repository.GetFileRepository().UserName.SetValue("Backup");
    repository.GetFileRepository().Location.SetValue("D:\\Export");
    DicomServerDataRow unnamed;
    const DestinationDataRow plain;
    const std::vector<std::pair<const DestinationDataRow*, std::string>> cases = {
        {&server, "Archive ('ARCH' on 'pacs1' / 104)"},
        {&repository, "Backup ('D:\\Export')"},
        {&unnamed, " ('' on '' / 0)"},
        {&plain, ""},
    };
    for (const auto& [row, text] : cases) {
        EXPECT_EQ(row->ToString(), text);
    }
}

TEST(DestinationRows, ClearingAPeerNullsEverySettingButKeepsItsKindAndIdentity) {
    DicomServerDataRow server;
    const std::string identity = server.GetDicomServer().Guid.GetValue();
    NameServer(server.GetDicomServer(), "Archive", "ARCH", "pacs1", 104);
    server.GetDicomServer().RunTimeFlag.SetValue(true);
    server.GetDicomServer().ResponseTimeout.SetValue(30);
    int deletions = 0;
    server.SetCustomData(std::make_unique<Testing::CountedData>(deletions));

    server.Clear(false);
    const DicomServerDataType& settings = server.GetDicomServer();
    EXPECT_TRUE(settings.Guid.IsNull());
    EXPECT_EQ(settings.Guid.GetValue(), identity) << "a cleared identifier reads its default again";
    EXPECT_TRUE(settings.UserName.IsNull());
    EXPECT_TRUE(settings.CalledPortNumber.IsNull());
    EXPECT_TRUE(settings.RunTimeFlag.IsNull());
    EXPECT_TRUE(settings.ResponseTimeout.IsNull());
    EXPECT_EQ(server.GetDestinationType(), DestinationType::DicomServer);
    EXPECT_EQ(deletions, 0) << "the flag keeps the custom data";
    server.Clear(true);
    EXPECT_EQ(deletions, 1);
}

TEST(DestinationRows, AssignmentCopiesEverySettingAndKeepsAnIdentityTheSourceLacks) {
    DicomServerDataRow source;
    NameServer(source.GetDicomServer(), "Archive", "ARCH", "pacs1", 104);
    source.GetDicomServer().RunTimeFlag.SetValue(true);
    DicomServerDataRow copy;
    copy = source;
    EXPECT_EQ(copy.ToString(), source.ToString());
    EXPECT_TRUE(copy.GetDicomServer().RunTimeFlag == true) << "the flag no document stores is copied too";
    EXPECT_EQ(copy.GetDicomServer().Guid.GetValue(), source.GetDicomServer().Guid.GetValue());

    DicomServerDataRow target;
    const std::string own = target.GetDicomServer().Guid.GetValue();
    source.GetDicomServer().Guid.SetNull();
    target = source;
    EXPECT_EQ(target.GetDicomServer().Guid.GetValue(), own);
    EXPECT_TRUE(target.GetDicomServer().Guid.IsNull());

    FileRepositoryDataType folder;
    folder.Location.SetValue("/srv/export");
    FileRepositoryDataRow repository;
    repository.GetFileRepository().UserName.SetValue("Old");
    repository.SetFileRepository(folder);
    EXPECT_TRUE(repository.GetFileRepository().UserName.IsNull()) << "setting replaces every member";
    EXPECT_EQ(repository.GetFileRepository().Location.GetValue(), "/srv/export");
}

TEST(DestinationTable, MakesTheRowClassOfTheKindAndPlainRowsForOtherKinds) {
    DestinationDataTable table("Destinations");
    DestinationDataRow* server = table.NewRow(DestinationType::DicomServer);
    DestinationDataRow* repository = table.NewRow(DestinationType::FileRepository);
    DestinationDataRow* other = table.NewRow(static_cast<DestinationType::Enum>(3));
    ASSERT_NE(dynamic_cast<DicomServerDataRow*>(server), nullptr);
    ASSERT_NE(dynamic_cast<FileRepositoryDataRow*>(repository), nullptr);
    EXPECT_EQ(other->GetRowType(), DataRowType::Unknown);
    EXPECT_EQ(other->GetDestinationType(), 3);
    EXPECT_EQ(other->GetState(), DataRowState::New);
    EXPECT_EQ(table.GetRowCount(true), 3u);

    static_cast<DicomServerDataRow*>(server)->GetDicomServer().UserName.SetValue("Archive");
    DestinationDataRow* serverCopy = table.NewRow(*server);
    ASSERT_NE(dynamic_cast<DicomServerDataRow*>(serverCopy), nullptr);
    EXPECT_EQ(serverCopy->ToString(), server->ToString());
    DestinationDataRow* otherCopy = table.NewRow(*other);
    EXPECT_EQ(otherCopy->GetDestinationType(), 3);
    EXPECT_EQ(otherCopy->GetRowType(), DataRowType::Unknown);

    DestinationDataRow plain;
    DicomServerDataRow target;
    plain = target;
    EXPECT_EQ(plain.GetDestinationType(), DestinationType::Unknown) << "a plain assignment copies no kind";
}

namespace {

// The two configured destination lists behave alike; each traits class names one of them.
struct DicomServers {
    using DataSetT = DicomServerDataSet;
    using RowT = DicomServerDataRow;
    static constexpr DataSetType::Enum kType = DataSetType::DicomServer;
    static constexpr const char* kTable = "DicomServers";
    static RowT* New(DataSetT& set) { return set.NewDicomServerRow(); }
    static bool Add(DataSetT& set, RowT* row) { return set.AddDicomServer(row); }
    static bool Remove(DataSetT& set, RowT*& row) { return set.RemoveDicomServer(row); }
    static std::size_t Count(const DataSetT& set) { return set.GetDicomServerCount(); }
    static bool Find(const DataSetT& set, const UIDDataType& id, RowT*& row) {
        return set.FindDicomServer(id, row);
    }
    static bool All(const DataSetT& set, DataCollection<RowT*>& rows) { return set.GetDicomServers(rows); }
    static bool Each(const DataSetT& set, DataCollection<RowT*>::CallbackHandler& handler) {
        return set.ForEachDicomServer(handler);
    }
    static UIDDataType& Id(RowT& row) { return row.GetDicomServer().Guid; }
    static auto& Added(DataSetT& set) { return set.DicomServerAdded(); }
    static DataSetT* Owner(const DataRow* row) { return GetOwningDicomServerDataSet(row); }
};

struct FileRepositories {
    using DataSetT = FileRepositoryDataSet;
    using RowT = FileRepositoryDataRow;
    static constexpr DataSetType::Enum kType = DataSetType::FileRepository;
    static constexpr const char* kTable = "FileRepositories";
    static RowT* New(DataSetT& set) { return set.NewFileRepositoryRow(); }
    static bool Add(DataSetT& set, RowT* row) { return set.AddFileRepository(row); }
    static bool Remove(DataSetT& set, RowT*& row) { return set.RemoveFileRepository(row); }
    static std::size_t Count(const DataSetT& set) { return set.GetFileRepositoryCount(); }
    static bool Find(const DataSetT& set, const UIDDataType& id, RowT*& row) {
        return set.FindFileRepository(id, row);
    }
    static bool All(const DataSetT& set, DataCollection<RowT*>& rows) {
        return set.GetFileRepositories(rows);
    }
    static bool Each(const DataSetT& set, DataCollection<RowT*>::CallbackHandler& handler) {
        return set.ForEachFileRepository(handler);
    }
    static UIDDataType& Id(RowT& row) { return row.GetFileRepository().Guid; }
    static auto& Added(DataSetT& set) { return set.FileRepositoryAdded(); }
    static DataSetT* Owner(const DataRow* row) { return GetOwningFileRepositoryDataSet(row); }
};

template <typename RowT> class Counting : public DataCollection<RowT*>::CallbackHandler {
public:
    bool Handle(RowT*) override { return ++m_Calls > 0; }
    int m_Calls = 0;
};

template <typename TraitsT> class DestinationList : public ::testing::Test {};

using Lists = ::testing::Types<DicomServers, FileRepositories>;
TYPED_TEST_SUITE(DestinationList, Lists);

} // namespace

TYPED_TEST(DestinationList, StartsEmptyWithItsOneTable) {
    using T = TypeParam;
    typename T::DataSetT set;
    EXPECT_TRUE(set.IsInitialized());
    EXPECT_EQ(set.GetDataSetType(), T::kType);
    ASSERT_EQ(set.GetTables().GetCount(), 1u);
    EXPECT_EQ((*set.GetTables().begin())->GetName(), T::kTable);
    EXPECT_EQ(T::Count(set), 0u);
    Counting<typename T::RowT> handler;
    EXPECT_TRUE(T::Each(set, handler));
    EXPECT_EQ(handler.m_Calls, 0);
}

TYPED_TEST(DestinationList, RowsAddedWhileFillingAreAddedAndAnnounced) {
    using T = TypeParam;
    typename T::DataSetT set;
    std::vector<typename T::RowT*> announced;
    T::Added(set).AddHandler([&announced](auto* args) {
        EXPECT_EQ(args->GetValue(), 0);
        announced.push_back(args->GetRow());
    });
    set.SetFilling(true);
    typename T::RowT* row = T::New(set);
    ASSERT_TRUE(T::Add(set, row));
    EXPECT_EQ(row->GetState(), DataRowState::Added);
    EXPECT_EQ(announced, std::vector<typename T::RowT*>{row});
    EXPECT_EQ(T::Owner(row), &set);
    EXPECT_FALSE(T::Add(set, row)) << "a row is added once";
    EXPECT_EQ(announced.size(), 1u);

    typename T::RowT* twin = T::New(set);
    T::Id(*twin) = T::Id(*row);
    EXPECT_TRUE(T::Add(set, twin)) << "the list holds what its document holds, doubles included";
    EXPECT_EQ(T::Count(set), 2u);
    DataCollection<typename T::RowT*> rows;
    ASSERT_TRUE(T::All(set, rows));
    EXPECT_EQ(rows.GetCount(), 2u);
}

TYPED_TEST(DestinationList, FindsByIdentifierAndANullIdentifierFindsNothing) {
    using T = TypeParam;
    typename T::DataSetT set;
    typename T::RowT* first = T::New(set);
    typename T::RowT* second = T::New(set);
    ASSERT_TRUE(T::Add(set, first));
    ASSERT_TRUE(T::Add(set, second));
    typename T::RowT* found = nullptr;
    ASSERT_TRUE(T::Find(set, T::Id(*second), found));
    EXPECT_EQ(found, second);

    UIDDataType nullIdentifier;
    EXPECT_FALSE(T::Find(set, nullIdentifier, found));
    EXPECT_EQ(found, nullptr);
    const UIDDataType sameText(T::Id(*first).GetValue());
    T::Id(*first).SetNull();
    EXPECT_FALSE(T::Find(set, sameText, found)) << "a row whose identifier is null matches nothing";
}

TYPED_TEST(DestinationList, RemovedRowWaitsDetachedUntilNewRowsAreDeleted) {
    using T = TypeParam;
    typename T::DataSetT set;
    typename T::RowT* row = T::New(set);
    ASSERT_TRUE(T::Add(set, row));
    typename T::RowT* removed = row;
    ASSERT_TRUE(T::Remove(set, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(removed->GetState(), DataRowState::Detached);
    EXPECT_EQ(T::Count(set), 0u);
    EXPECT_EQ(T::Owner(removed), nullptr);
    const DataTable* table = *set.GetTables().begin();
    EXPECT_EQ(table->GetRowCount(true), 1u);
    EXPECT_FALSE(T::Remove(set, removed));
    set.DeleteNewRows();
    EXPECT_EQ(table->GetRowCount(true), 0u);
}

TEST(DestinationLists, OwnerLookupTellsTheKindsApart) {
    DicomServerDataSet servers;
    FileRepositoryDataSet repositories;
    DicomServerDataRow* server = servers.NewDicomServerRow();
    FileRepositoryDataRow* repository = repositories.NewFileRepositoryRow();
    EXPECT_EQ(GetOwningDicomServerDataSet(server), nullptr) << "not added yet";
    ASSERT_TRUE(servers.AddDicomServer(server));
    ASSERT_TRUE(repositories.AddFileRepository(repository));
    EXPECT_EQ(GetOwningDicomServerDataSet(repository), nullptr);
    EXPECT_EQ(GetOwningFileRepositoryDataSet(server), nullptr);
    EXPECT_EQ(GetOwningFileRepositoryDataSet(repository), &repositories);
    EXPECT_EQ(GetOwningDicomServerDataSet(nullptr), nullptr);

    DicomServerDataRow* copy = servers.NewDicomServerRow(*server);
    EXPECT_EQ(copy->GetDicomServer().Guid.GetValue(), server->GetDicomServer().Guid.GetValue());
    EXPECT_EQ(copy->GetState(), DataRowState::New);
}
