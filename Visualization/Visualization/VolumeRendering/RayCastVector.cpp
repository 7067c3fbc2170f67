

#include "Visualization/VolumeRendering/RayCastVector.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define RAY_CAST_VECTOR_TARGET __attribute__((target("avx2")))
#define RAY_CAST_VECTOR 1
#else
#define RAY_CAST_VECTOR 0
#endif

namespace RayCastVector {
namespace {

std::atomic<bool>& Allowed() {
    static std::atomic<bool> allowed{true};
    return allowed;
}

} // namespace

void SetAllowed(bool allowed) {
    Allowed() = allowed;
}

#if RAY_CAST_VECTOR

bool IsAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available && Allowed();
}

namespace {

using RayCastLoop::MaxGroups;
using RayCastLoop::Ray;
using RayCastLoop::RayGroup;

// The lanes of up to eight rays: positions, steps and counts; lanes past n have no samples.
struct Lanes {
    __m256i x, y, z;
    __m256i dx, dy, dz;
    __m256i count;
    unsigned int longest;
};

RAY_CAST_VECTOR_TARGET inline __m256i Load8(const void* p) {
    return _mm256_load_si256(static_cast<const __m256i*>(p));
}

RAY_CAST_VECTOR_TARGET Lanes Load(const Ray* rays, int n) {
    alignas(32) unsigned int position[3][8] = {};
    alignas(32) int step[3][8] = {};
    alignas(32) unsigned int count[8] = {};
    unsigned int longest = 0;
    for (int k = 0; k < n; ++k) {
        for (int a = 0; a < 3; ++a) {
            position[a][k] = rays[k].position[a];
            step[a][k] = rays[k].step[a];
        }
        count[k] = rays[k].count;
        longest = std::max(longest, rays[k].count);
    }
    return Lanes{Load8(position[0]), Load8(position[1]), Load8(position[2]), Load8(step[0]),
                 Load8(step[1]),     Load8(step[2]),     Load8(count),       longest};
}

// madd of lanes holding values below 32768: the low halves multiplied, the high halves being 0.
RAY_CAST_VECTOR_TARGET inline __m256i Product(__m256i a, __m256i b) {
    return _mm256_madd_epi16(a, b);
}

// Two 16-bit values to a lane: low in the low half, high in the high half (both below 32768).
RAY_CAST_VECTOR_TARGET inline __m256i Pair(__m256i low, __m256i high) {
    return _mm256_or_si256(low, _mm256_slli_epi32(high, 16));
}

// The 32-bit words at the 16-bit elements stride x index[k] + add from base of the eight lanes, as a
// gather would bring them, by plain loads: gathers take some thirty cycles each on processors whose
// microcode guards them against data sampling, eight loads and the moves that place them far fewer.
RAY_CAST_VECTOR_TARGET inline __m256i Words(const void* base, const int index[8], std::ptrdiff_t stride,
                                            std::ptrdiff_t add) {
    const auto at = [base, index, stride, add](int k) {
        int word;
        std::memcpy(&word, static_cast<const char*>(base) + 2 * (stride * index[k] + add), sizeof word);
        return word;
    };
    return _mm256_setr_epi32(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
}

// The words (at[k], at[k + 1]) of k = 0 .. 7: the nine samples at .. at + 8 paired.
RAY_CAST_VECTOR_TARGET inline __m256i Consecutive(const short* at) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    return _mm256_set_m128i(_mm_unpackhi_epi16(a, b), _mm_unpacklo_epi16(a, b));
}

// The 16-bit entries table[stride x index[k] + add] of the eight lanes, one to a lane.
RAY_CAST_VECTOR_TARGET inline __m256i Entries(const unsigned short* table, const int index[8], int stride,
                                              int add) {
    const auto at = [table, index, stride, add](int k) { return int(table[stride * index[k] + add]); };
    return _mm256_setr_epi32(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
}

// The table indices of the two samples of each lane that a gather brings (a corner and its neighbour
// along x), clamp(value + shift, 0, last) in unsigned 16-bit arithmetic: signed samples are first
// taken as value + 32768, and `offset` is what to take away then (Samples16::Offset).
template <bool Signed>
RAY_CAST_VECTOR_TARGET inline __m256i ToIndices(__m256i pair, __m256i offset, __m256i last) {
    if (Signed)
        pair = _mm256_xor_si256(pair, _mm256_set1_epi16(static_cast<short>(0x8000)));
    return _mm256_min_epu16(_mm256_subs_epu16(pair, offset), last);
}

// The interpolated index of each active lane at its position, as Cell::Value computes it from the
// corners of the sample's cell (inactive lanes read nothing). The weights are formed two to a lane, the
// lower x corner's in the low half, by vpmulhrsw, whose (a b + 0x4000) >> 15 is the portable walk's
// rounding; a gather's pair of indices then meets its pair of weights in one multiply-add.
template <bool Signed>
RAY_CAST_VECTOR_TARGET inline __m256i Interpolate(const Samples16& s, const Lanes& l, __m256i active) {
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1), fraction = _mm256_set1_epi32(0x7fff);
    const __m256i cx = _mm256_srli_epi32(l.x, 15), cy = _mm256_srli_epi32(l.y, 15), cz = _mm256_srli_epi32(l.z, 15);
    const __m256i sx = _mm256_max_epi32(_mm256_sub_epi32(cx, one), zero);
    const __m256i sy = _mm256_max_epi32(_mm256_sub_epi32(cy, one), zero);
    const __m256i sz = _mm256_max_epi32(_mm256_sub_epi32(cz, one), zero);
    // A position before the first voxel takes that voxel: fraction 0.
    const __m256i fx = _mm256_andnot_si256(_mm256_cmpeq_epi32(cx, zero), _mm256_and_si256(l.x, fraction));
    const __m256i fy = _mm256_andnot_si256(_mm256_cmpeq_epi32(cy, zero), _mm256_and_si256(l.y, fraction));
    const __m256i fz = _mm256_andnot_si256(_mm256_cmpeq_epi32(cz, zero), _mm256_and_si256(l.z, fraction));
    const __m256i gx = _mm256_sub_epi32(fraction, fx), gy = _mm256_sub_epi32(fraction, fy),
                  gz = _mm256_sub_epi32(fraction, fz);

    const __m256i index = _mm256_add_epi32(
        sx, _mm256_add_epi32(_mm256_mullo_epi32(sy, _mm256_set1_epi32(static_cast<int>(s.inc1))),
                             _mm256_mullo_epi32(sz, _mm256_set1_epi32(static_cast<int>(s.inc2)))));
    const void* base = s.scalars;
    __m256i low, high1, high2, high3;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i first = _mm256_permutevar8x32_epi32(index, zero);
    const __m256i row = _mm256_cmpeq_epi32(index, _mm256_add_epi32(first, lane));
    if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(row, active))) == 0xff) {
        // Eight active lanes on neighbouring cells of one row of the volume (rays across a plane whose
        // rows run along x): their words lie one after the other, two vector loads each.
        const auto* at = static_cast<const short*>(base) + _mm256_cvtsi256_si32(index);
        low = Consecutive(at);
        high1 = Consecutive(at + s.up1);
        high2 = Consecutive(at + s.up2);
        high3 = Consecutive(at + s.up1 + s.up2);
    } else {
        // Each word brings a corner and its neighbour along x; inactive lanes read the first cell,
        // which every volume has, and are cleared at the end.
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_and_si256(index, active));
        low = Words(base, at, 1, 0);
        high1 = Words(base, at, 1, s.up1);
        high2 = Words(base, at, 1, s.up2);
        high3 = Words(base, at, 1, s.up1 + s.up2);
    }
    const __m256i offset = _mm256_set1_epi16(static_cast<short>(s.Offset()));
    const __m256i last = _mm256_set1_epi16(static_cast<short>(s.last));
    // (wGG, wFG) and (wGF, wFF), then the corners' weights.
    const __m256i x = Pair(gx, fx);
    const __m256i wG = _mm256_mulhrs_epi16(x, Pair(gy, gy)), wF = _mm256_mulhrs_epi16(x, Pair(fy, fy));
    const __m256i zG = Pair(gz, gz), zF = Pair(fz, fz);
    __m256i sum = _mm256_madd_epi16(ToIndices<Signed>(low, offset, last), _mm256_mulhrs_epi16(wG, zG));
    sum = _mm256_add_epi32(
        sum, _mm256_madd_epi16(ToIndices<Signed>(high1, offset, last), _mm256_mulhrs_epi16(wF, zG)));
    sum = _mm256_add_epi32(
        sum, _mm256_madd_epi16(ToIndices<Signed>(high2, offset, last), _mm256_mulhrs_epi16(wG, zF)));
    sum = _mm256_add_epi32(
        sum, _mm256_madd_epi16(ToIndices<Signed>(high3, offset, last), _mm256_mulhrs_epi16(wF, zF)));
    return _mm256_and_si256(_mm256_srli_epi32(_mm256_add_epi32(sum, fraction), 15), active);
}

