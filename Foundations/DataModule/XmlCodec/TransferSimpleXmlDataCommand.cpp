/*
 * Holds the checks shared by the queue's commands. Execute tests the input, the connection and the
 * absence of parameters before handing over to DataCommand, so the derived steps can cast the
 * connection and the row without testing them again.
 */
#include "XmlCodec/TransferSimpleXmlDataCommand.h"

#include "DataSet/TransferDataSet.h"
#include "XmlCodec/TransferSimpleXmlDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

TransferSimpleXmlDataCommand::TransferSimpleXmlDataCommand(DataCommandKind::Enum kind)
    : DataCommand(DataAdapterType::TransferSimpleXml, kind) {}

TransferSimpleXmlDataCommand::~TransferSimpleXmlDataCommand() = default;

bool TransferSimpleXmlDataCommand::Execute(DataConnection* connection) {
    // The cast also yields null for a null connection, so it has to stand before the calls made
    // through the pointer.
    if (!IsValid() || dynamic_cast<TransferSimpleXmlDataConnection*>(connection) == nullptr ||
        connection->GetAdapterType() != GetAdapterType() || !connection->IsValid() ||
        !GetParameters().empty() || !GetValueParameters().empty()) {
        return false;
    }
    return DataCommand::Execute(connection);
}

bool TransferSimpleXmlDataCommand::IsCompleteTransfer() const {
    DataRow* row = GetDataRow();
    if (row == nullptr || !row->IsOfCategory(DataRowCategory::Transfer)) {
        return false;
    }
    auto* transfer = static_cast<TransferDataRow*>(row);
    // The transfer's kind decides which row must exist, the same choice WriteTransferRequest makes
    // for a full request.
    return GetTransferDestination(transfer) != nullptr &&
           (HasTransferSeries(transfer) ? GetTransferSeries(transfer) != nullptr
                                        : GetTransferInstance(transfer) != nullptr);
}

// Relies on the type test in Execute, so call it only from a step that runs after that test.
const std::string& TransferSimpleXmlDataCommand::RequestPath(DataConnection* connection) {
    return static_cast<TransferSimpleXmlDataConnection*>(connection)->GetPath();
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
