#pragma once

#include "XmlCodec/TransferSimpleXmlDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// Deletes the request file at the connection's path; a file that is not there fails.
class TransferSimpleXmlDeleteDataCommand : public TransferSimpleXmlDataCommand {
public:
    TransferSimpleXmlDeleteDataCommand();
    ~TransferSimpleXmlDeleteDataCommand() override;

    // A transfer row is set.
    bool IsValid() const override;

protected:
    bool ExecuteDelete(DataConnection* connection) override;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
