#pragma once

#include "Codec/NxCodecProgress.h"

#include <cstddef>
#include <string>

// The base of every decoder: reads a stream's header into the public members, then hands the rows, in
// order, to OnRow. A row holds `width` pixels of `channels` interleaved samples, each
// bitsAllocated / 8 bytes in machine byte order. A data sink overrides OnRow and the three decode hooks.
// Every failure is a false result; nothing throws.
class NxDecoder {
public:
    explicit NxDecoder(NxCodecProgress* progress);
    virtual ~NxDecoder();
    NxDecoder(const NxDecoder&) = delete;
    NxDecoder& operator=(const NxDecoder&) = delete;

    virtual bool OpenMemory(const void* data, int size, bool headerOnly) = 0;
    virtual bool OpenFile(const std::string& path, bool headerOnly) = 0;
    virtual bool ReadHeader();
    virtual bool OnRow(int row, void* data, int size);
    virtual int GetRowSize();
    virtual bool StartDecode();
    virtual bool ReadRow(int row, void* buffer, int size);
    virtual bool FinishDecode();
    // Asked by a decoder as soon as it knows the stream's size, channels and sample width (the public
    // members), before it allocates anything for them: false refuses the stream. Takes any stream.
    virtual bool AcceptsFrame();
    virtual bool OnDecodeBegin();
    // Runs after the last row, and after a failed one.
    virtual bool OnDecodeEnd();
    // Runs when the decode failed after StartDecode succeeded.
    virtual bool OnDecodeFailed();
    // Where a decoder that makes a whole frame at once may write it, asked after OnDecodeBegin: a
    // sink's own memory that holds the rows just as OnRow gets them (row after row, GetRowSize bytes
    // each, nothing between), so that the frame is not made twice; null (the default) otherwise.
    // OnRow is still called for every row.
    virtual void* GetFrameDestination(size_t frameBytes);
    // Kind 0 is the stream's comment; formats with a second text use kind 1.
    virtual const std::string& GetText(int kind);
    virtual void SetText(const std::string& value, int kind);
    virtual void Reset();
    virtual int GetPageCount();
    virtual int GetPageNumber();
    virtual void SetPageCount(int count);
    virtual void SetPageNumber(int number);

    bool ReportProgress(int percent);
    // Stores and returns the smallest multiple of 8 not below `bits`.
    int SetBitsAllocated(int bits);
    int ComputeRowSize() const;
    bool DecodeRows();
    bool DecodeBody();
    bool Decode(bool headerOnly);
    void CopyInfoFrom(NxDecoder& other);

    int width = 0;
    int height = 0;
    int channels = 0;
    int bits = 0;
    int bitsAllocated = 0;
    std::string text;
    int pageCount = 0;
    int frameIndex = 0;
    NxCodecProgress* progress = nullptr;
};
