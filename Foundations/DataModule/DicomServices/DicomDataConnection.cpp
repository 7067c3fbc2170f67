#include "DicomServices/DicomDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

DicomDataConnection::DicomDataConnection() : DataConnection(DataAdapterType::EtiamStore) {
    m_Server.Clear();
}

DicomDataConnection::~DicomDataConnection() = default;

void DicomDataConnection::Dispose(bool disposing) {
    m_Server.Clear();
    if (disposing)
        DataConnection::Dispose(disposing);
}

bool DicomDataConnection::IsValid() const {
    return !m_Server.IsIncomplete(false);
}

bool DicomDataConnection::Open(bool) {
    if (!IsValid()) {
        GetError().Set(DataAdapterErrorCode::DicomOpenServerNotInitialized, 0,
                       DataAdapterError::GetCodeText(DataAdapterErrorCode::DicomOpenServerNotInitialized));
        return false;
    }
    Configure();
    if (IsOpen())
        return true;
    bool open = true;
    if (m_Server.VerificationSupported.GetValue() && m_Server.VerificationRequired.GetValue())
        open = Echo();
    // A failed echo leaves the connection closed, so that a later open tries again.
    if (open)
        SetOpen(true);
    return open;
}

bool DicomDataConnection::Close() {
    return true;
}

bool DicomDataConnection::Test(bool) {
    return false;
}

bool DicomDataConnection::Configure() {
    return false;
}

bool DicomDataConnection::Echo() {
    return false;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
