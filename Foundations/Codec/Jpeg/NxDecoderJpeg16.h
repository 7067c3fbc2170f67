#pragma once

#include "Jpeg/NxDecoderJpegBuild.h"

// Decodes JPEG streams of 16-bit samples.
class NxDecoderJpeg16 : public NxDecoderJpegBuild {
public:
    explicit NxDecoderJpeg16(NxCodecProgress* progress) : NxDecoderJpegBuild(16, progress) {}
};
