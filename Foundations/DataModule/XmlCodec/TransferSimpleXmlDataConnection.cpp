/*
 * Sets up the general XML file connection for transfer requests by giving it the adapter type and
 * the error codes to report.
 */
#include "XmlCodec/TransferSimpleXmlDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

namespace {
// The codes are matched by position. The second and third are equal: a missing file on reading and
// a missing folder on writing are reported alike.
const XmlCodecModule::XmlFileDataConnection::ErrorCodes kRequestFileErrors = {
    DataAdapterErrorCode::StoreConnectionNotInitialized, DataAdapterErrorCode::StoreRepositoryNotAccessible,
    DataAdapterErrorCode::StoreRepositoryNotAccessible, DataAdapterErrorCode::StoreRepositoryNotWritable};
} // namespace

TransferSimpleXmlDataConnection::TransferSimpleXmlDataConnection(const std::string& path)
    : XmlFileDataConnection(DataAdapterType::TransferSimpleXml, kRequestFileErrors, path) {}

TransferSimpleXmlDataConnection::~TransferSimpleXmlDataConnection() = default;

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
