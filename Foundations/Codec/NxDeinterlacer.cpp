/*
 * Binds the row deinterlacer to an image's planes and picks the sample type from its storage size.
 * The plane addresses and pitch are taken once, at construction, so the image's memory must not be
 * reallocated while the deinterlacer is in use.
 */
#include "Codec/NxDeinterlacer.h"

#include "Image/NxImage.h"

#include <new>

template <typename S, typename D>
NxImageDeinterlacerTemplate<S, D>::NxImageDeinterlacerTemplate(NxImage& image, int shift) {
    for (unsigned c = 0; c < image.channels && c < unsigned(NxBuffer2D::MaxPlanes); ++c)
        this->m_Planes.push_back(image.GetPlane(int(c)));
    this->m_Width = image.width;
    this->m_Height = image.height;
    this->m_Bits = int32_t(image.bits);
    this->m_Pitch = image.GetPitch();
    this->m_Shift = shift;
}

// The constructor's body is visible only here, so other sources can link just these four
// combinations.
template class NxImageDeinterlacerTemplate<uint8_t, uint8_t>;
template class NxImageDeinterlacerTemplate<uint8_t, uint16_t>;
template class NxImageDeinterlacerTemplate<uint16_t, uint8_t>;
template class NxImageDeinterlacerTemplate<uint16_t, uint16_t>;

NxDeinterlacer* CreateImageDeinterlacer(NxImage& image, int shift) {
    switch (image.GetStorageBits()) {
    case 8:
        // A failed allocation gives null, just like an unsupported storage size.
        return new (std::nothrow) NxImageDeinterlacerTemplate<uint8_t, uint8_t>(image, shift);
    case 16:
        return new (std::nothrow) NxImageDeinterlacerTemplate<uint16_t, uint16_t>(image, shift);
    default:
        return nullptr;
    }
}
