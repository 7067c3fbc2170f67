#include "Visualization/VolumeRendering/RayCastGradients.h"

#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define RAY_CAST_GRADIENTS_WIDE 1
// AVX2 without fused multiply-adds: every product and sum is rounded on its own, as in the plain code.
#define RAY_CAST_GRADIENTS_WIDE_TARGET __attribute__((target("avx2")))
#else
#define RAY_CAST_GRADIENTS_WIDE 0
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

// Every float and double value here is formed by the operations of the toolkit's own loop, in its
// order and its types, so that each voxel gets the bits the ray caster would give it; this file must
// not be built with fused multiply-adds or fast-math.

namespace Visualization {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;
constexpr unsigned short ZeroVectorCode = 0xff00;
// Far above the approximation's error (below 1e-10 degree) and far below a step (0.7 degree).
constexpr double Guard = 1e-8;

// The toolkit's truncation of a step: the processor's conversion, which answers the lowest integer
// for anything it cannot convert, then clamped.
inline int Truncated(double value) {
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

// The azimuth step of an angle in degrees (as a double, before its rounding to float).
inline int AzimuthStep(double degrees) {
    float theta = static_cast<float>(degrees);
    if (theta < 0.0f)
        theta += 360.0f;
    if (theta >= 360.0f)
        theta -= 360.0f;
    return std::clamp(Truncated(static_cast<double>(theta) * 255.0 / 359.0 + 0.5), 0, 255);
}

inline int PolarStep(double degrees) {
    float phi = static_cast<float>(degrees);
    if (phi > 90.5f)
        phi -= 360.0f;
    return std::clamp(Truncated((static_cast<double>(phi) + 90.0) * 254.0 / 180.0 + 0.5), 0, 254);
}

// The terms of the inverse tangent's series up to r^27: what is left is below 0.4143^29 / 29.
constexpr double AtanTerms[] = {1.0,       -1.0 / 3,  1.0 / 5,   -1.0 / 7,  1.0 / 9,   -1.0 / 11, 1.0 / 13,
                                -1.0 / 15, 1.0 / 17,  -1.0 / 19, 1.0 / 21,  -1.0 / 23, 1.0 / 25,  -1.0 / 27};

// atan2(y, x) within 3e-13 radian, for any y and x but both zero: the series of the inverse tangent
// of the smaller over the larger, brought within tan(pi / 8) of zero.
inline double Atan2Approximation(double y, double x) {
    constexpr double QuarterPi = 0.78539816339744830962, HalfPi = 1.57079632679489661923,
                     Pi = 3.14159265358979323846, TanEighthPi = 0.41421356237309504880;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double r = std::min(ax, ay) / std::max(ax, ay);
    double base = 0.0;
    if (r > TanEighthPi) {
        r = (r - 1.0) / (r + 1.0);
        base = QuarterPi;
    }
    const double r2 = r * r;
    double series = AtanTerms[13];
    for (int k = 12; k >= 0; --k)
        series = series * r2 + AtanTerms[k];
    double angle = base + r * series;
    if (ay > ax)
        angle = HalfPi - angle;
    if (x < 0.0)
        angle = Pi - angle;
    return std::signbit(y) ? -angle : angle;
}

#if RAY_CAST_GRADIENTS_WIDE

// Atan2Approximation of four pairs, step for step.
RAY_CAST_GRADIENTS_WIDE_TARGET inline __m256d WideAtan2(__m256d y, __m256d x) {
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d ax = _mm256_andnot_pd(sign, x), ay = _mm256_andnot_pd(sign, y);
    // std::min(ax, ay) and std::max(ax, ay): the first operand when neither is smaller or larger.
    __m256d r = _mm256_div_pd(_mm256_min_pd(ay, ax), _mm256_max_pd(ay, ax));
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d reduced = _mm256_cmp_pd(r, _mm256_set1_pd(0.41421356237309504880), _CMP_GT_OQ);
    r = _mm256_blendv_pd(r, _mm256_div_pd(_mm256_sub_pd(r, one), _mm256_add_pd(r, one)), reduced);
    const __m256d base = _mm256_and_pd(reduced, _mm256_set1_pd(0.78539816339744830962));
    const __m256d r2 = _mm256_mul_pd(r, r);
    __m256d series = _mm256_set1_pd(AtanTerms[13]);
    for (int k = 12; k >= 0; --k)
        series = _mm256_add_pd(_mm256_mul_pd(series, r2), _mm256_set1_pd(AtanTerms[k]));
    __m256d angle = _mm256_add_pd(base, _mm256_mul_pd(r, series));
    angle = _mm256_blendv_pd(angle, _mm256_sub_pd(_mm256_set1_pd(1.57079632679489661923), angle),
                             _mm256_cmp_pd(ay, ax, _CMP_GT_OQ));
    angle = _mm256_blendv_pd(angle, _mm256_sub_pd(_mm256_set1_pd(3.14159265358979323846), angle),
                             _mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LT_OQ));
    // Negated where y has its sign bit set.
    return _mm256_xor_pd(angle, _mm256_and_pd(sign, y));
}

// Truncated of four values, clamped to [0, top].
RAY_CAST_GRADIENTS_WIDE_TARGET inline __m128i WideStep(__m256d value, int top) {
    // The conversion answers the lowest integer for what it cannot convert, as Truncated.
    const __m128i truncated = _mm256_cvttpd_epi32(value);
    return _mm_min_epi32(_mm_max_epi32(truncated, _mm_setzero_si128()), _mm_set1_epi32(top));
}

RAY_CAST_GRADIENTS_WIDE_TARGET inline __m128i WideAzimuthStep(__m256d degrees) {
    __m128 theta = _mm256_cvtpd_ps(degrees);
    const __m128 full = _mm_set1_ps(360.0f);
    theta = _mm_blendv_ps(theta, _mm_add_ps(theta, full), _mm_cmplt_ps(theta, _mm_setzero_ps()));
    theta = _mm_blendv_ps(theta, _mm_sub_ps(theta, full), _mm_cmpge_ps(theta, full));
    const __m256d scaled = _mm256_add_pd(
        _mm256_div_pd(_mm256_mul_pd(_mm256_cvtps_pd(theta), _mm256_set1_pd(255.0)), _mm256_set1_pd(359.0)),
        _mm256_set1_pd(0.5));
    return WideStep(scaled, 255);
}

RAY_CAST_GRADIENTS_WIDE_TARGET inline __m128i WidePolarStep(__m256d degrees) {
    __m128 phi = _mm256_cvtpd_ps(degrees);
    phi = _mm_blendv_ps(phi, _mm_sub_ps(phi, _mm_set1_ps(360.0f)), _mm_cmpgt_ps(phi, _mm_set1_ps(90.5f)));
    const __m256d scaled =
        _mm256_add_pd(_mm256_div_pd(_mm256_mul_pd(_mm256_add_pd(_mm256_cvtps_pd(phi), _mm256_set1_pd(90.0)),
                                                  _mm256_set1_pd(254.0)),
                                    _mm256_set1_pd(180.0)),
                      _mm256_set1_pd(0.5));
    return WideStep(scaled, 254);
}

// Codes [0, return value) of the directions, four at a time; a direction that needs more than the
// common steps (the zero vector, x = 0, a component out of range, an angle within the guard of a step
// boundary) is encoded by EncodeDirection.
RAY_CAST_GRADIENTS_WIDE_TARGET int EncodeDirectionsWide(const float* xs, const float* ys, const float* zs,
                                                        int count, unsigned short* codes) {
    const __m256d guard = _mm256_set1_pd(Guard), perRadian = _mm256_set1_pd(DegreesPerRadian);
    const __m256d one = _mm256_set1_pd(1.0);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128 fx = _mm_loadu_ps(xs + i), fy = _mm_loadu_ps(ys + i), fz = _mm_loadu_ps(zs + i);
        // Lanes for the plain code: x zero (the zero vector among them) or not finite, y not finite, z
        // outside [-1, 1] or not a number.
        const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        const __m128 infinity = _mm_set1_ps(__builtin_inff());
        __m128 plain = _mm_cmpeq_ps(fx, _mm_setzero_ps());
        plain = _mm_or_ps(plain, _mm_cmpnlt_ps(_mm_and_ps(fx, absMask), infinity));
        plain = _mm_or_ps(plain, _mm_cmpnlt_ps(_mm_and_ps(fy, absMask), infinity));
        plain = _mm_or_ps(plain, _mm_cmpnle_ps(_mm_and_ps(fz, absMask), _mm_set1_ps(1.0f)));
        const __m256d x = _mm256_cvtps_pd(fx), y = _mm256_cvtps_pd(fy), sine = _mm256_cvtps_pd(fz);
        const __m256d azimuthDegrees = _mm256_mul_pd(WideAtan2(y, x), perRadian);
        const __m128i azimuth = WideAzimuthStep(_mm256_sub_pd(azimuthDegrees, guard));
        const __m128i azimuthAbove = WideAzimuthStep(_mm256_add_pd(azimuthDegrees, guard));
        const __m256d cosine =
            _mm256_sqrt_pd(_mm256_mul_pd(_mm256_sub_pd(one, sine), _mm256_add_pd(one, sine)));
        const __m256d polarDegrees = _mm256_mul_pd(WideAtan2(sine, cosine), perRadian);
        const __m128i polar = WidePolarStep(_mm256_sub_pd(polarDegrees, guard));
        const __m128i polarAbove = WidePolarStep(_mm256_add_pd(polarDegrees, guard));
        // A lane is settled where neither step changes within the guard of its angle.
        alignas(16) int32_t unsettled[4], steps[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(unsettled),
                        _mm_or_si128(_mm_castps_si128(plain),
                                     _mm_andnot_si128(_mm_and_si128(_mm_cmpeq_epi32(azimuth, azimuthAbove),
                                                                    _mm_cmpeq_epi32(polar, polarAbove)),
                                                      _mm_set1_epi32(-1))));
        _mm_store_si128(reinterpret_cast<__m128i*>(steps), _mm_add_epi32(_mm_slli_epi32(polar, 8), azimuth));
        for (int k = 0; k < 4; ++k) {
            if (unsettled[k] != 0) {
                const float direction[3] = {xs[i + k], ys[i + k], zs[i + k]};
                codes[i + k] = RayCastGradients::EncodeDirection(direction);
            } else {
                codes[i + k] = static_cast<unsigned short>(steps[k]);
            }
        }
    }
    return i;
}

