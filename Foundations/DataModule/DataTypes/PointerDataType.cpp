/*
 * Holds a byte block through a counted record that copies of the value share, while size and flags
 * are kept per value. Bytes come in as a raw pointer or are copied from a string by BlockOf;
 * either way a new record takes them over. Copying adds a reference and Release drops one, the
 * last sharer deleting the record. MakeUnique splits a value off before it writes.
 */
#include "DataTypes/PointerDataType.h"

#include <cstring>
#include <new>

#include "Common/SmartBuffer.h"
#include "Common/TextHelpers.h"

namespace Orvane::DataModule {

namespace {
// A block of the text's bytes (with the buffer's zero bytes behind), or null.
void* BlockOf(const std::string& bytes, int32_t& size) {
    size = 0;
    // Sizes are held as int32_t, so a longer text is refused and ends like an empty one: null
    // block, size 0.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return nullptr;
    }
    SmartBuffer buffer(static_cast<uint32_t>(bytes.size()));
    uint8_t* data = buffer.Resize(0);
    if (!data) {
        return nullptr;
    }
    std::memcpy(data, bytes.data(), bytes.size());
    // Detached so that the block outlives this local buffer; the caller's record takes it over.
    buffer.Detach();
    size = static_cast<int32_t>(bytes.size());
    return data;
}
} // namespace

PointerDataType::PointerDataType() : m_Shared(new RefCountedPointer()) {}

PointerDataType::PointerDataType(void* pointer) : m_Shared(new RefCountedPointer(pointer)) {}

PointerDataType::PointerDataType(const std::string& bytes) {
    void* block = BlockOf(bytes, m_Size);
    m_Shared = new RefCountedPointer(block);
}

PointerDataType::PointerDataType(const PointerDataType& other)
    : m_Shared(other.m_Shared), m_Present(other.m_Present), m_Size(other.m_Size), m_FromOW(other.m_FromOW) {
    if (m_Shared) {
        m_Shared->AddRef();
    }
}

PointerDataType& PointerDataType::operator=(const PointerDataType& other) {
    if (this != &other) {
        if (other.m_Shared) {
            other.m_Shared->AddRef(); // before Release: other may share our record
        }
        Release();
        m_Shared = other.m_Shared;
        m_Present = other.m_Present;
        m_Size = other.m_Size;
        m_FromOW = other.m_FromOW;
    }
    return *this;
}

PointerDataType::~PointerDataType() {
    PointerDataType::Release();
}

void PointerDataType::Release() {
    if (m_Shared) {
        // The count that remains decides: with other sharers left the record stays, and only this
        // value's link is cut. Nulling m_Shared makes a second Release do nothing.
        if (m_Shared->Release() <= 0) {
            delete m_Shared;
        }
        m_Shared = nullptr;
    }
}

void PointerDataType::Reset() {
    Release();
    m_Shared = new RefCountedPointer();
    m_Present = false;
    m_Size = 0;
    m_FromOW = false;
}

PointerDataType& PointerDataType::operator=(void* pointer) {
    Release();
    m_Shared = new RefCountedPointer(pointer);
    m_Present = false;
    m_Size = 0;
    m_FromOW = false;
    return *this;
}

void PointerDataType::Set(void* pointer, int32_t size) {
    *this = pointer;
    // Recorded after the assignment, which sets the size to 0. With size 0 GetBytes returns
    // nothing and MakeUnique fails.
    m_Size = size;
}

void PointerDataType::AssignBytes(const std::string& bytes) {
    Release();
    int32_t size = 0;
    void* block = BlockOf(bytes, size);
    m_Shared = new RefCountedPointer(block);
    m_Present = false;
    m_Size = size;
    m_FromOW = false;
}

void PointerDataType::SetOwnership(bool owns) {
    if (m_Shared) {
        // Ownership sits in the shared record, so the change holds for every value sharing the
        // block.
        m_Shared->SetOwnership(owns);
    }
}

// Fails without a known size, since the length to copy comes from m_Size. On a failed allocation
// the value keeps sharing its old block unchanged.
bool PointerDataType::MakeUnique() {
    if (m_Size <= 0 || !m_Shared) {
        return false;
    }
    if (m_Shared->GetCount() < 2) {
        return true;
    }
    auto* block = new (std::nothrow) uint8_t[static_cast<std::size_t>(m_Size)];
    if (!block) {
        return false;
    }
    auto* record = new (std::nothrow) RefCountedPointer(block);
    if (!record) {
        delete[] block;
        return false;
    }
    if (const void* shared = m_Shared->GetPointer()) {
        std::memcpy(block, shared, static_cast<std::size_t>(m_Size));
    } else {
        std::memset(block, 0, static_cast<std::size_t>(m_Size));
    }
    // At least two values shared the record, so the count cannot reach zero here and nothing needs
    // deleting: of 3 sharers, 2 remain on the old block.
    m_Shared->Release(); // the other sharers go on using it
    m_Shared = record;
    return true;
}

std::string PointerDataType::GetBytes() const {
    const void* data = GetData();
    if (!data || m_Size <= 0) {
        return std::string();
    }
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(m_Size));
}

std::string PointerDataType::ToString(int lines, const std::string& indent) const {
    const void* data = GetData();
    std::string text = IntToString(m_Size) + " bytes @ 0x" +
                       Format("%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(data)));
    if (m_Size != 0 && data) {
        // A single line of dump continues the heading; otherwise the dump starts on an indented
        // line of its own.
        text += lines == 1 ? " : " : " :\n" + indent;
        for (int i = 0; i < lines; ++i) {
            if (i > 0) {
                text += "\n" + indent;
            }
            text += HexDumpLine(i, data, m_Size);
        }
    }
    return text;
}

} // namespace Orvane::DataModule
