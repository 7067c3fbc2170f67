// Sample-wise arithmetic and logic; integer results are computed exactly, then saturated.
#include "BufferTools.h"

#include "PlaneKernels.h"

#include <algorithm>
#include <limits>

using BufferToolsKernels::CopyPlane;
using BufferToolsKernels::RowAt;
using BufferToolsKernels::SetPlane;

namespace {

// Applies sums, differences, products, bit operations and a 3x3 colour matrix to image planes, one
// row and one sample at a time. The public methods are thin typed entries: they pick a template
// from the unnamed namespaces, which checks its arguments, takes a copy or fill shortcut where the
// constant allows it, and otherwise hands a small lambda to Binary or Unary. ColorTwist runs its
// own loop because it mixes three planes. Integer work is widened to 64 bits and narrowed once at
// the end, while float results are stored as computed. A null plane pointer gives false, and no
// state is kept between calls.
template <class T> inline T Saturate(int64_t v) {
    // The clamp runs in int64_t before the narrowing cast. For uint8_t, 300 becomes 255 and -5
    // becomes 0, where the cast alone would wrap them to 44 and 251.
    return static_cast<T>(
        std::clamp<int64_t>(v, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// Shifts wider than the 32-bit intermediates are refused rather than left undefined.
inline bool ValidShift(int32_t shift) {
    // The accepted range is 0 to 31. MulConstant, Multiply and ColorTwist return false on a
    // refused shift before they write to the destination.
    return shift >= 0 && shift < 32;
}

// Walks two sources and a destination in step and stores op(a, b) for each sample. The destination
// may be one of the sources if it has the same pitch, because a sample is read before its own
// position is written. The result of op is converted to T on assignment without a range check, so
// an integer op has to bring its result into range itself.
template <class T, class F>
bool Binary(const T* a, const T* b, T* d, int32_t width, int32_t height, int32_t aPitch, int32_t bPitch,
            int32_t dPitch, F op) {
    if (!a || !b || !d)
        return false;
    // A width or height of zero or less runs no iterations, and the call still returns true.
    for (int32_t y = 0; y < height; ++y) {
        const T* ra = RowAt(a, aPitch, y);
        const T* rb = RowAt(b, bPitch, y);
        T* rd = RowAt(d, dPitch, y);
        for (int32_t x = 0; x < width; ++x)
            rd[x] = op(ra[x], rb[x]);
    }
    return true;
}

// One-source counterpart of Binary, with the same rules: null gives false, an empty size gives
// true, and op must return a value that fits T. Working in place is possible when both pitches
// agree.
template <class T, class F>
bool Unary(const T* s, T* d, int32_t width, int32_t height, int32_t sPitch, int32_t dPitch, F op) {
    if (!s || !d)
        return false;
    for (int32_t y = 0; y < height; ++y) {
        const T* rs = RowAt(s, sPitch, y);
        T* rd = RowAt(d, dPitch, y);
        for (int32_t x = 0; x < width; ++x)
            rd[x] = op(rs[x]);
    }
    return true;
}

// The offset joins the sum before the single clamp, so it can pull an overflowing sum back into
// range. For uint8_t, 200 + 100 with offset -100 gives 200; clamping the sum first would give 155.
template <class T>
bool AddSaturated(const T* a, const T* b, T* d, int32_t width, int32_t height, int32_t aPitch, int32_t bPitch,
                  int32_t dPitch, int64_t offset) {
    // Casting x first makes the whole sum 64-bit, so even an offset near the int32_t limits cannot
    // overflow it.
    return Binary(a, b, d, width, height, aPitch, bPitch, dPitch,
                  [offset](T x, T y) { return Saturate<T>(int64_t(x) + y + offset); });
}

// Computes a + offset - b and clamps once, so a negative difference can be lifted by the offset.
// With a = 10, b = 30 and offset 25 the result is 5, whereas clamping the difference to 0 first
// would give 25.
template <class T>
bool SubSaturated(const T* a, const T* b, T* d, int32_t width, int32_t height, int32_t aPitch, int32_t bPitch,
                  int32_t dPitch, int64_t offset) {
    return Binary(a, b, d, width, height, aPitch, bPitch, dPitch,
                  [offset](T x, T y) { return Saturate<T>(int64_t(x) + offset - y); });
}

// Adds a signed constant to signed or unsigned samples. With c = -10 a uint8_t sample of 4 becomes
// 0, and with c = 10 an int8_t sample of 120 becomes 127.
template <class T>
bool AddConstant(const T* s, T* d, int32_t c, int32_t width, int32_t height, int32_t sPitch, int32_t dPitch) {
    // Tested here as well as in Unary, because the copy shortcut below does not pass through
    // Unary.
    if (!s || !d)
        return false;
    if (c == 0)
        return CopyPlane(s, d, width, height, sPitch, dPitch);
    return Unary(s, d, width, height, sPitch, dPitch, [c](T x) { return Saturate<T>(int64_t(x) + c); });
}

// (c s) >> n with the product as unsigned; c = 2^n leaves every sample as it is.
template <class T>
bool MulConstant(const T* s, T* d, T c, int32_t shift, int32_t width, int32_t height, int32_t sPitch,
                 int32_t dPitch) {
    // The shift has to be checked before the next test, which itself shifts by it.
    if (!s || !d || !ValidShift(shift))
        return false;
    // The comparison is made in 64 bits because 2^shift may not fit T. For uint8_t a shift of 8 or
    // more can never match, since 256 is beyond the largest constant.
    if (static_cast<uint64_t>(c) == (uint64_t(1) << shift))
        return CopyPlane(s, d, width, height, sPitch, dPitch);
    // The shift drops the fraction, with no rounding term as in Multiply. With c = 3 and shift 1,
    // a sample of 5 gives 15 >> 1 = 7, and a uint8_t sample of 200 gives 300, stored as 255.
    return Unary(s, d, width, height, sPitch, dPitch, [c, shift](T x) {
        return Saturate<T>(static_cast<int64_t>((static_cast<uint64_t>(c) * x) >> shift));
    });
}

// (a b + r) >> n with r = 2^(n-1) - 1, so halves go down.
template <class T>
bool Multiply(const T* a, const T* b, T* d, int32_t shift, int32_t width, int32_t height, int32_t aPitch,
              int32_t bPitch, int32_t dPitch) {
    // Only the shift is checked here; null pointers are caught by Binary.
    if (!ValidShift(shift))
        return false;
    // Shift 0 needs its own case because 1 << -1 is undefined. For shift 2, r is 1: a product of 6
    // (1.5) gives 7 >> 2 = 1, and a product of 7 (1.75) gives 8 >> 2 = 2.
    const int64_t r = shift >= 1 ? (int64_t(1) << (shift - 1)) - 1 : 0;
    // For int16_t the sum can be negative, and the shift then has to be arithmetic to round
    // towards minus infinity. With shift 2, a product of -6 (-1.5) gives -5 >> 2 = -2, so halves
    // go down for negative values too.
    return Binary(a, b, d, width, height, aPitch, bPitch, dPitch,
                  [r, shift](T x, T y) { return Saturate<T>((int64_t(x) * y + r) >> shift); });
}

template <class T>
bool AbsDiff(const T* a, const T* b, T* d, int32_t width, int32_t height, int32_t aPitch, int32_t bPitch,
             int32_t dPitch) {
    // Unlike the other two-source operations, an empty size is refused here instead of counting as
    // success.
    if (!a || !b || !d || width < 1 || height < 1)
        return false;
    if (a == b)
        return SetPlane(d, width, height, T(0), dPitch);
    // Subtracting the smaller from the larger keeps the result within the range of an unsigned T,
    // so no clamp is needed: 10 and 250 give 240 in either order.
    return Binary(a, b, d, width, height, aPitch, bPitch, dPitch,
                  [](T x, T y) { return static_cast<T>(x > y ? x - y : y - x); });
}

// Multiplies the three samples at each position by a row-major 3x3 integer matrix, then shifts and
// saturates each sum. The row pointers are advanced inside the caller's own src and dst arrays, so
// after a successful call the entries lie height rows further on and must be set again before
// those arrays are reused.
template <class T>
bool ColorTwist(const T** src, T** dst, const int32_t* matrix, int32_t shift, int32_t width, int32_t height,
                int32_t srcPitch, int32_t dstPitch) {
    if (!src || !dst || !matrix || !src[0] || !src[1] || !src[2] || !dst[0] || !dst[1] || !dst[2] ||
        !ValidShift(shift))
        return false;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // All three samples are read before any output is written, so the destination planes
            // can be the source planes at the same pitch. The int64_t type also makes the matrix
            // products below 64-bit.
            const int64_t p[3] = {src[0][x], src[1][x], src[2][x]};
            // Output i uses matrix entries 3i to 3i + 2. A row of 1, 1, 0 with shift 1 turns
            // samples 10 and 21 into 31 >> 1 = 15. The shift drops the fraction, and a negative
            // sum ends as 0 for unsigned samples.
            for (int i = 0; i < 3; ++i)
                dst[i][x] = Saturate<T>(
                    (matrix[3 * i] * p[0] + matrix[3 * i + 1] * p[1] + matrix[3 * i + 2] * p[2]) >> shift);
        }
        // Each plane moves on by one row, all sources sharing srcPitch and all destinations
        // dstPitch.
        for (int i = 0; i < 3; ++i) {
            src[i] = RowAt(src[i], srcPitch, 1);
            dst[i] = RowAt(dst[i], dstPitch, 1);
        }
    }
    return true;
}

} // namespace

bool BufferTools::Add8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                        const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                        const int32_t& dstPitch) {
    return AddSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, 0);
}