// A group of eight rays on neighbouring cells of one row of the volume that move together along y
// and z only, by as many samples: one position in y and z serves all of them.
struct Row {
    // Each lane's (gx, fx) as Interpolate forms them, the same at every sample.
    __m256i x;
    // The lower corner along x of lane 0's cell.
    std::ptrdiff_t first;
    // The shared track.
    unsigned int y, z;
    int dy, dz;
    unsigned int count;

    bool SameTrack(const Row& other) const {
        return y == other.y && z == other.z && dy == other.dy && dz == other.dz && count == other.count;
    }
};

// The group's row when its set-up found it one.
RAY_CAST_VECTOR_TARGET bool AsRow(const RayGroup& group, Row& row) {
    if (!group.row)
        return false;
    const Ray& r0 = group.rays[0];
    alignas(32) unsigned int x[8];
    for (int k = 0; k < 8; ++k) {
        // As Interpolate forms them: a position before the first voxel has fraction 0.
        const unsigned int p = group.rays[k].position[0];
        const unsigned int fx = (p >> 15) > 0 ? p & 0x7fffu : 0u;
        x[k] = (0x7fffu - fx) | fx << 16;
    }
    row.x = Load8(x);
    row.first = std::max(static_cast<std::ptrdiff_t>(r0.position[0] >> 15) - 1, std::ptrdiff_t(0));
    row.y = r0.position[1];
    row.z = r0.position[2];
    row.dy = r0.step[1];
    row.dz = r0.step[2];
    row.count = r0.count;
    return true;
}

