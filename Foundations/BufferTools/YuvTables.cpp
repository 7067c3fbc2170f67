#include "YuvTables.h"

#include <cmath>
#include <mutex>

namespace BufferToolsKernels {
namespace {

// i * 2^20 * c in single precision, then to the nearest integer (ties to even); a negative
// coefficient is the negation of the entry made with its magnitude.
void Fill(int32_t* table, float coefficient, int32_t offset) {
    const float magnitude = std::fabs(coefficient);
    for (int32_t i = 0; i < 256; ++i) {
        const float scaled = static_cast<float>(i - offset) * 1048576.0f;
        const float product = scaled * magnitude;
        const int32_t entry = static_cast<int32_t>(std::nearbyint(product));
        table[i] = coefficient < 0.0f ? -entry : entry;
    }
}

RgbToYuvTables g_RgbToYuv;
YuvToRgbTables g_YuvToRgb;
std::once_flag g_RgbToYuvBuilt;
std::once_flag g_YuvToRgbBuilt;

} // namespace

const RgbToYuvTables& GetRgbToYuvTables() {
    std::call_once(g_RgbToYuvBuilt, [] {
        RgbToYuvTables& t = g_RgbToYuv;
        Fill(t.yr, 0.299f, 0);
        Fill(t.yg, 0.587f, 0);
        Fill(t.yb, 0.114f, 0);
        Fill(t.ur, -0.147f, 0);
        Fill(t.ug, -0.289f, 0);
        Fill(t.ub, 0.436f, 0);
        Fill(t.vr, 0.615f, 0);
        Fill(t.vg, -0.515f, 0);
        Fill(t.vb, -0.1f, 0);
    });
    return g_RgbToYuv;
}

const YuvToRgbTables& GetYuvToRgbTables() {
    std::call_once(g_YuvToRgbBuilt, [] {
        YuvToRgbTables& t = g_YuvToRgb;
        Fill(t.rv, 1.14f, 128);
        Fill(t.ru, 0.0f, 128);
        Fill(t.gu, -0.394f, 128);
        Fill(t.gv, -0.581f, 128);
        Fill(t.bu, 2.032f, 128);
        Fill(t.bv, 0.0f, 128);
    });
    return g_YuvToRgb;
}

} // namespace BufferToolsKernels
