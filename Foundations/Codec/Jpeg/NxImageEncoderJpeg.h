/*
 * Binds the JPEG encoders to an NxBuffer2D through NxImageEncoderTemplate, whose constructors they
 * inherit. NxImageEncoderJpeg overrides CreateEncoder, so the Encode calls of NxEncoderJpeg work
 * with a sub-encoder made for the same buffer.
 */
#pragma once

#include "Codec/NxImageEncoderTemplate.h"
#include "Jpeg/NxEncoderJpeg.h"
#include "Jpeg/NxEncoderJpeg12.h"
#include "Jpeg/NxEncoderJpeg16.h"
#include "Jpeg/NxEncoderJpeg8.h"

#include <new>

// The JPEG encoders reading an NxBuffer2D. The dispatching one picks the precision by the buffer's
// significant bits and hands its text and compression on.
class NxImageEncoderJpeg8 : public NxImageEncoderTemplate<NxEncoderJpeg8> {
public:
    using NxImageEncoderTemplate<NxEncoderJpeg8>::NxImageEncoderTemplate;
};

class NxImageEncoderJpeg12 : public NxImageEncoderTemplate<NxEncoderJpeg12> {
public:
    using NxImageEncoderTemplate<NxEncoderJpeg12>::NxImageEncoderTemplate;
};

class NxImageEncoderJpeg16 : public NxImageEncoderTemplate<NxEncoderJpeg16> {
public:
    using NxImageEncoderTemplate<NxEncoderJpeg16>::NxImageEncoderTemplate;
};

class NxImageEncoderJpeg : public NxImageEncoderTemplate<NxEncoderJpeg> {
public:
    using NxImageEncoderTemplate<NxEncoderJpeg>::NxImageEncoderTemplate;

    // The ranges repeat those of the base version and have to change together with them: 12 bits
    // still give the 12-bit encoder, 13 the 16-bit one.
    NxEncoderJpegBuild* CreateEncoder() override {
        NxEncoderJpegBuild* encoder = nullptr;
        if (bits >= 1 && bits <= 8)
            encoder = new (std::nothrow) NxImageEncoderJpeg8(m_Buffer, progress);
        else if (bits >= 9 && bits <= 12)
            encoder = new (std::nothrow) NxImageEncoderJpeg12(m_Buffer, progress);
        else if (bits >= 13 && bits <= 16)
            encoder = new (std::nothrow) NxImageEncoderJpeg16(m_Buffer, progress);
        // Without this the sub-encoder would keep the process-wide quality and mode.
        if (encoder != nullptr)
            Prepare(*encoder);
        return encoder;
    }
};
