#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/RefCountedPointer.h"

namespace Orvane::DataModule {

// A byte buffer (pixel data, table data) shared by reference counting, with its recorded size.
// Copies share the bytes; GetWritableData gives this value a private copy first. The count is not
// synchronised: everything sharing a buffer is used by one thread at a time.
// Blocks handed in are owned (freed with delete[]) unless SetOwnership(false) says otherwise.
class PointerDataType {
public:
    PointerDataType();
    explicit PointerDataType(void* pointer);
    // A new block holding the text's bytes; an empty text gives a null buffer.
    explicit PointerDataType(const std::string& bytes);
    PointerDataType(const PointerDataType& other);
    PointerDataType& operator=(const PointerDataType& other);
    virtual ~PointerDataType();

    // "<size> bytes @ 0x<address>", then `lines` lines of hex dump.
    virtual std::string ToString(int lines, const std::string& indent) const;
    // Lets go of the shared buffer; the last sharer frees an owned block.
    virtual void Release();

    void Reset();
    PointerDataType& operator=(void* pointer);
    void Set(void* pointer, int32_t size);
    void AssignBytes(const std::string& bytes);

    bool IsNull() const { return !m_Shared || !m_Shared->GetPointer(); }
    void SetOwnership(bool owns);
    // Whether the last sharer frees the block; false without one.
    bool IsOwner() const { return m_Shared != nullptr && m_Shared->GetOwnership(); }
    void* GetData() { return m_Shared ? m_Shared->GetPointer() : nullptr; }
    const void* GetData() const { return m_Shared ? m_Shared->GetPointer() : nullptr; }
    // Copy on write: afterwards this value is the only holder of its bytes.
    bool MakeUnique();
    void* GetWritableData() { return MakeUnique() ? GetData() : nullptr; }
    int32_t GetSize() const { return m_Size; }
    std::string GetBytes() const;
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }
    bool IsFromOW() const { return m_FromOW; }
    void SetFromOW(bool fromOW) { m_FromOW = fromOW; }
    // How many values share the buffer (0 without one).
    int32_t GetShareCount() const { return m_Shared ? m_Shared->GetCount() : 0; }

private:
    RefCountedPointer* m_Shared = nullptr;
    bool m_Present = false;
    int32_t m_Size = 0;
    bool m_FromOW = false;
};

} // namespace Orvane::DataModule
