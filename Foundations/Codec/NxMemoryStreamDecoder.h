#pragma once

#include "Codec/NxDecoder.h"
#include "FileUtils/FileToMemory.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The entry points of a decoder whose format library reads a whole stream from memory. OpenMemory makes
// the decoder's state of one open, a Stream(const unsigned char* data, size_t size), and decodes
// through it; OpenFile reads the file whole (below 2 GiB) and opens its bytes. A decoder names its
// Stream and instantiates this template for it in its own source file (its header declares the
// instantiation extern), where the Stream is complete.
template <class Stream> class NxMemoryStreamDecoder : public NxDecoder {
public:
    using NxDecoder::NxDecoder;

    bool OpenMemory(const void* data, int size, bool headerOnly) override;
    bool OpenFile(const std::string& path, bool headerOnly) override;

protected:
    // The open in progress; null outside OpenMemory.
    Stream* m_Stream = nullptr;
};

template <class Stream>
bool NxMemoryStreamDecoder<Stream>::OpenMemory(const void* data, int size, bool headerOnly) {
    if (data == nullptr || size <= 0)
        return false;
    Stream stream(static_cast<const unsigned char*>(data), size_t(size));
    m_Stream = &stream;
    const bool result = Decode(headerOnly);
    m_Stream = nullptr;
    return result;
}

template <class Stream>
bool NxMemoryStreamDecoder<Stream>::OpenFile(const std::string& path, bool headerOnly) {
    FileUtilsUTF8::FileToMemory file;
    if (!file.Read(path, false) || file.GetSize() > uint32_t(INT32_MAX))
        return false;
    return OpenMemory(file.GetData(), int(file.GetSize()), headerOnly);
}
