/*
 * Sets up the shared list-reading command for file repositories: the constructor passes the
 * adapter type and list kind, and ReadRow names the functions that make, fill and add one row,
 * leaving the work to ReadRowInto.
 */
#include "XmlCodec/FileRepositoryXmlSelectDataCommand.h"

#include "DataSet/FileRepositoryDataSet.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

FileRepositoryXmlSelectDataCommand::FileRepositoryXmlSelectDataCommand()
    : XmlListSelectDataCommand(DataAdapterType::FileRepositoryXml, kFileRepositoryList) {}

FileRepositoryXmlSelectDataCommand::~FileRepositoryXmlSelectDataCommand() = default;

bool FileRepositoryXmlSelectDataCommand::ReadRow(DataSet& dataSet, IXmlElement& element) {
    return ReadRowInto(dataSet, element, &FileRepositoryDataSet::NewFileRepositoryRow,
                       ReadFileRepositoryRowFromXml, &FileRepositoryDataSet::AddFileRepository);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
