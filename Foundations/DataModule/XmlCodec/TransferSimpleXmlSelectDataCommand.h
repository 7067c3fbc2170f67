#pragma once

#include "XmlCodec/TransferSimpleXmlDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// Reads the request file the connection names into the transfer data set handed to it: the file (or,
// when no file loads, the text itself) must be a DICOM store or file copy request; its transfer is
// added with what it refers to (ReadTransferRequest) and carries the file's path as its document path.
// The data set keeps what it held: rows equal to rows already there are shared.
class TransferSimpleXmlSelectDataCommand : public TransferSimpleXmlDataCommand {
public:
    TransferSimpleXmlSelectDataCommand();
    ~TransferSimpleXmlSelectDataCommand() override;

    // A transfer data set is set.
    bool IsValid() const override;

    // Off at first: every "instance" of the request is read.
    bool IsFirstInstanceOnly() const { return m_FirstInstanceOnly; }
    void SetFirstInstanceOnly(bool firstOnly) { m_FirstInstanceOnly = firstOnly; }

protected:
    bool ExecuteSelect(DataConnection* connection, const std::string& first,
                       const std::string& second) override;

private:
    bool m_FirstInstanceOnly = false;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
