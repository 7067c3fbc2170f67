#pragma once

#include "Dicom/DicomByteSource.h"

#include <cstdio>

// A DICOM byte source over an open file, which the caller keeps and closes. The size is taken once,
// when the source is made.
class DicomFileSource : public DicomByteSource {
public:
    explicit DicomFileSource(FILE* file);

    bool Read(void* out, size_t count) override;
    bool Seek(uint64_t position) override;
    uint64_t Tell() const override { return m_Position; }
    uint64_t Size() const override { return m_Size; }

private:
    FILE* m_File;
    uint64_t m_Size = 0;
    uint64_t m_Position = 0;
};
