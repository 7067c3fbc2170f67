#pragma once

#include "XmlCodec/TransferSimpleXmlDataCommand.h"

namespace Orvane::DataModule {
class TransferDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// Writes the transfer handed to it as a new request file at the connection's path, replacing any file
// there as a whole: a DICOM store request for a transfer to a DICOM server, a file copy request for any
// other destination. Nothing is saved when the request cannot be written.
class TransferSimpleXmlInsertDataCommand : public TransferSimpleXmlDataCommand {
public:
    TransferSimpleXmlInsertDataCommand();
    ~TransferSimpleXmlInsertDataCommand() override;

    // A transfer with its destination and its series or instance is set.
    bool IsValid() const override;

    // The request of the transfer saved at the path (the whole document).
    static bool SaveRequest(TransferDataRow& transfer, const std::string& path);

protected:
    bool ExecuteInsert(DataConnection* connection) override;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