bool WideIsAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

#endif

template <class Sample> struct Samples {
    const Sample* first;
    int64_t rowStep, sliceStep;
    int at(int x, int y, int z) const { return first[z * sliceStep + y * rowStep + x]; }
};

// The ray caster's chunk of slices of each thread: a slice at a chunk's end takes itself as the slice
// after it. The chunk bounds are its own float arithmetic.
std::vector<int> ChunkEnds(int depth, int threads) {
    std::vector<int> ends(static_cast<size_t>(depth), depth);
    for (int id = 0; id < threads; ++id) {
        const int start = static_cast<int>((static_cast<float>(id) / static_cast<float>(threads)) * depth);
        const int limit = static_cast<int>((static_cast<float>(id + 1) / static_cast<float>(threads)) * depth);
        for (int z = std::max(start, 0); z < std::min(limit, depth); ++z)
            ends[static_cast<size_t>(z)] = limit;
    }
    return ends;
}

// A worker's rows: the differences of a row, then its unit vectors.
struct RowScratch {
    explicit RowScratch(int width)
        : dx(static_cast<size_t>(width)), dy(static_cast<size_t>(width)), dz(static_cast<size_t>(width)),
          nx(static_cast<size_t>(width)), ny(static_cast<size_t>(width)), nz(static_cast<size_t>(width)) {}
    std::vector<int> dx, dy, dz;
    std::vector<float> nx, ny, nz;
};

