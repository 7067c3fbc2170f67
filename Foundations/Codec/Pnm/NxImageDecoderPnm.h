#pragma once

#include "Codec/NxImageDecoderTemplate.h"
#include "Pnm/NxDecoderPnm.h"

// The PNM decoder filling an NxImage.
class NxImageDecoderPnm : public NxImageDecoderTemplate<NxDecoderPnm> {
public:
    using NxImageDecoderTemplate<NxDecoderPnm>::NxImageDecoderTemplate;
};
