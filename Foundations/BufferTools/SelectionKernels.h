/*
 * Computes sample-wise selections in three layers. SelectionOperations checks the pointers, turns
 * identical inputs into plain copies and otherwise creates a kernel for the one call. The Run
 * functions call Begin, walk the rows and call End; in each row the kernel gets the largest
 * multiple of 8 samples and the scalar rule finishes the tail. The byte kernels override only the
 * block method, so their tails use the rule inherited from the plain classes. Both must agree, or
 * results would change at the last block boundary.
 */
#pragma once

// Kernel objects for the sample-wise maximum and minimum of two images, shared by every back end.
// RunSelection and RunMinMaxSelection drive them row by row: blocks of 8 through the kernel, the
// rest of each row one by one with the scalar rule. Every class gives the same results.

#include "PlaneKernels.h"

#include <cstdint>
// Where the compiler has no SSE2 (other processors) the vector kernel classes keep the plain kernels
// of their bases.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The runners call ApplyBlocks for the blocks and Select for the tail; Apply8 is reached only
// through the default ApplyBlocks. A kernel that overrides ApplyBlocks therefore bypasses Apply8.
template <class T> class OperationTemplate {
public:
    virtual ~OperationTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    // The sample the operation keeps of the pair.
    virtual const T* Select(const T* a, const T* b) = 0;
    virtual void Apply8(const T* a, const T* b, T* d) {
        for (int i = 0; i < 8; ++i)
            d[i] = *Select(a + i, b + i);
    }
    // Samples beyond the last full block are left alone: a count of 21 gives 2 blocks, so 16
    // samples are written and 5 remain for the caller.
    virtual void ApplyBlocks(const T* a, const T* b, T* d, int32_t count) {
        const int32_t blocks = count / 8;
        for (int32_t i = 0; i < blocks; ++i)
            Apply8(a + 8 * i, b + 8 * i, d + 8 * i);
    }
};

template <class T> class Max2BuffersTemplate : public OperationTemplate<T> {
public:
    // Returns a pointer into the inputs, not a value. On a tie it picks b, and as a comparison
    // with a floating-point NaN is false, b is also kept when either sample is NaN.
    const T* Select(const T* a, const T* b) override { return *a > *b ? a : b; }
};

template <class T> class Min2BuffersTemplate : public OperationTemplate<T> {
public:
    // Ties and NaN comparisons fall to b here too.
    const T* Select(const T* a, const T* b) override { return *a < *b ? a : b; }
};

template <class T> class Max2BuffersMMXTemplate : public Max2BuffersTemplate<T> {
public:
    void End() override {} // SSE2 registers need no emptying
};

template <class T> class Min2BuffersMMXTemplate : public Min2BuffersTemplate<T> {
public:
    void End() override {}
};

#if defined(__SSE2__)
namespace SelectionVectors {

// The unaligned load is needed because rows may start at any address.
inline __m128i Load16(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
// Reads exactly 8 bytes and zeroes the upper half, so the last block never touches memory past its
// end.
inline __m128i Load8(const uint8_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

// Without the unsigned byte minimum and maximum: flipping the top bit maps unsigned order onto
// signed order, where a byte comparison exists.
struct Flipped {
    // Gives 0xFF in each byte where b > a, else 0. For a = 100 and b = 200, the flip yields -28
    // and 72 as signed bytes, and 72 > -28 sets the mask. Unflipped, 200 would read as -56 and
    // lose to 100.
    static __m128i BAbove(__m128i a, __m128i b) {
        const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
        return _mm_cmpgt_epi8(_mm_xor_si128(b, bias), _mm_xor_si128(a, bias));
    }
    // The mask takes b where it is larger and a elsewhere. Min uses the same mask with the
    // operands exchanged.
    static __m128i Max(__m128i a, __m128i b) {
        const __m128i m = BAbove(a, b);
        return _mm_or_si128(_mm_and_si128(m, b), _mm_andnot_si128(m, a));
    }
    static __m128i Min(__m128i a, __m128i b) {
        const __m128i m = BAbove(a, b);
        return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
    }
};

// Has the same two functions as Flipped, so either type can serve as Op in the block loops with
// equal results.
struct Unsigned {
    static __m128i Max(__m128i a, __m128i b) { return _mm_max_epu8(a, b); }
    static __m128i Min(__m128i a, __m128i b) { return _mm_min_epu8(a, b); }
};

// IsMax is a compile-time constant, so the choice costs nothing per step. After the 16-byte loop
// either 0 or 8 bytes remain: a count of 40 takes steps at 0 and 16, then a half step at 32.
template <class Op, bool IsMax> void Blocks(const uint8_t* a, const uint8_t* b, uint8_t* d, int32_t count) {
    const int32_t n = count & ~7;
    int32_t x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i va = Load16(a + x), vb = Load16(b + x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), IsMax ? Op::Max(va, vb) : Op::Min(va, vb));
    }
    if (x < n) {
        const __m128i va = Load8(a + x), vb = Load8(b + x);
        // Stores only the low 8 bytes; the zeroed upper halves are dropped.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + x), IsMax ? Op::Max(va, vb) : Op::Min(va, vb));
    }
}

// 32 bytes a step while they last, so that the loop costs less than the memory it moves; each input
// vector is loaded once.
template <class Op>
void PairBlocks(const uint8_t* a, const uint8_t* b, uint8_t* dMin, uint8_t* dMax, int32_t count) {
    // A count of 61 is cut to 56, handled as 32 + 16 + 8; the last 5 samples are left to the
    // caller.
    const int32_t n = count & ~7;
    int32_t x = 0;
    for (; x + 32 <= n; x += 32) {
        // All four loads come before the first store, so dMin or dMax may be the same row as a or
        // b. Storing the minimum earlier would spoil the input of the maximum.
        const __m128i a0 = Load16(a + x), a1 = Load16(a + x + 16);
        const __m128i b0 = Load16(b + x), b1 = Load16(b + x + 16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dMin + x), Op::Min(a0, b0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dMin + x + 16), Op::Min(a1, b1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dMax + x), Op::Max(a0, b0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dMax + x + 16), Op::Max(a1, b1));
    }
    // Runs at most once, since fewer than 32 bytes are left.
    for (; x + 16 <= n; x += 16) {
        const __m128i va = Load16(a + x), vb = Load16(b + x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dMin + x), Op::Min(va, vb));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dMax + x), Op::Max(va, vb));
    }
    if (x < n) {
        const __m128i va = Load8(a + x), vb = Load8(b + x);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dMin + x), Op::Min(va, vb));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dMax + x), Op::Max(va, vb));
    }
}

} // namespace SelectionVectors
#endif