template <class Sample>
void GradientsOfSlice(const Samples<Sample>& in, const int dim[3], int z, int chunkEnd,
                      const double aspect[3], float scale, uint16_t* normals, uint8_t* magnitudes,
                      RowScratch& scratch) {
    std::vector<int>& dx = scratch.dx;
    std::vector<int>& dy = scratch.dy;
    std::vector<int>& dz = scratch.dz;
    const int width = dim[0], height = dim[1];
    const int before = z > 0 ? z - 1 : z, after = z < chunkEnd - 1 ? z + 1 : z;
    for (int y = 0; y < height; ++y) {
        const int above = y > 0 ? y - 1 : y, below = y < height - 1 ? y + 1 : y;
        // The row's differences as the toolkit forms them: the first and last columns one-sided.
        dx[0] = in.at(0, y, z);
        for (int x = 1; x < width; ++x)
            dx[static_cast<size_t>(x)] = in.at(x - 1, y, z);
        for (int x = 0; x < width - 1; ++x)
            dx[static_cast<size_t>(x)] -= in.at(x + 1, y, z);
        dx[static_cast<size_t>(width - 1)] -= in.at(width - 1, y, z);
        for (int x = 0; x < width; ++x) {
            dy[static_cast<size_t>(x)] = in.at(x, above, z) - in.at(x, below, z);
            dz[static_cast<size_t>(x)] = in.at(x, y, before) - in.at(x, y, after);
        }
        for (int x = 0; x < width; ++x) {
            float n[3] = {static_cast<float>(dx[static_cast<size_t>(x)]),
                          static_cast<float>(dy[static_cast<size_t>(x)]),
                          static_cast<float>(dz[static_cast<size_t>(x)])};
            n[0] = static_cast<float>(n[0] / aspect[0]);
            n[1] = static_cast<float>(n[1] / aspect[1]);
            n[2] = static_cast<float>(n[2] / aspect[2]);
            const float t = static_cast<float>(std::sqrt(static_cast<double>(n[0] * n[0] + n[1] * n[1] + n[2] * n[2])));
            float value = t * scale;
            value = value < 0.0 ? 0.0f : value;
            value = value > 255.0 ? 255.0f : value;
            magnitudes[x] = static_cast<uint8_t>(value + 0.5);
            if (t > 0.0) {
                n[0] /= t;
                n[1] /= t;
                n[2] /= t;
            } else {
                n[0] = n[1] = n[2] = 0.0f;
            }
            scratch.nx[static_cast<size_t>(x)] = n[0];
            scratch.ny[static_cast<size_t>(x)] = n[1];
            scratch.nz[static_cast<size_t>(x)] = n[2];
        }
        RayCastGradients::EncodeDirections(scratch.nx.data(), scratch.ny.data(), scratch.nz.data(), width, normals);
        normals += width;
        magnitudes += width;
    }
}

