/*
 * Builds the interlacer that fits a buffer's storage size and the depth left after the shift,
 * copying the plane pointers and layout that Interlace later walks.
 */
#include "Codec/NxInterlacer.h"

#include "Image/NxBuffer2D.h"

#include <new>

template <typename S, typename D>
NxImageInterlacerTemplate<S, D>::NxImageInterlacerTemplate(const NxBuffer2D& buffer, int shift) {
    // Only the pointers are copied, so the samples stay in the buffer.
    for (unsigned c = 0; c < buffer.channels && c < unsigned(NxBuffer2D::MaxPlanes); ++c)
        this->m_Planes.push_back(buffer.GetPlane(int(c)));
    this->m_Width = buffer.width;
    this->m_Height = buffer.height;
    this->m_Bits = int32_t(buffer.bits);
    this->m_Pitch = buffer.GetPitch();
    this->m_Shift = shift;
}

// The constructor's body is visible only in this source file, so these four pairs are instantiated
// here.
template class NxImageInterlacerTemplate<uint8_t, uint8_t>;
template class NxImageInterlacerTemplate<uint8_t, uint16_t>;
template class NxImageInterlacerTemplate<uint16_t, uint8_t>;
template class NxImageInterlacerTemplate<uint16_t, uint16_t>;

NxInterlacer* CreateImageInterlacer(const NxBuffer2D& buffer, int shift) {
    // 12 bits with shift 4 leave 8, so rows hold bytes; 8 bits with shift -4 make 12, so rows hold
    // 16-bit samples.
    const bool narrowRows = buffer.bits - unsigned(shift) <= 8;
    switch (buffer.GetStorageBits()) {
    case 8:
        if (narrowRows)
            return new (std::nothrow) NxImageInterlacerTemplate<uint8_t, uint8_t>(buffer, shift);
        return new (std::nothrow) NxImageInterlacerTemplate<uint8_t, uint16_t>(buffer, shift);
    case 16:
        if (narrowRows)
            return new (std::nothrow) NxImageInterlacerTemplate<uint16_t, uint8_t>(buffer, shift);
        return new (std::nothrow) NxImageInterlacerTemplate<uint16_t, uint16_t>(buffer, shift);
    default:
        return nullptr;
    }
}
