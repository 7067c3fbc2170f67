#include "Visualization/Processing/anisotropicDiffusion3DFilter.h"

#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/Processing/Volume3DRoutines.h"
#include "Visualization/Processing/VolumeKernels.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace Visualization::Processing {

namespace {

// The scale of each iteration's progress reports.
constexpr int ReportScale = 320;

// A neighbour's index along an axis of n samples; an axis of one sample is its own neighbour.
inline int Neighbour(int i, int n) {
    return n == 1 ? 0 : MirrorIndex(i, n);
}

// Half the central difference along a row, the borders mirrored.
template <class Form, typename T> void AlongRow(const T* row, typename Form::Sample* out, int w) {
    if (w == 1) {
        out[0] = Form::HalfDifference(row[0], row[0]);
        return;
    }
    out[0] = Form::HalfDifference(row[1], row[1]);
    for (int x = 1; x < w - 1; ++x)
        out[x] = Form::HalfDifference(row[x + 1], row[x - 1]);
    out[w - 1] = Form::HalfDifference(row[w - 1], row[w - 2]);
}

// The flux of one gradient component along a row.
template <class Form>
void ScaleByDiffusivity(const typename Form::Sample* component, const int* diffusivity,
                        typename Form::Sample* flux, int w) {
    for (int x = 0; x < w; ++x)
        flux[x] = Form::Flux(component[x], diffusivity[x]);
}

// The smoothed volume's slices around one: the slice and those before and after it (the same slice at
// a border mirrored onto itself), rows of w samples.
struct SliceTriple {
    const uint16_t* before;
    const uint16_t* at;
    const uint16_t* after;
};

// What one thread keeps while it runs through slices: rows of derivatives, magnitudes and half
// differences, a few slices smoothed along x and y, and three slices of flux.
template <class Form> struct Rows {
    using Sample = typename Form::Sample;
    void Reserve(int w) {
        for (auto* row : {&dx, &dy, &dz, &hx, &hy, &hz})
            row->resize(static_cast<size_t>(w));
        magnitudes.resize(static_cast<size_t>(w));
    }
    std::vector<Sample> dx, dy, dz, hx, hy, hz;
    std::vector<int> magnitudes;
    std::vector<float> smoothing;
    std::vector<int64_t> counts;
    std::vector<std::vector<uint16_t>> smoothedXY;
    std::vector<int> heldXY;
    std::vector<Sample> flux[3][3];
    int held[3] = {-1, -1, -1};
};

// The gradient's three components along row y of a slice.
template <class Form> void Derivatives(const SliceTriple& s, int y, int w, int h, Rows<Form>& r) {
    const size_t row = static_cast<size_t>(y) * w;
    AlongRow<Form>(s.at + row, r.dx.data(), w);
    const uint16_t* yNext = s.at + static_cast<size_t>(Neighbour(y + 1, h)) * w;
    const uint16_t* yPrevious = s.at + static_cast<size_t>(Neighbour(y - 1, h)) * w;
    const uint16_t* zNext = s.after + row;
    const uint16_t* zPrevious = s.before + row;
    for (int x = 0; x < w; ++x) {
        r.dy[static_cast<size_t>(x)] = Form::HalfDifference(yNext[x], yPrevious[x]);
        r.dz[static_cast<size_t>(x)] = Form::HalfDifference(zNext[x], zPrevious[x]);
    }
    for (int x = 0; x < w; ++x)
        r.magnitudes[static_cast<size_t>(x)] = Form::Magnitude(Form::Value(r.dx[static_cast<size_t>(x)]),
                                                               Form::Value(r.dy[static_cast<size_t>(x)]),
                                                               Form::Value(r.dz[static_cast<size_t>(x)]));
}

// Slices are run in chunks of consecutive slices, about one per thread; a chunk computes the few slices
// around it that its own need as well.
int ChunkSlices(int depth) {
    const int workers = VolumeParallel::WorkerCount(depth);
    return std::max(4, (depth + workers - 1) / workers);
}

// One iteration's passes over the volume, in one of the sample forms. One scratch volume carries the
// work: the input smoothed along x, y and z, which the divergence then replaces slice by slice. Each
// chunk of slices keeps apart the two smoothed slices on either side of it, which its neighbours
// overwrite.
template <class Form> class Iteration {
public:
    using Sample = typename Form::Sample;

    Iteration(NxBuffer3D& volume, float sigma)
        : m_Volume(volume), m_Weights(GaussianWeights(sigma)), m_W(volume.width), m_H(volume.height),
          m_D(volume.depth), m_Slice(static_cast<size_t>(m_W) * m_H), m_Chunk(ChunkSlices(m_D)),
          m_Chunks((m_D + m_Chunk - 1) / m_Chunk) {}

    bool Allocate() {
        m_Shared.reset(new (std::nothrow) uint16_t[m_Slice * static_cast<size_t>(m_D)]);
        m_Margins.reset(new (std::nothrow) uint16_t[m_Slice * 4 * static_cast<size_t>(m_Chunks)]);
        return m_Shared != nullptr && m_Margins != nullptr;
    }

    // The input smoothed into the scratch volume; with `histogram`, the histogram of the gradient
    // magnitudes, one count per magnitude from 0 to the largest.
    void Smooth(std::vector<int32_t>* histogram) {
        const int taps = static_cast<int>(m_Weights.size()), radius = taps / 2;
        std::vector<Rows<Form>> own(static_cast<size_t>(VolumeParallel::WorkerCount(m_Chunks)));
        VolumeParallel::For(m_Chunks, [&](int c, int worker) {
            Rows<Form>& r = own[static_cast<size_t>(worker)];
            if (r.smoothedXY.empty()) {
                r.Reserve(m_W);
                r.smoothedXY.assign(static_cast<size_t>(taps), std::vector<uint16_t>(m_Slice));
            }
            r.heldXY.assign(static_cast<size_t>(taps), -1);
            // Slice k smoothed along x and y, kept while the slices around it need it.
            auto smoothedXY = [&](int k) -> const uint16_t* {
                const size_t slot = static_cast<size_t>(k % taps);
                if (r.heldXY[slot] != k) {
                    SmoothSliceXY(m_Volume.GetSlicePointer(k), m_Volume.rowPitch, m_W, m_H, m_Weights,
                                  r.smoothedXY[slot].data(), r.smoothing);
                    r.heldXY[slot] = k;
                }
                return r.smoothedXY[slot].data();
            };
            std::vector<const uint16_t*> around(static_cast<size_t>(taps));
            const int first = c * m_Chunk, last = std::min(m_D, first + m_Chunk);
            for (int k = std::max(0, first - 2); k < std::min(m_D, last + 2); ++k) {
                for (int t = 0; t < taps; ++t)
                    around[static_cast<size_t>(t)] = smoothedXY(ReflectIndex(k + t - radius, m_D));
                SmoothSliceZ(around.data(), m_W, m_H, m_Weights, Smoothed(c, k), r.smoothing);
            }
            if (histogram == nullptr)
                return;
            for (int z = first; z < last; ++z) {
                const SliceTriple s{Smoothed(c, Neighbour(z - 1, m_D)), Smoothed(c, z),
                                    Smoothed(c, Neighbour(z + 1, m_D))};
                for (int y = 0; y < m_H; ++y) {
                    Derivatives(s, y, m_W, m_H, r);
                    const int largest = *std::max_element(r.magnitudes.begin(), r.magnitudes.end());
                    if (static_cast<size_t>(largest) >= r.counts.size())
                        r.counts.resize(static_cast<size_t>(largest) + 1, 0);
                    for (int m : r.magnitudes)
                        ++r.counts[static_cast<size_t>(m)];
                }
            }
        });
        if (histogram == nullptr)
            return;
        size_t bins = 1;
        for (const Rows<Form>& r : own)
            bins = std::max(bins, r.counts.size());
        std::vector<int64_t> counts(bins, 0);
        for (const Rows<Form>& r : own) {
            for (size_t i = 0; i < r.counts.size(); ++i)
                counts[i] += r.counts[i];
        }
        while (counts.size() > 1 && counts.back() == 0)
            counts.pop_back();
        histogram->resize(counts.size());
        for (size_t i = 0; i < counts.size(); ++i)
            (*histogram)[i] =
                static_cast<int32_t>(std::min<int64_t>(counts[i], std::numeric_limits<int32_t>::max()));
    }

    // The divergence of the flux (the gradient scaled by the diffusivity of its magnitude) in place of
    // the smoothed volume: a slice's divergence replaces its smoothed samples once the flux around it no
    // longer needs them.
    void Divergence(const std::vector<int32_t>& table) {
        const int w = m_W, h = m_H, d = m_D;
        std::vector<Rows<Form>> own(static_cast<size_t>(VolumeParallel::WorkerCount(m_Chunks)));
        VolumeParallel::For(m_Chunks, [&](int c, int worker) {
            Rows<Form>& r = own[static_cast<size_t>(worker)];
            if (r.dx.empty()) {
                r.Reserve(w);
                for (auto& component : r.flux)
                    for (auto& held : component)
                        held.resize(m_Slice);
            }
            std::fill(std::begin(r.held), std::end(r.held), -1);
            // The flux of slice k, computed once while the chunk needs it.
            auto flux = [&](int k) {
                const int slot = k % 3;
                if (r.held[slot] != k) {
                    Flux(table, c, k, slot, r);
                    r.held[slot] = k;
                }
                return slot;
            };
            for (int z = c * m_Chunk, last = std::min(d, z + m_Chunk); z < last; ++z) {
                const int before = flux(Neighbour(z - 1, d));
                const int at = flux(z);
                const int after = flux(Neighbour(z + 1, d));
                // The flux of this slice and of those around it is known: the slice's smoothed samples
                // are not read again, and its divergence takes their place.
                Sample* divergence = reinterpret_cast<Sample*>(Smoothed(c, z));
                for (int y = 0; y < h; ++y) {
                    const size_t row = static_cast<size_t>(y) * w;
                    const Sample* fyNext =
                        r.flux[1][at].data() + static_cast<size_t>(Neighbour(y + 1, h)) * w;
                    const Sample* fyPrevious =
                        r.flux[1][at].data() + static_cast<size_t>(Neighbour(y - 1, h)) * w;
                    const Sample* fzNext = r.flux[2][after].data() + row;
                    const Sample* fzPrevious = r.flux[2][before].data() + row;
                    AlongRow<Form>(r.flux[0][at].data() + row, r.hx.data(), w);
                    for (int x = 0; x < w; ++x) {
                        r.hy[static_cast<size_t>(x)] = Form::HalfDifference(fyNext[x], fyPrevious[x]);
                        r.hz[static_cast<size_t>(x)] = Form::HalfDifference(fzNext[x], fzPrevious[x]);
                    }
                    Sample* out = divergence + row;
                    for (int x = 0; x < w; ++x)
                        out[x] = Form::Divergence(r.hx[static_cast<size_t>(x)], r.hy[static_cast<size_t>(x)],
                                                  r.hz[static_cast<size_t>(x)]);
                }
            }
        });
    }

    // Every input sample u becomes u + dT x divergence, clamped to 0 .. 4095.
    void Update(float dT) {
        VolumeParallel::For(m_D, [&](int z, int) {
            const Sample* divergence = reinterpret_cast<const Sample*>(Shared(z));
            for (int y = 0; y < m_H; ++y) {
                uint16_t* u = reinterpret_cast<uint16_t*>(m_Volume.GetSlicePointer(z) +
                                                          static_cast<size_t>(y) * m_Volume.rowPitch);
                const Sample* div = divergence + static_cast<size_t>(y) * m_W;
                for (int x = 0; x < m_W; ++x)
                    u[x] = Form::Update(u[x], div[x], dT);
            }
        });
    }

private:
    uint16_t* Shared(int z) const { return m_Shared.get() + static_cast<size_t>(z) * m_Slice; }
    // Smoothed slice k as chunk c reads and writes it: its own slices in the scratch volume, the two
    // on either side kept apart.
    uint16_t* Smoothed(int c, int k) const {
        const int first = c * m_Chunk, last = std::min(m_D, first + m_Chunk);
        if (k >= first && k < last)
            return Shared(k);
        const int margin = k < first ? k - (first - 2) : 2 + (k - last);
        return m_Margins.get() + (static_cast<size_t>(c) * 4 + static_cast<size_t>(margin)) * m_Slice;
    }

    void Flux(const std::vector<int32_t>& table, int c, int k, int slot, Rows<Form>& r) const {
        const SliceTriple s{Smoothed(c, Neighbour(k - 1, m_D)), Smoothed(c, k),
                            Smoothed(c, Neighbour(k + 1, m_D))};
        const int lastEntry = static_cast<int>(table.size()) - 1;
        for (int y = 0; y < m_H; ++y) {
            Derivatives(s, y, m_W, m_H, r);
            const size_t row = static_cast<size_t>(y) * m_W;
            // The diffusivities looked up apart, and each component scaled in a loop of its own, so that
            // the flux is computed on whole vectors.
            const int w = m_W;
            int* g = r.magnitudes.data();
            for (int x = 0; x < w; ++x)
                g[x] = table[static_cast<size_t>(std::min(g[x], lastEntry))];
            ScaleByDiffusivity<Form>(r.dx.data(), g, r.flux[0][slot].data() + row, w);
            ScaleByDiffusivity<Form>(r.dy.data(), g, r.flux[1][slot].data() + row, w);
            ScaleByDiffusivity<Form>(r.dz.data(), g, r.flux[2][slot].data() + row, w);
        }
    }

    NxBuffer3D& m_Volume;
    const std::vector<float> m_Weights;
    const int m_W, m_H, m_D;
    const size_t m_Slice;
    const int m_Chunk, m_Chunks;
    std::unique_ptr<uint16_t[]> m_Shared, m_Margins;
};

std::string ScheduleText(const std::vector<float>& lambdas) {
    std::string text = "Calcul des lambdas: ";
    for (float lambda : lambdas) {
        char value[32];
        std::snprintf(value, sizeof value, "%g ", static_cast<double>(lambda));
        text += value;
    }
    return text;
}

bool HasSamples(const NxBuffer3D& volume) {
    for (int z = 0; z < volume.depth; ++z) {
        if (volume.GetSlicePointer(z) == nullptr)
            return false;
    }
    return true;
}

// The steps of one iteration in one sample form; `report` answers false when the run is to stop.
template <class Form, class Report>
bool Iterate(NxBuffer3D& volume, float sigma, float& lambda, float dT, std::vector<float>* schedule,
             Report&& report) {
    Iteration<Form> iteration(volume, sigma);
    if (!iteration.Allocate())
        return false;
    std::vector<int32_t> histogram;
    iteration.Smooth(schedule != nullptr ? &histogram : nullptr);
    // The three components are differences of the smoothed volume, read where they are needed; with a
    // schedule to compute, their magnitudes are counted.
    if (!report(0) || !report(40) || !report(80) || !report(120))
        return false;
    if (schedule != nullptr) {
        *schedule = DiffusionLambdaSchedule(DiffusionHistogramPeak(std::move(histogram)),
                                            static_cast<int>(schedule->size()));
        Processing3D::Log::Instance()->WriteText(ScheduleText(*schedule));
        if (!schedule->empty())
            lambda = schedule->front();
    }
    const std::vector<int32_t> table = DiffusivityTable(lambda);
    if (!report(160))
        return false;
    iteration.Divergence(table);
    if (!report(200) || !report(240))
        return false;
    iteration.Update(dT);
    return report(280);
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
        for (int i = 0; i < m_Iterations; ++i) {
            if (!LoadIterationParameters(i) || !RunIteration(i == 0 && m_AutomaticLambdas, progress))
                return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool anisotropicDiffusion3DFilter::RunIteration(bool schedule, const VolumeProgress& progress) {
    std::vector<float>* lambdas = schedule ? &m_Lambdas : nullptr;
    if (!m_ToolsGiven)
        return Iterate<SignedSamples>(*m_Input, m_Sigma, m_Lambda, m_TimeStep, lambdas,
                                      [](int) { return true; });
    bool cancel = false;
    auto report = [&](int step) {
        if (progress)
            progress(step, ReportScale, &cancel);
        return !cancel;
    };
    return Iterate<OffsetSamples>(*m_Input, m_Sigma, m_Lambda, m_TimeStep, lambdas, report);
}

} // namespace Visualization::Processing