// Eight rays on one track in y and z (equal ends there) whose lower corners along x lie one after the
// other.
RAY_CAST_VECTOR_TARGET inline __m256i Unaligned8(const unsigned int* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Lanes equal to lane 0.
RAY_CAST_VECTOR_TARGET inline __m256i AsFirst(__m256i v) {
    return _mm256_cmpeq_epi32(v, _mm256_permutevar8x32_epi32(v, _mm256_setzero_si256()));
}

RAY_CAST_VECTOR_TARGET bool TrackLanes(const unsigned int first[3][8], const unsigned int last[3][8]) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i same = _mm256_and_si256(_mm256_and_si256(AsFirst(Unaligned8(first[1])), AsFirst(Unaligned8(last[1]))),
                                    _mm256_and_si256(AsFirst(Unaligned8(first[2])), AsFirst(Unaligned8(last[2]))));
    const __m256i corner = _mm256_max_epi32(
        _mm256_sub_epi32(_mm256_srli_epi32(Unaligned8(first[0]), 15), _mm256_set1_epi32(1)), zero);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    same = _mm256_and_si256(
        same, _mm256_cmpeq_epi32(corner, _mm256_add_epi32(_mm256_permutevar8x32_epi32(corner, zero), lane)));
    return _mm256_movemask_ps(_mm256_castsi256_ps(same)) == 0xff;
}

// The weights of a track's sample shared by all the rays on it: (gy, gy), (fy, fy), (gz, gz) and
// (fz, fz) in the halves of every lane, and the element offset of the lower corners along y and z.
struct TrackSample {
    __m256i yG, yF, zG, zF;
    std::ptrdiff_t offset;
};

RAY_CAST_VECTOR_TARGET inline TrackSample AtSample(const Samples16& s, unsigned int y, unsigned int z) {
    const unsigned int cy = y >> 15, cz = z >> 15;
    const std::ptrdiff_t sy = cy > 0 ? std::ptrdiff_t(cy) - 1 : 0, sz = cz > 0 ? std::ptrdiff_t(cz) - 1 : 0;
    const unsigned int fy = cy > 0 ? y & 0x7fffu : 0u, fz = cz > 0 ? z & 0x7fffu : 0u;
    const unsigned int gy = 0x7fffu - fy, gz = 0x7fffu - fz;
    return TrackSample{_mm256_set1_epi32(static_cast<int>(gy * 0x10001u)),
                       _mm256_set1_epi32(static_cast<int>(fy * 0x10001u)),
                       _mm256_set1_epi32(static_cast<int>(gz * 0x10001u)),
                       _mm256_set1_epi32(static_cast<int>(fz * 0x10001u)), sy * s.inc1 + sz * s.inc2};
}

// Interpolate's sum from the corners' index pairs (lower x corner in the low half) of eight lanes with
// their (gx, fx), rounded to the index.
RAY_CAST_VECTOR_TARGET inline __m256i RowIndex(__m256i x, const TrackSample& t, __m256i low, __m256i high1,
                                               __m256i high2, __m256i high3) {
    const __m256i wG = _mm256_mulhrs_epi16(x, t.yG), wF = _mm256_mulhrs_epi16(x, t.yF);
    __m256i sum = _mm256_madd_epi16(low, _mm256_mulhrs_epi16(wG, t.zG));
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(high1, _mm256_mulhrs_epi16(wF, t.zG)));
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(high2, _mm256_mulhrs_epi16(wG, t.zF)));
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(high3, _mm256_mulhrs_epi16(wF, t.zF)));
    return _mm256_srli_epi32(_mm256_add_epi32(sum, _mm256_set1_epi32(0x7fff)), 15);
}

// The sixteen samples at .. at + 15 and the sixteen after each as table indices, paired (a sample
// and its neighbour along x in a lane): rays 0 to 3 and 8 to 11 in `low`, 4 to 7 and 12 to 15 in
// `high`, as the halves of the vector registers pair them.
template <bool Signed>
RAY_CAST_VECTOR_TARGET inline void Pairs16(const short* at, __m256i offset, __m256i last, __m256i& low,
                                           __m256i& high) {
    const __m256i a = ToIndices<Signed>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), offset, last);
    const __m256i b =
        ToIndices<Signed>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1)), offset, last);
    low = _mm256_unpacklo_epi16(a, b);
    high = _mm256_unpackhi_epi16(a, b);
}

