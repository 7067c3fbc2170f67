#pragma once

#include <string>

#include "XmlCodec/XmlFileDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The file of the list of file repositories (adapter type 11): errors 79 (no path), 82 (reading, no such
// file), 80 (writing, no such folder) and 81 (writing, the folder cannot be written).
class FileRepositoryXmlDataConnection : public XmlFileDataConnection {
public:
    explicit FileRepositoryXmlDataConnection(const std::string& path = std::string());
    ~FileRepositoryXmlDataConnection() override;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
