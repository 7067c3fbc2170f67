#pragma once

#include "Codec/NxImageEncoderTemplate.h"
#include "Pnm/NxEncoderPnm.h"

// The PNM encoder reading an NxBuffer2D.
class NxImageEncoderPnm : public NxImageEncoderTemplate<NxEncoderPnm> {
public:
    using NxImageEncoderTemplate<NxEncoderPnm>::NxImageEncoderTemplate;
};