// The samples of a track formed at a time, for all the rows on it.
constexpr int TrackChunk = 32;

// How the samples of a stretch of a track stand to each other: each one cell further along z than
// the last (rays along z at most a cell apart), or along y, or otherwise.
enum class Stride { AlongZ, AlongY, Other };

// P pairs of rows (sixteen rays a pair, each pair's rows on neighbouring cells) along n samples of their
// track, the largest indices of rays 0 to 3 and 8 to 11 of pair p in low[p], of rays 4 to 7 and 12 to 15
// in high[p]. Along z (y), a sample's lower corners along z (y) are the last sample's upper ones: only
// the upper ones are read. Two pairs one after the other along x read the same lines of the volume:
// walked together, a line serves both at once, and the processor works on two independent chains of
// samples while it waits for the next slice's lines.
template <bool Signed, Stride stride, int P>
RAY_CAST_VECTOR_TARGET inline void WalkPairs(const Samples16& s, const TrackSample* track, int n,
                                             const short* const* at, const __m256i* xLow, const __m256i* xHigh,
                                             __m256i* low, __m256i* high) {
    const __m256i offset = _mm256_set1_epi16(static_cast<short>(s.Offset()));
    const __m256i last = _mm256_set1_epi16(static_cast<short>(s.last));
    // The corners' index pairs: lower y and z, upper y, upper z, both upper.
    __m256i c0l[P], c0h[P], c1l[P], c1h[P], c2l[P], c2h[P], c3l[P], c3h[P];
    for (int p = 0; p < P; ++p) {
        const short* corner = at[p] + track[0].offset;
        Pairs16<Signed>(corner, offset, last, c0l[p], c0h[p]);
        Pairs16<Signed>(corner + s.up1, offset, last, c1l[p], c1h[p]);
        Pairs16<Signed>(corner + s.up2, offset, last, c2l[p], c2h[p]);
        Pairs16<Signed>(corner + s.up1 + s.up2, offset, last, c3l[p], c3h[p]);
    }
    for (int i = 0;;) {
        for (int p = 0; p < P; ++p) {
            low[p] = _mm256_max_epi32(low[p], RowIndex(xLow[p], track[i], c0l[p], c1l[p], c2l[p], c3l[p]));
            high[p] = _mm256_max_epi32(high[p], RowIndex(xHigh[p], track[i], c0h[p], c1h[p], c2h[p], c3h[p]));
        }
        if (++i == n)
            break;
        for (int p = 0; p < P; ++p) {
            const short* corner = at[p] + track[i].offset;
            if constexpr (stride == Stride::AlongZ) {
                c0l[p] = c2l[p], c0h[p] = c2h[p], c1l[p] = c3l[p], c1h[p] = c3h[p];
                Pairs16<Signed>(corner + s.up2, offset, last, c2l[p], c2h[p]);
                Pairs16<Signed>(corner + s.up1 + s.up2, offset, last, c3l[p], c3h[p]);
            } else if constexpr (stride == Stride::AlongY) {
                c0l[p] = c1l[p], c0h[p] = c1h[p], c2l[p] = c3l[p], c2h[p] = c3h[p];
                Pairs16<Signed>(corner + s.up1, offset, last, c1l[p], c1h[p]);
                Pairs16<Signed>(corner + s.up1 + s.up2, offset, last, c3l[p], c3h[p]);
            } else {
                Pairs16<Signed>(corner, offset, last, c0l[p], c0h[p]);
                Pairs16<Signed>(corner + s.up1, offset, last, c1l[p], c1h[p]);
                Pairs16<Signed>(corner + s.up2, offset, last, c2l[p], c2h[p]);
                Pairs16<Signed>(corner + s.up1 + s.up2, offset, last, c3l[p], c3h[p]);
            }
        }
    }
}

// The pairs pairs[0 .. P - 1] along the chunk's samples.
template <bool Signed, int P, class Pair>
RAY_CAST_VECTOR_TARGET inline void WalkChunk(const Samples16& s, const TrackSample* track, int n, bool alongZ,
                                             bool alongY, Pair* pairs) {
    const short* scalars = static_cast<const short*>(s.scalars);
    const short* at[P];
    __m256i xLow[P], xHigh[P], low[P], high[P];
    for (int p = 0; p < P; ++p) {
        at[p] = scalars + pairs[p].first;
        xLow[p] = pairs[p].xLow, xHigh[p] = pairs[p].xHigh, low[p] = pairs[p].low, high[p] = pairs[p].high;
    }
    if (alongZ)
        WalkPairs<Signed, Stride::AlongZ, P>(s, track, n, at, xLow, xHigh, low, high);
    else if (alongY)
        WalkPairs<Signed, Stride::AlongY, P>(s, track, n, at, xLow, xHigh, low, high);
    else
        WalkPairs<Signed, Stride::Other, P>(s, track, n, at, xLow, xHigh, low, high);
    for (int p = 0; p < P; ++p)
        pairs[p].low = low[p], pairs[p].high = high[p];
}

