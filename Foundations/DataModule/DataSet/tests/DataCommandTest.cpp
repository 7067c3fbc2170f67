/*
 * Checks the parts an adapter is built from: commands, their parameters, connections and errors.
 * Execute compares the adapter types of command and connection and then goes to the operation of
 * the command's kind. A command works on one input at a time, a data set, a row or value
 * parameters, and owns the parameters it accepted. An error carries a code with a fixed text and
 * category, next to a native code and a message of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AdapterFixtures.h"
#include "DataSet/DataAdapterError.h"
#include "DataSet/DataCommand.h"
#include "DataSet/DataCommandParameter.h"
#include "DataSet/DataConnection.h"
#include "DataSet/DataFilter.h"
#include "DataSet/DummyDataCommand.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::Testing;

namespace {

// Commands, parameters and connections must agree on the adapter type to work together, so the
// tests share this one and use another where a refusal is wanted.
constexpr DataAdapterType::Enum Transfer = DataAdapterType::TransferSimpleXml;

// A command that tells which kind operation Execute reached.
class KindCommand : public DataCommand {
public:
    explicit KindCommand(DataCommandKind::Enum kind) : DataCommand(Transfer, kind) {}
    std::vector<std::string> reached;

protected:
    // The brackets make empty texts visible: two empty arguments are recorded as select[][].
    bool ExecuteSelect(DataConnection*, const std::string& first, const std::string& second) override {
        reached.push_back("select[" + first + "][" + second + "]");
        return true;
    }
    bool ExecuteInsert(DataConnection*) override { return Reached("insert"); }
    bool ExecuteUpdate(DataConnection*) override { return Reached("update"); }
    bool ExecuteDelete(DataConnection*) override { return Reached("delete"); }

private:
    bool Reached(const char* name) {
        reached.push_back(name);
        return true;
    }
};

// Each kind gets a fresh command, so the recorded list must hold exactly one entry. The numbers
// -1, 4 and 100 match none of the four operations, and Execute then answers false without reaching
// any.
TEST(DataCommand, ExecuteReachesTheOperationOfItsKindWithEmptySelectTexts) {
    const std::pair<DataCommandKind::Enum, const char*> cases[] = {
        {DataCommandKind::Select, "select[][]"},
        {DataCommandKind::Insert, "insert"},
        {DataCommandKind::Update, "update"},
        {DataCommandKind::Delete, "delete"},
    };
    SpyConnection connection(Transfer);
    for (const auto& [kind, expected] : cases) {
        KindCommand command(kind);
        EXPECT_TRUE(command.Execute(&connection)) << expected;
        EXPECT_EQ(command.reached, std::vector<std::string>{expected});
    }
    for (int kind : {-1, 4, 100}) {
        KindCommand command(static_cast<DataCommandKind::Enum>(kind));
        EXPECT_FALSE(command.Execute(&connection)) << kind;
        EXPECT_TRUE(command.reached.empty());
    }
}

// Another type and a null connection are both turned down before any operation is reached. No
// error is set, so a caller can learn of the refusal from the return value alone.
TEST(DataCommand, RefusesAConnectionOfAnotherAdapterTypeWithoutAnError) {
    KindCommand command(DataCommandKind::Select);
    SpyConnection other(DataAdapterType::DicomServerXml);
    EXPECT_FALSE(command.Execute(&other));
    EXPECT_FALSE(command.Execute(nullptr));
    EXPECT_TRUE(command.reached.empty());
    EXPECT_EQ(command.GetError().GetCode(), DataAdapterErrorCode::NoError);
}

TEST(DataCommand, BaseAndDummyCommandsDoNothing) {
    SpyConnection connection(Transfer);
    DataCommand update(Transfer, DataCommandKind::Update);
    EXPECT_FALSE(update.Execute(&connection));
    EXPECT_FALSE(update.IsValid());
    EXPECT_FALSE(update.HasError());

    DummyDataCommand dummy;
    // Has the type None like the dummy command, so the false below comes from the command doing
    // nothing and not from a mismatch.
    SpyConnection untyped(DataAdapterType::None);
    EXPECT_FALSE(dummy.Execute(&untyped));
    EXPECT_FALSE(dummy.HasError());
}

// Walks one command through its inputs. Setting a row drops the data set and the other way round,
// so that Execute cannot find two sources of values. The order of the steps matters, as each check
// depends on the input set just before it.
TEST(DataCommand, OneInputAtATime) {
    PatientDataSet set;
    PatientDataRow* row = set.NewPatientRow();
    DataCommand command(Transfer, DataCommandKind::Insert);

    EXPECT_TRUE(command.SetDataSet(&set));
    EXPECT_TRUE(command.SetDataRow(row));
    EXPECT_EQ(command.GetDataSet(), nullptr);
    EXPECT_EQ(command.GetDataRow(), row);
    EXPECT_TRUE(command.SetDataSet(&set));
    EXPECT_EQ(command.GetDataRow(), nullptr);

    // The one-parameter form clears the row only; the three-text form clears both inputs.
    EXPECT_TRUE(command.AddValueParameter(command.CreateParameter("group", "a")));
    EXPECT_EQ(command.GetDataSet(), &set);
    // Puts a row back, as the one-parameter form has to be seen clearing it. This new input also
    // drops the value parameter added above.
    command.SetDataRow(row);
    EXPECT_TRUE(command.AddValueParameter(command.CreateParameter("group", "b")));
    EXPECT_EQ(command.GetDataRow(), nullptr);
    command.SetDataSet(&set);
    EXPECT_TRUE(command.AddValueParameter("group", "c", "3"));
    EXPECT_EQ(command.GetDataSet(), nullptr);
    EXPECT_EQ(command.GetDataRow(), nullptr);
}

// Value parameters are an input and go when another one is set, whereas ordinary parameters are
// settings of the command and stay. A group with nothing left is reported as null and not as an
// empty group, so callers must check before using the result.
TEST(DataCommand, ANewInputDropsTheValueParametersButNotTheParameters) {
    PatientDataSet set;
    DataCommand command(Transfer, DataCommandKind::Update);
    ASSERT_TRUE(command.AddParameter(command.CreateParameter("options", "first")));
    ASSERT_TRUE(command.AddValueParameter("values", "a", "1"));
    ASSERT_TRUE(command.AddValueParameter("values", "b", "2"));
    EXPECT_EQ(command.FindValueParameters("values")->size(), 2u);

    command.SetDataRow(set.NewPatientRow());
    EXPECT_EQ(command.FindValueParameters("values"), nullptr);
    EXPECT_TRUE(command.GetValueParameters().empty());
    EXPECT_NE(command.FindParameter("options", "first"), nullptr);
}

TEST(DataCommand, RefusesParametersItCannotTake) {
    DataCommand command(Transfer, DataCommandKind::Select);
    DataCommandParameter* first = command.CreateParameter("group", "name");
    first->SetValue("first");
    ASSERT_TRUE(command.AddParameter(first));

    // A refused parameter stays with the caller. The unique_ptr deletes the twin, which would be
    // deleted twice if the command had kept it.
    std::unique_ptr<DataCommandParameter> twin(command.CreateParameter("group", "name"));
    EXPECT_FALSE(command.AddParameter(twin.get()));
    EXPECT_EQ(command.FindParameter("group", "name"), first);
    EXPECT_EQ(command.FindParameter("group", "name")->GetValue(), "first");

    // Lives on the stack, so the command must not take it over: it would later delete an object
    // that was never allocated with new.
    DataCommandParameter foreign("group", "other", DataAdapterType::DicomServerXml);
    EXPECT_FALSE(command.AddParameter(&foreign));
    EXPECT_FALSE(command.AddValueParameter(&foreign));
    EXPECT_FALSE(command.AddParameter(nullptr));
    EXPECT_EQ(command.FindParameter("group", "other"), nullptr);
}

// In this form the command creates the parameter itself, so on a refusal nobody else has the
// pointer to delete it. The checks show that the first value stays; a leak as such would appear
// under a leak checker.
TEST(DataCommand, ARefusedValueParameterMadeByTheCommandIsNotLeaked) {
    DataCommand command(Transfer, DataCommandKind::Select);
    ASSERT_TRUE(command.AddValueParameter("group", "name", "1"));
    EXPECT_FALSE(command.AddValueParameter("group", "name", "2"));
    EXPECT_EQ(command.FindValueParameter("group", "name")->GetValue(), "1");
}

TEST(DataCommand, RemovesValueParametersOneByOne) {
    DataCommand command(Transfer, DataCommandKind::Select);
    command.AddValueParameter("group", "a", "1");
    command.AddValueParameter("group", "b", "2");
    EXPECT_TRUE(command.RemoveValueParameter("group", "a"));
    EXPECT_FALSE(command.RemoveValueParameter("group", "a"));
    EXPECT_FALSE(command.RemoveValueParameter("nothing", "b"));
    EXPECT_NE(command.FindValueParameter("group", "b"), nullptr);
    EXPECT_TRUE(command.RemoveValueParameter("group", "b"));
    // Taking out the last parameter of a group removes the group as well, which leaves the whole
    // container empty.
    EXPECT_TRUE(command.GetValueParameters().empty());
}

// A parameter that counts its deletions.
class CountedParameter : public DataCommandParameter {
public:
    CountedParameter(const std::string& name, int& deletions)
        : DataCommandParameter("group", name, Transfer), m_Deletions(deletions) {}
    // Relies on the virtual destructor of the base, as the command deletes through a base pointer.
    // The count is held by reference because it has to outlive the parameter.
    ~CountedParameter() override { ++m_Deletions; }

private:
    int& m_Deletions;
};

// Dispose deletes a, b and c, which gives 3, and the command can still take d afterwards. Its
// destructor then deletes d alone, giving 4. A higher number would mean that Dispose had left old
// pointers behind.
TEST(DataCommand, DeletesEveryParameterItHoldsOnce) {
    int deletions = 0;
    {
        DataCommand command(Transfer, DataCommandKind::Select);
        command.AddParameter(new CountedParameter("a", deletions));
        command.AddParameter(new CountedParameter("b", deletions));
        command.AddValueParameter(new CountedParameter("c", deletions));
        command.Dispose(true);
        EXPECT_EQ(deletions, 3);
        command.AddParameter(new CountedParameter("d", deletions));
    }
    EXPECT_EQ(deletions, 4);
}

// There is no separate null flag to keep in step: the answer follows from the value being empty.
// Dispose goes further than SetNull and clears the name too.
TEST(DataCommandParameter, IsNullWhileItsValueIsEmpty) {
    DataCommandParameter parameter("group", "name", Transfer);
    EXPECT_TRUE(parameter.IsNull());
    parameter.SetValue("x");
    EXPECT_FALSE(parameter.IsNull());
    parameter.SetNull();
    EXPECT_TRUE(parameter.IsNull());
    EXPECT_EQ(parameter.GetName(), "name");
    parameter.Dispose(true);
    EXPECT_TRUE(parameter.GetName().empty());
}

TEST(DataConnection, StartsWithTheNetworkDefaults) {
    SpyConnection connection(DataAdapterType::EtiamStore);
    EXPECT_EQ(connection.GetAdapterType(), DataAdapterType::EtiamStore);
    EXPECT_EQ(connection.GetConnectionTimeout(), 1);
    EXPECT_EQ(connection.GetTimeout(), 10);
    EXPECT_EQ(connection.GetRetryCount(), 3);
    EXPECT_TRUE(connection.GetLogPath().empty());
    EXPECT_FALSE(connection.IsAuditEnabled());
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_FALSE(connection.HasError());

    // GetError gives access to the connection's own error object, so setting it here changes what
    // HasError answers until Dispose resets it.
    connection.GetError().Set(DataAdapterErrorCode::DicomEchoFailed, 5, "no answer");
    EXPECT_TRUE(connection.HasError());
    connection.Dispose(true);
    EXPECT_FALSE(connection.HasError());
}

// The constructor argument is the native code to start from and to return to on Reset, not an
// error code. The code starts as 1, which means no error and belongs to category 0.
TEST(DataAdapterError, ANewErrorIsNoError) {
    const DataAdapterError error(12);
    EXPECT_EQ(error.GetCode(), 1);
    EXPECT_EQ(error.GetNativeCode(), 12);
    EXPECT_TRUE(error.GetMessage().empty());
    EXPECT_FALSE(error.HasError());
    EXPECT_EQ(error.GetCategory(), 0);
    EXPECT_TRUE(error.GetCodeText().empty());
}

TEST(DataAdapterError, SetKeepsItsOwnMessageAndTheTableGivesTheText) {
    DataAdapterError error;
    // Code 8 is the one a fill without a connection reports. The text is looked up from the code,
    // so an empty message does not hide it.
    error.Set(8, 0, std::string());
    EXPECT_EQ(error.GetCodeText(), "Can't perform Fill operation: adapter connection not initialized");
    EXPECT_TRUE(error.GetMessage().empty());
    EXPECT_TRUE(error.HasError());
}

// The samples lie mostly at the edges of the groups: 2 to 9 is category 1, 10 to 70 is 2, 71 to 75
// is 3, 76 to 78 is 4 and 79 to 82 is 5. Code 1 is no error, with category 0. The codes -1, 0 and
// 83 lie outside and give an empty text and category -1. Texts are compared letter for letter, so
// a change in the table has to be made here too.
TEST(DataAdapterError, CodeTableTextsAndGroups) {
    const struct {
        int32_t code;
        const char* text;
        int32_t category;
    } cases[] = {
        {0, "", -1},
        {1, "", 0},
        {2, "Can't perform Update operation: adapter parameters not initialized", 1},
        {3, "Can't perform Update operation: adapter connection not initialized", 1},
        {9, "Can't allocated memory (NULL pointer returned)", 1},
        {10, "Can't create database: connection data not initialized", 2},
        {69, "Can't update record: another patient with same lastname+firstname+birthdate already exists", 2},
        {70, "Can't select record(s): missing required callback handler", 2},
        {71, "Can't open DICOM connection: server data not initialized", 3},
        {75, "Can't perform Insert command: operation failed", 3},
        {76, "Can't initialize Store operation: connection data not initialized", 4},
        {78, "Can't initialize Store operation: request repository not writable", 4},
        {79, "Can't open connection: connection information not initialized", 5},
        {82, "Can't open connection: database file not accessible", 5},
        {83, "", -1},
        {-1, "", -1},
    };
    for (const auto& c : cases) {
        DataAdapterError error;
        error.Set(c.code, 0, std::string());
        EXPECT_EQ(error.GetCodeText(), c.text) << c.code;
        EXPECT_EQ(error.GetCategory(), c.category) << c.code;
    }
}

// The source starts with the default native code 2 and is then set to 9. CopyFrom has to carry
// both: the target first shows 9, and Reset takes it back to the source's 2 and not to the default
// it was built with. The copy constructor keeps the same pair.
TEST(DataAdapterError, CopyCarriesTheDefaultNativeCodeThatResetRestores) {
    DataAdapterError source(2);
    source.Set(73, 9, "peer did not answer");
    DataAdapterError target;
    target.CopyFrom(source);
    EXPECT_EQ(target.GetCode(), 73);
    EXPECT_EQ(target.GetNativeCode(), 9);
    EXPECT_EQ(target.GetMessage(), "peer did not answer");
    target.Reset();
    EXPECT_EQ(target.GetCode(), 1);
    EXPECT_EQ(target.GetNativeCode(), 2);
    EXPECT_TRUE(target.GetMessage().empty());

    const DataAdapterError copy(source);
    EXPECT_EQ(copy.GetNativeCode(), 9);
    EXPECT_EQ(copy.GetDefaultNativeCode(), 2);
}

} // namespace
