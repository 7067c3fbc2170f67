#include "XmlCodec/DicomServerXmlSelectDataCommand.h"

#include "DataSet/DicomServerDataSet.h"
#include "XmlCodec/XmlDocumentType.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

DicomServerXmlSelectDataCommand::DicomServerXmlSelectDataCommand()
    : XmlListSelectDataCommand(DataAdapterType::DicomServerXml, DataSetType::DicomServer,
                               XmlDocumentType::DicomServers, XmlElementId::DicomServers) {}

DicomServerXmlSelectDataCommand::~DicomServerXmlSelectDataCommand() = default;

bool DicomServerXmlSelectDataCommand::ReadRow(DataSet& dataSet, IXmlElement& element) {
    auto& list = static_cast<DicomServerDataSet&>(dataSet);
    DicomServerDataRow* row = list.NewDicomServerRow();
    return row != nullptr && ReadDicomServerRowFromXml(element, *row) && list.AddDicomServer(row);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
