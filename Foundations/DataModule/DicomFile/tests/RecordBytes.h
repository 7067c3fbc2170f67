#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace OrvaneTest {

// A metadata record being put together byte by byte; multi-byte numbers little endian.
class RecordBytes {
public:
    explicit RecordBytes(size_t size) : m_Bytes(size, '\0') {}
    // A record of `size` bytes whose first word is `version`.
    RecordBytes(uint16_t version, size_t size) : m_Bytes(size, '\0') { Word(0, version); }

    RecordBytes& Byte(size_t at, uint8_t value) {
        m_Bytes.at(at) = char(value);
        return *this;
    }
    RecordBytes& Word(size_t at, uint16_t value) {
        Byte(at, uint8_t(value));
        return Byte(at + 1, uint8_t(value >> 8));
    }
    RecordBytes& Text(size_t at, const std::string& text) {
        m_Bytes.replace(at, text.size(), text);
        return *this;
    }
    RecordBytes& Float(size_t at, float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i)
            Byte(at + size_t(i), uint8_t(bits >> (8 * i)));
        return *this;
    }
    // A panoramic segment table at `at`: the letter P, the 0.08 mm byte, then (start, width) pairs.
    RecordBytes& Segments(size_t at, uint8_t smallPixels,
                          std::initializer_list<std::pair<int16_t, int16_t>> segments) {
        Byte(at, 'P').Byte(at + 1, smallPixels).Word(at + 14, uint16_t(segments.size()));
        size_t next = at + 16;
        for (const auto& [start, width] : segments) {
            Word(next, uint16_t(start)).Word(next + 2, uint16_t(width));
            next += 4;
        }
        return *this;
    }

    const std::string& Bytes() const { return m_Bytes; }
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(m_Bytes.data()); }
    operator const std::string&() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

} // namespace OrvaneTest