// The largest index of each ray of rows on one track, as Maximum finds it. Two rows on neighbouring
// cells (sixteen rays) are taken together, their corners from two vector loads each, along a stretch
// of the track's samples (WalkPairs).
template <bool Signed>
RAY_CAST_VECTOR_TARGET void RowMaximum(const Samples16& s, const Row* rows, int count, __m256i* maximum) {
    const __m256i offset = _mm256_set1_epi16(static_cast<short>(s.Offset()));
    const __m256i last = _mm256_set1_epi16(static_cast<short>(s.last));
    // Pairs of rows: (gx, fx) of rays 0 to 3 and 8 to 11, then of rays 4 to 7 and 12 to 15.
    struct Pair16 {
        __m256i xLow, xHigh, low, high;
        std::ptrdiff_t first;
        int a, b;
    } pairs[MaxGroups];
    int pairCount = 0, singles[MaxGroups], singleCount = 0;
    for (int g = 0; g < count; ++g)
        maximum[g] = _mm256_setzero_si256();
    for (int g = 0; g < count; ++g) {
        if (g + 1 < count && rows[g + 1].first == rows[g].first + 8) {
            const __m256i zero = _mm256_setzero_si256();
            pairs[pairCount++] = Pair16{_mm256_permute2x128_si256(rows[g].x, rows[g + 1].x, 0x20),
                                        _mm256_permute2x128_si256(rows[g].x, rows[g + 1].x, 0x31),
                                        zero, zero, rows[g].first, g, g + 1};
            ++g;
        } else {
            singles[singleCount++] = g;
        }
    }
    const short* scalars = static_cast<const short*>(s.scalars);
    TrackSample track[TrackChunk];
    unsigned int y = rows[0].y, z = rows[0].z;
    for (unsigned int start = 0; start < rows[0].count; start += TrackChunk) {
        const int n = static_cast<int>(std::min<unsigned int>(TrackChunk, rows[0].count - start));
        bool alongZ = s.up2 != 0, alongY = s.up1 != 0;
        for (int i = 0; i < n; ++i) {
            track[i] = AtSample(s, y, z);
            y += static_cast<unsigned int>(rows[0].dy);
            z += static_cast<unsigned int>(rows[0].dz);
            if (i > 0) {
                alongZ = alongZ && track[i].offset - track[i - 1].offset == s.up2;
                alongY = alongY && track[i].offset - track[i - 1].offset == s.up1;
            }
        }
        // The lines of the next row of pixels, taken next: the next row of the volume along y (axial
        // planes) and along z (coronal planes); the one not taken next is the next sample's.
        const std::ptrdiff_t from = rows[0].first, to = rows[count - 1].first + 8;
        for (int i = 0; i < n; ++i) {
            const short* upper = scalars + track[i].offset + s.up1 + s.up2;
            for (std::ptrdiff_t e = from;; e += 32) {
                _mm_prefetch(reinterpret_cast<const char*>(upper + s.inc1 + std::min(e, to)), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(upper + s.inc2 + std::min(e, to)), _MM_HINT_T0);
                if (e >= to)
                    break;
            }
        }
        for (int p = 0; p < pairCount;) {
            if (p + 1 < pairCount && pairs[p + 1].first == pairs[p].first + 16) {
                WalkChunk<Signed, 2>(s, track, n, alongZ, alongY, pairs + p);
                p += 2;
            } else {
                WalkChunk<Signed, 1>(s, track, n, alongZ, alongY, pairs + p);
                p += 1;
            }
        }
        for (int k = 0; k < singleCount; ++k) {
            const Row& row = rows[singles[k]];
            __m256i highest = maximum[singles[k]];
            for (int i = 0; i < n; ++i) {
                const short* corner = scalars + track[i].offset + row.first;
                const __m256i index =
                    RowIndex(row.x, track[i], ToIndices<Signed>(Consecutive(corner), offset, last),
                             ToIndices<Signed>(Consecutive(corner + s.up1), offset, last),
                             ToIndices<Signed>(Consecutive(corner + s.up2), offset, last),
                             ToIndices<Signed>(Consecutive(corner + s.up1 + s.up2), offset, last));
                highest = _mm256_max_epi32(highest, index);
            }
            maximum[singles[k]] = highest;
        }
    }
    for (int p = 0; p < pairCount; ++p) {
        maximum[pairs[p].a] = _mm256_permute2x128_si256(pairs[p].low, pairs[p].high, 0x20);
        maximum[pairs[p].b] = _mm256_permute2x128_si256(pairs[p].low, pairs[p].high, 0x31);
    }
}

RAY_CAST_VECTOR_TARGET inline void Advance(Lanes& l) {
    l.x = _mm256_add_epi32(l.x, l.dx);
    l.y = _mm256_add_epi32(l.y, l.dy);
    l.z = _mm256_add_epi32(l.z, l.dz);
}

