#pragma once

#include <cstdint>

// Colour conversions of planar 8-bit rows, one kernel per conversion.
namespace PixelKernels {

// Hue on 0..254 for a full turn (85 units a third), lightness and saturation on 0..255, in integers.
void RgbToHlsRow(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* h, uint8_t* l, uint8_t* s,
                 int32_t width);
void HlsToRgbRow(const uint8_t* h, const uint8_t* l, const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b,
                 int32_t width);

// YUV through fixed-point tables of 20 fraction bits (built once, on first use), saturated to 0..255;
// U and V are offset by 128.
void RgbToYuvRow(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* y, uint8_t* u, uint8_t* v,
                 int32_t width);
void YuvToRgbRow(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* r, uint8_t* g, uint8_t* b,
                 int32_t width);
// Builds the YUV tables now, so that no later conversion pays for them.
void PrepareYuvTables();

} // namespace PixelKernels
