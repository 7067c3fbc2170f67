#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Security {

// The byte buffer of binary payloads. Content that is dropped or replaced is first overwritten with
// random bytes (clearing, assigning, destroying), so payload bytes do not linger in freed memory.
// Documents keep such buffers as Base64 text, usually compressed first.
class Data {
public:
    static constexpr std::size_t KeyBlockSize = 320;

    Data();
    // count random bytes.
    explicit Data(std::size_t count);
    explicit Data(const std::string& bytes);
    Data(const Data& other);
    Data& operator=(const Data& other);
    virtual ~Data();

    void Assign(const void* bytes, std::size_t length);
    // Nothing when the range does not lie inside the text.
    void AssignRange(const std::string& bytes, std::size_t start, std::size_t length);
    // Exactly 8 bytes, or exactly one key block, from the caller's memory.
    void AssignFixed8(const void* bytes);
    void AssignKeyBlock(const void* bytes);
    // The first min(length, maximum) bytes; CopyToFixed8 copies at most 8.
    void CopyTo(void* bytes, std::size_t maximum) const;
    void CopyToFixed8(void* bytes) const;

    std::string ToString() const;
    const std::uint8_t* GetBytes() const { return m_Bytes.data(); }
    std::uint8_t* GetBytes() { return m_Bytes.data(); }
    std::size_t GetLength() const { return m_Bytes.size(); }
    bool IsEmpty() const { return m_Bytes.empty(); }

    void Clear();
    void Wipe();
    void SetRandom(std::size_t count);

    void Append(const Data& other);
    Data& operator+=(const Data& other);
    Data operator+(const Data& other) const;

    // Nothing when the position lies past the end; the outputs may not be this buffer.
    void Split(Data& head, Data& tail, std::size_t position) const;

    // CRC-32 (the polynomial of zlib and IEEE 802.3); 0 for an empty buffer.
    std::uint32_t Checksum() const;

    Data Reversed() const;
    void Reversed(Data& out) const;

    // How far apart two buffers are: the length difference plus the differing bytes of the common
    // length, always walking all of it so the time does not tell where they differ.
    static std::size_t Difference(const Data& a, const Data& b);

    std::string ToBase64() const;
    // Decodes up to the first "=" or the first character outside the alphabet. An empty text leaves
    // the buffer alone and answers false; otherwise true when something was decoded.
    bool FromBase64(const std::string& text);

    // snappy's raw format. Uncompress refuses a stream whose declared length the stream cannot hold.
    bool Compress();
    bool Uncompress();

private:
    void WipeBytes();
    std::vector<std::uint8_t> m_Bytes;
};

} // namespace Security
