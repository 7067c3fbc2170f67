#pragma once

#include <string>

#include "XmlCodec/XmlFileDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// The request file of one transfer of the queue (adapter type 9): errors 76 (no path), 77 (reading, no
// such file; writing, no such folder) and 78 (writing, the folder cannot be written).
class TransferSimpleXmlDataConnection : public XmlCodecModule::XmlFileDataConnection {
public:
    explicit TransferSimpleXmlDataConnection(const std::string& path = std::string());
    ~TransferSimpleXmlDataConnection() override;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
