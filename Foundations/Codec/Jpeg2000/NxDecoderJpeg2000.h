#pragma once

#include "Codec/NxMemoryStreamDecoder.h"

#include <memory>

// The state of one open, in the source file.
class NxDecoderJpeg2000Stream;
extern template class NxMemoryStreamDecoder<NxDecoderJpeg2000Stream>;

// Reads JPEG 2000 codestreams and JP2 files of one or three components of up to 16 bits, every component
// at the image's full size. The header pass reads the main header only; the body is decoded at once and
// handed out row by row. Rows keep the low 8 or 16 bits of each sample, so signed components arrive as
// their two's complement.
class NxDecoderJpeg2000 : public NxMemoryStreamDecoder<NxDecoderJpeg2000Stream> {
public:
    explicit NxDecoderJpeg2000(NxCodecProgress* progress);
    ~NxDecoderJpeg2000() override;

    bool ReadHeader() override;
    bool StartDecode() override;
    bool ReadRow(int row, void* buffer, int size) override;
};