bool BufferTools::Add16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                         const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                         const int32_t& dstPitch) {
    return AddSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, 0);
}

// Float sums are not clamped to any nominal range, so values above 1 or below 0 are kept.
bool BufferTools::Add32f(const float* src1, const float* src2, float* dst, const int32_t& width,
                         const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                         const int32_t& dstPitch) {
    return Binary(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch,
                  [](float x, float y) { return x + y; });
}

bool BufferTools::AddC8u(const uint8_t* src, uint8_t* dst, const int32_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return AddConstant(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::AddC16u(const uint16_t* src, uint16_t* dst, const int32_t& value, const int32_t& width,
                          const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return AddConstant(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::AddC8s(const int8_t* src, int8_t* dst, const int32_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return AddConstant(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::AddC16s(const int16_t* src, int16_t* dst, const int32_t& value, const int32_t& width,
                          const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return AddConstant(src, dst, value, width, height, srcPitch, dstPitch);
}

// Adds both sources and the constant with one final clamp. A zero constant goes to Add8u, which
// gives the same result as an offset of 0.
bool BufferTools::AddPlusC8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& value,
                             const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                             const int32_t& src2Pitch, const int32_t& dstPitch) {
    if (value == 0)
        return Add8u(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch);
    return AddSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, value);
}

bool BufferTools::AddPlusC16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& value,
                              const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                              const int32_t& src2Pitch, const int32_t& dstPitch) {
    if (value == 0)
        return Add16u(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch);
    return AddSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, value);
}

bool BufferTools::SubPlusC8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& value,
                             const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                             const int32_t& src2Pitch, const int32_t& dstPitch) {
    if (value == 0)
        return Sub8u(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch);
    return SubSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, value);
}