// The colour of each group's largest index, fully opaque.
void StoreMaximum(const RayGroup& group, const unsigned int index[8], const unsigned short* color) {
    unsigned short* pixels = group.pixels;
    for (int k = 0; k < group.n; ++k, pixels += 4) {
        if (group.rays[k].count == 0) {
            pixels[0] = pixels[1] = pixels[2] = pixels[3] = 0;
            continue;
        }
        pixels[0] = color[3 * index[k]];
        pixels[1] = color[3 * index[k] + 1];
        pixels[2] = color[3 * index[k] + 2];
        pixels[3] = 32767;
    }
}

// The groups that are rows on the track of the first such row, in `rows` (their indices in `which`),
// and the others (in `rest`); the counts of both.
RAY_CAST_VECTOR_TARGET void SplitRows(const RayGroup* groups, int count, Row* rows, int* which, int& rowCount,
                                      int* rest, int& restCount) {
    rowCount = restCount = 0;
    for (int g = 0; g < count; ++g) {
        Row row;
        if (AsRow(groups[g], row) && row.count > 0 && (rowCount == 0 || row.SameTrack(rows[0]))) {
            which[rowCount] = g;
            rows[rowCount++] = row;
        } else {
            rest[restCount++] = g;
        }
    }
}

template <bool Signed>
RAY_CAST_VECTOR_TARGET void Maximum(const Samples16& s, const RayGroup* groups, int count,
                                    const unsigned short* color) {
    Row rows[MaxGroups];
    int which[MaxGroups], rest[MaxGroups], rowCount, restCount;
    SplitRows(groups, count, rows, which, rowCount, rest, restCount);
    __m256i rowMaximum[MaxGroups];
    if (rowCount > 0)
        RowMaximum<Signed>(s, rows, rowCount, rowMaximum);
    for (int r = 0; r < rowCount; ++r) {
        alignas(32) unsigned int index[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(index), rowMaximum[r]);
        StoreMaximum(groups[which[r]], index, color);
    }

    Lanes lanes[MaxGroups];
    __m256i maximum[MaxGroups];
    unsigned int longest = 0;
    for (int i = 0; i < restCount; ++i) {
        lanes[i] = Load(groups[rest[i]].rays, groups[rest[i]].n);
        maximum[i] = _mm256_setzero_si256();
        longest = std::max(longest, lanes[i].longest);
    }
    for (unsigned int m = 0; m < longest; ++m) {
        const __m256i sample = _mm256_set1_epi32(static_cast<int>(m));
        for (int i = 0; i < restCount; ++i) {
            Lanes& l = lanes[i];
            if (m >= l.longest)
                continue;
            const __m256i active = _mm256_cmpgt_epi32(l.count, sample);
            maximum[i] = _mm256_max_epi32(maximum[i], Interpolate<Signed>(s, l, active));
            Advance(l);
        }
    }
    for (int i = 0; i < restCount; ++i) {
        alignas(32) unsigned int index[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(index), maximum[i]);
        StoreMaximum(groups[rest[i]], index, color);
    }
}

// 64-bit sums of 32-bit products, even and odd lanes apart.
struct Sums {
    __m256i even;
    __m256i odd;
};

RAY_CAST_VECTOR_TARGET inline void Accumulate(Sums& sums, __m256i products) {
    sums.even = _mm256_add_epi64(sums.even, _mm256_and_si256(products, _mm256_set1_epi64x(0xffffffff)));
    sums.odd = _mm256_add_epi64(sums.odd, _mm256_srli_epi64(products, 32));
}

RAY_CAST_VECTOR_TARGET void Extract(const Sums& sums, std::uint64_t out[8]) {
    alignas(32) std::uint64_t even[4], odd[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(even), sums.even);
    _mm256_store_si256(reinterpret_cast<__m256i*>(odd), sums.odd);
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = even[i];
        out[2 * i + 1] = odd[i];
    }
}

// The opacity-weighted sums of a group's rays.
struct Weighted {
    Sums red, green, blue, weight;
};

// The mean colour of each ray of a group, alpha the opacity of the mean red.
void StoreAverage(const RayGroup& group, const Weighted& sums, const unsigned short* opacity) {
    std::uint64_t r[8], g[8], bl[8], w[8];
    Extract(sums.red, r);
    Extract(sums.green, g);
    Extract(sums.blue, bl);
    Extract(sums.weight, w);
    unsigned short* pixels = group.pixels;
    for (int k = 0; k < group.n; ++k, pixels += 4) {
        if (group.rays[k].count == 0) {
            pixels[0] = pixels[1] = pixels[2] = pixels[3] = 0;
            continue;
        }
        if (w[k] != 0) {
            r[k] /= w[k];
            g[k] /= w[k];
            bl[k] /= w[k];
        }
        const std::uint64_t mean = std::min<std::uint64_t>(r[k], 32767);
        pixels[0] = static_cast<unsigned short>(mean);
        pixels[1] = static_cast<unsigned short>(std::min<std::uint64_t>(g[k], 32767));
        pixels[2] = static_cast<unsigned short>(std::min<std::uint64_t>(bl[k], 32767));
        pixels[3] = opacity[mean];
    }
}

