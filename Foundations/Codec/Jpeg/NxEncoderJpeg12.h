/*
 * Fixes the precision of the shared build encoder at 12; the constructor without an image passes
 * zero for the dimensions and bit counts.
 */
#pragma once

#include "Jpeg/NxEncoderJpegBuild.h"

// Writes JPEG streams of 12-bit samples.
class NxEncoderJpeg12 : public NxEncoderJpegBuild {
public:
    explicit NxEncoderJpeg12(NxCodecProgress* progress) : NxEncoderJpegBuild(12, 0, 0, 0, 0, 0, progress) {}
    NxEncoderJpeg12(int width, int height, int channels, int bits, int bitsAllocated,
                    NxCodecProgress* progress)
        : NxEncoderJpegBuild(12, width, height, channels, bits, bitsAllocated, progress) {}
};
