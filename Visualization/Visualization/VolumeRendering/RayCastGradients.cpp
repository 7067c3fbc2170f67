#include "Visualization/VolumeRendering/RayCastGradients.h"

#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"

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
    // The terms up to r^27: what is left is below 0.4143^29 / 29.
    static constexpr double Terms[] = {1.0,       -1.0 / 3,  1.0 / 5,   -1.0 / 7,  1.0 / 9,
                                       -1.0 / 11, 1.0 / 13,  -1.0 / 15, 1.0 / 17,  -1.0 / 19,
                                       1.0 / 21,  -1.0 / 23, 1.0 / 25,  -1.0 / 27};
    const double r2 = r * r;
    double series = Terms[13];
    for (int k = 12; k >= 0; --k)
        series = series * r2 + Terms[k];
    double angle = base + r * series;
    if (ay > ax)
        angle = HalfPi - angle;
    if (x < 0.0)
        angle = Pi - angle;
    return std::signbit(y) ? -angle : angle;
}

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

template <class Sample>
void GradientsOfSlice(const Samples<Sample>& in, const int dim[3], int z, int chunkEnd, const double aspect[3],
                      float scale, uint16_t* normals, uint8_t* magnitudes, std::vector<int>& dx,
                      std::vector<int>& dy, std::vector<int>& dz) {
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
            normals[x] = RayCastGradients::EncodeDirection(n);
        }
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
    std::vector<std::vector<int>> rows(static_cast<size_t>(VolumeParallel::WorkerCount(dim[2])) * 3,
                                       std::vector<int>(static_cast<size_t>(dim[0])));
    std::atomic<bool> stopped{false};
    VolumeParallel::For(dim[2], [&](int z, int worker) {
        if (stopped.load(std::memory_order_relaxed) || (cancel != nullptr && *cancel)) {
            stopped = true;
            return;
        }
        const int64_t offset = static_cast<int64_t>(z) * in.sliceStep;
        GradientsOfSlice(in, dim, z, ends[static_cast<size_t>(z)], aspect, scale, normals + offset,
                         magnitudes + offset, rows[static_cast<size_t>(worker) * 3],
                         rows[static_cast<size_t>(worker) * 3 + 1], rows[static_cast<size_t>(worker) * 3 + 2]);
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
    tables->m_Normals.reset(new uint16_t[static_cast<size_t>(tables->m_Voxels)]);
    tables->m_Magnitudes.reset(new uint8_t[static_cast<size_t>(tables->m_Voxels)]);
    const bool done =
        tables->m_Signed
            ? ComputeTables(reinterpret_cast<const int16_t*>(volume.GetData()), tables->m_Dimensions, spacing,
                            tables->m_Threads, tables->m_Normals.get(), tables->m_Magnitudes.get(), cancel)
            : ComputeTables(reinterpret_cast<const uint16_t*>(volume.GetData()), tables->m_Dimensions, spacing,
                            tables->m_Threads, tables->m_Normals.get(), tables->m_Magnitudes.get(), cancel);
    if (!done)
        return nullptr;
    return tables;
}

} // namespace Visualization
