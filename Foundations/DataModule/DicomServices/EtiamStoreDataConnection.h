#pragma once

#include <string>

#include "DicomServices/DicomStoreDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The storage connection over the DICOM network library "dcmscu32.dll": it sets the library up
// (tracing, time-outs, log folder and audit file) and verifies the peer with a C-ECHO.
class EtiamStoreDataConnection : public DicomStoreDataConnection {
public:
    EtiamStoreDataConnection() = default;
    EtiamStoreDataConnection(const EtiamStoreDataConnection& other) = default;
    // The type, the error, the time-outs, the retry count, the log folder, the audit flag, the open
    // state and the server record.
    EtiamStoreDataConnection& operator=(const EtiamStoreDataConnection& other) = default;
    ~EtiamStoreDataConnection() override;

    // The library can be bound, and the storage rule.
    bool IsValid() const override;
    // Error 72 when not valid; otherwise the set-up and a C-ECHO.
    bool Test(bool forReading) override;
    // Tracing; time-outs (a connection time-out below 1 as 1, a response time-out below 1 as 10,
    // so that the library never waits for ever); with a log folder the log path and, with the
    // audit flag, the day's audit file in it.
    bool Configure() override;
    // A C-ECHO to the peer; error 73 with the library's result and text when it fails.
    bool Echo() override;
};

// "DcmScu32-audit.YYYYMMDD.txt" of the current local date, in the folder.
std::string MakeAuditFilePath(const std::string& folder);

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
