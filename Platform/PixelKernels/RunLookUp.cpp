#include "PixelKernels/RunLookUp.h"
#include "PixelKernels/PlaneRows.h"

#include <algorithm>
#include <cstddef>

// The search runs on 512-bit vectors with word and byte permutes and double shifts; the functions that
// use them are compiled for those instructions and are called only where the processor reports them.
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#define PIXELKERNELS_RUN_LOOKUP 1
#include <immintrin.h>
#endif

namespace PixelKernels {

#if defined(PIXELKERNELS_RUN_LOOKUP)
namespace {

#define RUN_LOOKUP_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2")))

constexpr int MaxRuns = 256;

// The starts of the runs after the first (1 to 255; the ones not used hold the largest sample) and the
// entry of each run (the ones not used repeat the last run's, which the largest sample reaches).
struct Runs {
    alignas(64) uint16_t start[MaxRuns];
    alignas(64) uint8_t value[MaxRuns];
};

// The runs of the entries a sample can reach, or false where there are more than 256.
RUN_LOOKUP_TARGET bool FindRuns(const uint8_t* table, uint32_t entries, Runs& runs) {
    const uint32_t reach = std::min<uint32_t>(entries, 65536);
    int count = 1;
    runs.value[0] = table[0];
    const auto add = [&](uint32_t at) {
        if (count == MaxRuns)
            return false;
        runs.start[count] = static_cast<uint16_t>(at);
        runs.value[count] = table[at];
        ++count;
        return true;
    };
    uint32_t i = 1;
    for (; i + 64 <= reach; i += 64) {
        const __m512i here = _mm512_loadu_si512(table + i);
        const __m512i before = _mm512_loadu_si512(table + i - 1);
        for (uint64_t changed = _mm512_cmpneq_epi8_mask(here, before); changed != 0; changed &= changed - 1)
            if (!add(i + static_cast<uint32_t>(__builtin_ctzll(changed))))
                return false;
    }
    for (; i < reach; ++i)
        if (table[i] != table[i - 1] && !add(i))
            return false;
    std::fill(runs.start + count, runs.start + MaxRuns, uint16_t(0xFFFF));
    std::fill(runs.value + count, runs.value + MaxRuns, runs.value[count - 1]);
    runs.start[0] = 0;
    return true;
}

// The search of a sample counts the run starts at or below it, one bit per step from the highest: step
// k (1 to 8) compares the sample with start[(count so far) * 2^(9 - k) + 2^(8 - k)], held in a vector at
// the count so far, which a permute picks by the low bits of each index. A comparison is the top bit of
// the rounded average of the sample and the start's complement, (sample - start + 2^16 + 1) / 2: it
// sets where the sample reaches the start; a double shift moves it into the count.
class RunSearch {
public:
    RUN_LOOKUP_TARGET explicit RunSearch(const Runs& runs) {
        alignas(64) uint16_t steps[8][128] = {};
        for (int k = 1; k <= 8; ++k)
            for (uint32_t p = 0; p < (1u << (k - 1)); ++p)
                steps[k - 1][p] = static_cast<uint16_t>(~runs.start[(p << (9 - k)) | (1u << (8 - k))]);
        m_First = _mm512_set1_epi16(static_cast<short>(steps[0][0]));
        m_Half = _mm512_set1_epi16(static_cast<short>(runs.start[128]));
        for (int k = 2; k <= 6; ++k)
            m_Middle[k - 2] = _mm512_load_si512(steps[k - 1]);
        m_Seventh[0] = _mm512_load_si512(steps[6]);
        m_Seventh[1] = _mm512_load_si512(steps[6] + 32);
        for (int i = 0; i < 4; ++i)
            m_Eighth[i] = _mm512_load_si512(steps[7] + 32 * i);
        for (int i = 0; i < 4; ++i)
            m_Values[i] = _mm512_load_si512(runs.value + 64 * i);
        alignas(64) uint8_t lowBytes[64];
        for (int i = 0; i < 64; ++i)
            lowBytes[i] = static_cast<uint8_t>(2 * i);
        m_LowBytes = _mm512_load_si512(lowBytes);
    }

    // The entries of 64 samples (32 in each vector).
    RUN_LOOKUP_TARGET __m512i Entries(__m512i a, __m512i b) const {
        const __m512i s[2] = {a, b};
        __m512i out[1];
        Entries<2>(s, out);
        return out[0];
    }

