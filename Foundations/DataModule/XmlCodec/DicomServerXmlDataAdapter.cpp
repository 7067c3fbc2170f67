#include "XmlCodec/DicomServerXmlDataAdapter.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DicomServerDataSet.h"
#include "XmlCodec/DicomServerXmlDataConnection.h"
#include "XmlCodec/DicomServerXmlSelectDataCommand.h"
#include "XmlCodec/XmlDocumentType.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

DicomServerXmlDataAdapter::DicomServerXmlDataAdapter(const std::string& path)
    : XmlListDataAdapter(std::make_unique<DicomServerXmlDataConnection>(path),
                         std::make_unique<DicomServerXmlSelectDataCommand>(), DataSetType::DicomServer,
                         XmlDocumentType::DicomServers, XmlElementId::DicomServers) {}

DicomServerXmlDataAdapter::~DicomServerXmlDataAdapter() = default;

bool DicomServerXmlDataAdapter::WriteRows(DataSet& dataSet, IXmlElement& list) {
    DataCollection<DicomServerDataRow*> rows;
    if (!static_cast<DicomServerDataSet&>(dataSet).GetDicomServers(rows)) {
        return false;
    }
    for (const DicomServerDataRow* row : rows) {
        if (!WriteDicomServerRowToXml(*row, list)) {
            return false;
        }
    }
    return true;
}

bool RegisterDicomServerXmlDataAdapter() {
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::DicomServerXml,
                                                 [](const std::string& path) -> std::unique_ptr<DataAdapter> {
                                                     return std::make_unique<DicomServerXmlDataAdapter>(path);
                                                 });
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
