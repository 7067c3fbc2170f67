/*
 * Fixes the precision of the shared build encoder at 8, the one precision where the compression
 * mode decides which library writes the stream.
 */
#pragma once

#include "Jpeg/NxEncoderJpegBuild.h"

// Writes JPEG streams of 8-bit samples.
class NxEncoderJpeg8 : public NxEncoderJpegBuild {
public:
    explicit NxEncoderJpeg8(NxCodecProgress* progress) : NxEncoderJpegBuild(8, 0, 0, 0, 0, 0, progress) {}
    NxEncoderJpeg8(int width, int height, int channels, int bits, int bitsAllocated,
                   NxCodecProgress* progress)
        : NxEncoderJpegBuild(8, width, height, channels, bits, bitsAllocated, progress) {}
};
