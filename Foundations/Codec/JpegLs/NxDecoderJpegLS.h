#pragma once

#include "Codec/NxDecoder.h"

// Reads JPEG-LS streams of 1 to 4 components of 2 to 16 bits, in any interleave mode; planes of a
// stream without interleave are packed into pixels. The whole image is decoded at once and handed out
// row by row.
class NxDecoderJpegLS : public NxDecoder {
public:
    explicit NxDecoderJpegLS(NxCodecProgress* progress);
    ~NxDecoderJpegLS() override;

    bool OpenMemory(const void* data, int size, bool headerOnly) override;
    bool OpenFile(const std::string& path, bool headerOnly) override;
    bool ReadHeader() override;
    bool StartDecode() override;
    bool ReadRow(int row, void* buffer, int size) override;

    class Handler;

private:
    Handler* m_Handler = nullptr;
};
