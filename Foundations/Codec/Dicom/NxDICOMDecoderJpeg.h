#pragma once

#include "Dicom/NxDICOMDecoderTemplate.h"
#include "Jpeg/NxDecoderJpeg.h"
#include "Jpeg/NxDecoderJpegBuild.h"

#include <string>

// The JPEG decoder of DICOM pixel data: the precision comes from the image's bits stored (8, 12 or 16),
// not from trying each decoder, and the stream may begin anywhere after the block's start. An 8-bit
// colour stream without a JFIF or Adobe marker has the colours the image's photometric interpretation
// names.
class NxDICOMDecoderJpeg : public NxDICOMDecoderTemplate<NxDecoderJpeg> {
public:
    NxDICOMDecoderJpeg(void** output, const NxDicomFrame& frame, int32_t bitsStored,
                       NxCodecProgress* progress);
    // The photometric interpretation's text as the file holds it.
    void SetPhotometricInterpretation(const std::string& photometric);

    NxDecoder* CreateDecoder(int index) override;
    bool OpenMemory(const void* data, int size, bool headerOnly) override;

private:
    int32_t m_BitsStored;
    NxDecoderJpegBuild::UnmarkedColour m_Unmarked = NxDecoderJpegBuild::UnmarkedColour::ByStream;
};
