// Sample-type conversions and clipping to a value window.
#include "BufferTools.h"

#include "PlaneKernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

using BufferToolsKernels::CopyPlane;
using BufferToolsKernels::RowAt;

namespace {

// The loop shared by the conversions and the out-of-place threshold: convert maps one source
// sample to one destination sample. Each side steps by its own pitch, so padded rows are fine and
// the padding is not written. A width or height of 0 or less returns true without touching memory;
// callers that want empty regions refused must test for them first, as Threshold does.
template <class S, class D, class F>
bool ConvertRows(const S* src, D* dst, int32_t width, int32_t height, int32_t srcPitch, int32_t dstPitch,
                 F convert) {
    if (!src || !dst)
        return false;
    for (int32_t y = 0; y < height; ++y) {
        const S* s = RowAt(src, srcPitch, y);
        D* d = RowAt(dst, dstPitch, y);
        for (int32_t x = 0; x < width; ++x)
            d[x] = convert(s[x]);
    }
    return true;
}

// Nearest integer, ties to even (the default rounding mode); NaN and values beyond the 32-bit range
// give the lowest 32-bit integer, so they end at the lower end of every destination type. Below
// 2^23, adding and removing 1.5 x 2^23 leaves exactly the rounded integer; above, every float is
// an integer already.
inline int32_t RoundToInt(float v) {
    // The test is negated so that NaN, which fails both comparisons, takes this branch. The upper
    // bound is exclusive because 2^31 itself does not fit an int32_t, while -2^31 does.
    if (!(v >= -2147483648.0f && v < 2147483648.0f))
        return std::numeric_limits<int32_t>::min();
    // In the range from 2^23 to 2^24 neighbouring floats are 1 apart, so the addition does the
    // rounding: 2.5 gives 12582914 and then 2, 3.5 gives 12582916 and then 4. Compiler options
    // that let float sums be regrouped would cancel the pair and leave a plain truncation.
    constexpr float shifter = 12582912.0f;
    // Large values must bypass the sum: 8388609 plus the shifter is 20971521, an odd number above
    // 2^24 that a float cannot hold.
    const float rounded = std::fabs(v) < 8388608.0f ? (v + shifter) - shifter : v;
    return static_cast<int32_t>(rounded);
}

// Rounds first and clamps while still in 32 bits, so the narrowing cast is always in range. For
// uint8_t, 300.7 becomes 301 and then 255, and -4.2 becomes -4 and then 0; for int16_t, NaN ends
// at -32768.
template <class D> inline D FromFloat(float v) {
    return static_cast<D>(
        std::clamp<int32_t>(RoundToInt(v), std::numeric_limits<D>::lowest(), std::numeric_limits<D>::max()));
}

// Samples equal to a bound are kept, and the replacement values need not be the bounds: with
// window 10 to 20 and values 0 and 255, 9 gives 0, 10 stays 10 and 21 gives 255. A NaN sample
// fails both comparisons and passes through unchanged.
template <class T> inline T Clip(T s, T low, T high, T lowValue, T highValue) {
    return s < low ? lowValue : s > high ? highValue : s;
}

// For float the two ends are the lowest and the largest finite values.
template <class T> bool CoversWholeRange(T low, T high) {
    return low == std::numeric_limits<T>::lowest() && high == std::numeric_limits<T>::max();
}

// Checks the window and the extents, then picks the cheaper of a plain copy and a clipping pass.
// Equal bounds are accepted and keep just that one value.
template <class T>
bool Threshold(const T* src, T* dst, int32_t width, int32_t height, T low, T high, T lowValue, T highValue,
               int32_t srcPitch, int32_t dstPitch) {
    // Written so that a NaN bound fails too.
    if (!src || !dst || !(high >= low) || width < 1 || height < 1)
        return false;
    // With a window this wide the replacement values are never needed, so a copy does.
    if (CoversWholeRange(low, high))
        return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch,
                       [&](T s) { return Clip(s, low, high, lowValue, highValue); });
}

// The same rules as Threshold on a single buffer; each sample depends on itself alone, so
// overwriting as the loop goes is harmless.
template <class T>
bool ThresholdInPlace(T* image, int32_t width, int32_t height, T low, T high, T lowValue, T highValue,
                      int32_t pitch) {
    if (!image || !(high >= low) || width < 1 || height < 1)
        return false;
    // Nothing can change, so the buffer is left untouched and the call still succeeds.
    if (CoversWholeRange(low, high))
        return true;
    for (int32_t y = 0; y < height; ++y) {
        T* row = RowAt(image, pitch, y);
        for (int32_t x = 0; x < width; ++x)
            row[x] = Clip(row[x], low, high, lowValue, highValue);
    }
    return true;
}

} // namespace

