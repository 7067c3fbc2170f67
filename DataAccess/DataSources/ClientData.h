#pragma once

#include <cstdint>

#include <wx/string.h>

namespace IOWrapper {

// Base of the payloads handed to and from a data source: a reference count and a keep-alive flag that
// stops any holder from destroying an object its owner keeps elsewhere (on its stack, say).
class RefCount {
public:
    RefCount() = default;
    RefCount(const RefCount&) = delete;
    RefCount& operator=(const RefCount&) = delete;
    virtual ~RefCount() = default;
    virtual void SetKeepAlive() { m_KeepAlive = 1; }

    void AddRef() { ++m_Count; }
    // Drops one reference; the object is deleted when none is left and it is not kept alive.
    void ReleaseRef();
    int32_t GetCount() const { return m_Count; }
    bool IsKeptAlive() const { return m_KeepAlive != 0; }

private:
    uint8_t m_KeepAlive = 0;
    int32_t m_Count = 0;
};

class ClientData : public RefCount {
public:
    explicit ClientData(const wxString& kindName) : m_KindName(kindName) {}
    const wxString& GetKindName() const { return m_KindName; }

private:
    wxString m_KindName;
};

// A handle on one payload: taking an object adds a reference, Release and the destructor drop it.
class ClientDataPtr {
public:
    ClientDataPtr() = default;
    explicit ClientDataPtr(ClientData* data) { Assign(data); }
    ClientDataPtr(const ClientDataPtr& other) { Assign(other.m_Data); }
    ClientDataPtr& operator=(const ClientDataPtr& other) {
        Assign(other.m_Data);
        return *this;
    }
    ClientDataPtr& operator=(ClientData* data) {
        Assign(data);
        return *this;
    }
    ~ClientDataPtr() { Release(); }

    void Release();
    ClientData* Get() const { return m_Data; }
    ClientData* operator->() const { return m_Data; }
    explicit operator bool() const { return m_Data != nullptr; }
    // The payload as a concrete kind, or null.
    template <typename Kind> Kind* As() const { return dynamic_cast<Kind*>(m_Data); }

private:
    void Assign(ClientData* data);
    ClientData* m_Data = nullptr;
};

} // namespace IOWrapper
