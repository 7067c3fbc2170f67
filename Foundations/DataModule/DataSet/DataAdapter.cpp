/*
 * Moves rows between a data set and a store through one connection and up to four commands, one
 * per kind. Fill opens the connection for reading and runs the select command; Update opens it for
 * writing and runs an insert, update or delete command per changed row. Both report failure by a
 * false result plus the adapter's single error object, which they reset at the start. Where no
 * connection or command has been set, shared dummies stand in, so the getters never return null.
 * The remaining read and write operations do nothing here and answer false.
 */
#include "DataSet/DataAdapter.h"

#include <array>

#include "DataSet/DataConnection.h"
#include "DataSet/DataRow.h"
#include "DataSet/DataSet.h"
#include "DataSet/DummyDataCommand.h"
#include "DataSet/DummyDataConnection.h"
#include "DataSet/InstanceDataRow.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

constexpr std::size_t CommandCount = 4;

// Guards the command array: the enum value itself is the index, so Select to Delete have to stay
// contiguous and match the array's order and size.
bool IsOwnedKind(DataCommandKind::Enum kind) {
    return kind >= DataCommandKind::Select && kind <= DataCommandKind::Delete;
}

// The shared do-nothing objects, one per getter form, made on first use. They are handed out
// from every thread, so nothing may ever change them: Fill and Update give them no input.
DummyDataCommand& SharedCommand(bool constForm) {
    static DummyDataCommand constCommand;
    static DummyDataCommand command;
    return constForm ? constCommand : command;
}

DummyDataConnection& SharedConnection(bool constForm) {
    static DummyDataConnection constConnection;
    static DummyDataConnection connection;
    return constForm ? constConnection : connection;
}

// Compares addresses, not types: a dummy command that an adapter owns itself is not shared and
// does receive its data set or row.
bool IsSharedCommand(const DataCommand* command) {
    return command == &SharedCommand(true) || command == &SharedCommand(false);
}

// Opens the connection for reading or writing. On failure the error says why: the code given for
// a connection that does not know its target, else the connection's own error.
bool OpenConnection(DataConnection* connection, bool forReading, int32_t invalidCode,
                    DataAdapterError& error) {
    if (connection == nullptr || !connection->IsValid()) {
        error.Set(invalidCode, 0, std::string());
        return false;
    }
    if (!connection->Open(forReading)) {
        error.CopyFrom(connection->GetError());
        return false;
    }
    return true;
}

// Runs the command on its input; on failure the adapter's error becomes the command's.
bool RunCommand(DataCommand& command, DataConnection* connection, DataAdapterError& error) {
    if (!command.Execute(connection)) {
        error.CopyFrom(command.GetError());
        return false;
    }
    return true;
}

} // namespace

// The error lives as long as the adapter and is reused, so a reference from GetError shows the
// outcome of the latest Fill or Update, not of the one it was fetched after.
struct DataAdapter::Impl {
    DataAdapterType::Enum type = DataAdapterType::None;
    DataAdapterError error{0};
    int32_t filterMode = 0;
    DataFilter filter;
    std::unique_ptr<DataConnection> connection;
    // By kind: select, insert, update, delete.
    std::array<std::unique_ptr<DataCommand>, CommandCount> commands;
};

DataAdapter::DataAdapter() : m_Impl(std::make_unique<Impl>()) {}

DataAdapter::~DataAdapter() {
    // Releases the connection before the commands. Left to the member order, destruction would run
    // the other way round, commands first.
    m_Impl->connection.reset();
    for (auto& command : m_Impl->commands) {
        command.reset();
    }
}

bool DataAdapter::Initialize() {
    return true;
}

// A kind outside the four, or one with no command set, also yields the shared command rather than
// null.
DataCommand* DataAdapter::GetCommand(const DataCommandKind::Enum& kind) const {
    DataCommand* owned = GetOwnedCommand(kind);
    return owned != nullptr ? owned : &SharedCommand(true);
}

DataCommand* DataAdapter::GetCommand(const DataCommandKind::Enum& kind) {
    DataCommand* owned = GetOwnedCommand(kind);
    return owned != nullptr ? owned : &SharedCommand(false);
}

DataConnection* DataAdapter::GetConnection() const {
    DataConnection* owned = GetOwnedConnection();
    return owned != nullptr ? owned : &SharedConnection(true);
}

DataConnection* DataAdapter::GetConnection() {
    DataConnection* owned = GetOwnedConnection();
    return owned != nullptr ? owned : &SharedConnection(false);
}

bool DataAdapter::Fill(DataSet&, DataCollection<InstanceDataRow*>&, const int32_t*, const int32_t*,
                       const int32_t*, const int32_t*, const SOPClass::Enum*) {
    return false;
}

bool DataAdapter::Fill(DataSet& dataSet) {
    DataConnection* connection = GetConnection();
    DataCommand* command = GetCommand(DataCommandKind::Select);
    // Rows added while this is on become Unchanged instead of Added, so freshly loaded rows do not
    // count as new.
    dataSet.SetFilling(true);
    DataAdapterError& error = m_Impl->error;
    error.Reset();

    bool result = false;
    if (OpenConnection(connection, true, DataAdapterErrorCode::FillConnectionNotInitialized, error) &&
        command != nullptr) {
        if (!IsSharedCommand(command)) {
            command->SetDataSet(&dataSet);
        }
        result = RunCommand(*command, connection, error);
    }

    // Failures above fall through to here rather than returning early, so filling mode ends and
    // the connection is closed whether or not the load worked.
    dataSet.SetFilling(false);
    if (connection != nullptr) {
        connection->Close();
    }
    return result;
}

