#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/IDataStream.h"

namespace Orvane::DataModule {

// Reads bytes it does not own, as a file stream reads a file: a parser fed from memory (a fuzzer,
// a test) sees the same stream it sees over a file. The bytes must outlive the stream.
class MemoryDataStream : public IDataStream {
public:
    MemoryDataStream(const void* data, std::size_t size);
    // Over bytes the stream keeps itself.
    explicit MemoryDataStream(std::string bytes);

    bool Open() override;
    bool Close() override;
    bool Skip(const int64_t& offset) override;
    int64_t Tell() override;
    bool Seek(const int64_t& offset) override;
    bool IsEof() override;
    int64_t Size() override { return m_Size; }
    bool Read(void* buffer, int64_t& length) override;

private:
    std::string m_Owned;
    const uint8_t* m_Data;
    int64_t m_Size;
    int64_t m_Position = 0;
    bool m_Open = false;
};

} // namespace Orvane::DataModule
