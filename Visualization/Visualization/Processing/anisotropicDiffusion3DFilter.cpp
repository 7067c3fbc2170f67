#include "Visualization/Processing/anisotropicDiffusion3DFilter.h"

#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/Processing/DiffusionSampleOperations.h"
#include "Visualization/Processing/NxConvolutionKernel2D.h"
#include "Visualization/Processing/Volume3DRoutines.h"
#include "Visualization/Processing/VolumeGradients.h"
#include "Visualization/Processing/VolumeKernelRows.h"
#include "Visualization/Processing/VolumeLayout.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

namespace Visualization::Processing {

namespace {

using KernelRows::ForRanges;

// The scale of each iteration's progress reports.
constexpr int ReportScale = 320;
constexpr int Bias = 32767;

// A volume of the input's shape over a block of its own, for one iteration.
template <class T> struct Scratch {
    Scratch(int width, int height, int depth)
        : block(KernelRows::AllocateScratch(sizeof(T) * static_cast<size_t>(width) *
                                            static_cast<size_t>(height) * static_cast<size_t>(depth))),
          volume(width, height, depth, 8 * sizeof(T), std::is_unsigned_v<T>, true) {
        volume.rowPitch = width * static_cast<int>(sizeof(T));
        volume.SetData(reinterpret_cast<unsigned char*>(block.get()));
    }
    T* Samples() { return reinterpret_cast<T*>(block.get()); }

    KernelRows::ScratchBlock block;
    NxBuffer3D volume;
};

// The volume the kernels run on: the input itself when its samples are one block, else a packed copy
// that the update is copied back from.
class Samples {
public:
    explicit Samples(NxBuffer3D& input) : m_Input(input) {
        if (HoldsSampleBlock(input))
            return;
        m_Copy = std::make_unique<Scratch<uint16_t>>(input.width, input.height, input.depth);
        Rows([](uint16_t* packed, const uint16_t* row, size_t n) { std::memcpy(packed, row, n * 2); });
    }
    NxBuffer3D& Volume() { return m_Copy ? m_Copy->volume : m_Input; }
    uint16_t* Data() { return reinterpret_cast<uint16_t*>(Volume().GetData()); }
    void Commit() {
        if (m_Copy)
            Rows([](uint16_t* packed, uint16_t* row, size_t n) { std::memcpy(row, packed, n * 2); });
    }

private:
    template <class Copy> void Rows(Copy&& copy) {
        const size_t w = static_cast<size_t>(m_Input.width);
        for (int z = 0; z < m_Input.depth; ++z)
            for (int y = 0; y < m_Input.height; ++y)
                copy(m_Copy->Samples() + (static_cast<size_t>(z) * m_Input.height + y) * w,
                     reinterpret_cast<uint16_t*>(m_Input.GetSlicePointer(z) +
                                                 static_cast<size_t>(y) * m_Input.rowPitch),
                     w);
    }

