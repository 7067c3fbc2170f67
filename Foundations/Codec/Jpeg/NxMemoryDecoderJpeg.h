/*
 * Decodes a JPEG stream of 8, 12 or 16 bits into a block from memory decoders that differ only in
 * the NxDecoderJpeg class they build on. The general decoder makes the three others by index.
 */
#pragma once

#include "Codec/NxMemoryDecoderTemplate.h"
#include "Jpeg/NxDecoderJpeg.h"
#include "Jpeg/NxDecoderJpeg12.h"
#include "Jpeg/NxDecoderJpeg16.h"
#include "Jpeg/NxDecoderJpeg8.h"

#include <new>

// JPEG decoders that hand the whole decoded image over in one new block (see NxMemoryDecoderTemplate).
class NxMemoryDecoderJpeg8 : public NxMemoryDecoderTemplate<NxDecoderJpeg8> {
public:
    using NxMemoryDecoderTemplate<NxDecoderJpeg8>::NxMemoryDecoderTemplate;
};

class NxMemoryDecoderJpeg12 : public NxMemoryDecoderTemplate<NxDecoderJpeg12> {
public:
    using NxMemoryDecoderTemplate<NxDecoderJpeg12>::NxMemoryDecoderTemplate;
};

class NxMemoryDecoderJpeg16 : public NxMemoryDecoderTemplate<NxDecoderJpeg16> {
public:
    using NxMemoryDecoderTemplate<NxDecoderJpeg16>::NxMemoryDecoderTemplate;
};

class NxMemoryDecoderJpeg : public NxMemoryDecoderTemplate<NxDecoderJpeg> {
public:
    using NxMemoryDecoderTemplate<NxDecoderJpeg>::NxMemoryDecoderTemplate;

    // Index 0, 1 and 2 give the 8, 12 and 16-bit decoder, and a null pointer marks the end of the
    // list or a failed allocation. Each gets this object's own m_Result and m_ResultSize.
    NxDecoder* CreateDecoder(int index) override {
        switch (index) {
        case 0:
            return new (std::nothrow) NxMemoryDecoderJpeg8(m_Result, m_ResultSize, progress);
        case 1:
            return new (std::nothrow) NxMemoryDecoderJpeg12(m_Result, m_ResultSize, progress);
        case 2:
            return new (std::nothrow) NxMemoryDecoderJpeg16(m_Result, m_ResultSize, progress);
        default:
            return nullptr;
        }
    }
};
