#include "Volume/VolumeSmoothing.h"

#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

void GaussianKernel(int size, std::vector<double>& kernel, double sigma, double scale) {
    const int count = std::max(size, 3) | 1;
    const int m = (count - 1) / 2;
    const double norm = std::sqrt(2 * M_PI) * sigma;
    kernel.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        kernel[static_cast<size_t>(i)] =
            std::exp(-double((i - m) * (i - m)) / (2 * sigma * sigma)) / norm * scale;
}

void FitGaussianKernel(std::vector<double>& kernel, double threshold, double sigma, double scale) {
    int size = 3;
    GaussianKernel(size, kernel, sigma, scale);
    // Tap values fall with size; the loop ends once the edge tap drops below the threshold.
    while (kernel.front() >= threshold * scale && size < 1 << 20) {
        size += 2;
        GaussianKernel(size, kernel, sigma, scale);
    }
    if (static_cast<int>(kernel.front()) == 0 && size > 3)
        GaussianKernel(size - 2, kernel, sigma, scale);
}

int IntegerGaussianKernel(std::vector<int>& taps, double threshold, double sigma, double scale) {
    std::vector<double> kernel;
    FitGaussianKernel(kernel, threshold, sigma, scale);
    taps.resize(kernel.size());
    int sum = 0;
    for (size_t i = 0; i < kernel.size(); ++i) {
        taps[i] = static_cast<int>(kernel[i]);
        sum += taps[i];
    }
    return sum;
}

namespace {

constexpr int Shift = 12;

struct Kernel {
    std::vector<uint32_t> taps;
    int radius = 0;
};

inline uint16_t Narrow(uint64_t sum) {
    const uint64_t v = sum >> Shift;
    return static_cast<uint16_t>(v > 65535 ? 65535 : v);
}

// One pass along rows: out[p] for p in r .. n - r - 2, the other positions copied from `in`.
void SmoothRow(const uint16_t* in, uint16_t* out, int n, const Kernel& k, std::vector<uint64_t>& acc) {
    const int r = k.radius;
    std::memcpy(out, in, static_cast<size_t>(n) * 2);
    const int first = r, last = n - r - 2;
    if (last < first)
        return;
    const int count = last - first + 1;
    acc.assign(static_cast<size_t>(count), 0);
    for (size_t t = 0; t < k.taps.size(); ++t) {
        const uint64_t tap = k.taps[t];
        const uint16_t* src = in + first - r + static_cast<int>(t);
        for (int p = 0; p < count; ++p)
            acc[static_cast<size_t>(p)] += tap * src[p];
    }
    for (int p = 0; p < count; ++p)
        out[first + p] = Narrow(acc[static_cast<size_t>(p)]);
}

// One pass across rows: out row p = sum of the kernel over rows p - r .. p + r of `rows`, for p in
// r .. n - r - 2; `write(p)` gives the output row.
template <typename RowOut>
void SmoothAcross(uint16_t* const* rows, int n, int width, const Kernel& k, std::vector<uint64_t>& acc,
                  RowOut write) {
    const int r = k.radius;
    acc.resize(static_cast<size_t>(width));
    for (int p = r; p <= n - r - 2; ++p) {
        std::fill(acc.begin(), acc.end(), 0);
        for (size_t t = 0; t < k.taps.size(); ++t) {
            const uint64_t tap = k.taps[t];
            const uint16_t* src = rows[p - r + static_cast<int>(t)];
            for (int x = 0; x < width; ++x)
                acc[static_cast<size_t>(x)] += tap * src[x];
        }
        uint16_t* out = write(p);
        for (int x = 0; x < width; ++x)
            out[x] = Narrow(acc[static_cast<size_t>(x)]);
    }
}

} // namespace

bool SmoothVolumeGaussian(const VolumeSmoothingParameters& parameters) {
    CVolumeBuffer* volume = parameters.volume;
    if (volume == nullptr || !volume->isUnsigned || volume->GetStorageBytes() != 2 || volume->channels != 1 ||
        volume->width < 1 || volume->height < 1 || volume->depth < 1 || !volume->IsContiguous() ||
        volume->GetData() == nullptr || volume->rowPitch != volume->width * 2)
        return false;
    const double sigma = std::clamp(parameters.sigma, 0.01, 10.0);
    std::vector<int> taps;
    IntegerGaussianKernel(taps, 1.0 / (1 << Shift), sigma, 1 << Shift);
    Kernel kernel;
    for (int t : taps)
        kernel.taps.push_back(static_cast<uint32_t>(std::max(t, 0)));
    kernel.radius = static_cast<int>(taps.size()) / 2;

    // The result does not depend on the layout, so the planes are smoothed in the linear layout, where
    // each XY plane is one block and each XZ plane a set of whole rows: no samples are moved into
    // bricks and back. Planes of one family are independent and run on all cores.
    volume->EnsureLinear();
    const int w = volume->width, h = volume->height, d = volume->depth;
    auto row = [volume](int y, int z) {
        return reinterpret_cast<uint16_t*>(volume->GetSlicePointer(z) +
                                           static_cast<size_t>(y) * volume->rowPitch);
    };

    struct Scratch {
        std::vector<uint16_t> plane;
        std::vector<uint16_t*> rows;
        std::vector<uint64_t> acc;
    };
    std::vector<Scratch> scratch(static_cast<size_t>(VolumeParallel::WorkerCount(std::max(h, d))));

    VolumeParallel::For(d, [&](int z, int worker) {
        Scratch& s = scratch[static_cast<size_t>(worker)];
        s.plane.resize(static_cast<size_t>(w) * h);
        s.rows.resize(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            s.rows[static_cast<size_t>(y)] = s.plane.data() + static_cast<size_t>(y) * w;
            SmoothRow(row(y, z), s.rows[static_cast<size_t>(y)], w, kernel, s.acc);
        }
        // Rows the y pass does not compute take the x-smoothed values.
        const int r = kernel.radius;
        for (int y = 0; y < h; ++y)
            if (y < r || y > h - r - 2)
                std::memcpy(row(y, z), s.rows[static_cast<size_t>(y)], static_cast<size_t>(w) * 2);
        SmoothAcross(s.rows.data(), h, w, kernel, s.acc, [&](int y) { return row(y, z); });
    });

    VolumeParallel::For(h, [&](int y, int worker) {
        Scratch& s = scratch[static_cast<size_t>(worker)];
        s.plane.resize(static_cast<size_t>(w) * d);
        s.rows.resize(static_cast<size_t>(d));
        for (int z = 0; z < d; ++z) {
            s.rows[static_cast<size_t>(z)] = s.plane.data() + static_cast<size_t>(z) * w;
            std::memcpy(s.rows[static_cast<size_t>(z)], row(y, z), static_cast<size_t>(w) * 2);
        }
        SmoothAcross(s.rows.data(), d, w, kernel, s.acc, [&](int z) { return row(y, z); });
    });
    return true;
}
