#pragma once

#include "Dicom/NxDICOMDecoderTemplate.h"
#include "Jpeg/NxDecoderJpeg.h"

// The JPEG decoder of DICOM pixel data: the precision comes from the image's bits stored (8, 12 or 16),
// not from trying each decoder, and the stream may begin anywhere after the block's start.
class NxDICOMDecoderJpeg : public NxDICOMDecoderTemplate<NxDecoderJpeg> {
public:
    NxDICOMDecoderJpeg(void** output, int32_t bitsStored, NxCodecProgress* progress);

    NxDecoder* CreateDecoder(int index) override;
    bool OpenMemory(const void* data, int size, bool headerOnly) override;

private:
    int32_t m_BitsStored;
};