template <class Sample>
void RangeOf(const Samples<Sample>& in, const int dim[3], double range[2]) {
    std::vector<int> low(static_cast<size_t>(dim[2])), high(static_cast<size_t>(dim[2]));
    VolumeParallel::For(dim[2], [&](int z, int) {
        const Sample* slice = in.first + z * in.sliceStep;
        Sample a = slice[0], b = slice[0];
        for (int64_t i = 0; i < in.sliceStep; ++i) {
            a = std::min(a, slice[i]);
            b = std::max(b, slice[i]);
        }
        low[static_cast<size_t>(z)] = a;
        high[static_cast<size_t>(z)] = b;
    });
    range[0] = *std::min_element(low.begin(), low.end());
    range[1] = *std::max_element(high.begin(), high.end());
}

template <class Sample>
bool ComputeTables(const Sample* first, const int dim[3], const double spacing[3], int threads, uint16_t* normals,
                   uint8_t* magnitudes, const std::atomic<bool>* cancel) {
    const Samples<Sample> in{first, dim[0], static_cast<int64_t>(dim[0]) * dim[1]};
    double range[2];
    RangeOf(in, dim, range);
    const float scale = range[1] - range[0] != 0.0 ? static_cast<float>(255.0 / (0.25 * (range[1] - range[0]))) : 1.0f;
    const double average = (spacing[0] + spacing[1] + spacing[2]) / 3.0;
    const double aspect[3] = {spacing[0] * 2.0 / average, spacing[1] * 2.0 / average, spacing[2] * 2.0 / average};
    const std::vector<int> ends = ChunkEnds(dim[2], threads);
    std::vector<RowScratch> rows(static_cast<size_t>(VolumeParallel::WorkerCount(dim[2])), RowScratch(dim[0]));
    std::atomic<bool> stopped{false};
    VolumeParallel::For(dim[2], [&](int z, int worker) {
        if (stopped.load(std::memory_order_relaxed) || (cancel != nullptr && *cancel)) {
            stopped = true;
            return;
        }
        const int64_t offset = static_cast<int64_t>(z) * in.sliceStep;
        GradientsOfSlice(in, dim, z, ends[static_cast<size_t>(z)], aspect, scale, normals + offset,
                         magnitudes + offset, rows[static_cast<size_t>(worker)]);
    });
    return !stopped;
}

} // namespace

