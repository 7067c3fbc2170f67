#pragma once

#include "XmlCodec/TransferSimpleXmlDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// Writes the transfer handed to it back to its request file at the connection's path: the whole
// request as the insert command writes it, or, with transfer-only on, only the file's "transfer"
// element, every other element of the file kept as it is. Either way the file is replaced as a whole,
// and not at all when the transfer cannot be written.
class TransferSimpleXmlUpdateDataCommand : public TransferSimpleXmlDataCommand {
public:
    TransferSimpleXmlUpdateDataCommand();
    ~TransferSimpleXmlUpdateDataCommand() override;

    // A transfer with its destination and its series or instance is set.
    bool IsValid() const override;

    // Off at first: the whole request is written.
    bool IsTransferOnly() const { return m_TransferOnly; }
    void SetTransferOnly(bool transferOnly) { m_TransferOnly = transferOnly; }

protected:
    bool ExecuteUpdate(DataConnection* connection) override;

private:
    bool m_TransferOnly = false;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
