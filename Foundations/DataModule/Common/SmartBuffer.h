#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// An owned block of bytes with four zero bytes behind the data, so the data reads as a
// NUL-terminated text in place. The block is an array allocation: whoever takes it with Detach
// releases it with delete[].
//
// A buffer is move-only: two buffers never own one block. To lend a block, pass the buffer by
// reference; to hand it over, take the pointer with Resize(0) and then Detach.
class SmartBuffer {
public:
    // The largest size whose block (size + 4) still has a 32-bit length.
    static constexpr uint32_t MaxSize = UINT32_MAX - 4;

    explicit SmartBuffer(const uint32_t& size = 0);
    virtual ~SmartBuffer();
    SmartBuffer(const SmartBuffer&) = delete;
    SmartBuffer& operator=(const SmartBuffer&) = delete;
    SmartBuffer(SmartBuffer&& other) noexcept;
    SmartBuffer& operator=(SmartBuffer&& other) noexcept;

    // Room for `size` bytes followed by four zero bytes; the data pointer, null when the block
    // could not be made (the buffer is then empty). Reallocating never keeps the contents.
    // Resize(0) only answers the current data pointer.
    virtual uint8_t* Resize(const uint32_t& size);
    // Forgets the block without freeing it.
    virtual void Detach();
    virtual uint32_t Size() const;
    // Size 0, the block stays.
    virtual void Clear();
    // The whole file; false (and an empty buffer) for a missing, empty, unreadable or too large file.
    virtual bool LoadFromFile(const std::string& utf8Path);
    // Replaces the file as a whole through a temporary file; false without touching the file
    // system for an empty buffer or path.
    virtual bool SaveToFile(const std::string& utf8Path);

    void Reset(bool freeBlock);

private:
    bool Allocate(uint32_t size);

    uint8_t* m_Data = nullptr;
    uint32_t m_Capacity = 0;
    uint32_t m_Size = 0;
};

} // namespace Orvane::DataModule
