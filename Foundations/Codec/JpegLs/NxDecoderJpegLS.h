#pragma once

#include "Codec/NxMemoryStreamDecoder.h"

// The state of one open, in the source file.
class NxDecoderJpegLSStream;
extern template class NxMemoryStreamDecoder<NxDecoderJpegLSStream>;

// Reads JPEG-LS streams of 1 to 4 components of 2 to 16 bits, in any interleave mode; planes of a
// stream without interleave are packed into pixels. The whole image is decoded at once and handed out
// row by row.
class NxDecoderJpegLS : public NxMemoryStreamDecoder<NxDecoderJpegLSStream> {
public:
    explicit NxDecoderJpegLS(NxCodecProgress* progress);
    ~NxDecoderJpegLS() override;

    bool ReadHeader() override;
    bool StartDecode() override;
    bool ReadRow(int row, void* buffer, int size) override;
};
