/*
 * Fixes the precision of the shared build encoder at 16, which makes it count two bytes for a
 * sample when sizing rows.
 */
#pragma once

#include "Jpeg/NxEncoderJpegBuild.h"

// Writes JPEG streams of 16-bit samples.
class NxEncoderJpeg16 : public NxEncoderJpegBuild {
public:
    explicit NxEncoderJpeg16(NxCodecProgress* progress) : NxEncoderJpegBuild(16, 0, 0, 0, 0, 0, progress) {}
    NxEncoderJpeg16(int width, int height, int channels, int bits, int bitsAllocated,
                    NxCodecProgress* progress)
        : NxEncoderJpegBuild(16, width, height, channels, bits, bitsAllocated, progress) {}
};
