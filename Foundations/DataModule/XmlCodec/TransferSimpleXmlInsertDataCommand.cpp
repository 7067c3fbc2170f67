/*
 * Builds a new request document for a transfer and saves it at the connection's path. SaveRequest
 * does the work without needing a command object, so the update command uses it as well for a full
 * rewrite.
 */
#include "XmlCodec/TransferSimpleXmlInsertDataCommand.h"

#include "DataSet/TransferDataSet.h"
#include "XmlCodec/TransferRequestXml.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

TransferSimpleXmlInsertDataCommand::TransferSimpleXmlInsertDataCommand()
    : TransferSimpleXmlDataCommand(DataCommandKind::Insert) {}

TransferSimpleXmlInsertDataCommand::~TransferSimpleXmlInsertDataCommand() = default;

bool TransferSimpleXmlInsertDataCommand::IsValid() const {
    return IsCompleteTransfer();
}

bool TransferSimpleXmlInsertDataCommand::SaveRequest(TransferDataRow& transfer, const std::string& path) {
    DestinationDataRow* destination = GetTransferDestination(&transfer);
    // A missing destination also selects FileCopy here, but WriteTransferRequest then refuses it
    // and nothing is saved.
    const int32_t type = destination != nullptr && destination->GetRowType() == DataRowType::DicomServer
                             ? XmlCodecModule::XmlDocumentType::DicomStore
                             : XmlCodecModule::XmlDocumentType::FileCopy;
    VantelTiXmlDocument document(type);
    VantelTiXmlElement root(document.RootElement());
    // The root is null when the document could not be built completely. Saving comes last, so an
    // existing file stays untouched if either earlier test fails.
    return root.GetNode() != nullptr && WriteTransferRequest(transfer, destination, root, false) &&
           document.SaveFile(path);
}

bool TransferSimpleXmlInsertDataCommand::ExecuteInsert(DataConnection* connection) {
    // IsValid has confirmed, before this step runs, that the row is set and is a transfer.
    return SaveRequest(*static_cast<TransferDataRow*>(GetDataRow()), RequestPath(connection));
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
