#include "XmlCodec/FileRepositoryXmlDataAdapter.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/FileRepositoryDataSet.h"
#include "XmlCodec/FileRepositoryXmlDataConnection.h"
#include "XmlCodec/FileRepositoryXmlSelectDataCommand.h"
#include "XmlCodec/XmlDocumentType.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

FileRepositoryXmlDataAdapter::FileRepositoryXmlDataAdapter(const std::string& path)
    : XmlListDataAdapter(std::make_unique<FileRepositoryXmlDataConnection>(path),
                         std::make_unique<FileRepositoryXmlSelectDataCommand>(), DataSetType::FileRepository,
                         XmlDocumentType::FileRepositories, XmlElementId::FileRepositories) {}

FileRepositoryXmlDataAdapter::~FileRepositoryXmlDataAdapter() = default;

bool FileRepositoryXmlDataAdapter::WriteRows(DataSet& dataSet, IXmlElement& list) {
    DataCollection<FileRepositoryDataRow*> rows;
    if (!static_cast<FileRepositoryDataSet&>(dataSet).GetFileRepositories(rows)) {
        return false;
    }
    for (const FileRepositoryDataRow* row : rows) {
        if (!WriteFileRepositoryRowToXml(*row, list)) {
            return false;
        }
    }
    return true;
}

bool RegisterFileRepositoryXmlDataAdapter() {
    return DataAdapterFactory::RegisterPathMaker(
        DataAdapterType::FileRepositoryXml, [](const std::string& path) -> std::unique_ptr<DataAdapter> {
            return std::make_unique<FileRepositoryXmlDataAdapter>(path);
        });
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
