#pragma once

#include <string>

#include "XmlCodec/XmlFileDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The file of the list of DICOM servers (adapter type 10): errors 79 (no path), 82 (reading, no such file),
// 80 (writing, no such folder) and 81 (writing, the folder cannot be written).
class DicomServerXmlDataConnection : public XmlFileDataConnection {
public:
    explicit DicomServerXmlDataConnection(const std::string& path = std::string());
    ~DicomServerXmlDataConnection() override;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
