#pragma once

#include "Tiff/NxEncoderTiff.h"

// Writes every image with 8-bit samples, shifting deeper samples down.
class NxEncoderTiff8 : public NxEncoderTiff {
public:
    using NxEncoderTiff::NxEncoderTiff;

    bool ConfigureEncoder() override { return SetTags(8); }
    int GetSampleShift() override { return bits - 8; }
    int GetRowSize() override {
        const int64_t size = int64_t(width) * channels;
        return size > 0 && size <= INT32_MAX ? int(size) : 0;
    }
};
