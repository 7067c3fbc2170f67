#pragma once

#include <vector>

#include "DicomServices/DicomStoreInsertDataCommand.h"
#include "DicomVendor/DcmScu32.h"

namespace Orvane::DataModule {
class DicomServerDataType;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

class DicomDataConnection;

// Sends the instance files of the command's transfer with the DICOM network library, resending the
// files that failed for a reason that may pass (the library's statuses 5 to 7) up to the
// connection's retry count (0 to 10), and sums the outcome up in the transfer.
class EtiamStoreInsertDataCommand : public DicomStoreInsertDataCommand {
public:
    EtiamStoreInsertDataCommand() = default;
    ~EtiamStoreInsertDataCommand() override;

    // Error 74 when the command, its transfer or the connection cannot be used; error 75 when the
    // library failed the send or files stayed unsent.
    bool Execute(DataConnection* connection) override;

    // What the library reports on one file during a send: the file's instance gets the outcome.
    // Answers 0 to go on; 3 when the file belongs to no instance of the transfer, 16 for a status
    // the library does not define.
    static int StoreProgress(EtDcmStoreStatus* status);

private:
    bool Fail(int code, int detail, const std::string& message);
    // One send of the instances' files; the library's result.
    int Send(const DicomDataConnection& connection, TransferDataRow* transfer,
             const std::vector<InstanceDataRow*>& instances);
    // The outcome in the transfer's own fields; the result of the failed instances (0 for none).
    int Summarise(TransferDataRow* transfer, const std::vector<InstanceDataRow*>& instances, bool& failed);
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
