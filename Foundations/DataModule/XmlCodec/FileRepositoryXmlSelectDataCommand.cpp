#include "XmlCodec/FileRepositoryXmlSelectDataCommand.h"

#include "DataSet/FileRepositoryDataSet.h"
#include "XmlCodec/XmlDocumentType.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

FileRepositoryXmlSelectDataCommand::FileRepositoryXmlSelectDataCommand()
    : XmlListSelectDataCommand(DataAdapterType::FileRepositoryXml, DataSetType::FileRepository,
                               XmlDocumentType::FileRepositories, XmlElementId::FileRepositories) {}

FileRepositoryXmlSelectDataCommand::~FileRepositoryXmlSelectDataCommand() = default;

bool FileRepositoryXmlSelectDataCommand::ReadRow(DataSet& dataSet, IXmlElement& element) {
    auto& list = static_cast<FileRepositoryDataSet&>(dataSet);
    FileRepositoryDataRow* row = list.NewFileRepositoryRow();
    return row != nullptr && ReadFileRepositoryRowFromXml(element, *row) && list.AddFileRepository(row);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
