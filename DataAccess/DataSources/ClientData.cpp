#include "DataSources/ClientData.h"

namespace IOWrapper {

void RefCount::ReleaseRef() {
    if (--m_Count <= 0 && m_KeepAlive == 0)
        delete this;
}

void ClientDataPtr::Assign(ClientData* data) {
    if (data == m_Data)
        return;
    // The new reference first: releasing the old object may be releasing the last hold on the new one.
    if (data != nullptr)
        data->AddRef();
    Release();
    m_Data = data;
}

void ClientDataPtr::Release() {
    ClientData* data = m_Data;
    m_Data = nullptr;
    if (data != nullptr)
        data->ReleaseRef();
}

} // namespace IOWrapper
