#pragma once

#include "Codec/NxMemoryStreamDecoder.h"

#include <memory>

// The state of one open, in the source file.
class NxDecoderJpeg2000Stream;
extern template class NxMemoryStreamDecoder<NxDecoderJpeg2000Stream>;

// Reads JPEG 2000 codestreams and JP2 files of one or three unsigned components of up to 16 bits,
// every component at the image's full size. The header pass reads the main header only; the body is
// decoded at once and handed out row by row. Samples beyond the row's range are clamped.
class NxDecoderJpeg2000 : public NxMemoryStreamDecoder<NxDecoderJpeg2000Stream> {
public:
    explicit NxDecoderJpeg2000(NxCodecProgress* progress);
    ~NxDecoderJpeg2000() override;

    bool ReadHeader() override;
    bool StartDecode() override;
    bool ReadRow(int row, void* buffer, int size) override;
};
