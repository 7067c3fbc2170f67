#pragma once

#include <cstddef>
#include <cstdint>

// Where the DICOM image parser reads from: a file or bytes in memory. Every read is all or nothing and
// never goes past the end; Remaining tells how much a length in the file may claim.
class DicomByteSource {
public:
    virtual ~DicomByteSource() = default;
    virtual bool Read(void* out, size_t count) = 0;
    virtual bool Seek(uint64_t position) = 0;
    virtual uint64_t Tell() const = 0;
    virtual uint64_t Size() const = 0;
    uint64_t Remaining() const { return Size() - Tell(); }
    bool Skip(uint64_t count) { return count <= Remaining() && Seek(Tell() + count); }
};
