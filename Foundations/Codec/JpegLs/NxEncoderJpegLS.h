#pragma once

#include "Codec/NxEncoder.h"

// Writes lossless JPEG-LS with the sample storage's precision (8 or 16 bits per sample), pixels of
// several components line-interleaved, and the preset coding parameters stated in an LSE segment.
// The whole image is gathered before it is compressed.
class NxEncoderJpegLS : public NxEncoder {
public:
    explicit NxEncoderJpegLS(NxCodecProgress* progress);
    NxEncoderJpegLS(int width, int height, int channels, int bits, int bitsAllocated, NxCodecProgress* progress);
    ~NxEncoderJpegLS() override;

    bool EncodeToMemory(unsigned char*& data, int& size) override;
    bool EncodeToFile(const std::string& path) override;
    bool StartEncode() override;
    bool WriteRow(int row, const void* data, int size) override;
    bool FinishEncode() override;

    class Handler;

private:
    Handler* m_Handler = nullptr;
};
