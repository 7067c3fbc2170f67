#pragma once

#include "Codec/NxImageDecoderTemplate.h"
#include "Tiff/NxDecoderTiff.h"

// The TIFF decoder filling an NxImage.
class NxImageDecoderTiff : public NxImageDecoderTemplate<NxDecoderTiff> {
public:
    using NxImageDecoderTemplate<NxDecoderTiff>::NxImageDecoderTemplate;
};
