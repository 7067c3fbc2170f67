// Luminance and the HLS conversions of planar 8-bit colour images.
#include "BufferTools.h"

#include "LuminanceKernels.h"
#include "PixelKernels/ColourKernels.h"
#include "PlaneKernels.h"

#include <algorithm>

using BufferToolsKernels::RowAt;

namespace {

// The pointer array is tested before its entries, so a null array gives false without being read.
inline bool PlanesPresent(const uint8_t* const* planes) {
    return planes && planes[0] && planes[1] && planes[2];
}

} // namespace

// The kernel is a local object made for each call, and the answer of RunLuminance goes back to the
// caller as it is.
bool BufferTools::RGBToGray8u(const uint8_t* const* src, uint8_t* dst, const int32_t& width,
                              const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    RGB2YConversionBaseTemplate<unsigned char> kernel;
    return RunLuminance(kernel, src, dst, width, height, srcPitch, dstPitch);
}

// Planes are matched by position: source 0, 1, 2 are R, G, B and destination 0, 1, 2 are H, L, S.
// One pitch serves all three planes of a side. A height of 0 or less returns true with nothing
// written.
bool BufferTools::RGBToHLS8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                             const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!PlanesPresent(src) || !PlanesPresent(dst))
        return false;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* r = RowAt(src[0], srcPitch, y);
        const uint8_t* g = RowAt(src[1], srcPitch, y);
        const uint8_t* b = RowAt(src[2], srcPitch, y);
        uint8_t* h = RowAt(dst[0], dstPitch, y);
        uint8_t* l = RowAt(dst[1], dstPitch, y);
        uint8_t* s = RowAt(dst[2], dstPitch, y);
        PixelKernels::RgbToHlsRow(r, g, b, h, l, s, width);
    }
    return true;
}

// The inverse of RGBToHLS8u, with the same checks and row loop: H, L, S come in as planes 0, 1, 2,
// and R, G, B go out in that order.
bool BufferTools::HLSToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                             const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!PlanesPresent(src) || !PlanesPresent(dst))
        return false;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* h = RowAt(src[0], srcPitch, y);
        const uint8_t* l = RowAt(src[1], srcPitch, y);
        const uint8_t* s = RowAt(src[2], srcPitch, y);
        uint8_t* r = RowAt(dst[0], dstPitch, y);
        uint8_t* g = RowAt(dst[1], dstPitch, y);
        uint8_t* b = RowAt(dst[2], dstPitch, y);
        PixelKernels::HlsToRgbRow(h, l, s, r, g, b, width);
    }
    return true;
}
