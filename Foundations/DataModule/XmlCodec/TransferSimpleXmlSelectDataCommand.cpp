/*
 * Loads one request document and turns it into a transfer in the data set. The document type is
 * settled first, because it decides which kind of destination row is made, and ReadTransferRequest
 * checks the destination element against that kind. The path is recorded on the transfer only
 * after the read has succeeded.
 */
#include "XmlCodec/TransferSimpleXmlSelectDataCommand.h"

#include "DataSet/TransferDataSet.h"
#include "XmlCodec/TransferRequestXml.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

using XmlCodecModule::XmlDocumentType::Enum;

TransferSimpleXmlSelectDataCommand::TransferSimpleXmlSelectDataCommand()
    : TransferSimpleXmlDataCommand(DataCommandKind::Select) {}

TransferSimpleXmlSelectDataCommand::~TransferSimpleXmlSelectDataCommand() = default;

bool TransferSimpleXmlSelectDataCommand::IsValid() const {
    return GetDataSet() != nullptr && GetDataSet()->GetDataSetType() == DataSetType::Transfer;
}

bool TransferSimpleXmlSelectDataCommand::ExecuteSelect(DataConnection* connection, const std::string&,
                                                       const std::string&) {
    auto* dataSet = dynamic_cast<TransferDataSet*>(GetDataSet());
    if (dataSet == nullptr) {
        return false;
    }
    const std::string& path = RequestPath(connection);
    VantelTiXmlDocument document(path);
    // Gives Unknown when the document has no root, so a path that neither loads as a file nor
    // parses as XML is turned down below.
    const Enum type = ReadXmlDocumentType(document);
    if (type != XmlCodecModule::XmlDocumentType::DicomStore &&
        type != XmlCodecModule::XmlDocumentType::FileCopy) {
        return false;
    }
    DestinationDataRow* destination = dataSet->NewDestinationRow(
        type == XmlCodecModule::XmlDocumentType::DicomStore ? DestinationType::DicomServer
                                                            : DestinationType::FileRepository);
    TransferDataRow* transfer = dataSet->NewTransferRow();
    // The type check above has already established that there is a root element.
    VantelTiXmlElement root(document.RootElement());
    if (destination == nullptr || transfer == nullptr ||
        !ReadTransferRequest(root, *dataSet, transfer, destination, m_FirstInstanceOnly)) {
        return false;
    }
    // TransferSimpleXmlDataAdapter::Update depends on this value: it refuses a transfer whose
    // document path is null.
    transfer->DocumentPath.SetValue(path);
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
