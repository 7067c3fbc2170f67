#pragma once

#include <cstdint>
#include <string>

#include "DataSet/DataAdapterError.h"
#include "DataSet/DataAdapterType.h"
#include "DataSet/IDisposer.h"

namespace Orvane::DataModule::DataAdapterModule {

// How an adapter reaches its store (a file, a folder, a DICOM server) and whether it can be
// reached. Fill opens it for reading and Update for writing, each closing it again before it
// returns; nothing stays open between calls. The settings below are those of the DICOM network
// connections; the other connections ignore them.
class DataConnection : public IDisposer {
public:
    explicit DataConnection(DataAdapterType::Enum adapterType);
    ~DataConnection() override;

    // Resets the error; the flag plays no part here.
    void Dispose(bool disposing) override;
    // Whether the connection knows its target.
    virtual bool IsValid() const = 0;
    // Reading (Fill) or writing (Update).
    virtual bool Open(bool forReading) = 0;
    virtual bool Close() = 0;
    // Whether the store can be reached for that purpose; keeps nothing open.
    virtual bool Test(bool forReading) = 0;

    DataAdapterType::Enum GetAdapterType() const { return m_AdapterType; }
    void SetAdapterType(DataAdapterType::Enum adapterType) { m_AdapterType = adapterType; }

    const DataAdapterError& GetError() const { return m_Error; }
    DataAdapterError& GetError() { return m_Error; }
    bool HasError() const { return m_Error.HasError(); }

    // Handed to the DICOM network library; it sends values below 1 as 1.
    int32_t GetConnectionTimeout() const { return m_ConnectionTimeout; }
    void SetConnectionTimeout(int32_t value) { m_ConnectionTimeout = value; }
    // Handed to the DICOM network library; it sends values below 1 as 10.
    int32_t GetTimeout() const { return m_Timeout; }
    void SetTimeout(int32_t value) { m_Timeout = value; }
    // How often the storage command resends failed files (it clamps the count to 0..10).
    int32_t GetRetryCount() const { return m_RetryCount; }
    void SetRetryCount(int32_t value) { m_RetryCount = value; }
    // When not empty, the DICOM network library writes its log there.
    const std::string& GetLogPath() const { return m_LogPath; }
    void SetLogPath(const std::string& path) { m_LogPath = path; }
    // With a log path, the DICOM network library also writes its audit file there.
    bool IsAuditEnabled() const { return m_AuditEnabled; }
    void SetAuditEnabled(bool enabled) { m_AuditEnabled = enabled; }
    // Set by a connection once its server has been reached.
    bool IsOpen() const { return m_Open; }

protected:
    // Subclasses copy their settings with them (an update may work on a copy of its connection).
    DataConnection(const DataConnection&) = default;
    DataConnection& operator=(const DataConnection&) = default;
    void SetOpen(bool open) { m_Open = open; }

private:
    DataAdapterType::Enum m_AdapterType;
    DataAdapterError m_Error;
    int32_t m_ConnectionTimeout = 1;
    int32_t m_Timeout = 10;
    int32_t m_RetryCount = 3;
    std::string m_LogPath;
    bool m_AuditEnabled = false;
    bool m_Open = false;
};

} // namespace Orvane::DataModule::DataAdapterModule
