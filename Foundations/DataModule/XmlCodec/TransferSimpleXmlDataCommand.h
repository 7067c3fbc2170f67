#pragma once

#include <string>

#include "DataSet/DataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// What the four commands of the transfer queue share: each runs only when its input is valid, on a
// valid connection of the queue (adapter type 9) naming one request file, and when no parameter was
// added to it. The commands set no error of their own.
class TransferSimpleXmlDataCommand : public DataCommand {
public:
    ~TransferSimpleXmlDataCommand() override;

    bool Execute(DataConnection* connection) override;

protected:
    explicit TransferSimpleXmlDataCommand(DataCommandKind::Enum kind);

    // The row is a transfer with its destination and, as its kind asks, its series or its instance.
    bool IsCompleteTransfer() const;
    // The request file the connection names.
    static const std::string& RequestPath(DataConnection* connection);
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
