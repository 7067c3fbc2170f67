#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// A data block with a plain (unsynchronised) reference count. When destroyed it frees the block
// with delete[] if it owns it. Release only counts down; the last holder deletes the record.
class RefCountedPointer {
public:
    RefCountedPointer() = default;
    explicit RefCountedPointer(void* pointer) : m_Pointer(pointer) {}
    RefCountedPointer(const RefCountedPointer&) = delete;
    RefCountedPointer& operator=(const RefCountedPointer&) = delete;
    virtual ~RefCountedPointer();

    int32_t AddRef() { return ++m_Count; }
    int32_t Release() { return --m_Count; }
    int32_t GetCount() const { return m_Count; }
    void* GetPointer() const { return m_Pointer; }
    void SetOwnership(bool owns) { m_Owns = owns; }
    bool GetOwnership() const { return m_Owns; }

private:
    int32_t m_Count = 1;
    void* m_Pointer = nullptr;
    bool m_Owns = true;
};

} // namespace Orvane::DataModule