unsigned short RayCastGradients::EncodeDirectionExactly(const float direction[3]) {
    const float x = direction[0], y = direction[1], z = direction[2];
    if (x == 0.0f && y == 0.0f && z == 0.0f)
        return ZeroVectorCode;
    const int azimuth = x != 0.0f ? AzimuthStep(std::atan2(static_cast<double>(y), static_cast<double>(x)) *
                                                DegreesPerRadian)
                                  : AzimuthStep(y > 0.0f ? 90.0 : 270.0);
    const int polar = PolarStep(std::asin(static_cast<double>(z)) * DegreesPerRadian);
    return static_cast<unsigned short>(polar * 256 + azimuth);
}

unsigned short RayCastGradients::EncodeDirection(const float direction[3]) {
    const float x = direction[0], y = direction[1], z = direction[2];
    if (x == 0.0f && y == 0.0f && z == 0.0f)
        return ZeroVectorCode;
    if (!std::isfinite(x) || !std::isfinite(y) || !(z >= -1.0f && z <= 1.0f))
        return EncodeDirectionExactly(direction);
    // Each step is a non-decreasing function of its angle away from the azimuth's wrap, and the wrap
    // itself changes the step: where an angle's neighbourhood within the guard holds one step, the
    // exact angle has it too.
    int azimuth;
    if (x != 0.0f) {
        const double degrees = Atan2Approximation(y, x) * DegreesPerRadian;
        azimuth = AzimuthStep(degrees - Guard);
        if (azimuth != AzimuthStep(degrees + Guard))
            return EncodeDirectionExactly(direction);
    } else {
        azimuth = AzimuthStep(y > 0.0f ? 90.0 : 270.0);
    }
    const double sine = z;
    const double degrees = Atan2Approximation(sine, std::sqrt((1.0 - sine) * (1.0 + sine))) * DegreesPerRadian;
    const int polar = PolarStep(degrees - Guard);
    if (polar != PolarStep(degrees + Guard))
        return EncodeDirectionExactly(direction);
    return static_cast<unsigned short>(polar * 256 + azimuth);
}

void RayCastGradients::EncodeDirections(const float* x, const float* y, const float* z, int count,
                                        unsigned short* codes) {
    int i = 0;
#if RAY_CAST_GRADIENTS_WIDE
    if (WideIsAvailable())
        i = EncodeDirectionsWide(x, y, z, count, codes);
#endif
    for (; i < count; ++i) {
        const float direction[3] = {x[i], y[i], z[i]};
        codes[i] = EncodeDirection(direction);
    }
}

std::shared_ptr<const RayCastGradients> RayCastGradients::Compute(const CVolumeBuffer& volume,
                                                                  const double spacing[3], int rayCasterThreads,
                                                                  const std::atomic<bool>* cancel) {
    if (volume.GetStorageBytes() != 2 || volume.channels != 1 || volume.GetData() == nullptr ||
        !volume.IsContiguous() || !volume.IsLinear() || volume.width < 1 || volume.height < 1 || volume.depth < 1 ||
        volume.rowPitch != static_cast<int64_t>(volume.width) * 2)
        return nullptr;
    std::shared_ptr<RayCastGradients> tables(new RayCastGradients());
    tables->m_Samples = volume.GetData();
    tables->m_Dimensions[0] = volume.width;
    tables->m_Dimensions[1] = volume.height;
    tables->m_Dimensions[2] = volume.depth;
    std::copy(spacing, spacing + 3, tables->m_Spacing);
    tables->m_Threads = std::max(1, rayCasterThreads);
    tables->m_Signed = volume.IsSigned();
    tables->m_Voxels = static_cast<int64_t>(volume.width) * volume.height * volume.depth;
    if (!tables->m_Memory.Resize(tables->m_Voxels * 3, 1, true))
        throw std::bad_alloc();
    tables->m_Normals = reinterpret_cast<uint16_t*>(tables->m_Memory.GetBlock(0));
    tables->m_Magnitudes = tables->m_Memory.GetBlock(0) + tables->m_Voxels * 2;
    const bool done =
        tables->m_Signed
            ? ComputeTables(reinterpret_cast<const int16_t*>(volume.GetData()), tables->m_Dimensions, spacing,
                            tables->m_Threads, tables->m_Normals, tables->m_Magnitudes, cancel)
            : ComputeTables(reinterpret_cast<const uint16_t*>(volume.GetData()), tables->m_Dimensions, spacing,
                            tables->m_Threads, tables->m_Normals, tables->m_Magnitudes, cancel);
    if (!done)
        return nullptr;
    return tables;
}

} // namespace Visualization
