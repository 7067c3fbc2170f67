#pragma once

#include "Codec/NxEncoder.h"

#include <vector>

// Writes lossless JPEG 2000: a bare codestream to memory, and to a file a JP2 file when the file
// name ends in ".jp2" (any case), else a bare codestream. Components are written with the precision
// of the sample storage (8 or 16 bits).
class NxEncoderJpeg2000 : public NxEncoder {
public:
    explicit NxEncoderJpeg2000(NxCodecProgress* progress);
    NxEncoderJpeg2000(int width, int height, int channels, int bits, int bitsAllocated, NxCodecProgress* progress);
    ~NxEncoderJpeg2000() override;

    bool EncodeToMemory(unsigned char*& data, int& size) override;
    bool EncodeToFile(const std::string& path) override;
    bool StartEncode() override;
    bool WriteRow(int row, const void* data, int size) override;
    bool FinishEncode() override;

    class Handler;

private:
    bool EncodeStream(int format, std::vector<unsigned char>& stream);

    Handler* m_Handler = nullptr;
};