bool BufferTools::Threshold8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              uint8_t low, uint8_t high, uint8_t lowValue, uint8_t highValue,
                              const int32_t& srcPitch, const int32_t& dstPitch) {
    return Threshold(src, dst, width, height, low, high, lowValue, highValue, srcPitch, dstPitch);
}

bool BufferTools::Threshold16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                               const int32_t& height, uint16_t low, uint16_t high, uint16_t lowValue,
                               uint16_t highValue, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Threshold(src, dst, width, height, low, high, lowValue, highValue, srcPitch, dstPitch);
}

bool BufferTools::Threshold32f(const float* src, float* dst, const int32_t& width, const int32_t& height,
                               float low, float high, float lowValue, float highValue,
                               const int32_t& srcPitch, const int32_t& dstPitch) {
    return Threshold(src, dst, width, height, low, high, lowValue, highValue, srcPitch, dstPitch);
}

bool BufferTools::ThresholdInPlace8u(uint8_t* buffer, const int32_t& width, const int32_t& height,
                                     uint8_t low, uint8_t high, uint8_t lowValue, uint8_t highValue,
                                     const int32_t& pitch) {
    return ThresholdInPlace(buffer, width, height, low, high, lowValue, highValue, pitch);
}

bool BufferTools::ThresholdInPlace16u(uint16_t* buffer, const int32_t& width, const int32_t& height,
                                      uint16_t low, uint16_t high, uint16_t lowValue, uint16_t highValue,
                                      const int32_t& pitch) {
    return ThresholdInPlace(buffer, width, height, low, high, lowValue, highValue, pitch);
}

bool BufferTools::ThresholdInPlace32f(float* buffer, const int32_t& width, const int32_t& height, float low,
                                      float high, float lowValue, float highValue, const int32_t& pitch) {
    return ThresholdInPlace(buffer, width, height, low, high, lowValue, highValue, pitch);
}

// Keeps the value and does not stretch it to the wider range: 255 stays 255, not 65535.
bool BufferTools::Convert8u16u(const uint8_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch, [](uint8_t s) { return uint16_t(s); });
}

// Saturates instead of dropping low bits: 200 stays 200, 300 becomes 255.
bool BufferTools::Convert16u8u(const uint16_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch,
                       [](uint16_t s) { return static_cast<uint8_t>(std::min<uint16_t>(s, 255)); });
}

// Flipping the top bit adds 128 without a wider type: -128 (0x80) becomes 0, 0 becomes 128 and 127
// becomes 255, so the order of samples is kept.
bool BufferTools::Convert8s8u(const int8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch,
                       [](int8_t s) { return static_cast<uint8_t>(static_cast<uint8_t>(s) ^ 0x80u); });
}

// The same bit flip undoes Convert8s8u: 0 becomes -128, 128 becomes 0 and 255 becomes 127.
bool BufferTools::Convert8u8s(const uint8_t* src, int8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch,
                       [](uint8_t s) { return static_cast<int8_t>(s ^ 0x80u); });
}

// The 16-bit form of the offset, by 32768: -32768 becomes 0 and 0 becomes 32768.
bool BufferTools::Convert16s16u(const int16_t* src, uint16_t* dst, const int32_t& width,
                                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch,
                       [](int16_t s) { return static_cast<uint16_t>(static_cast<uint16_t>(s) ^ 0x8000u); });
}

bool BufferTools::Convert16u16s(const uint16_t* src, int16_t* dst, const int32_t& width,
                                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch,
                       [](uint16_t s) { return static_cast<int16_t>(s ^ 0x8000u); });
}

bool BufferTools::Convert8u32f(const uint8_t* src, float* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch, [](uint8_t s) { return float(s); });
}

// Exact for each input, since a float holds whole numbers up to 2^24 without loss.
bool BufferTools::Convert16u32f(const uint16_t* src, float* dst, const int32_t& width, const int32_t& height,
                                const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch, [](uint16_t s) { return float(s); });
}

bool BufferTools::Convert16s32f(const int16_t* src, float* dst, const int32_t& width, const int32_t& height,
                                const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch, [](int16_t s) { return float(s); });
}

// Rounding and saturation come from FromFloat: 2.5 gives 2, 3.5 gives 4, 260.0 gives 255 and NaN
// gives 0.
bool BufferTools::Convert32f8u(const float* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch, FromFloat<uint8_t>);
}

bool BufferTools::Convert32f16u(const float* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                                const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch, FromFloat<uint16_t>);
}

bool BufferTools::Convert32f16s(const float* src, int16_t* dst, const int32_t& width, const int32_t& height,
                                const int32_t& srcPitch, const int32_t& dstPitch) {
    return ConvertRows(src, dst, width, height, srcPitch, dstPitch, FromFloat<int16_t>);
}
