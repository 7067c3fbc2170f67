#include "DicomServices/DicomStoreInsertDataCommand.h"

#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/TransferDataSet.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

namespace {

bool HasFilePath(const InstanceDataRow* instance) {
    return instance != nullptr && !instance->m_SourceFile.IsNull() && !instance->m_SourceFile.GetValue().empty();
}

} // namespace

DicomStoreInsertDataCommand::DicomStoreInsertDataCommand()
    : DataCommand(DataAdapterType::EtiamStore, DataCommandKind::Insert) {}

DicomStoreInsertDataCommand::~DicomStoreInsertDataCommand() = default;

TransferDataRow* DicomStoreInsertDataCommand::GetTransfer() const {
    DataRow* row = GetDataRow();
    if (row == nullptr || !row->IsOfCategory(DataRowCategory::Transfer))
        return nullptr;
    return static_cast<TransferDataRow*>(row);
}

bool DicomStoreInsertDataCommand::GetTransferInstances(TransferDataRow* transfer,
                                                       DataCollection<InstanceDataRow*>& instances) {
    instances.Clear();
    if (HasTransferSeries(transfer))
        return GetSeriesInstances(GetTransferSeries(transfer), instances);
    return instances.Add(GetTransferInstance(transfer));
}

bool DicomStoreInsertDataCommand::IsValid() const {
    TransferDataRow* transfer = GetTransfer();
    if (transfer == nullptr)
        return false;
    DestinationDataRow* destination = GetTransferDestination(transfer);
    if (destination == nullptr || destination->GetDestinationType() != DestinationType::DicomServer)
        return false;
    DataCollection<InstanceDataRow*> instances;
    if (!GetTransferInstances(transfer, instances) || instances.IsEmpty())
        return false;
    for (InstanceDataRow* instance : instances)
        if (!HasFilePath(instance))
            return false;
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
