#pragma once

#include "Codec/NxImageDecoderTemplate.h"
#include "Jpeg2000/NxDecoderJpeg2000.h"

// The JPEG 2000 decoder filling an NxImage.
class NxImageDecoderJpeg2000 : public NxImageDecoderTemplate<NxDecoderJpeg2000> {
public:
    using NxImageDecoderTemplate<NxDecoderJpeg2000>::NxImageDecoderTemplate;
};
