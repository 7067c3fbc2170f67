#pragma once

#include "Codec/NxCodecProgress.h"

#include <cstdint>
#include <cstring>
#include <new>

// The frame a data set describes, which its encapsulated stream must hold.
struct NxDicomFrame {
    int width = 0;
    int height = 0;
    int channels = 0;
    int bitsAllocated = 0;
};

// Any decoder T made into one that writes the decoded rows into one block for its caller: height rows of
// ComputeRowSize bytes each, allocated with new[] into *output at the first row. On success the caller
// owns the block; after a failure *output is null. The stream must hold `frame`: one whose header
// states another size, number of samples or sample width is refused as soon as that is known, before
// the decoder allocates for what the stream claims.
template <typename T> class NxDICOMDecoderTemplate : public T {
public:
    NxDICOMDecoderTemplate(void** output, const NxDicomFrame& frame, NxCodecProgress* progress)
        : T(progress), m_Output(output), m_Expected(frame) {}

    bool HoldsExpectedFrame() const {
        return this->width == m_Expected.width && this->height == m_Expected.height &&
               this->channels == m_Expected.channels && this->bitsAllocated == m_Expected.bitsAllocated;
    }
    bool AcceptsFrame() override { return HoldsExpectedFrame(); }
    bool ReadHeader() override { return T::ReadHeader() && HoldsExpectedFrame(); }

    bool OnDecodeBegin() override {
        if (m_Output == nullptr)
            return false;
        FreeBlock();
        m_RowSize = this->ComputeRowSize();
        const int64_t total = int64_t(m_RowSize) * this->height;
        if (m_RowSize <= 0 || this->height <= 0 || total > INT32_MAX) {
            m_RowSize = 0;
            return false;
        }
        *m_Output = new (std::nothrow) unsigned char[size_t(total)];
        if (*m_Output == nullptr) {
            m_RowSize = 0;
            return false;
        }
        return true;
    }

    bool OnRow(int row, void* data, int size) override {
        if (m_Output == nullptr || *m_Output == nullptr || row < 0 || row >= this->height || size != m_RowSize)
            return false;
        std::memcpy(static_cast<unsigned char*>(*m_Output) + int64_t(row) * m_RowSize, data, size_t(size));
        return true;
    }

    bool OnDecodeEnd() override { return true; }

    bool OnDecodeFailed() override {
        FreeBlock();
        m_RowSize = 0;
        return true;
    }

protected:
    void FreeBlock() {
        if (m_Output != nullptr) {
            delete[] static_cast<unsigned char*>(*m_Output);
            *m_Output = nullptr;
        }
    }

    void** m_Output;
    int32_t m_RowSize = 0;
    const NxDicomFrame m_Expected;
};
