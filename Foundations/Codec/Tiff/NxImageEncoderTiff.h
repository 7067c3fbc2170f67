#pragma once

#include "Codec/NxImageEncoderTemplate.h"
#include "Tiff/NxEncoderTiff.h"
#include "Tiff/NxEncoderTiff8.h"

// The TIFF encoders reading an NxBuffer2D: with the buffer's sample width, or with 8-bit samples.
class NxImageEncoderTiff : public NxImageEncoderTemplate<NxEncoderTiff> {
public:
    using NxImageEncoderTemplate<NxEncoderTiff>::NxImageEncoderTemplate;
};

class NxImageEncoderTiff8 : public NxImageEncoderTemplate<NxEncoderTiff8> {
public:
    using NxImageEncoderTemplate<NxEncoderTiff8>::NxImageEncoderTemplate;
};
