#include "Security/Data.h"

#include "Security/Base64.h"
#include "Security/Random.h"

#include <snappy.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace Security {
namespace {

// The longest output a snappy stream can describe: its densest element copies 64 bytes for 3 bytes
// of stream. A declared length above this is a lie, refused before anything is allocated for it.
std::size_t LargestSnappyOutput(std::size_t compressedLength) {
    return compressedLength * 22 + 64;
}

} // namespace

Data::Data() = default;

Data::Data(std::size_t count) {
    SetRandom(count);
}

Data::Data(const std::string& bytes) {
    AssignRange(bytes, 0, bytes.size());
}

Data::Data(const Data& other) {
    Assign(other.m_Bytes.data(), other.m_Bytes.size());
}

Data& Data::operator=(const Data& other) {
    if (this != &other) {
        Assign(other.m_Bytes.data(), other.m_Bytes.size());
    }
    return *this;
}

Data::~Data() {
    WipeBytes();
}

void Data::WipeBytes() {
    if (!m_Bytes.empty()) {
        Random::Instance().Fill(m_Bytes.data(), m_Bytes.size());
    }
}

void Data::Assign(const void* bytes, std::size_t length) {
    // The source may lie inside this buffer: copy it out before wiping.
    std::vector<std::uint8_t> copy;
    if (bytes != nullptr && length != 0) {
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        copy.assign(first, first + length);
    }
    Clear();
    m_Bytes.swap(copy);
}

void Data::AssignRange(const std::string& bytes, std::size_t start, std::size_t length) {
    if (start > bytes.size() || length > bytes.size() - start) {
        return;
    }
    Assign(bytes.data() + start, length);
}

void Data::AssignFixed8(const void* bytes) {
    Assign(bytes, 8);
}

void Data::AssignKeyBlock(const void* bytes) {
    Assign(bytes, KeyBlockSize);
}

void Data::CopyTo(void* bytes, std::size_t maximum) const {
    if (!m_Bytes.empty() && bytes != nullptr) {
        std::memcpy(bytes, m_Bytes.data(), std::min(maximum, m_Bytes.size()));
    }
}

void Data::CopyToFixed8(void* bytes) const {
    CopyTo(bytes, 8);
}

std::string Data::ToString() const {
    return std::string(m_Bytes.begin(), m_Bytes.end());
}

void Data::Clear() {
    WipeBytes();
    m_Bytes.clear();
}

void Data::Wipe() {
    WipeBytes();
}

void Data::SetRandom(std::size_t count) {
    Clear();
    m_Bytes.resize(count);
    WipeBytes();
}

void Data::Append(const Data& other) {
    // Appending a buffer to itself reads what it appends from a copy.
    const std::vector<std::uint8_t> tail = other.m_Bytes;
    m_Bytes.insert(m_Bytes.end(), tail.begin(), tail.end());
}

Data& Data::operator+=(const Data& other) {
    Append(other);
    return *this;
}

Data Data::operator+(const Data& other) const {
    Data sum(*this);
    sum.Append(other);
    return sum;
}

void Data::Split(Data& head, Data& tail, std::size_t position) const {
    if (position > m_Bytes.size()) {
        return;
    }
    const std::vector<std::uint8_t> whole = m_Bytes;
    head.Assign(whole.data(), position);
    tail.Assign(whole.data() + position, whole.size() - position);
}

std::uint32_t Data::Checksum() const {
    if (m_Bytes.empty()) {
        return 0;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t done = 0;
    while (done < m_Bytes.size()) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(m_Bytes.size() - done, 1u << 30));
        crc = crc32(crc, m_Bytes.data() + done, chunk);
        done += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

Data Data::Reversed() const {
    Data out;
    Reversed(out);
    return out;
}

void Data::Reversed(Data& out) const {
    std::vector<std::uint8_t> reversed(m_Bytes.rbegin(), m_Bytes.rend());
    out.Assign(reversed.data(), reversed.size());
}

std::size_t Data::Difference(const Data& a, const Data& b) {
    const std::size_t common = std::min(a.m_Bytes.size(), b.m_Bytes.size());
    std::size_t difference = std::max(a.m_Bytes.size(), b.m_Bytes.size()) - common;
    for (std::size_t i = 0; i < common; ++i) {
        difference += a.m_Bytes[i] != b.m_Bytes[i] ? 1 : 0;
    }
    return difference;
}

std::string Data::ToBase64() const {
    return Base64::Encode(m_Bytes.data(), m_Bytes.size());
}

bool Data::FromBase64(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    std::vector<std::uint8_t> decoded = Base64::Decode(text);
    Assign(decoded.data(), decoded.size());
    std::fill(decoded.begin(), decoded.end(), 0);
    return !m_Bytes.empty();
}

bool Data::Compress() {
    if (m_Bytes.empty()) {
        return false;
    }
    std::vector<std::uint8_t> scratch(snappy::MaxCompressedLength(m_Bytes.size()));
    std::size_t length = 0;
    snappy::RawCompress(reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size(),
                        reinterpret_cast<char*>(scratch.data()), &length);
    if (length == 0) {
        return false;
    }
    Assign(scratch.data(), length);
    return true;
}

bool Data::Uncompress() {
    if (m_Bytes.empty()) {
        return false;
    }
    const auto* compressed = reinterpret_cast<const char*>(m_Bytes.data());
    std::size_t length = 0;
    if (!snappy::GetUncompressedLength(compressed, m_Bytes.size(), &length) ||
        length > LargestSnappyOutput(m_Bytes.size()) ||
        !snappy::IsValidCompressedBuffer(compressed, m_Bytes.size())) {
        return false;
    }
    std::vector<std::uint8_t> plain(length);
    if (length != 0 && !snappy::RawUncompress(compressed, m_Bytes.size(), reinterpret_cast<char*>(plain.data()))) {
        return false;
    }
    Assign(plain.data(), plain.size());
    return !m_Bytes.empty();
}

} // namespace Security
