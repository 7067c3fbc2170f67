#include "DicomServices/DicomStoreDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

DicomStoreDataConnection::~DicomStoreDataConnection() = default;

bool DicomStoreDataConnection::IsValid() const {
    const BooleanDataType& storage = GetServer().StorageSupported;
    return DicomDataConnection::IsValid() && !storage.IsNull() && storage.GetValue();
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