// Computes src1 - src2 + value with one final clamp: 1000 - 1500 + 600 gives 100. The order of the
// sources matters, as swapping them would give 1100.
bool BufferTools::SubPlusC16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& value,
                              const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                              const int32_t& src2Pitch, const int32_t& dstPitch) {
    if (value == 0)
        return Sub16u(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch);
    return SubSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, value);
}

bool BufferTools::AddC32f(const float* src, float* dst, const float& value, const int32_t& width,
                          const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    // Negative zero also compares equal and takes the copy path, while NaN does not and is added
    // to every sample.
    if (value == 0.0f)
        return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    // The loop works on a local copy, so writing to dst cannot change the constant even if the
    // reference points into that plane.
    const float c = value;
    return Unary(src, dst, width, height, srcPitch, dstPitch, [c](float x) { return x + c; });
}

// Plain difference src1 - src2 with negative results held at 0, so 5 - 9 gives 0. Use AbsDiff8u
// where the distance is wanted.
bool BufferTools::Sub8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                        const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                        const int32_t& dstPitch) {
    return SubSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, 0);
}

bool BufferTools::Sub16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                         const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                         const int32_t& dstPitch) {
    return SubSaturated(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch, 0);
}

bool BufferTools::Sub32f(const float* src1, const float* src2, float* dst, const int32_t& width,
                         const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                         const int32_t& dstPitch) {
    return Binary(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch,
                  [](float x, float y) { return x - y; });
}

bool BufferTools::AbsDiff8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                            const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                            const int32_t& dstPitch) {
    return AbsDiff(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch);
}

bool BufferTools::AbsDiff16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                             const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                             const int32_t& dstPitch) {
    return AbsDiff(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch);
}

bool BufferTools::MulC8u(const uint8_t* src, uint8_t* dst, uint8_t value, int32_t shift, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return MulConstant(src, dst, value, shift, width, height, srcPitch, dstPitch);
}

bool BufferTools::MulC16u(const uint16_t* src, uint16_t* dst, uint16_t value, int32_t shift,
                          const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                          const int32_t& dstPitch) {
    return MulConstant(src, dst, value, shift, width, height, srcPitch, dstPitch);
}

// Rounds to nearest, with halves down, before saturating. Full scale times full scale at shift 8
// is (65025 + 127) >> 8 = 254, not 255.
bool BufferTools::Mul8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, int32_t shift,
                        const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                        const int32_t& src2Pitch, const int32_t& dstPitch) {
    return Multiply(src1, src2, dst, shift, width, height, src1Pitch, src2Pitch, dstPitch);
}

