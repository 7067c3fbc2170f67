#pragma once

#include "Codec/NxCodecProgress.h"

#include <cstdint>
#include <cstring>
#include <new>

// Any decoder T made into one that gathers the decoded rows in one new block for the caller: height
// rows of GetRowSize bytes each. The caller frees the block with delete[]; after a failed decode both
// of the caller's variables hold null and 0.
template <typename T> class NxMemoryDecoderTemplate : public T {
public:
    NxMemoryDecoderTemplate(void** result, int* resultSize, NxCodecProgress* progress)
        : T(progress), m_Result(result), m_ResultSize(resultSize) {
        *m_Result = nullptr;
        *m_ResultSize = 0;
    }

    bool OnRow(int row, void* data, int size) override {
        if (*m_Result == nullptr || size != m_RowSize || row < 0 || row >= this->height)
            return false;
        std::memcpy(static_cast<unsigned char*>(*m_Result) + int64_t(row) * size, data, size_t(size));
        return true;
    }

    bool OnDecodeBegin() override {
        FreeResult();
        m_RowSize = this->GetRowSize();
        const int64_t total = int64_t(m_RowSize) * this->height;
        if (m_RowSize <= 0 || this->height <= 0 || total > INT32_MAX)
            return false;
        *m_Result = new (std::nothrow) unsigned char[size_t(total)];
        if (*m_Result == nullptr)
            return false;
        *m_ResultSize = static_cast<int>(total);
        return true;
    }

    bool OnDecodeEnd() override { return true; }

    bool OnDecodeFailed() override {
        FreeResult();
        return true;
    }

protected:
    void** m_Result;
    int* m_ResultSize;

private:
    void FreeResult() {
        delete[] static_cast<unsigned char*>(*m_Result);
        *m_Result = nullptr;
        *m_ResultSize = 0;
    }

    int m_RowSize = 0;
};
