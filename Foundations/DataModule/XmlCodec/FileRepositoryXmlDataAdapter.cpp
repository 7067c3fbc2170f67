/*
 * Ties the shared XML list adapter to file repositories: the base gets a connection on the path,
 * the command that reads rows and the kind of list, and WriteRows adds the way back to XML.
 */
#include "XmlCodec/FileRepositoryXmlDataAdapter.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/FileRepositoryDataSet.h"
#include "XmlCodec/FileRepositoryXmlDataConnection.h"
#include "XmlCodec/FileRepositoryXmlSelectDataCommand.h"
#include "XmlCodec/XmlRowDispatch.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

FileRepositoryXmlDataAdapter::FileRepositoryXmlDataAdapter(const std::string& path)
    : XmlListDataAdapter(std::make_unique<FileRepositoryXmlDataConnection>(path),
                         std::make_unique<FileRepositoryXmlSelectDataCommand>(), kFileRepositoryList) {}

FileRepositoryXmlDataAdapter::~FileRepositoryXmlDataAdapter() = default;

// Must name the table and the row writer of the same data set type, as the rows of one are handed
// to the other.
bool FileRepositoryXmlDataAdapter::WriteRows(DataSet& dataSet, IXmlElement& list) {
    return WriteEachRow(dataSet, list, &FileRepositoryDataSet::GetFileRepositories,
                        WriteFileRepositoryRowToXml);
}

// The factory can make this adapter from a path only after this call.
bool RegisterFileRepositoryXmlDataAdapter() {
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::FileRepositoryXml,
                                                 MakeDataAdapterWithPath<FileRepositoryXmlDataAdapter>);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
