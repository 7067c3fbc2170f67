/*
 * Ties the shared XML list adapter to DICOM servers: the constructor hands the base a connection
 * on the path, the command that reads rows and the kind of list, which leaves the writing of rows
 * to be supplied here.
 */
#include "XmlCodec/DicomServerXmlDataAdapter.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DicomServerDataSet.h"
#include "XmlCodec/DicomServerXmlDataConnection.h"
#include "XmlCodec/DicomServerXmlSelectDataCommand.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

DicomServerXmlDataAdapter::DicomServerXmlDataAdapter(const std::string& path)
    : XmlListDataAdapter(std::make_unique<DicomServerXmlDataConnection>(path),
                         std::make_unique<DicomServerXmlSelectDataCommand>(), kDicomServerList) {}

DicomServerXmlDataAdapter::~DicomServerXmlDataAdapter() = default;

// Names the table to go through and the function that writes one of its rows.
bool DicomServerXmlDataAdapter::WriteRows(DataSet& dataSet, IXmlElement& list) {
    return WriteEachRow(dataSet, list, &DicomServerDataSet::GetDicomServers, WriteDicomServerRowToXml);
}

bool RegisterDicomServerXmlDataAdapter() {
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::DicomServerXml,
                                                 MakeDataAdapterWithPath<DicomServerXmlDataAdapter>);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