bool BufferTools::Mul16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, int32_t shift,
                         const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                         const int32_t& src2Pitch, const int32_t& dstPitch) {
    return Multiply(src1, src2, dst, shift, width, height, src1Pitch, src2Pitch, dstPitch);
}

// The signed case needs the clamp even at shift 15: -32768 times -32768 gives 32768 after the
// shift, which is stored as 32767.
bool BufferTools::Mul16s(const int16_t* src1, const int16_t* src2, int16_t* dst, int32_t shift,
                         const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                         const int32_t& src2Pitch, const int32_t& dstPitch) {
    return Multiply(src1, src2, dst, shift, width, height, src1Pitch, src2Pitch, dstPitch);
}

bool BufferTools::MulC32f(const float* src, float* dst, const float& value, const int32_t& width,
                          const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    // Only an exact 1.0f is copied; a factor of 0 still goes through the multiplication, so
    // infinities and NaN in the source give NaN.
    if (value == 1.0f)
        return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    const float c = value;
    return Unary(src, dst, width, height, srcPitch, dstPitch, [c](float x) { return x * c; });
}

bool BufferTools::Mul32f(const float* src1, const float* src2, float* dst, const int32_t& width,
                         const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                         const int32_t& dstPitch) {
    return Binary(src1, src2, dst, width, height, src1Pitch, src2Pitch, dstPitch,
                  [](float x, float y) { return x * y; });
}

namespace {

// Binds the constant as the second operand of op and runs it through Unary, which also does the
// null check. The cast is needed because the bit operators promote small integers to int.
template <class T, class F>
bool Logic(const T* s, T* d, T c, int32_t width, int32_t height, int32_t sPitch, int32_t dPitch, F op) {
    return Unary(s, d, width, height, sPitch, dPitch, [c, op](T x) { return static_cast<T>(op(x, c)); });
}

template <class T>
bool Xor(const T* s, T* d, T c, int32_t width, int32_t height, int32_t sPitch, int32_t dPitch) {
    // The pointers are part of the condition so that a null plane skips the shortcut and falls
    // through to Unary, which returns false. Or and And use the same pattern.
    if (s && d && c == 0)
        return CopyPlane(s, d, width, height, sPitch, dPitch);
    return Logic(s, d, c, width, height, sPitch, dPitch, [](T x, T y) { return x ^ y; });
}

// Sets the bits of c in every sample: 0x41 with c = 0x0C gives 0x4D. A zero constant changes
// nothing and becomes a copy.
template <class T>
bool Or(const T* s, T* d, T c, int32_t width, int32_t height, int32_t sPitch, int32_t dPitch) {
    if (s && d && c == 0)
        return CopyPlane(s, d, width, height, sPitch, dPitch);
    return Logic(s, d, c, width, height, sPitch, dPitch, [](T x, T y) { return x | y; });
}

// A constant of 0 gives 0 without reading the source.
template <class T>
bool And(const T* s, T* d, T c, int32_t width, int32_t height, int32_t sPitch, int32_t dPitch) {
    // A null source still fails although its samples are not needed for this result.
    if (s && d && c == 0)
        return SetPlane(d, width, height, T(0), dPitch);
    // For an unsigned T the maximum has all bits set, so the mask keeps every sample. This would
    // not hold for a signed T, whose maximum lacks the sign bit.
    if (s && d && c == std::numeric_limits<T>::max())
        return CopyPlane(s, d, width, height, sPitch, dPitch);
    return Logic(s, d, c, width, height, sPitch, dPitch, [](T x, T y) { return x & y; });
}

} // namespace

bool BufferTools::XorC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Xor(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::XorC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                          const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Xor(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::OrC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                        const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Or(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::OrC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Or(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::AndC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return And(src, dst, value, width, height, srcPitch, dstPitch);
}

bool BufferTools::AndC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                          const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    return And(src, dst, value, width, height, srcPitch, dstPitch);
}

// The src and dst arrays are changed by the call: their three entries are advanced row by row.
// Pass arrays that can be modified, and keep the original plane pointers elsewhere if they are
// needed afterwards.
bool BufferTools::ColorTwist8u(const uint8_t** src, uint8_t** dst, const int32_t* matrix, int32_t shift,
                               const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                               const int32_t& dstPitch) {
    return ColorTwist(src, dst, matrix, shift, width, height, srcPitch, dstPitch);
}

bool BufferTools::ColorTwist16u(const uint16_t** src, uint16_t** dst, const int32_t* matrix, int32_t shift,
                                const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                                const int32_t& dstPitch) {
    return ColorTwist(src, dst, matrix, shift, width, height, srcPitch, dstPitch);
}