template <bool Signed>
RAY_CAST_VECTOR_TARGET void Average(const Samples16& s, const RayGroup* groups, int count,
                                    const unsigned short* color, const unsigned short* opacity) {
    Lanes lanes[MaxGroups];
    Weighted sums[MaxGroups];
    const __m256i none = _mm256_setzero_si256();
    unsigned int longest = 0;
    for (int g = 0; g < count; ++g) {
        lanes[g] = Load(groups[g].rays, groups[g].n);
        sums[g] = Weighted{{none, none}, {none, none}, {none, none}, {none, none}};
        longest = std::max(longest, lanes[g].longest);
    }
    const __m256i low16 = _mm256_set1_epi32(0xffff);
    for (unsigned int m = 0; m < longest; ++m) {
        const __m256i sample = _mm256_set1_epi32(static_cast<int>(m));
        for (int g = 0; g < count; ++g) {
            Lanes& l = lanes[g];
            if (m >= l.longest)
                continue;
            const __m256i active = _mm256_cmpgt_epi32(l.count, sample);
            const __m256i index = Interpolate<Signed>(s, l, active);
            // Entries are 16 bits: loaded one by one (see Words), red and green as one word; inactive
            // lanes take entry 0 and weigh nothing.
            alignas(32) int at[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
            const __m256i o = _mm256_and_si256(Entries(opacity, at, 1, 0), active);
            const __m256i rg = Words(color, at, 3, 0);
            const __m256i b = Entries(color, at, 3, 2);
            Weighted& sum = sums[g];
            Accumulate(sum.red, Product(_mm256_and_si256(rg, low16), o));
            Accumulate(sum.green, Product(_mm256_srli_epi32(rg, 16), o));
            Accumulate(sum.blue, Product(b, o));
            Accumulate(sum.weight, o);
            Advance(l);
        }
    }
    for (int g = 0; g < count; ++g)
        StoreAverage(groups[g], sums[g], opacity);
}

// (v + 1) x 32767 + 0.5 in double precision, truncated: the four positions of a half as integers.
RAY_CAST_VECTOR_TARGET inline __m128i FixedPoint(__m256d v) {
    const __m256d p = _mm256_add_pd(
        _mm256_mul_pd(_mm256_add_pd(v, _mm256_set1_pd(1.0)), _mm256_set1_pd(32767.0)), _mm256_set1_pd(0.5));
    return _mm256_cvttpd_epi32(p);
}

// Lanes (as a bit mask) of the four values of a half below low or above high.
RAY_CAST_VECTOR_TARGET inline int Outside(__m256d v, double low, double high) {
    return _mm256_movemask_pd(_mm256_or_pd(_mm256_cmp_pd(v, _mm256_set1_pd(low), _CMP_LT_OQ),
                                           _mm256_cmp_pd(v, _mm256_set1_pd(high), _CMP_GT_OQ)));
}

// The pixels x, x + 1, ... x + 7 of a row at the pixel size, as the rays' set-up places them.
RAY_CAST_VECTOR_TARGET inline __m256 PixelColumns(int x, float pixelSize) {
    return _mm256_mul_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
        _mm256_set1_ps(pixelSize));
}

// The first and last fixed-point positions along axis a of the rays of the pixels px of row py; false
// when one of the n lanes in use has an end outside [low, high]. The same single-precision operations
// in the same order as one ray at a time (no fused multiply-adds in either), the comparisons and the
// fixed point in double precision.
RAY_CAST_VECTOR_TARGET inline bool AxisEnds(const float m[16], int a, __m256 px, float py, float h,
                                            double low, double high, int used, __m256i& starts,
                                            __m256i& ends) {
    const __m256 base = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(m[4 * a]), px), _mm256_set1_ps(m[4 * a + 1] * py)),
        _mm256_set1_ps(m[4 * a + 3]));
    const __m256 half = _mm256_set1_ps(m[4 * a + 2] * h);
    const __m256 start = _mm256_sub_ps(base, half), end = _mm256_add_ps(base, half);
    const __m256d s0 = _mm256_cvtps_pd(_mm256_castps256_ps128(start));
    const __m256d s1 = _mm256_cvtps_pd(_mm256_extractf128_ps(start, 1));
    const __m256d e0 = _mm256_cvtps_pd(_mm256_castps256_ps128(end));
    const __m256d e1 = _mm256_cvtps_pd(_mm256_extractf128_ps(end, 1));
    const int outside = Outside(s0, low, high) | Outside(s1, low, high) << 4 | Outside(e0, low, high) |
                        Outside(e1, low, high) << 4;
    if ((outside & used) != 0)
        return false;
    starts = _mm256_set_m128i(FixedPoint(s1), FixedPoint(s0));
    ends = _mm256_set_m128i(FixedPoint(e1), FixedPoint(e0));
    return true;
}

