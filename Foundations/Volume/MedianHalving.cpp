#include "Volume/MedianHalving.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace MedianHalving {

#if defined(__SSE2__)
namespace {

// Unsigned samples are compared as signed ones with the top bit flipped: the order is kept, and the
// floor of a mean of two such values flipped back is the floor of the mean of the originals.
inline __m128i Load(const unsigned char* at, __m128i flip) {
    return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), flip);
}

inline void Exchange(__m128i& low, __m128i& high) {
    const __m128i smaller = _mm_min_epi16(low, high);
    high = _mm_max_epi16(low, high);
    low = smaller;
}

// The two samples of each 32-bit lane exchanged: the other column of the same block.
inline __m128i OtherColumn(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xB1), 0xB1);
}

// Eight source columns of the four rows, sorted down the rows: in every even lane the block's median
// mean (the odd lanes hold the same for the columns swapped).
inline __m128i BlockMeans(__m128i v0, __m128i v1, __m128i v2, __m128i v3) {
    Exchange(v0, v1);
    Exchange(v2, v3);
    Exchange(v0, v2);
    Exchange(v1, v3);
    Exchange(v1, v2);
    // Column c sorted: v0..v3; column d sorted: s0..s3.
    const __m128i s0 = OtherColumn(v0), s1 = OtherColumn(v1), s2 = OtherColumn(v2), s3 = OtherColumn(v3);
    // The 4th smallest of both: the smallest maximum of i values of c and 4 - i of d.
    __m128i fourth = _mm_min_epi16(s3, v3);
    fourth = _mm_min_epi16(fourth, _mm_max_epi16(v0, s2));
    fourth = _mm_min_epi16(fourth, _mm_max_epi16(v1, s1));
    fourth = _mm_min_epi16(fourth, _mm_max_epi16(v2, s0));
    // The 5th: likewise with five values.
    __m128i fifth = _mm_max_epi16(v0, s3);
    fifth = _mm_min_epi16(fifth, _mm_max_epi16(v1, s2));
    fifth = _mm_min_epi16(fifth, _mm_max_epi16(v2, s1));
    fifth = _mm_min_epi16(fifth, _mm_max_epi16(v3, s0));
    // floor((a + b) / 2) without leaving 16 bits.
    const __m128i one = _mm_set1_epi16(1);
    return _mm_add_epi16(_mm_add_epi16(_mm_srai_epi16(fourth, 1), _mm_srai_epi16(fifth, 1)),
                         _mm_and_si128(_mm_and_si128(fourth, fifth), one));
}

// The even lanes of two registers, in order.
inline __m128i EvenLanes(__m128i a, __m128i b) {
    return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
}

} // namespace
#endif

unsigned short MedianMeanOfEight(const unsigned short samples[8], bool isSigned) {
    int bins[8];
    for (int i = 0; i < 8; ++i)
        bins[i] = isSigned ? static_cast<int16_t>(samples[i]) + 32768 : samples[i];
    std::sort(bins, bins + 8);
    const int mean = (bins[3] + bins[4]) / 2;
    return static_cast<unsigned short>(isSigned ? mean - 32768 : mean);
}

void HalveRow(const unsigned char* const rows[4], unsigned char* out, int width, bool isSigned) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i flip = _mm_set1_epi16(isSigned ? 0 : static_cast<short>(0x8000));
    for (; x + 8 <= width; x += 8) {
        const size_t at = static_cast<size_t>(x) * 4;
        const __m128i low = BlockMeans(Load(rows[0] + at, flip), Load(rows[1] + at, flip), Load(rows[2] + at, flip),
                                       Load(rows[3] + at, flip));
        const __m128i high = BlockMeans(Load(rows[0] + at + 16, flip), Load(rows[1] + at + 16, flip),
                                        Load(rows[2] + at + 16, flip), Load(rows[3] + at + 16, flip));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + static_cast<size_t>(x) * 2),
                         _mm_xor_si128(EvenLanes(low, high), flip));
    }
#endif
    for (; x < width; ++x) {
        unsigned short block[8];
        for (int r = 0; r < 4; ++r)
            std::memcpy(block + 2 * r, rows[r] + static_cast<size_t>(x) * 4, 4);
        const unsigned short mean = MedianMeanOfEight(block, isSigned);
        std::memcpy(out + static_cast<size_t>(x) * 2, &mean, 2);
    }
}

} // namespace MedianHalving
