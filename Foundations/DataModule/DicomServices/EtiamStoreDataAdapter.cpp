#include "DicomServices/EtiamStoreDataAdapter.h"

#include <memory>

#include "DataSet/DicomServerDataRow.h"
#include "DataSet/TransferDataSet.h"
#include "DicomServices/EtiamStoreDataConnection.h"
#include "DicomServices/EtiamStoreInsertDataCommand.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"
#include "FileUtils/ExternalLibrary.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

namespace {

constexpr int ServerNotAccessibleCode = 2;
const char* const ServerNotAccessibleNote = " (wrong server configuration or server not accessible)";

void RecordFailure(TransferDataRow* transfer, const DataAdapterError& error) {
    transfer->SetStatus(TransferStatus::Error);
    transfer->Code.SetValue(error.GetNativeCode());
    std::string message = error.GetMessage();
    if (error.GetNativeCode() == ServerNotAccessibleCode)
        message += ServerNotAccessibleNote;
    transfer->Message.SetValue(message);
}

} // namespace

EtiamStoreDataAdapter::EtiamStoreDataAdapter() {
    SetConnection(std::make_unique<EtiamStoreDataConnection>());
    SetCommand(DataCommandKind::Insert, std::make_unique<EtiamStoreInsertDataCommand>());
}

EtiamStoreDataAdapter::EtiamStoreDataAdapter(const DicomServerDataType& server) : EtiamStoreDataAdapter() {
    GetStoreConnection().SetServer(server);
}

EtiamStoreDataAdapter::~EtiamStoreDataAdapter() = default;

EtiamStoreDataConnection& EtiamStoreDataAdapter::GetStoreConnection() {
    return static_cast<EtiamStoreDataConnection&>(*GetOwnedConnection());
}

bool EtiamStoreDataAdapter::Initialize() {
    return CanLoadLibrary(EtiamDcmScu32Wrapper::LibraryName);
}

bool EtiamStoreDataAdapter::GetChanges(DataSet& dataSet, DataCollection<DataRow*>& rows) {
    rows.Clear();
    auto* transfers = dynamic_cast<TransferDataSet*>(&dataSet);
    if (transfers == nullptr || dataSet.GetDataSetType() != DataSetType::Transfer)
        return false;
    DataCollection<TransferDataRow*> all;
    if (!transfers->GetTransfers(all, TransferStatus::Unknown) || all.IsEmpty())
        return false;
    for (TransferDataRow* transfer : all) {
        DestinationDataRow* destination = nullptr;
        if (!transfers->GetTransferDestination(transfer, destination) ||
            destination->GetDestinationType() != DestinationType::DicomServer)
            continue;
        const DataRowState::Enum state = transfer->GetState();
        if (state == DataRowState::Added || state == DataRowState::Modified)
            rows.Add(transfer);
    }
    return !rows.IsEmpty();
}

bool EtiamStoreDataAdapter::Update(DataSet& dataSet) {
    GetError().Reset();
    EtiamStoreDataConnection working(GetStoreConnection());
    DataCollection<DataRow*> rows;
    if (!GetChanges(dataSet, rows)) {
        GetError().Set(DataAdapterErrorCode::UpdateNoAffectedRows, 0, std::string());
        return false;
    }
    auto& transfers = static_cast<TransferDataSet&>(dataSet);
    DataCommand* command = GetCommand(DataCommandKind::Insert);
    for (DataRow* row : rows) {
        auto* transfer = static_cast<TransferDataRow*>(row);
        DestinationDataRow* destination = nullptr;
        transfers.GetTransferDestination(transfer, destination);
        working.SetServer(static_cast<DicomServerDataRow*>(destination)->GetDicomServer());
        if (working.Open(false)) {
            command->SetDataRow(transfer);
            if (command->Execute(&working)) {
                transfer->SetStatus(TransferStatus::Success);
                transfer->Code.SetNull();
                transfer->Message.SetNull();
            } else {
                RecordFailure(transfer, command->GetError());
            }
            working.Close();
        } else {
            RecordFailure(transfer, working.GetError());
        }
        transfer->LastAttemptDate.SetValue(date_time::Now());
        transfer->AcceptChanges();
    }
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