RAY_CAST_VECTOR_TARGET bool Ends(const float m[16], float pixelSize, float h, const double box[6], int x,
                                 int y, int n, unsigned int first[3][8], unsigned int last[3][8]) {
    const __m256 px = PixelColumns(x, pixelSize);
    const float py = static_cast<float>(y) * pixelSize;
    const int used = (1 << n) - 1;
    __m256i starts[3], ends[3];
    for (int a = 0; a < 3; ++a)
        if (!AxisEnds(m, a, px, py, h, box[2 * a], box[2 * a + 1], used, starts[a], ends[a]))
            return false;
    for (int a = 0; a < 3; ++a) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(first[a]), starts[a]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(last[a]), ends[a]);
    }
    return true;
}

RAY_CAST_VECTOR_TARGET bool NextRowX(const float m[16], float pixelSize, float h, const double box[6], int x,
                                     int y, unsigned int position[8]) {
    __m256i starts, ends;
    if (!AxisEnds(m, 0, PixelColumns(x, pixelSize), static_cast<float>(y) * pixelSize, h, box[0], box[1],
                  0xff, starts, ends))
        return false;
    // The rays' cells one after the other along x, and no ray moving along it.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i corner =
        _mm256_max_epi32(_mm256_sub_epi32(_mm256_srli_epi32(starts, 15), _mm256_set1_epi32(1)), zero);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i row = _mm256_and_si256(
        _mm256_cmpeq_epi32(corner, _mm256_add_epi32(_mm256_permutevar8x32_epi32(corner, zero), lane)),
        _mm256_cmpeq_epi32(starts, ends));
    if (_mm256_movemask_ps(_mm256_castsi256_ps(row)) != 0xff)
        return false;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(position), starts);
    return true;
}

} // namespace

bool RowEnds(const float matrix[16], float pixelSize, float h, const double box[6], int x, int y, int n,
             unsigned int first[3][8], unsigned int last[3][8]) {
    if (!IsAvailable() || n < 1 || n > 8 || matrix[12] != 0.0f || matrix[13] != 0.0f || matrix[14] != 0.0f ||
        matrix[15] != 1.0f)
        return false;
    // Positions of up to 65000 voxels stay within the 31 bits that the conversions give.
    for (int a = 0; a < 3; ++a)
        if (!(box[2 * a] >= -1.0 && box[2 * a + 1] <= 65000.0))
            return false;
    return Ends(matrix, pixelSize, h, box, x, y, n, first, last);
}

bool NextRowPositions(const float matrix[16], float pixelSize, float h, const double box[6], int x, int y,
                      unsigned int position[8]) {
    // Only where the rays' y and z do not change along the image's rows (the matrix takes the pixel's
    // column into x alone), as the ends of the row before have them.
    if (!IsAvailable() || matrix[4] != 0.0f || matrix[8] != 0.0f || matrix[12] != 0.0f ||
        matrix[13] != 0.0f || matrix[14] != 0.0f || matrix[15] != 1.0f ||
        !(box[0] >= -1.0 && box[1] <= 65000.0))
        return false;
    return NextRowX(matrix, pixelSize, h, box, x, y, position);
}

bool IsRow(const RayCastLoop::RayGroup& group) {
    return group.row && IsAvailable();
}

bool RowLanes(const unsigned int first[3][8], const unsigned int last[3][8], const unsigned int direction[3]) {
    return IsAvailable() && (direction[0] & 0x7fffffffu) == 0 && TrackLanes(first, last);
}

void CastMaximum(const Samples16& samples, const RayCastLoop::RayGroup* groups, int count,
                 const unsigned short* color) {
    if (samples.isSigned)
        Maximum<true>(samples, groups, count, color);
    else
        Maximum<false>(samples, groups, count, color);
}

void CastAverage(const Samples16& samples, const RayCastLoop::RayGroup* groups, int count,
                 const unsigned short* color, const unsigned short* opacity) {
    if (samples.isSigned)
        Average<true>(samples, groups, count, color, opacity);
    else
        Average<false>(samples, groups, count, color, opacity);
}

#else

bool IsAvailable() {
    return false;
}

bool RowEnds(const float*, float, float, const double*, int, int, int, unsigned int[3][8],
             unsigned int[3][8]) {
    return false;
}

bool NextRowPositions(const float*, float, float, const double*, int, int, unsigned int[8]) {
    return false;
}

bool IsRow(const RayCastLoop::RayGroup&) {
    return false;
}

bool RowLanes(const unsigned int[3][8], const unsigned int[3][8], const unsigned int[3]) {
    return false;
}

void CastMaximum(const Samples16&, const RayCastLoop::RayGroup*, int, const unsigned short*) {}

void CastAverage(const Samples16&, const RayCastLoop::RayGroup*, int, const unsigned short*,
                 const unsigned short*) {}

#endif

} // namespace RayCastVector