    // The entries of 64 * N / 2 samples, the searches of the vectors interleaved step by step so that
    // their chains of dependent permutes overlap.
    template <int N> RUN_LOOKUP_TARGET void Entries(const __m512i (&s)[N], __m512i (&out)[N / 2]) const {
        __m512i count[N];
        __mmask32 upper[N];
        for (int i = 0; i < N; ++i) {
            // The first decision again as a mask, for the steps whose candidates fill two permutes.
            upper[i] = _mm512_cmpge_epu16_mask(s[i], m_Half);
            count[i] = _mm512_srli_epi16(_mm512_avg_epu16(s[i], m_First), 15);
        }
        for (int k = 2; k <= 6; ++k)
            for (int i = 0; i < N; ++i)
                count[i] = Step(count[i], s[i], _mm512_permutexvar_epi16(count[i], m_Middle[k - 2]));
        for (int i = 0; i < N; ++i)
            count[i] = Step(count[i], s[i], _mm512_permutex2var_epi16(m_Seventh[0], count[i], m_Seventh[1]));
        for (int i = 0; i < N; ++i)
            count[i] = Step(count[i], s[i],
                            _mm512_mask_blend_epi16(upper[i],
                                                    _mm512_permutex2var_epi16(m_Eighth[0], count[i], m_Eighth[1]),
                                                    _mm512_permutex2var_epi16(m_Eighth[2], count[i], m_Eighth[3])));
        for (int i = 0; i < N / 2; ++i) {
            const __m512i run = _mm512_permutex2var_epi8(count[2 * i], m_LowBytes, count[2 * i + 1]);
            const __m512i low = _mm512_permutex2var_epi8(m_Values[0], run, m_Values[1]);
            const __m512i high = _mm512_permutex2var_epi8(m_Values[2], run, m_Values[3]);
            out[i] = _mm512_mask_blend_epi8(_mm512_kunpackd(upper[2 * i + 1], upper[2 * i]), low, high);
        }
    }

private:
    static RUN_LOOKUP_TARGET __m512i Step(__m512i count, __m512i s, __m512i complement) {
        return _mm512_shldi_epi16(count, _mm512_avg_epu16(s, complement), 1);
    }

    __m512i m_First, m_Half, m_Middle[5], m_Seventh[2], m_Eighth[4], m_Values[4], m_LowBytes;
};

// Each block of samples is read whole before its entries are stored, so that a destination laid over its
// source (which it never passes) reads every sample first.
RUN_LOOKUP_TARGET void SearchRow(const RunSearch& search, const uint16_t* s, uint8_t* d, int32_t width) {
    int32_t x = 0;
    constexpr int Vectors = 8;
    for (; x + 32 * Vectors <= width; x += 32 * Vectors) {
        __m512i v[Vectors], out[Vectors / 2];
        for (int i = 0; i < Vectors; ++i)
            v[i] = _mm512_loadu_si512(s + x + 32 * i);
        search.Entries<Vectors>(v, out);
        for (int i = 0; i < Vectors / 2; ++i)
            _mm512_storeu_si512(d + x + 64 * i, out[i]);
    }
    for (; x + 64 <= width; x += 64) {
        const __m512i a = _mm512_loadu_si512(s + x), b = _mm512_loadu_si512(s + x + 32);
        _mm512_storeu_si512(d + x, search.Entries(a, b));
    }
    if (x < width) {
        const uint32_t left = static_cast<uint32_t>(width - x);
        const __mmask64 all = left == 64 ? ~__mmask64(0) : (__mmask64(1) << left) - 1;
        const __m512i a = _mm512_maskz_loadu_epi16(static_cast<__mmask32>(all), s + x);
        const __m512i b = _mm512_maskz_loadu_epi16(static_cast<__mmask32>(all >> 32), s + x + 32);
        _mm512_mask_storeu_epi8(d + x, all, search.Entries(a, b));
    }
}

RUN_LOOKUP_TARGET void SearchPlane(const Runs& runs, const uint16_t* src, uint8_t* dst, int32_t width,
                                   int32_t height, int32_t srcPitch, int32_t dstPitch) {
    const RunSearch search(runs);
    for (int32_t y = 0; y < height; ++y)
        SearchRow(search, RowAt(src, srcPitch, y), RowAt(dst, dstPitch, y), width);
}

#undef RUN_LOOKUP_TARGET

} // namespace

bool RunLookUpAvailable() {
    static const bool available = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                  __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2");
    return available;
}

bool LookUpByRuns(const uint16_t* src, uint8_t* dst, const uint8_t* table, uint32_t entries, int32_t width,
                  int32_t height, int32_t srcPitch, int32_t dstPitch) {
    if (!RunLookUpAvailable())
        return false;
    Runs runs;
    if (!FindRuns(table, entries, runs))
        return false;
    if (width > 0 && height > 0)
        SearchPlane(runs, src, dst, width, height, srcPitch, dstPitch);
    return true;
}

#else

bool RunLookUpAvailable() { return false; }

bool LookUpByRuns(const uint16_t*, uint8_t*, const uint8_t*, uint32_t, int32_t, int32_t, int32_t, int32_t) {
    return false;
}

#endif

} // namespace PixelKernels
