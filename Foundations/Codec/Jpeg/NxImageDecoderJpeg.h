#pragma once

#include "Codec/NxImageDecoderTemplate.h"
#include "Jpeg/NxDecoderJpeg.h"
#include "Jpeg/NxDecoderJpeg12.h"
#include "Jpeg/NxDecoderJpeg16.h"
#include "Jpeg/NxDecoderJpeg8.h"

// The JPEG decoders filling an NxImage. The dispatching one makes image decoders of the three
// precisions for the same image, so the rows of the one that reads the stream land in the image.
class NxImageDecoderJpeg8 : public NxImageDecoderTemplate<NxDecoderJpeg8> {
public:
    using NxImageDecoderTemplate<NxDecoderJpeg8>::NxImageDecoderTemplate;
};

class NxImageDecoderJpeg12 : public NxImageDecoderTemplate<NxDecoderJpeg12> {
public:
    using NxImageDecoderTemplate<NxDecoderJpeg12>::NxImageDecoderTemplate;
};

class NxImageDecoderJpeg16 : public NxImageDecoderTemplate<NxDecoderJpeg16> {
public:
    using NxImageDecoderTemplate<NxDecoderJpeg16>::NxImageDecoderTemplate;
};

class NxImageDecoderJpeg : public NxImageDecoderTemplate<NxDecoderJpeg> {
public:
    using NxImageDecoderTemplate<NxDecoderJpeg>::NxImageDecoderTemplate;

    NxDecoder* CreateDecoder(int index) override {
        switch (index) {
        case 0:
            return new (std::nothrow) NxImageDecoderJpeg8(m_Image, progress);
        case 1:
            return new (std::nothrow) NxImageDecoderJpeg12(m_Image, progress);
        case 2:
            return new (std::nothrow) NxImageDecoderJpeg16(m_Image, progress);
        default:
            return nullptr;
        }
    }
};
