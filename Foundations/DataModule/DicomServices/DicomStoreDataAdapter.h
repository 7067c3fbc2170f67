#pragma once

#include "DataSet/DataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The kind of the adapters that send the files of pending transfers to DICOM servers.
class DicomStoreDataAdapter : public DataAdapter {
public:
    DicomStoreDataAdapter() = default;
    ~DicomStoreDataAdapter() override;
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
