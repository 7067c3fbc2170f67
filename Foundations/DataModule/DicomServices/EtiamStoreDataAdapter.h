#pragma once

#include "DicomServices/DicomStoreDataAdapter.h"

namespace Orvane::DataModule {
class DicomServerDataType;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

class EtiamStoreDataConnection;

// Sends the pending transfers of a transfer data set to their DICOM servers with the DICOM network
// library "dcmscu32.dll", and records each outcome in the transfer. It owns its storage connection
// (whose settings every update copies) and its insert command.
class EtiamStoreDataAdapter : public DicomStoreDataAdapter {
public:
    EtiamStoreDataAdapter();
    // The server record goes into the adapter's connection.
    explicit EtiamStoreDataAdapter(const DicomServerDataType& server);
    ~EtiamStoreDataAdapter() override;

    // Whether the library can be loaded.
    bool Initialize() override;
    // The transfers to DICOM servers that were added or changed; false when there is none.
    bool GetChanges(DataSet& dataSet, DataCollection<DataRow*>& rows) override;
    // Sends each of them; every transfer receives its outcome (status, code, message, time of the
    // attempt) and is accepted, whatever happened to the others. Error 4 when there was nothing to send.
    bool Update(DataSet& dataSet) override;

    EtiamStoreDataConnection& GetStoreConnection();
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