    NxBuffer3D& m_Input;
    std::unique_ptr<Scratch<uint16_t>> m_Copy;
};

// The diffusivity of every 16-bit magnitude: the table's entry, the last one past its end.
std::vector<uint16_t> DiffusivityLookup(float lambda) {
    const std::vector<int32_t> table = DiffusivityTable(lambda);
    std::vector<uint16_t> lookup(65536, static_cast<uint16_t>(table.back()));
    for (size_t k = 0; k < table.size(); ++k)
        lookup[k] = static_cast<uint16_t>(table[k]);
    return lookup;
}

// The workers' counts of each magnitude summed into one count per magnitude from 0 to the largest
// counted (one bin when none was), each count kept to what an int32_t holds.
template <class Count>
void MergeHistogram(const std::vector<std::vector<Count>>& counts, std::vector<int32_t>& histogram) {
    std::vector<int64_t> total(65536, 0);
    for (const std::vector<Count>& own : counts)
        for (size_t i = 0; i < own.size(); ++i)
            total[i] += own[i];
    size_t bins = total.size();
    while (bins > 1 && total[bins - 1] == 0)
        --bins;
    histogram.resize(bins);
    for (size_t i = 0; i < bins; ++i)
        histogram[i] = static_cast<int32_t>(std::min<int64_t>(total[i], std::numeric_limits<int32_t>::max()));
}

// out = the magnitude of three signed components at each sample, truncated (as GradientMagnitude forms
// it); with `histogram`, one count per magnitude from 0 to the largest.
void SignedMagnitudes(const int16_t* gx, const int16_t* gy, const int16_t* gz, uint16_t* out,
                      const VolumeDimensionVector& dims, std::vector<int32_t>* histogram) {
    const size_t slice = static_cast<size_t>(dims.width) * static_cast<size_t>(dims.height);
    std::vector<std::vector<int64_t>> counts(static_cast<size_t>(VolumeParallel::WorkerCount(dims.depth)));
    ForRanges(dims.depth, [&](int first, int last, int worker) {
        const size_t begin = static_cast<size_t>(first) * slice, end = static_cast<size_t>(last) * slice;
        for (size_t i = begin; i < end; ++i) {
            const double x = gx[i], y = gy[i], z = gz[i];
            out[i] = static_cast<uint16_t>(static_cast<int32_t>(std::sqrt(x * x + y * y + z * z)));
        }
        if (histogram == nullptr)
            return;
        std::vector<int64_t>& own = counts[static_cast<size_t>(worker)];
        if (own.empty())
            own.assign(65536, 0);
        for (size_t i = begin; i < end; ++i)
            ++own[out[i]];
    });
    if (histogram != nullptr)
        MergeHistogram(counts, *histogram);
}

bool HasSamples(const NxBuffer3D& volume) {
    for (int z = 0; z < volume.depth; ++z) {
        if (volume.GetSlicePointer(z) == nullptr)
            return false;
    }
    return true;
}

std::string ScheduleText(const std::vector<float>& lambdas) {
    std::string text = "Calcul des lambdas: ";
    for (float lambda : lambdas) {
        char value[32];
        std::snprintf(value, sizeof value, "%g ", static_cast<double>(lambda));
        text += value;
    }
    return text;
}

// The automatic schedule from the histogram of the first iteration's magnitudes; lambda becomes its
// first entry.
void Schedule(std::vector<int32_t> histogram, std::vector<float>& schedule, float& lambda) {
    schedule = DiffusionLambdaSchedule(DiffusionHistogramPeak(std::move(histogram)),
                                       static_cast<int>(schedule.size()));
    Processing3D::Log::Instance()->WriteText(ScheduleText(schedule));
    if (!schedule.empty())
        lambda = schedule.front();
}

// ---- The iteration with a BufferTools instance ----
//
// It gives the samples of the slice-kernel gradients (GradientTools), their magnitudes, the look-up of
// the diffusivities (ApplyLut16), the flux weights (ApplyFluxWeights), the divergence of the flux
// (DivergenceTools) and the update (AddBiasedUpdate), in two passes over the volume with three scratch
// volumes: the three gradients of a run of slices together (with their magnitudes counted when the
// schedule needs them); then the flux, formed row by row from the gradients and the diffusivities of
// the slices around (which each run of slices keeps), its divergence and the update, row by row.

// How many runs of slices per worker leave each run at least `thickest` slices, up to four.
int PiecesPerWorker(int depth, int thickest) {
    const int workers = VolumeParallel::WorkerCount(depth);
    return std::max(1, std::min(4, depth / (workers * thickest)));
}

// The volumes an iteration works in, kept for the run's next iteration.
struct ToolsVolumes {
    ToolsVolumes(int width, int height, int depth)
        : gx(width, height, depth), gy(width, height, depth), gz(width, height, depth) {}
    Scratch<uint16_t> gx, gy, gz;
};

struct GradientsPass {
    KernelRows::SmoothedDifferenceJob x, y, z;
    bool smooth;
    KernelRows::Block<const uint16_t> in;
    KernelRows::Block<uint16_t> gx, gy, gz;
};

struct GradientsScratch {
    KernelRows::SmoothedScratch x, y, z;
    std::vector<uint16_t> magnitudes;
};

KERNEL_ROW_INLINE void GradientsBody(const GradientsPass& pass, int first, int last, GradientsScratch& s,
                                     uint32_t* counts) {
    if (pass.smooth) {
        KernelRows::SmoothedDifferenceXBody(pass.x, first, last, s.x);
        KernelRows::SmoothedDifferenceYBody(pass.y, first, last, s.y);
        KernelRows::SmoothedDifferenceZSlicesBody(pass.z, first, last, s.z);
    } else {
        KernelRows::DifferenceMode central;
        KernelRows::MakeDifferenceMode(0, central);
        for (int z = first; z < last; ++z)
            for (int y = 0; y < pass.in.height; ++y) {
                KernelRows::DifferenceRow(pass.in, KernelRows::Axis::X, y, z, central, pass.gx.Row(y, z));
                KernelRows::DifferenceRow(pass.in, KernelRows::Axis::Y, y, z, central, pass.gy.Row(y, z));
                KernelRows::DifferenceRow(pass.in, KernelRows::Axis::Z, y, z, central, pass.gz.Row(y, z));
            }
    }
    if (counts == nullptr)
        return;
    const size_t w = static_cast<size_t>(pass.in.width);
    uint16_t* m = s.magnitudes.data();
    for (int z = first; z < last; ++z)
        for (int y = 0; y < pass.in.height; ++y) {
            KernelRows::BiasedMagnitudeRow(pass.gx.Row(y, z), pass.gy.Row(y, z), pass.gz.Row(y, z), m, w);
            for (size_t i = 0; i < w; ++i)
                ++counts[m[i]];
        }
}

KERNEL_AVX2 void GradientsAvx2(const GradientsPass& pass, int first, int last, GradientsScratch& s,
                               uint32_t* counts) {
    GradientsBody(pass, first, last, s, counts);
}

void GradientsPlain(const GradientsPass& pass, int first, int last, GradientsScratch& s, uint32_t* counts) {
    GradientsBody(pass, first, last, s, counts);
}

// The three gradients of the volume into the iteration's volumes; with `histogram`, the count of each
// magnitude from 0 to the largest. False when an axis is too short for the smoothing or the differences.
bool Gradients(const NxBuffer3D& volume, float sigma, ToolsVolumes& v, std::vector<int32_t>* histogram) {
    using KernelRows::Axis;
    const VolumeDimensionVector dims = VolumeDims(volume);
    const int w = dims.width, h = dims.height, d = dims.depth;
    auto block = [&](Scratch<uint16_t>& g) { return KernelRows::Block<uint16_t>{g.Samples(), w, h, d}; };
    const KernelRows::Block<const uint16_t> in{KernelRows::Samples<uint16_t>(volume), w, h, d};
    GradientsPass pass{{{}, in, block(v.gx)},
                       {{}, in, block(v.gy)},
                       {{}, in, block(v.gz)},
                       sigma > 0.0f,
                       in,
                       block(v.gx),
                       block(v.gy),
                       block(v.gz)};
    if (w < 4 || h < 4 || d < 4)
        return false;
    if (pass.smooth) {
        NxConvolutionKernel2D square;
        if (!square.MakeGaussian2D(sigma) || !pass.x.plane.Prepare(square, Axis::Z, Axis::Y, dims) ||
            !pass.y.plane.Prepare(square, Axis::X, Axis::Z, dims) ||
            !pass.z.plane.Prepare(square, Axis::X, Axis::Y, dims))
            return false;
    }
    const auto range = KernelRows::WideVectors() ? GradientsAvx2 : GradientsPlain;
    const size_t slice = static_cast<size_t>(w) * h;
    // Runs of slices a few times as thick as the reach of the differences and smoothings, so that the
    // slices computed twice at their ends stay few; each worker keeps its scratch for all its runs.
    const int pieces = PiecesPerWorker(d, 8);
    std::vector<std::vector<uint32_t>> counts(static_cast<size_t>(VolumeParallel::WorkerCount(d)));
    std::vector<GradientsScratch> scratch(counts.size());
    KernelRows::ForRanges(
        d,
        [&](int first, int last, int worker) {
            GradientsScratch& s = scratch[static_cast<size_t>(worker)];
            if (pass.smooth && s.z.held.empty()) {
                s.x.rows.Reserve(pass.x.plane);
                s.y.rows.Reserve(pass.y.plane);
                s.z.rows.Reserve(pass.z.plane);
                s.x.held.resize(static_cast<size_t>(w));
                s.y.held.resize(3 * static_cast<size_t>(w));
                s.z.held.resize(4 * slice);
            }
            uint32_t* own = nullptr;
            if (histogram != nullptr) {
                std::vector<uint32_t>& c = counts[static_cast<size_t>(worker)];
                if (c.empty())
                    c.assign(65536, 0);
                own = c.data();
                s.magnitudes.resize(static_cast<size_t>(w));
            }
            range(pass, first, last, s, own);
        },
        pieces);
    if (histogram != nullptr)
        MergeHistogram(counts, *histogram);
    return true;
}

struct DivergencePass {
    KernelRows::Block<const uint16_t> gx, gy, gz;
    KernelRows::Block<uint16_t> volume;
    const uint16_t* lookup;
    float dT;
};

// The diffusivities of four slices, each computed when a slice first needs it.
struct DiffusivityCache {
    std::vector<uint16_t> slices;
    std::vector<uint16_t> rows;
    int held[4] = {-1, -1, -1, -1};
};

// The diffusivities of slice k: the look-up of the gradient's magnitude. Computed into a slot that holds
// none of the slices `keep` names.
KERNEL_ROW_INLINE const uint16_t* Diffusivities(const DivergencePass& pass, int k, const int (&keep)[3],
                                                DiffusivityCache& cache) {
    const int w = pass.gx.width, h = pass.gx.height;
    const size_t slice = static_cast<size_t>(w) * h;
    int slot = -1;
    for (int i = 0; i < 4; ++i) {
        if (cache.held[i] == k)
            return cache.slices.data() + static_cast<size_t>(i) * slice;
        if (cache.held[i] != keep[0] && cache.held[i] != keep[1] && cache.held[i] != keep[2] &&
            (slot < 0 || cache.held[i] < cache.held[slot]))
            slot = i;
    }
    uint16_t* g = cache.slices.data() + static_cast<size_t>(slot) * slice;
    for (int y = 0; y < h; ++y) {
        uint16_t* row = g + static_cast<size_t>(y) * w;
        KernelRows::BiasedMagnitudeRow(pass.gx.Row(y, k), pass.gy.Row(y, k), pass.gz.Row(y, k), row, w);
        KernelRows::LookUpRow(row, row, w, pass.lookup);
    }
    cache.held[slot] = k;
    return g;
}

// The flux weights of ApplyFluxWeights at the diffusion's scale and bias: 32767 + trunc(g (c - 32767) /
// 2048), kept to 16 bits. For 16-bit g and c the product fits 32 bits, and truncating it toward zero
// after the exact division by 2048 is what truncating the double-precision product does.
KERNEL_ROW_INLINE uint16_t FluxOf(int32_t g, int32_t c) {
    const int32_t product = g * (c - Bias);
    return static_cast<uint16_t>(Bias + ((product + ((product >> 31) & 2047)) >> 11));
}

// The halved biased difference of mode 0 of two biased samples.
KERNEL_ROW_INLINE int32_t HalfOf(int32_t after, int32_t before) {
    return (KernelRows::ClampTo16(after - before + Bias) + Bias) >> 1;
}

KERNEL_ROW_INLINE void DivergenceBody(const DivergencePass& pass, int first, int last,
                                      DiffusivityCache& cache) {
    const int w = pass.gx.width, h = pass.gx.height, d = pass.gx.depth;
    const size_t n = static_cast<size_t>(w);
    KernelRows::DifferenceMode central;
    KernelRows::MakeDifferenceMode(0, central);
    uint16_t* flux = cache.rows.data();
    uint16_t* hx = flux + n;
    for (int z = first; z < last; ++z) {
        const int c = KernelRows::DifferenceCentre(z, d, central);
        const int keep[3] = {z, c - 1, c + 1};
        const uint16_t* here = Diffusivities(pass, z, keep, cache);
        const uint16_t* below = Diffusivities(pass, c - 1, keep, cache);
        const uint16_t* above = Diffusivities(pass, c + 1, keep, cache);
        for (int y = 0; y < h; ++y) {
            const size_t row = static_cast<size_t>(y) * n;
            {
                const uint16_t* g = here + row;
                const uint16_t* v = pass.gx.Row(y, z);
                for (int x = 0; x < w; ++x)
                    flux[x] = FluxOf(g[x], v[x]);
            }
            KernelRows::DifferenceAlongRow(flux, hx, w, central);
            const int m = KernelRows::DifferenceCentre(y, h, central);
            const uint16_t* gAfter = here + static_cast<size_t>(m + 1) * n;
            const uint16_t* gBefore = here + static_cast<size_t>(m - 1) * n;
            const uint16_t* yAfter = pass.gy.Row(m + 1, z);
            const uint16_t* yBefore = pass.gy.Row(m - 1, z);
            const uint16_t* gAbove = above + row;
            const uint16_t* gBelow = below + row;
            const uint16_t* zAbove = pass.gz.Row(y, c + 1);
            const uint16_t* zBelow = pass.gz.Row(y, c - 1);
            uint16_t* u = pass.volume.Row(y, z);
            const float dT = pass.dT;
            for (int x = 0; x < w; ++x) {
                const int32_t hy = HalfOf(FluxOf(gAfter[x], yAfter[x]), FluxOf(gBefore[x], yBefore[x]));
                const int32_t hz = HalfOf(FluxOf(gAbove[x], zAbove[x]), FluxOf(gBelow[x], zBelow[x]));
                const int32_t xy = KernelRows::ClampTo16(hy + hx[x] - Bias);
                const int32_t divergence = KernelRows::ClampTo16(hz + xy - Bias);
                // The update of AddBiasedUpdate.
                float r = static_cast<float>(u[x]) + dT * (static_cast<float>(divergence) - 32767.0f);
                r = r > 0.0f ? r : 0.0f;
                r = r < 4095.0f ? r : 4095.0f;
                u[x] = static_cast<uint16_t>(static_cast<int32_t>(r));
            }
        }
    }
}

KERNEL_AVX2 void DivergenceAvx2(const DivergencePass& pass, int first, int last, DiffusivityCache& cache) {
    DivergenceBody(pass, first, last, cache);
}

void DivergencePlain(const DivergencePass& pass, int first, int last, DiffusivityCache& cache) {
    DivergenceBody(pass, first, last, cache);
}

// The volume updated by dT times the divergence of the flux. The divergence reads the gradients only,
// so that each row of the volume takes its update as soon as its divergence is known.
void UpdateByDivergence(ToolsVolumes& v, NxBuffer3D& volume, const std::vector<uint16_t>& lookup, float dT) {
    const NxBuffer3D& shape = v.gx.volume;
    const int w = shape.width, h = shape.height, d = shape.depth;
    auto block = [&](Scratch<uint16_t>& g) {
        return KernelRows::Block<const uint16_t>{g.Samples(), w, h, d};
    };
    const DivergencePass pass{block(v.gx),   block(v.gy),
                              block(v.gz),   {KernelRows::Samples<uint16_t>(volume), w, h, d},
                              lookup.data(), dT};
    const auto range = KernelRows::WideVectors() ? DivergenceAvx2 : DivergencePlain;
    std::vector<DiffusivityCache> caches(static_cast<size_t>(VolumeParallel::WorkerCount(d)));
    KernelRows::ForRanges(
        d,
        [&](int first, int last, int worker) {
            DiffusivityCache& cache = caches[static_cast<size_t>(worker)];
            if (cache.slices.empty()) {
                cache.slices.resize(4 * static_cast<size_t>(w) * h);
                cache.rows.resize(2 * static_cast<size_t>(w));
            }
            std::fill(std::begin(cache.held), std::end(cache.held), -1);
            range(pass, first, last, cache);
        },
        PiecesPerWorker(d, 8));
}

// One iteration with the BufferTools instance, on biased samples; `report` answers false when the run
// is to stop.
template <class Report>
bool IterateTools(NxBuffer3D& input, std::unique_ptr<ToolsVolumes>& volumes, float sigma, float& lambda,
                  float dT, std::vector<float>* schedule, Report&& report) {
    Samples samples(input);
    NxBuffer3D& volume = samples.Volume();
    const VolumeDimensionVector dims = VolumeDims(volume);
    if (volumes == nullptr)
        volumes = std::make_unique<ToolsVolumes>(dims.width, dims.height, dims.depth);
    std::vector<int32_t> histogram;
    if (!Gradients(volume, sigma, *volumes, schedule != nullptr ? &histogram : nullptr) || !report(0) ||
        !report(40) || !report(80) || !report(120))
        return false;
    if (schedule != nullptr)
        Schedule(std::move(histogram), *schedule, lambda);
    const std::vector<uint16_t> lookup = DiffusivityLookup(lambda);
    // The flux, its divergence and the update run in one pass, which the volume leaves updated: the
    // last chance to stop with the volume as the iteration found it is before it.
    if (!report(160) || !report(200) || !report(240))
        return false;
    UpdateByDivergence(*volumes, volume, lookup, dT);
    samples.Commit();
    return report(280);
}

// One iteration without an instance, on signed samples.
bool IteratePlain(NxBuffer3D& input, float sigma, float& lambda, float dT, std::vector<float>* schedule) {
    Samples samples(input);
    NxBuffer3D& volume = samples.Volume();
    const VolumeDimensionVector dims = VolumeDims(volume);
    const int w = dims.width, h = dims.height, d = dims.depth;
    Scratch<int16_t> gx(w, h, d), gy(w, h, d), gz(w, h, d);
    if (sigma > 0.0f) {
        if (!SmoothedGradientX(volume, gx.volume, sigma) || !SmoothedGradientY(volume, gy.volume, sigma) ||
            !SmoothedGradientZ(volume, gz.volume, sigma))
            return false;
    } else {
        // Without smoothing, the differences of the volume itself.
        const uint16_t* in = samples.Data();
        auto* x = reinterpret_cast<uint16_t*>(gx.Samples());
        auto* y = reinterpret_cast<uint16_t*>(gy.Samples());
        auto* z = reinterpret_cast<uint16_t*>(gz.Samples());
        if (!CentralDifferenceX(in, x, dims) || !CentralDifferenceY(in, y, dims) ||
            !CentralDifferenceZ(in, z, dims))
            return false;
    }
    Scratch<uint16_t> diffusivity(w, h, d);
    std::vector<int32_t> histogram;
    SignedMagnitudes(gx.Samples(), gy.Samples(), gz.Samples(), diffusivity.Samples(), dims,
                     schedule != nullptr ? &histogram : nullptr);
    if (schedule != nullptr)
        Schedule(std::move(histogram), *schedule, lambda);
    const std::vector<uint16_t> lookup = DiffusivityLookup(lambda);
    ApplyLut16(diffusivity.Samples(), diffusivity.Samples(), dims, lookup.data(), lookup.size());
    // The flux: trunc(2^-11 g c) of every component c.
    const uint16_t* g = diffusivity.Samples();
    const size_t slice = static_cast<size_t>(w) * static_cast<size_t>(h);
    ForRanges(d, [&](int first, int last, int) {
        for (auto* component : {&gx, &gy, &gz}) {
            int16_t* c = component->Samples();
            for (size_t i = static_cast<size_t>(first) * slice, end = static_cast<size_t>(last) * slice;
                 i < end; ++i)
                c[i] = static_cast<int16_t>(static_cast<int32_t>(g[i]) * c[i] / 2048);
        }
    });
    Scratch<int16_t> divergence(w, h, d);
    if (!Divergence(gx.volume, gy.volume, gz.volume, divergence.volume))
        return false;
    uint16_t* u = samples.Data();
    const int16_t* div = divergence.Samples();
    ForRanges(d, [&](int first, int last, int) {
        for (size_t i = static_cast<size_t>(first) * slice, end = static_cast<size_t>(last) * slice; i < end;
             ++i) {
            float r = static_cast<float>(u[i]) + dT * static_cast<float>(div[i]);
            r = r > 0.0f ? r : 0.0f;
            r = r < 4095.0f ? r : 4095.0f;
            u[i] = static_cast<uint16_t>(static_cast<int32_t>(r));
        }
    });
    samples.Commit();
    return true;
}

} // namespace

int DiffusionHistogramPeak(std::vector<int32_t> histogram) {
    const int bins = static_cast<int>(histogram.size());
    if (bins <= 5)
        return 0;
    SmoothProfile(histogram.data(), 2, bins);
    int peak = 0;
    int32_t largest = 0;
    for (int i = 5; i < bins; ++i) {
        if (histogram[static_cast<size_t>(i)] > largest) {
            largest = histogram[static_cast<size_t>(i)];
            peak = i;
        }
    }
    return peak;
}

std::vector<float> DiffusionLambdaSchedule(int peak, int count) {
    std::vector<float> lambdas(static_cast<size_t>(std::max(count, 0)));
    if (lambdas.empty())
        return lambdas;
    const float a = 1.2f * static_cast<float>(peak);
    const float b = 1.6f * static_cast<float>(peak);
    const int rising = count / 2;
    lambdas[0] = a;
    if (rising > 1) {
        const float step = (b - a) / static_cast<float>(rising - 1);
        for (int j = 1; j < rising; ++j)
            lambdas[static_cast<size_t>(j)] = lambdas[static_cast<size_t>(j - 1)] + step;
    }
    for (int j = rising; j < count; ++j)
        lambdas[static_cast<size_t>(j)] = b;
    return lambdas;
}

std::vector<int32_t> DiffusivityTable(float lambda) {
    std::vector<int32_t> table(anisotropicDiffusion3DFilter::DiffusivityEntries, 0);
    if (lambda == 0.0f)
        return table;
    const double spread = 1.5 * static_cast<double>(lambda);
    for (int k = 0; k < anisotropicDiffusion3DFilter::DiffusivityEntries; ++k)
        table[static_cast<size_t>(k)] =
            static_cast<int32_t>(2048.0 * std::exp(-static_cast<double>(k) * k / (2.0 * spread * spread)));
    return table;
}

anisotropicDiffusion3DFilter::anisotropicDiffusion3DFilter(BufferTools* tools) : algorithm3D(tools) {}

anisotropicDiffusion3DFilter::~anisotropicDiffusion3DFilter() = default;

bool anisotropicDiffusion3DFilter::SetParameters(NxBuffer3D* volume, int iterations, float sigma, float m,
                                                 float lambda, float dT) {
    if (volume == nullptr)
        return false;
    AttachInput(volume);
    m_Sigma = sigma;
    m_M = m;
    m_Lambda = lambda;
    m_TimeStep = dT;
    m_AutomaticLambdas = false;
    m_Iterations = iterations;
    const size_t entries = static_cast<size_t>(std::max(iterations, 0));
    m_Sigmas.assign(entries, sigma);
    m_Ms.assign(entries, m);
    m_Lambdas.assign(entries, lambda);
    m_TimeSteps.assign(entries, dT);
    return true;
}

bool anisotropicDiffusion3DFilter::LoadIterationParameters(int index) {
    if (index < 0 || index >= m_Iterations || static_cast<size_t>(index) >= m_Lambdas.size() ||
        static_cast<size_t>(index) >= m_Sigmas.size() || static_cast<size_t>(index) >= m_Ms.size() ||
        static_cast<size_t>(index) >= m_TimeSteps.size())
        return false;
    const size_t i = static_cast<size_t>(index);
    m_CurrentIteration = index;
    m_Sigma = m_Sigmas[i];
    m_M = m_Ms[i];
    m_TimeStep = m_TimeSteps[i];
    m_Lambda = m_Lambdas[i] * m_LambdaFactor;
    return true;
}

bool anisotropicDiffusion3DFilter::SetInputWithDefaults(NxBuffer3D* volume) {
    return SetParameters(volume, 0, 0.0f, 8.0f, 10.0f, 1.0f);
}

bool anisotropicDiffusion3DFilter::SetInput(NxBuffer3D* volume) {
    if (volume == nullptr)
        return false;
    AttachInput(volume);
    return true;
}

bool anisotropicDiffusion3DFilter::IsInPlace() const {
    return true;
}

bool anisotropicDiffusion3DFilter::CheckParameters() {
    const size_t entries = static_cast<size_t>(std::max(m_Iterations, 0));
    m_ParametersValid = m_Input != nullptr && m_Sigmas.size() == entries && m_Ms.size() == entries &&
                        m_Lambdas.size() == entries && m_TimeSteps.size() == entries &&
                        SampleKind(*m_Input) == 2 && m_Sigma >= 0.0f;
    return m_ParametersValid;
}

bool anisotropicDiffusion3DFilter::Run(NxBuffer3D*, const VolumeProgress& progress) {
    SetOutput(nullptr);
    if (m_Input == nullptr || !CheckParameters())
        return false;
    if (m_Iterations < 1)
        return true;
    if (m_Input->width < 1 || m_Input->height < 1 || m_Input->depth < 1 || !HasSamples(*m_Input))
        return false;
    try {
        // The iterations' volumes are made by the first one and kept for the others.
        std::unique_ptr<ToolsVolumes> volumes;
        for (int i = 0; i < m_Iterations; ++i) {
            if (!LoadIterationParameters(i))
                return false;
            std::vector<float>* lambdas = i == 0 && m_AutomaticLambdas ? &m_Lambdas : nullptr;
            if (!m_ToolsGiven) {
                if (!IteratePlain(*m_Input, m_Sigma, m_Lambda, m_TimeStep, lambdas))
                    return false;
                continue;
            }
            bool cancel = false;
            auto report = [&](int step) {
                if (progress)
                    progress(step, ReportScale, &cancel);
                return !cancel;
            };
            if (!IterateTools(*m_Input, volumes, m_Sigma, m_Lambda, m_TimeStep, lambdas, report))
                return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace Visualization::Processing
