/*
 * Removes a transfer's request file; the result of the file deletion is the result of the command.
 */
#include "XmlCodec/TransferSimpleXmlDeleteDataCommand.h"

#include "Common/PathFunctions.h"
#include "DataSet/DataRow.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

TransferSimpleXmlDeleteDataCommand::TransferSimpleXmlDeleteDataCommand()
    : TransferSimpleXmlDataCommand(DataCommandKind::Delete) {}

TransferSimpleXmlDeleteDataCommand::~TransferSimpleXmlDeleteDataCommand() = default;

bool TransferSimpleXmlDeleteDataCommand::IsValid() const {
    // Asks less than insert and update do: the transfer may lack its destination, series or
    // instance, since only the path is used.
    return GetDataRow() != nullptr && GetDataRow()->IsOfCategory(DataRowCategory::Transfer);
}

bool TransferSimpleXmlDeleteDataCommand::ExecuteDelete(DataConnection* connection) {
    return PathDelete(RequestPath(connection));
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