// Needs no unsigned byte maximum, only the signed comparison inside Flipped.
class Max2BuffersMMX8u final : public Max2BuffersMMXTemplate<unsigned char> {
#if defined(__SSE2__)
public:
    void ApplyBlocks(const unsigned char* a, const unsigned char* b, unsigned char* d,
                     int32_t count) override {
        SelectionVectors::Blocks<SelectionVectors::Flipped, true>(a, b, d, count);
    }
#endif
};

class Min2BuffersMMX8u final : public Min2BuffersMMXTemplate<unsigned char> {
#if defined(__SSE2__)
public:
    void ApplyBlocks(const unsigned char* a, const unsigned char* b, unsigned char* d,
                     int32_t count) override {
        SelectionVectors::Blocks<SelectionVectors::Flipped, false>(a, b, d, count);
    }
#endif
};

// Uses the direct unsigned byte maximum, which replaces the flip, compare and merge steps.
class Max2BuffersMMX28u final : public Max2BuffersMMXTemplate<unsigned char> {
#if defined(__SSE2__)
public:
    void ApplyBlocks(const unsigned char* a, const unsigned char* b, unsigned char* d,
                     int32_t count) override {
        SelectionVectors::Blocks<SelectionVectors::Unsigned, true>(a, b, d, count);
    }
#endif
};

class Min2BuffersMMX28u final : public Min2BuffersMMXTemplate<unsigned char> {
#if defined(__SSE2__)
public:
    void ApplyBlocks(const unsigned char* a, const unsigned char* b, unsigned char* d,
                     int32_t count) override {
        SelectionVectors::Blocks<SelectionVectors::Unsigned, false>(a, b, d, count);
    }
#endif
};

// Yields both results in one pass over the inputs. It has no virtual per-sample method: the
// default blocks and the runner's tail both call the static Pair.
template <class T> class MinMax2BuffersTemplate {
public:
    virtual ~MinMax2BuffersTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    virtual void MinMaxBlocks(const T* a, const T* b, T* dMin, T* dMax, int32_t count) {
        const int32_t n = count & ~7;
        for (int32_t i = 0; i < n; ++i)
            Pair(a[i], b[i], dMin[i], dMax[i]);
    }

    // Both values are read before either is written, so a destination may be a source.
    static void Pair(T a, T b, T& lo, T& hi) {
        // When the comparison is false, lo gets b and hi gets a, so each input lands in exactly
        // one output, even for ties or NaN.
        if (a < b) {
            lo = a;
            hi = b;
        } else {
            lo = b;
            hi = a;
        }
    }
};

// Only the unsigned char specialisation is defined, so using another sample type fails to compile.
template <class T> class MinMax2BuffersMMXTemplate;

template <> class MinMax2BuffersMMXTemplate<unsigned char> : public MinMax2BuffersTemplate<unsigned char> {
public:
    void End() override {}
};