bool DataAdapter::LoadCustomData(InstanceDataRow*, const std::string&) {
    return false;
}

// With this version Update ends in UpdateNoAffectedRows once its connection opens; an adapter that
// writes rows has to supply its own list.
bool DataAdapter::GetChanges(DataSet&, DataCollection<DataRow*>& rows) {
    rows.Clear();
    return false;
}

// This and the write operations below leave the error object alone, so after a false result
// HasError still describes the last Fill or Update.
bool DataAdapter::WriteRow(DataRow*) {
    return false;
}

bool DataAdapter::WriteDirectory(const int32_t*) {
    return false;
}

bool DataAdapter::WriteInstance(InstanceDataRow*, const std::string&, const TransferSyntax::Enum*,
                                const std::vector<int32_t>*) {
    return false;
}

bool DataAdapter::WriteImage(InstanceDataRow*, const TransferSyntax::Enum*, int32_t) {
    return false;
}

bool DataAdapter::WriteImages(DataCollection<DataRow*>&) {
    return false;
}

// Repacks the pointers as plain rows, in the same order, and hands them to the general overload;
// the rows themselves are not copied.
bool DataAdapter::WriteImages(DataCollection<InstanceDataRow*>& instances) {
    DataCollection<DataRow*> rows;
    for (InstanceDataRow* instance : instances) {
        rows.Add(instance);
    }
    return WriteImages(rows);
}

// Handles the rows in order and stops at the first failure, with no rollback. For rows in the
// states Added, Modified, Unchanged, it runs insert and accepts the first, runs update and accepts
// the second, then sets UpdateWrongRowState at the third and returns false with two rows already
// accepted.
bool DataAdapter::Update(DataSet& dataSet) {
    DataCollection<DataRow*> rows;
    DataConnection* connection = GetConnection();
    DataAdapterError& error = m_Impl->error;
    error.Reset();

    bool result =
        OpenConnection(connection, false, DataAdapterErrorCode::UpdateConnectionNotInitialized, error);
    if (result && !GetChanges(dataSet, rows)) {
        error.Set(DataAdapterErrorCode::UpdateNoAffectedRows, 0, std::string());
        result = false;
    }
    for (DataRow* row = result ? rows.GetFirst() : nullptr; row != nullptr; row = rows.GetNext()) {
        const DataCommandKind::Enum kind = GetUpdateCommandKind(row->GetState());
        DataCommand* command = kind != DataCommandKind::None ? GetCommand(kind) : nullptr;
        if (command == nullptr) {
            error.Set(DataAdapterErrorCode::UpdateWrongRowState, 0, std::string());
            result = false;
            break;
        }
        if (!IsSharedCommand(command)) {
            command->SetDataRow(row);
        }
        result = RunCommand(*command, connection, error);
        if (!result) {
            break;
        }
        // Reached only after the command succeeded, so the row that failed and those after it keep
        // their state.
        row->AcceptChanges();
    }

    if (connection != nullptr) {
        connection->Close();
    }
    return result;
}

bool DataAdapter::ForEachElement(DataElementVisitor&) {
    return false;
}

DataAdapterType::Enum DataAdapter::GetAdapterType() const {
    return m_Impl->type;
}

const DataAdapterError& DataAdapter::GetError() const {
    return m_Impl->error;
}

DataAdapterError& DataAdapter::GetError() {
    return m_Impl->error;
}

bool DataAdapter::HasError() const {
    return m_Impl->error.HasError();
}

int32_t DataAdapter::GetFilterMode() const {
    return m_Impl->filterMode;
}

void DataAdapter::SetFilterMode(int32_t mode) {
    m_Impl->filterMode = mode;
}

const DataFilter& DataAdapter::GetFilter() const {
    return m_Impl->filter;
}

DataFilter& DataAdapter::GetFilter() {
    return m_Impl->filter;
}

// Destroys the previous connection, so pointers obtained earlier from GetConnection become
// invalid. Passing null brings the shared dummy back.
void DataAdapter::SetConnection(std::unique_ptr<DataConnection> connection) {
    m_Impl->connection = std::move(connection);
}

// Takes ownership in either case: when the kind is refused, the command passed in is destroyed on
// return.
bool DataAdapter::SetCommand(DataCommandKind::Enum kind, std::unique_ptr<DataCommand> command) {
    if (!IsOwnedKind(kind)) {
        return false;
    }
    m_Impl->commands[static_cast<std::size_t>(kind)] = std::move(command);
    return true;
}

DataConnection* DataAdapter::GetOwnedConnection() const {
    return m_Impl->connection.get();
}

// Null means that nothing is set for the kind or that it is outside the range; the public getters
// turn this into the shared command.
DataCommand* DataAdapter::GetOwnedCommand(DataCommandKind::Enum kind) const {
    return IsOwnedKind(kind) ? m_Impl->commands[static_cast<std::size_t>(kind)].get() : nullptr;
}

void DataAdapter::SetAdapterType(DataAdapterType::Enum type) {
    m_Impl->type = type;
}

// States other than these three map to None, which makes Update stop with an error instead of
// skipping the row.
DataCommandKind::Enum GetUpdateCommandKind(DataRowState::Enum state) {
    switch (state) {
    case DataRowState::Added:
        return DataCommandKind::Insert;
    case DataRowState::Modified:
        return DataCommandKind::Update;
    case DataRowState::Deleted:
        return DataCommandKind::Delete;
    default:
        return DataCommandKind::None;
    }
}

} // namespace Orvane::DataModule::DataAdapterModule
