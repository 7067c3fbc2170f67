/*
 * Saves a changed transfer either by rebuilding the whole request or by loading the existing file
 * and exchanging its transfer element. The second way needs a readable request file at the path;
 * the first does not look at the old content.
 */
#include "XmlCodec/TransferSimpleXmlUpdateDataCommand.h"

#include "DataSet/TransferDataSet.h"
#include "XmlCodec/TransferRequestXml.h"
#include "XmlCodec/TransferSimpleXmlInsertDataCommand.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

TransferSimpleXmlUpdateDataCommand::TransferSimpleXmlUpdateDataCommand()
    : TransferSimpleXmlDataCommand(DataCommandKind::Update) {}

TransferSimpleXmlUpdateDataCommand::~TransferSimpleXmlUpdateDataCommand() = default;

bool TransferSimpleXmlUpdateDataCommand::IsValid() const {
    // Applies in transfer-only mode too, although that mode writes neither the destination nor the
    // series or instance.
    return IsCompleteTransfer();
}

bool TransferSimpleXmlUpdateDataCommand::ExecuteUpdate(DataConnection* connection) {
    auto& transfer = *static_cast<TransferDataRow*>(GetDataRow());
    const std::string& path = RequestPath(connection);
    if (!m_TransferOnly) {
        return TransferSimpleXmlInsertDataCommand::SaveRequest(transfer, path);
    }
    VantelTiXmlDocument document(path);
    const int32_t type = ReadXmlDocumentType(document);
    // A missing or unparsable file ends up as Unknown and fails here, so transfer-only mode never
    // creates a file.
    if (type != XmlCodecModule::XmlDocumentType::DicomStore &&
        type != XmlCodecModule::XmlDocumentType::FileCopy) {
        return false;
    }
    VantelTiXmlElement root(document.RootElement());
    // The exchange happens in memory; if it fails, SaveFile is not called and the file keeps its
    // content.
    return WriteTransferRequest(transfer, GetTransferDestination(&transfer), root, true) &&
           document.SaveFile(path);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
