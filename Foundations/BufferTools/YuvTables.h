#pragma once

// Process-wide fixed-point tables (20 fraction bits) of the RGB and YUV conversions. Internal to
// BufferTools. Each set is built once, under a once-guard, so no conversion reads a partial table.

#include <cstdint>

namespace BufferToolsKernels {

struct RgbToYuvTables {
    int32_t yr[256], yg[256], yb[256];
    int32_t ur[256], ug[256], ub[256];
    int32_t vr[256], vg[256], vb[256];
};

struct YuvToRgbTables {
    int32_t rv[256], ru[256];
    int32_t gu[256], gv[256];
    int32_t bu[256], bv[256];
};

const RgbToYuvTables& GetRgbToYuvTables();
const YuvToRgbTables& GetYuvToRgbTables();

} // namespace BufferToolsKernels
