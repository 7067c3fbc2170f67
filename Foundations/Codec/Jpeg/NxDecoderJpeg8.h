#pragma once

#include "Jpeg/NxDecoderJpegBuild.h"

// Decodes JPEG streams of 8-bit samples.
class NxDecoderJpeg8 : public NxDecoderJpegBuild {
public:
    explicit NxDecoderJpeg8(NxCodecProgress* progress) : NxDecoderJpegBuild(8, progress) {}
};
