#pragma once

#include "Codec/NxImageDecoderTemplate.h"
#include "JpegLs/NxDecoderJpegLS.h"

// The JPEG-LS decoder filling an NxImage.
class NxImageDecoderJpegLS : public NxImageDecoderTemplate<NxDecoderJpegLS> {
public:
    using NxImageDecoderTemplate<NxDecoderJpegLS>::NxImageDecoderTemplate;
};
