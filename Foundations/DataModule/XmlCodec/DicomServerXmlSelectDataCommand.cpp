/*
 * Supplies the row step of the shared XML list reader for DICOM servers.
 */
#include "XmlCodec/DicomServerXmlSelectDataCommand.h"

#include "DataSet/DicomServerDataSet.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

DicomServerXmlSelectDataCommand::DicomServerXmlSelectDataCommand()
    : XmlListSelectDataCommand(DataAdapterType::DicomServerXml, kDicomServerList) {}

DicomServerXmlSelectDataCommand::~DicomServerXmlSelectDataCommand() = default;

// Called with one element of the list; making the row, filling it from XML and adding it to the
// data set are passed as three separate functions.
bool DicomServerXmlSelectDataCommand::ReadRow(DataSet& dataSet, IXmlElement& element) {
    return ReadRowInto(dataSet, element, &DicomServerDataSet::NewDicomServerRow, ReadDicomServerRowFromXml,
                       &DicomServerDataSet::AddDicomServer);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
