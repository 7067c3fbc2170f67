/*
 * Binds the shared XML file connection to the DICOM server adapter type and the list files' error
 * codes, and overrides no behaviour.
 */
#include "XmlCodec/DicomServerXmlDataConnection.h"

#include "XmlCodec/XmlListKind.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

DicomServerXmlDataConnection::DicomServerXmlDataConnection(const std::string& path)
    : XmlFileDataConnection(DataAdapterType::DicomServerXml, kListFileErrors, path) {}

DicomServerXmlDataConnection::~DicomServerXmlDataConnection() = default;

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
