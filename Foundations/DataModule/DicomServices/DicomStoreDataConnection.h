#pragma once

#include "DicomServices/DicomDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The connection of the storage service: valid only for a peer that offers storage.
class DicomStoreDataConnection : public DicomDataConnection {
public:
    DicomStoreDataConnection() = default;
    ~DicomStoreDataConnection() override;

    bool IsValid() const override;

protected:
    DicomStoreDataConnection(const DicomStoreDataConnection& other) = default;
    DicomStoreDataConnection& operator=(const DicomStoreDataConnection& other) = default;
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