class MinMax2BuffersMMX8u final : public MinMax2BuffersMMXTemplate<unsigned char> {
#if defined(__SSE2__)
public:
    void MinMaxBlocks(const unsigned char* a, const unsigned char* b, unsigned char* dMin,
                      unsigned char* dMax, int32_t count) override {
        SelectionVectors::PairBlocks<SelectionVectors::Flipped>(a, b, dMin, dMax, count);
    }
#endif
};

class MinMax2BuffersMMX28u final : public MinMax2BuffersMMXTemplate<unsigned char> {
#if defined(__SSE2__)
public:
    void MinMaxBlocks(const unsigned char* a, const unsigned char* b, unsigned char* dMin,
                      unsigned char* dMax, int32_t count) override {
        SelectionVectors::PairBlocks<SelectionVectors::Unsigned>(a, b, dMin, dMax, count);
    }
#endif
};

// The caller has checked the pointers and taken the copy shortcut.
template <class Kernel, class T>
void RunSelection(Kernel& kernel, const T* a, const T* b, T* d, int32_t width, int32_t height, int32_t aPitch,
                  int32_t bPitch, int32_t dPitch) {
    // Begin and End run once per image, also when the width leaves no rows to process.
    kernel.Begin();
    if (width > 0) {
        // Width 21 gives blockEnd 16 and a tail of samples 16 to 20. Below width 8 blockEnd is 0
        // and the tail does the whole row.
        const int32_t blockEnd = width & ~7;
        for (int32_t y = 0; y < height; ++y) {
            const T* ra = BufferToolsKernels::RowAt(a, aPitch, y);
            const T* rb = BufferToolsKernels::RowAt(b, bPitch, y);
            T* rd = BufferToolsKernels::RowAt(d, dPitch, y);
            kernel.ApplyBlocks(ra, rb, rd, blockEnd);
            for (int32_t x = blockEnd; x < width; ++x)
                rd[x] = *kernel.Select(ra + x, rb + x);
        }
    }
    kernel.End();
}

// All four planes have their own pitch, so the two results may go to differently laid out images.
template <class Kernel, class T>
void RunMinMaxSelection(Kernel& kernel, const T* a, const T* b, T* dMin, T* dMax, int32_t width,
                        int32_t height, int32_t aPitch, int32_t bPitch, int32_t minPitch, int32_t maxPitch) {
    kernel.Begin();
    if (width > 0) {
        const int32_t blockEnd = width & ~7;
        for (int32_t y = 0; y < height; ++y) {
            const T* ra = BufferToolsKernels::RowAt(a, aPitch, y);
            const T* rb = BufferToolsKernels::RowAt(b, bPitch, y);
            T* lo = BufferToolsKernels::RowAt(dMin, minPitch, y);
            T* hi = BufferToolsKernels::RowAt(dMax, maxPitch, y);
            kernel.MinMaxBlocks(ra, rb, lo, hi, blockEnd);
            for (int32_t x = blockEnd; x < width; ++x)
                MinMax2BuffersTemplate<T>::Pair(ra[x], rb[x], lo[x], hi[x]);
        }
    }
    kernel.End();
}

// The maximum, minimum and pair operations with their checks and copy shortcuts, for any kernel.
namespace SelectionOperations {

// Kernel cannot be deduced from the arguments, so the caller names it, while T follows from the
// pointers. The result is false only for a null pointer; an empty region returns true with nothing
// written.
template <class Kernel, class T>
bool Select(const T* a, const T* b, T* d, int32_t width, int32_t height, int32_t aPitch, int32_t bPitch,
            int32_t dPitch) {
    if (!a || !b || !d)
        return false;
    if (a == b)
        return BufferToolsKernels::CopyPlane(a, d, width, height, aPitch, dPitch);
    Kernel kernel;
    RunSelection(kernel, a, b, d, width, height, aPitch, bPitch, dPitch);
    return true;
}

template <class Kernel, class T>
bool MinMax(const T* a, const T* b, T* dMin, T* dMax, int32_t width, int32_t height, int32_t aPitch,
            int32_t bPitch, int32_t minPitch, int32_t maxPitch) {
    if (!a || !b || !dMin || !dMax)
        return false;
    if (a == b)
        return BufferToolsKernels::CopyPlane(a, dMin, width, height, aPitch, minPitch) &&
               BufferToolsKernels::CopyPlane(b, dMax, width, height, bPitch, maxPitch);
    // The kernel lives for this call only, so no kernel state is shared between calls or threads.
    Kernel kernel;
    RunMinMaxSelection(kernel, a, b, dMin, dMax, width, height, aPitch, bPitch, minPitch, maxPitch);
    return true;
}

} // namespace SelectionOperations
