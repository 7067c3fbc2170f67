/*
 * Ties the transfer queue's connection and four commands into one adapter and drives the saving of
 * changed transfers. Update asks GetChanges for the changed rows, opens each transfer's own
 * document path on a local connection, and runs the command that matches the row's state. Each
 * transfer is accepted right after its command succeeds, so progress is kept per transfer and not
 * for the data set as a whole. The registration function makes the adapter available through the
 * factory.
 */
#include "XmlCodec/TransferSimpleXmlDataAdapter.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/TransferDataSet.h"
#include "XmlCodec/TransferSimpleXmlDataConnection.h"
#include "XmlCodec/TransferSimpleXmlDeleteDataCommand.h"
#include "XmlCodec/TransferSimpleXmlInsertDataCommand.h"
#include "XmlCodec/TransferSimpleXmlSelectDataCommand.h"
#include "XmlCodec/TransferSimpleXmlUpdateDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

TransferSimpleXmlDataAdapter::TransferSimpleXmlDataAdapter(const std::string& path) {
    auto connection = std::make_unique<TransferSimpleXmlDataConnection>(path);
    // Has to come before the move below, which leaves the local pointer null.
    connection->GetError().Reset();
    SetConnection(std::move(connection));
    SetCommand(DataCommandKind::Select, std::make_unique<TransferSimpleXmlSelectDataCommand>());
    SetCommand(DataCommandKind::Insert, std::make_unique<TransferSimpleXmlInsertDataCommand>());
    SetCommand(DataCommandKind::Update, std::make_unique<TransferSimpleXmlUpdateDataCommand>());
    SetCommand(DataCommandKind::Delete, std::make_unique<TransferSimpleXmlDeleteDataCommand>());
}

TransferSimpleXmlDataAdapter::~TransferSimpleXmlDataAdapter() = default;

bool TransferSimpleXmlDataAdapter::Initialize() {
    return GetOwnedConnection() != nullptr && GetOwnedCommand(DataCommandKind::Select) != nullptr &&
           GetOwnedCommand(DataCommandKind::Insert) != nullptr &&
           GetOwnedCommand(DataCommandKind::Update) != nullptr &&
           GetOwnedCommand(DataCommandKind::Delete) != nullptr;
}

bool TransferSimpleXmlDataAdapter::GetChanges(DataSet& dataSet, DataCollection<DataRow*>& rows) {
    rows.Clear();
    auto* transfers = dynamic_cast<TransferDataSet*>(&dataSet);
    DataCollection<TransferDataRow*> all;
    if (transfers == nullptr || !transfers->GetTransfers(all, TransferStatus::Unknown)) {
        return false;
    }
    for (TransferDataRow* transfer : all) {
        // An unchanged row maps to None and is left out. The collection receives pointers to the
        // data set's own rows, so accepting one later changes the row in the data set.
        if (GetUpdateCommandKind(transfer->GetState()) != DataCommandKind::None) {
            rows.Add(transfer);
        }
    }
    return rows.GetCount() > 0;
}

bool TransferSimpleXmlDataAdapter::Update(DataSet& dataSet) {
    DataAdapterError& error = GetError();
    error.Reset();
    // One local connection serves all rows and is pointed at a new path for each, which leaves the
    // adapter's own connection untouched.
    TransferSimpleXmlDataConnection connection;
    DataCollection<DataRow*> rows;
    if (!GetChanges(dataSet, rows)) {
        error.Set(DataAdapterErrorCode::UpdateNoAffectedRows, 0, std::string());
        return false;
    }
    bool result = true;
    for (DataRow* row = rows.GetFirst(); row != nullptr && result; row = rows.GetNext()) {
        // The cast relies on GetChanges having added nothing but transfer rows.
        auto* transfer = static_cast<TransferDataRow*>(row);
        if (transfer->DocumentPath.IsNull()) {
            error.Set(DataAdapterErrorCode::UpdateConnectionNotInitialized, 0, std::string());
            result = false;
            break;
        }
        connection.SetPath(transfer->DocumentPath.GetValue());
        if (!connection.Open(false)) {
            // The error is copied because the connection that holds it ends with this method.
            error.CopyFrom(connection.GetError());
            result = false;
            break;
        }
        const DataCommandKind::Enum kind = GetUpdateCommandKind(transfer->GetState());
        // GetChanges has already dropped rows of kind None, so this guards against a state that
        // maps to no command and against a command that was never set.
        DataCommand* command = kind != DataCommandKind::None ? GetOwnedCommand(kind) : nullptr;
        if (command == nullptr) {
            error.Set(DataAdapterErrorCode::UpdateWrongRowState, 0, std::string());
            result = false;
            break;
        }
        // The row must be set before Execute, because the insert, update and delete commands check
        // it in IsValid.
        command->SetDataRow(transfer);
        if (!command->Execute(&connection)) {
            error.CopyFrom(command->GetError());
            result = false;
            break;
        }
        // Reached only after success. If the second of three changed transfers fails, the first is
        // accepted while the second and third keep their state, so the next Update picks up those
        // two again.
        transfer->AcceptChanges();
    }
    // The loop leaves by break and not by return, so the connection is closed after a failure too.
    connection.Close();
    return result;
}

bool RegisterTransferSimpleXmlDataAdapter() {
    const bool withPath = DataAdapterFactory::RegisterPathMaker(
        DataAdapterType::TransferSimpleXml, MakeDataAdapterWithPath<TransferSimpleXmlDataAdapter>);
    // Both results are stored before they are combined, so this maker is registered even if the
    // first registration fails.
    const bool bare = DataAdapterFactory::RegisterBareMaker(DataAdapterType::TransferSimpleXml,
                                                            MakeDataAdapter<TransferSimpleXmlDataAdapter>);
    return withPath && bare;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
