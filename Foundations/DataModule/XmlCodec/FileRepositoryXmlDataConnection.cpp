/*
 * Sets up the shared XML file connection for the file repository list by passing its base the
 * adapter type, error set and path.
 */
#include "XmlCodec/FileRepositoryXmlDataConnection.h"

#include "XmlCodec/XmlListKind.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

FileRepositoryXmlDataConnection::FileRepositoryXmlDataConnection(const std::string& path)
    : XmlFileDataConnection(DataAdapterType::FileRepositoryXml, kListFileErrors, path) {}

FileRepositoryXmlDataConnection::~FileRepositoryXmlDataConnection() = default;

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
