#pragma once

#include "Jpeg/NxDecoderJpegBuild.h"

// Decodes JPEG streams of 12-bit samples.
class NxDecoderJpeg12 : public NxDecoderJpegBuild {
public:
    explicit NxDecoderJpeg12(NxCodecProgress* progress) : NxDecoderJpegBuild(12, progress) {}
};
