/*
 * Decodes a JPEG stream by handing it to one of three decoders, one for each sample precision.
 * OpenMemory finds the stream's start, picks the decoder by bits stored and copies its image
 * information back. The chosen decoder writes through the same output pointer as this object, so
 * the pixels are not copied again.
 */
#include "Dicom/NxDICOMDecoderJpeg.h"

#include "Jpeg/NxDecoderJpeg12.h"
#include "Jpeg/NxDecoderJpeg16.h"
#include "Jpeg/NxDecoderJpeg8.h"
#include "Jpeg/NxJpegStream.h"

#include <memory>

NxDICOMDecoderJpeg::NxDICOMDecoderJpeg(void** output, const NxDicomFrame& frame, int32_t bitsStored,
                                       NxCodecProgress* progress)
    : NxDICOMDecoderTemplate<NxDecoderJpeg>(output, frame, progress), m_BitsStored(bitsStored) {}

// Must run before OpenMemory, which passes the choice on. Only the prefix counts: YBR_FULL_422
// gives YCbCr, MONOCHROME2 leaves it to the stream.
void NxDICOMDecoderJpeg::SetPhotometricInterpretation(const std::string& photometric) {
    using Colour = NxDecoderJpegBuild::UnmarkedColour;
    // The value may keep its padding blank.
    m_Unmarked = photometric.rfind("RGB", 0) == 0   ? Colour::Rgb
                 : photometric.rfind("YBR", 0) == 0 ? Colour::YCbCr
                                                    : Colour::ByStream;
}

NxDecoder* NxDICOMDecoderJpeg::CreateDecoder(int index) {
    // The decoder of each precision writes into the block and checks the frame itself.
    switch (index) {
    case 0:
        return new (std::nothrow) NxDICOMDecoderTemplate<NxDecoderJpeg8>(m_Output, m_Expected, progress);
    case 1:
        return new (std::nothrow) NxDICOMDecoderTemplate<NxDecoderJpeg12>(m_Output, m_Expected, progress);
    case 2:
        return new (std::nothrow) NxDICOMDecoderTemplate<NxDecoderJpeg16>(m_Output, m_Expected, progress);
    default:
        return nullptr;
    }
}

bool NxDICOMDecoderJpeg::OpenMemory(const void* data, int size, bool headerOnly) {
    Reset();
    const unsigned char* start = static_cast<const unsigned char*>(data);
    if (start == nullptr || size <= 0 || !NxJpegFindStart(&start, &size, true))
        return false;
    int index;
    // Other depths, such as 10, are refused before a decoder is created.
    switch (m_BitsStored) {
    case 8:
        index = 0;
        break;
    case 12:
        index = 1;
        break;
    case 16:
        index = 2;
        break;
    default:
        return false;
    }
    std::unique_ptr<NxDecoder> decoder(CreateDecoder(index));
    if (!decoder)
        return false;
    // The cast skips a decoder that has no such setting.
    if (auto* jpeg = dynamic_cast<NxDecoderJpegBuild*>(decoder.get()))
        jpeg->SetUnmarkedColour(m_Unmarked);
    const bool result = decoder->OpenMemory(start, size, headerOnly);
    // The inner decoder dies on return, yet the caller still checks the frame and computes the
    // block's length from this object.
    if (result)
        CopyInfoFrom(*decoder);
    return result;
}
