#pragma once

#include "DataSet/DataConnection.h"
#include "DataTypes/DicomServerDataType.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The connection of a DICOM network service: the peer's server record, whether an association may
// be attempted, and (in the subclasses over a network library) the library's set-up and a C-ECHO.
// Opening is the same for reading and writing. A successful open is remembered for the life of the
// object, so that an open connection is not verified again.
class DicomDataConnection : public DataConnection {
public:
    DicomDataConnection();
    ~DicomDataConnection() override;

    // Clears the server record; with `disposing` also the connection's own state.
    void Dispose(bool disposing) override;
    // The server record is complete: both AE titles, the host and the port are set.
    bool IsValid() const override;
    // Error 71 when not valid. Otherwise sets the library up and, when the peer supports and
    // requires verification, opens only when the C-ECHO succeeds.
    bool Open(bool forReading) override;
    // Nothing to close: an association lives for one service call.
    bool Close() override;
    // None here: false.
    bool Test(bool forReading) override;
    virtual bool Configure();
    virtual bool Echo();

    const DicomServerDataType& GetServer() const { return m_Server; }
    DicomServerDataType& GetServer() { return m_Server; }
    void SetServer(const DicomServerDataType& server) { m_Server = server; }

protected:
    DicomDataConnection(const DicomDataConnection& other) = default;
    DicomDataConnection& operator=(const DicomDataConnection& other) = default;

private:
    DicomServerDataType m_Server;
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
