#pragma once

#include "Codec/NxImageEncoderTemplate.h"
#include "Jpeg2000/NxEncoderJpeg2000.h"

// The JPEG 2000 encoder reading an NxBuffer2D.
class NxImageEncoderJpeg2000 : public NxImageEncoderTemplate<NxEncoderJpeg2000> {
public:
    using NxImageEncoderTemplate<NxEncoderJpeg2000>::NxImageEncoderTemplate;
};
