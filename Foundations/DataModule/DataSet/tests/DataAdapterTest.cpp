/*
 * Checks how a data adapter moves rows between a data set and a store. Fill opens the connection
 * for reading, runs the select command on the whole set and closes. Update opens for writing, asks
 * GetChanges for rows, runs one command per row by its state, accepts a row once its command
 * succeeded, and closes. Recording connections and commands let a test assert what was opened, run
 * and reported. Tests on a bare adapter cover the base behaviour, where missing parts are replaced
 * by shared objects that do nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AdapterFixtures.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataConnection.h"
#include "DataSet/DataElementVisitor.h"
#include "DataSet/DummyDataCommand.h"
#include "DataSet/DummyDataConnection.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::Testing;

namespace {

// Patient rows in the states an update meets.
class ChangedRows {
public:
    // With the filling flag down, the set takes the new row as a change, so its state is Added and
    // an update would insert it.
    PatientDataRow* Added() {
        PatientDataRow* row = m_Set.NewPatientRow();
        m_Set.AddPatient(row);
        return row;
    }
    // The raised filling flag makes the set take the row as one that came from the store. It has
    // to go down again before returning, or rows made later by Added would also enter as
    // unchanged.
    PatientDataRow* Unchanged() {
        m_Set.SetFilling(true);
        PatientDataRow* row = Added();
        m_Set.SetFilling(false);
        return row;
    }
    PatientDataRow* Modified() {
        PatientDataRow* row = Unchanged();
        row->SetModified();
        return row;
    }
    // Starts from an unchanged row on purpose: Delete on a row that is still Added detaches it at
    // once and leaves nothing for a delete command to do.
    PatientDataRow* Deleted() {
        PatientDataRow* row = Unchanged();
        row->Delete();
        return row;
    }
    PatientDataSet& Set() { return m_Set; }

private:
    // The methods above hand out plain pointers to rows of this set, so keep the ChangedRows
    // object in scope for as long as a test reads those rows.
    PatientDataSet m_Set;
};

// A bare adapter answers GetConnection with the do-nothing connection, whose IsValid is false, and
// Fill turns that into its own code. The message stays empty because it is meant for details from
// the store; the readable text is looked up from the code.
TEST(DataAdapter, WithoutAConnectionFillFailsWithCode8AndLeavesTheFillingFlagDown) {
    DataAdapter adapter;
    PatientDataSet set;
    EXPECT_FALSE(adapter.Fill(set));
    EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::FillConnectionNotInitialized);
    EXPECT_EQ(adapter.GetError().GetNativeCode(), 0);
    EXPECT_TRUE(adapter.GetError().GetMessage().empty());
    EXPECT_EQ(adapter.GetError().GetCodeText(),
              "Can't perform Fill operation: adapter connection not initialized");
    // A flag left up after a failed fill would make the set treat rows added later as already
    // stored.
    EXPECT_FALSE(set.IsFilling());
    EXPECT_TRUE(adapter.HasError());
}

TEST(DataAdapter, WithoutAConnectionUpdateFailsWithCode3) {
    DataAdapter adapter;
    PatientDataSet set;
    EXPECT_FALSE(adapter.Update(set));
    EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::UpdateConnectionNotInitialized);
}

// Both operations close the connection on the way out even when they refused to open it. The close
// count is therefore 1 after Fill and 2 after Update, while the list of opens stays empty.
TEST(DataAdapter, AnInvalidConnectionIsClosedOnceByFillAndByUpdateWithoutBeingOpened) {
    PatternAdapter adapter;
    SpyConnection* connection = adapter.Own(std::make_unique<SpyConnection>());
    connection->valid = false;
    PatientDataSet set;
    EXPECT_FALSE(adapter.Fill(set));
    EXPECT_EQ(connection->closes, 1);
    EXPECT_FALSE(adapter.Update(set));
    EXPECT_EQ(connection->closes, 2);
    EXPECT_TRUE(connection->opens.empty());
}

TEST(DataAdapter, FillRunsTheSelectCommandOnTheDataSetOverAConnectionOpenedForReading) {
    PatternAdapter adapter;
    std::vector<DataRow*> runs;
    SpyConnection* connection = adapter.Own(std::make_unique<SpyConnection>());
    SpyCommand* select = adapter.Own(std::make_unique<SpyCommand>(DataCommandKind::Select, runs));
    PatientDataSet set;
    EXPECT_TRUE(adapter.Fill(set));
    // The spy notes the argument of each Open: true means reading, as here, and false means
    // writing, as in the update tests. Comparing the whole vector also proves that there was
    // exactly one open.
    EXPECT_EQ(connection->opens, std::vector<bool>{true});
    EXPECT_EQ(connection->closes, 1);
    EXPECT_EQ(select->lastDataSet, &set);
    EXPECT_FALSE(adapter.HasError());
    EXPECT_FALSE(set.IsFilling());
}

// Each block builds its own adapter, so the error checked in the second cannot be left over from
// the first. The set is shared, which also shows that a failed fill does not spoil the next one.
TEST(DataAdapter, FillKeepsTheReasonOfTheConnectionOrTheCommand) {
    PatientDataSet set;
    {
        PatternAdapter adapter;
        SpyConnection* connection = adapter.Own(std::make_unique<SpyConnection>());
        connection->opensOk = false;
        EXPECT_FALSE(adapter.Fill(set));
        // Code and native code 7 come from the spy connection. The adapter has to copy them
        // instead of putting a general fill error in their place. Close is still called after the
        // failed open.
        EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::StoreRepositoryNotAccessible);
        EXPECT_EQ(adapter.GetError().GetNativeCode(), 7);
        EXPECT_EQ(connection->closes, 1);
    }
    {
        PatternAdapter adapter;
        std::vector<DataRow*> runs;
        adapter.Own(std::make_unique<SpyConnection>());
        // failAt counts runs from 1, so the first run fails. The spy reports InsertCommandFailed
        // even for a select command, which proves that the adapter passes the command's code on
        // unchanged.
        adapter.Own(std::make_unique<SpyCommand>(DataCommandKind::Select, runs))->failAt = 1;
        EXPECT_FALSE(adapter.Fill(set));
        EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::InsertCommandFailed);
        EXPECT_EQ(adapter.GetError().GetMessage(), "store refused");
        EXPECT_FALSE(set.IsFilling());
    }
}

// reportChanges is not set here, so GetChanges answers false. The recorded open shows that Update
// asks for changes after opening the connection, and that it closes again on this path too.
TEST(DataAdapter, UpdateWithoutGetChangesFailsWithCode4AfterOpeningForWriting) {
    PatternAdapter adapter;
    SpyConnection* connection = adapter.Own(std::make_unique<SpyConnection>());
    PatientDataSet set;
    EXPECT_FALSE(adapter.Update(set));
    EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::UpdateNoAffectedRows);
    EXPECT_EQ(connection->opens, std::vector<bool>{false});
    EXPECT_EQ(connection->closes, 1);
}

TEST(DataAdapter, BaseGetChangesEmptiesTheCollectionAndRewindsIt) {
    DataAdapter adapter;
    ChangedRows rows;
    DataCollection<DataRow*> collection;
    collection.Add(rows.Added());
    collection.Add(rows.Added());
    // Puts the cursor inside the walk, so that the GetNext below would expose a position kept from
    // before the collection was emptied.
    collection.GetFirst();
    EXPECT_FALSE(adapter.GetChanges(rows.Set(), collection));
    EXPECT_TRUE(collection.IsEmpty());
    EXPECT_EQ(collection.GetNext(), nullptr);
}

// An empty result and a failed GetChanges are different things: true with no rows is a successful
// update that runs no command, while false ends in UpdateNoAffectedRows.
TEST(DataAdapter, UpdateWithNoChangedRowsSucceeds) {
    PatternAdapter adapter;
    SpyConnection* connection = adapter.Own(std::make_unique<SpyConnection>());
    adapter.reportChanges = true;
    PatientDataSet set;
    EXPECT_TRUE(adapter.Update(set));
    EXPECT_EQ(connection->opens, std::vector<bool>{false});
    EXPECT_EQ(connection->closes, 1);
}

TEST(DataAdapter, UpdateRunsTheCommandOfEachRowStateAndAcceptsTheRow) {
    PatternAdapter adapter;
    // One list per command, so a row sent to the wrong command shows up in the wrong list. The
    // order between the three commands is not checked, as the changes are walked by address.
    std::vector<DataRow*> inserts, updates, deletes;
    adapter.Own(std::make_unique<SpyConnection>());
    adapter.Own(std::make_unique<SpyCommand>(DataCommandKind::Insert, inserts));
    adapter.Own(std::make_unique<SpyCommand>(DataCommandKind::Update, updates));
    adapter.Own(std::make_unique<SpyCommand>(DataCommandKind::Delete, deletes));
    ChangedRows rows;
    PatientDataRow* added = rows.Added();
    PatientDataRow* modified = rows.Modified();
    PatientDataRow* deleted = rows.Deleted();
    adapter.reportChanges = true;
    adapter.changes = {added, modified, deleted};

    EXPECT_TRUE(adapter.Update(rows.Set()));
    EXPECT_EQ(inserts, std::vector<DataRow*>{added});
    EXPECT_EQ(updates, std::vector<DataRow*>{modified});
    EXPECT_EQ(deletes, std::vector<DataRow*>{deleted});
    EXPECT_EQ(added->GetState(), DataRowState::Unchanged);
    EXPECT_EQ(modified->GetState(), DataRowState::Unchanged);
    // Accepting a deleted row detaches it from the set but must not destroy the object, since its
    // state is still read here.
    EXPECT_EQ(deleted->GetState(), DataRowState::Detached);
}

TEST(DataAdapter, UpdateStopsAtTheFailingRowKeepingTheRowsAfterItAsTheyWere) {
    PatternAdapter adapter;
    std::vector<DataRow*> runs;
    SpyConnection* connection = adapter.Own(std::make_unique<SpyConnection>());
    // With three added rows and failAt = 2, the first run succeeds and its row is accepted, the
    // second is recorded but refused, and the third row never reaches the command.
    adapter.Own(std::make_unique<SpyCommand>(DataCommandKind::Insert, runs))->failAt = 2;
    ChangedRows rows;
    adapter.reportChanges = true;
    adapter.changes = {rows.Added(), rows.Added(), rows.Added()};

    EXPECT_FALSE(adapter.Update(rows.Set()));
    // The collection walks by address: the runs tell which row came first.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->GetState(), DataRowState::Unchanged);
    // Covers both the refused row and the one not reached: each keeps the state Added, so a later
    // update can send it again.
    for (DataRow* row : adapter.changes) {
        if (row != runs[0]) {
            EXPECT_EQ(row->GetState(), DataRowState::Added);
        }
    }
    EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::InsertCommandFailed);
    EXPECT_EQ(adapter.GetError().GetNativeCode(), 42);
    EXPECT_EQ(adapter.GetError().GetMessage(), "store refused");
    EXPECT_EQ(connection->closes, 1);
}

TEST(DataAdapter, UpdateRefusesARowThatIsNeitherAddedModifiedNorDeleted) {
    ChangedRows rows;
    PatientDataRow* detached = rows.Added();
    // The row was never stored, so deleting it leads straight to Detached and not to Deleted.
    detached->Delete();
    ASSERT_EQ(detached->GetState(), DataRowState::Detached);
    for (DataRow* row : {static_cast<DataRow*>(rows.Unchanged()), static_cast<DataRow*>(detached)}) {
        // A new adapter for each row keeps the error of the first pass from satisfying the check
        // in the second.
        PatternAdapter adapter;
        std::vector<DataRow*> runs;
        adapter.Own(std::make_unique<SpyConnection>());
        adapter.reportChanges = true;
        adapter.changes = {row};
        EXPECT_FALSE(adapter.Update(rows.Set()));
        EXPECT_EQ(adapter.GetError().GetCode(), DataAdapterErrorCode::UpdateWrongRowState);
    }
}

// GetCommand and GetConnection exist in a const and a non-const form. Both give the owned part if
// there is one. Otherwise each form has its own do-nothing object, shared by all adapters, which
// is why a second adapter below gets the very same pointers.
TEST(DataAdapter, GettersHandOutTheOwnedPartsAndOneDoNothingObjectPerForm) {
    PatternAdapter adapter;
    std::vector<DataRow*> runs;
    std::vector<SpyCommand*> owned;
    for (DataCommandKind::Enum kind : {DataCommandKind::Select, DataCommandKind::Insert,
                                       DataCommandKind::Update, DataCommandKind::Delete}) {
        owned.push_back(adapter.Own(std::make_unique<SpyCommand>(kind, runs)));
        EXPECT_EQ(adapter.GetCommand(kind), owned.back());
        EXPECT_EQ(static_cast<const DataAdapter&>(adapter).GetCommand(kind), owned.back());
    }
    // 7 is not one of the four kinds, so the adapter owns nothing for it and has to fall back
    // instead of indexing out of range.
    const DataCommandKind::Enum outside = static_cast<DataCommandKind::Enum>(7);
    DataCommand* second = adapter.GetCommand(outside);
    DataCommand* first = static_cast<const DataAdapter&>(adapter).GetCommand(outside);
    EXPECT_NE(dynamic_cast<DummyDataCommand*>(second), nullptr);
    EXPECT_NE(dynamic_cast<DummyDataCommand*>(first), nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetKind(), DataCommandKind::None);
    EXPECT_EQ(second->GetAdapterType(), DataAdapterType::None);

    DataAdapter bare;
    EXPECT_EQ(bare.GetCommand(DataCommandKind::Select), second);
    EXPECT_EQ(static_cast<const DataAdapter&>(bare).GetCommand(DataCommandKind::Insert), first);
    DataConnection* connection = bare.GetConnection();
    EXPECT_NE(dynamic_cast<DummyDataConnection*>(connection), nullptr);
    EXPECT_EQ(bare.GetConnection(), connection);
    EXPECT_NE(static_cast<const DataAdapter&>(bare).GetConnection(), connection);
    EXPECT_FALSE(connection->IsValid());
    EXPECT_FALSE(connection->Open(true));
    EXPECT_FALSE(connection->Close());
    EXPECT_FALSE(connection->Test(false));
}

TEST(DataAdapter, TheSharedDoNothingCommandIsNeverGivenAnInput) {
    // An adapter with a connection but no select or update command must not park its data set
    // or rows in the object every adapter of every thread shares.
    PatternAdapter adapter;
    // The type None matches that of the do-nothing command, so a mismatch of types cannot be the
    // reason for the failures below.
    adapter.Own(std::make_unique<SpyConnection>(DataAdapterType::None));
    ChangedRows rows;
    adapter.reportChanges = true;
    adapter.changes = {rows.Modified()};
    EXPECT_FALSE(adapter.Fill(rows.Set()));
    EXPECT_FALSE(adapter.Update(rows.Set()));
    DataCommand* shared = adapter.GetCommand(DataCommandKind::Select);
    EXPECT_EQ(shared->GetDataSet(), nullptr);
    EXPECT_EQ(shared->GetDataRow(), nullptr);
    // The failed update must not accept the row, or the change would be lost without having been
    // written.
    EXPECT_EQ(adapter.changes[0]->GetState(), DataRowState::Modified);
}

TEST(DataAdapter, ANewAdapterHasNoTypeNoErrorAndAnEmptyFilter) {
    DataAdapter adapter;
    EXPECT_EQ(adapter.GetAdapterType(), DataAdapterType::None);
    EXPECT_FALSE(adapter.HasError());
    EXPECT_EQ(adapter.GetError().GetNativeCode(), 0);
    EXPECT_EQ(adapter.GetFilterMode(), 0);
    EXPECT_TRUE(adapter.GetFilter().GetLastName().empty());
    EXPECT_TRUE(adapter.GetFilter().GetStudyId().empty());
    EXPECT_EQ(adapter.GetFilter().GetNumber(), 0);
    EXPECT_TRUE(adapter.Initialize());
}

TEST(DataAdapter, StoreOperationsAnswerFalseInTheBase) {
    DataAdapter adapter;
    PatientDataSet set;
    DataCollection<InstanceDataRow*> instances;
    DataCollection<DataRow*> rows;
    // Named constants are needed because the calls below take these arguments by address.
    const int32_t flags = 0, frame = 0, one = 1, zero = 0, option = 4;
    const SOPClass::Enum sopClass = SOPClass::Unknown;
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    EXPECT_FALSE(adapter.Fill(set, instances, &flags, &frame, &one, &zero, &sopClass));
    EXPECT_FALSE(adapter.LoadCustomData(nullptr, "ANATOMIC_REGION"));
    EXPECT_FALSE(adapter.WriteRow(nullptr));
    EXPECT_FALSE(adapter.WriteDirectory(&option));
    EXPECT_FALSE(adapter.WriteInstance(nullptr, "package.zip", &syntax, nullptr));
    EXPECT_FALSE(adapter.WriteImage(nullptr, &syntax, 0));
    EXPECT_FALSE(adapter.WriteImages(rows));
    struct Visitor : DataElementVisitor {
        // Answers true, so the false from ForEachElement can only come from the adapter and not
        // from the visitor.
        bool Visit(DicomCodecModule::DicomDataElement&) override { return true; }
    } visitor;
    EXPECT_FALSE(adapter.ForEachElement(visitor));
}

// Records which virtual operation each name reaches.
class NamingAdapter : public DataAdapter {
public:
    bool LoadCustomData(InstanceDataRow*, const std::string& key) override {
        calls.push_back("LoadCustomData " + key);
        return true;
    }
    // Overriding one overload hides the base's others of that name in this class; the using
    // declaration after the method brings them back. A null remove list is recorded as 0 entries.
    bool WriteInstance(InstanceDataRow*, const std::string& path, const TransferSyntax::Enum*,
                       const std::vector<int32_t>* remove) override {
        calls.push_back("WriteInstance " + path + " " + std::to_string(remove ? remove->size() : 0));
        return true;
    }
    using DataAdapter::WriteInstance;
    // Reads through the syntax pointer without a check, so callers must pass one. The enum is
    // recorded by its number.
    bool WriteImage(InstanceDataRow*, const TransferSyntax::Enum* syntax, int32_t flag) override {
        calls.push_back("WriteImage " + std::to_string(*syntax) + " " + std::to_string(flag));
        return true;
    }
    bool WriteImages(DataCollection<DataRow*>& rows) override {
        calls.push_back("WriteImages " + std::to_string(rows.GetCount()));
        return true;
    }
    using DataAdapter::WriteImages;
    std::vector<std::string> calls;
};

// Calls go through a base reference, as other code would make them, and the recorded texts show
// where each ends: FillCustomData in LoadCustomData, RewriteInstance in WriteInstance,
// WriteInstance without a path in WriteImage, and WriteImages for instance rows in the form for
// general rows. The two entries in remove give the 2 after source.dcm, and the single instance
// gives the 1 after WriteImages.
TEST(DataAdapter, EachOperationAnswersUnderBothOfItsNames) {
    NamingAdapter naming;
    DataAdapter& adapter = naming;
    PatientDataSet set;
    InstanceDataRow* instance = set.NewInstanceRow(SOPClass::Unknown);
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    const std::vector<int32_t> remove{2120, 2170};
    DataCollection<InstanceDataRow*> instances;
    instances.Add(instance);

    EXPECT_TRUE(adapter.FillCustomData(instance, "MILLING_INFORMATION"));
    EXPECT_TRUE(adapter.RewriteInstance(instance, "source.dcm", &syntax, &remove));
    EXPECT_TRUE(adapter.WriteInstance(instance, &syntax, 0));
    EXPECT_TRUE(adapter.WriteImages(instances));
    EXPECT_EQ(naming.calls,
              (std::vector<std::string>{"LoadCustomData MILLING_INFORMATION", "WriteInstance source.dcm 2",
                                        "WriteImage 2 0", "WriteImages 1"}));
}

} // namespace
