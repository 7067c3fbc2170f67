#pragma once

#include "DataSet/DataCollection.h"
#include "DataSet/DataCommand.h"

namespace Orvane::DataModule {
class InstanceDataRow;
class TransferDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The insert command of the storage service: its row is the transfer to send.
class DicomStoreInsertDataCommand : public DataCommand {
public:
    DicomStoreInsertDataCommand();
    ~DicomStoreInsertDataCommand() override;

    // A transfer to a DICOM server whose instance (or every instance of its series, at least one)
    // has a file path.
    bool IsValid() const override;

protected:
    // The command's transfer; null when the row is none.
    TransferDataRow* GetTransfer() const;
    // The instances the transfer sends: its instance, or those of its series.
    static bool GetTransferInstances(TransferDataRow* transfer, DataCollection<InstanceDataRow*>& instances);
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
