#pragma once

#include "Codec/NxImageEncoderTemplate.h"
#include "JpegLs/NxEncoderJpegLS.h"

// The JPEG-LS encoder reading an NxBuffer2D.
class NxImageEncoderJpegLS : public NxImageEncoderTemplate<NxEncoderJpegLS> {
public:
    using NxImageEncoderTemplate<NxEncoderJpegLS>::NxImageEncoderTemplate;
};
