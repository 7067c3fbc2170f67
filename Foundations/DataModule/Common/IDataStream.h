#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// A byte stream under the DICOM Part 10 reader and writer. Positions, offsets and lengths are
// 64-bit, so files over 2 GiB are walked like small ones. Nothing throws: every operation answers
// false when the stream reports a failure.
class IDataStream {
public:
    virtual ~IDataStream() = default;

    // True when the stream is open afterwards; opening an open stream starts it afresh.
    virtual bool Open() = 0;
    // False when what was written could not be made whole (a writer's file is then left as it was).
    virtual bool Close() = 0;
    // Moves the position by a signed offset from the current one.
    virtual bool Skip(const int64_t& offset) = 0;
    // The current position, -1 when it is not known.
    virtual int64_t Tell() = 0;
    // Moves the position to an offset from the start.
    virtual bool Seek(const int64_t& offset) = 0;
    // True when no byte follows the position.
    virtual bool IsEof() = 0;
    // The byte count of what can be read, -1 when it is not known. Readers check every length
    // taken from the data against it before they allocate or copy anything.
    virtual int64_t Size() { return -1; }
    // Moves exactly `length` bytes into the buffer; false on a short read, after which `length`
    // holds the bytes that were moved (the rest of the buffer is left as it was).
    virtual bool Read(void* buffer, int64_t& length) {
        (void)buffer;
        length = 0;
        return false;
    }
    // Writes exactly `length` bytes.
    virtual bool Write(const void* data, const int64_t& length) {
        (void)data;
        (void)length;
        return false;
    }
};

} // namespace Orvane::DataModule
