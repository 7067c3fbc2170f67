// The images of slices on a cone-beam sized volume (512 x 512 x 400 signed 16-bit samples), each beside
// the toolkit filter that cuts as many samples, on the same number of threads (BaselineRatio.h):
// - a fresh oblique 512 x 512 slice of the cut-plane slicer against vtkImageReslice (at most 1 x);
// - maximum and mean slabs 20 voxels thick (21 samples a pixel) of the slicer against vtkImageSlabReslice
//   (at most 1 x) and against a memcpy of the slab's voxels, 512 x 512 x 20 samples, cut into as many
//   parts as the caster's and run on the same pool of threads (at most 2 x);
// - the thin panoramic image along an arch (760 columns, 400 rows) against vtkImageReslice cutting a plane
//   of as many samples, and its slab of 21 samples across against vtkImageSlabReslice (at most 1 x).
// Every slice is new: the slicer's plane moves on each run and the curved-cut cache is emptied.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/VolumeRendering/CurvedCutImage.h"

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkImageSlabReslice.h>
#include <vtkMultiThreader.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkSMPTools.h>
#include <vtkSmartPointer.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int Side = 512;
constexpr int Slices = 400;

// Smooth anatomy-like structures under noise, -1024 .. 3071.
vtkImageData* ScanVolume() {
    static vtkSmartPointer<vtkImageData> volume = [] {
        auto image = vtkSmartPointer<vtkImageData>::New();
        image->SetDimensions(Side, Side, Slices);
        image->AllocateScalars(VTK_SHORT, 1);
        auto* samples = static_cast<short*>(image->GetScalarPointer());
        std::mt19937 random(4);
        for (int z = 0; z < Slices; ++z)
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    const double r = std::hypot(x - 256.0, y - 256.0, (z - 200.0) * 1.2);
                    const int base = r < 150 ? 1200 : r < 200 ? 200 : -1000;
                    *samples++ = static_cast<short>(std::clamp(base + int(random() % 201) - 100, -1024, 3071));
                }
        return image;
    }();
    return volume;
}

int Threads(const benchmark::State& state) {
    return state.range(0) > 0 ? static_cast<int>(state.range(0)) : static_cast<int>(std::thread::hardware_concurrency());
}

void UseThreads(int threads) {
    vtkSMPTools::Initialize(threads);
    vtkMultiThreader::SetGlobalDefaultNumberOfThreads(threads);
}

// An oblique frame: axis 1 turned 30 degrees about z, axis 2 tilted 20 degrees out of the axial plane.
struct Oblique {
    double a1[3] = {std::cos(0.5236), std::sin(0.5236), 0.0};
    double a2[3] = {-std::sin(0.5236) * std::cos(0.349), std::cos(0.5236) * std::cos(0.349), std::sin(0.349)};
    double n[3] = {a1[1] * a2[2] - a1[2] * a2[1], a1[2] * a2[0] - a1[0] * a2[2], a1[0] * a2[1] - a1[1] * a2[0]};

    // The plane's corner for a centre moved `shift` along the normal from the volume's centre.
    Vector3d Origin(double shift, double extent) const {
        Vector3d origin(256.0, 256.0, 200.0);
        for (int a = 0; a < 3; ++a)
            origin[a] += shift * n[a] - extent / 2.0 * (a1[a] + a2[a]);
        return origin;
    }
};

// The slicer on an oblique plane of 511 x 511 units, moved a little on every run so that no slice
// comes from the cache.
struct MovingSlicer {
    explicit MovingSlicer(int slabCount, int mode) {
        plane.SetAxes(Vector3d(frame.a1[0], frame.a1[1], frame.a1[2]), Vector3d(frame.a2[0], frame.a2[1], frame.a2[2]));
        plane.SetSize(511.0, 511.0);
        plane.SetOrigin(frame.Origin(0.0, 511.0));
        slicer.SetPlane(&plane);
        slicer.SetInput(ScanVolume());
        slicer.SetSlabSliceCount(slabCount);
        slicer.SetBlendMode(mode);
    }
    void operator()() {
        shift = shift > 40.0 ? -40.0 : shift + 0.37;
        plane.SetOrigin(frame.Origin(shift, 511.0));
        benchmark::DoNotOptimize(slicer.GetOutput()->GetScalarPointer());
    }

    Oblique frame;
    Visualization::Core::CutPlane plane;
    CutPlaneSlicer slicer;
    double shift = 0.0;
};

// The toolkit's reslice of the same oblique slices (slab reslice for slabs), on all threads.
template <class Filter>
struct MovingReslice {
    MovingReslice(int extent, int slabSamples, int blend) {
        reslice->SetInputData(ScanVolume());
        reslice->SetOutputDimensionality(2);
        reslice->SetInterpolationModeToLinear();
        reslice->SetOutputOrigin(0, 0, 0);
        reslice->SetOutputSpacing(1, 1, 1);
        reslice->SetOutputExtent(0, extent, 0, extent, 0, 0);
        reslice->SetResliceAxesDirectionCosines(frame.a1, frame.a2, frame.n);
        reslice->SetEnableSMP(true);
        if constexpr (std::is_same_v<Filter, vtkImageSlabReslice>) {
            reslice->SetSlabThickness(slabSamples - 1);
            reslice->SetSlabResolution(1.0);
            reslice->SetBlendMode(blend);
        }
    }
    void operator()() {
        shift = shift > 40.0 ? -40.0 : shift + 0.37;
        const Vector3d origin = frame.Origin(shift, 511.0);
        reslice->SetResliceAxesOrigin(origin.x, origin.y, origin.z);
        reslice->Update();
        benchmark::DoNotOptimize(reslice->GetOutput()->GetScalarPointer());
    }

    Oblique frame;
    vtkNew<Filter> reslice;
    double shift = 0.0;
};

// A memcpy of `bytes` bytes of the volume into a buffer of its own, in as many parts as the threads,
// on the toolkit's pool as the caster's parts: the same threads for both sides of a row.
class ThreadedCopier {
public:
    ThreadedCopier(std::int64_t bytes, const void* from, int parts)
        : m_To(static_cast<std::size_t>(bytes)), m_From(static_cast<const unsigned char*>(from)),
          m_Parts(parts) {}
    void operator()() {
        const std::size_t size = m_To.size(), parts = static_cast<std::size_t>(m_Parts);
        vtkSMPTools::For(0, m_Parts, 1, [&](vtkIdType begin, vtkIdType end) {
            for (auto part = static_cast<std::size_t>(begin); part < static_cast<std::size_t>(end); ++part) {
                const std::size_t first = size * part / parts, last = size * (part + 1) / parts;
                std::memcpy(m_To.data() + first, m_From + first, last - first);
            }
        });
        benchmark::DoNotOptimize(m_To.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<unsigned char> m_To;
    const unsigned char* m_From;
    int m_Parts;
};

// At most 1 x the toolkit's reslice.
void FreshObliqueSlice(benchmark::State& state) {
    UseThreads(Threads(state));
    MovingSlicer ours(1, 0);
    MovingReslice<vtkImageReslice> reslice(511, 1, 0);
    RunBesideBaseline(state, ours, reslice, 1.0, "x_reslice", 8);
    state.counters["threads"] = Threads(state);
    SliceImageCache::Instance().Clear();
}
BENCHMARK(FreshObliqueSlice)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40)
    ->Apply(ShortRun);

// At most 1 x the toolkit's slab reslice and 2 x a memcpy of the slab's voxels.
void Slab(benchmark::State& state, int mode, int blend, bool againstCopy) {
    UseThreads(Threads(state));
    MovingSlicer ours(21, mode);
    if (againstCopy) {
        ThreadedCopier copy(int64_t(Side) * Side * 20 * 2, ScanVolume()->GetScalarPointer(), Threads(state));
        RunBesideBaseline(state, ours, copy, 2.0, "x_memcpy", 4);
    } else {
        MovingReslice<vtkImageSlabReslice> reslice(511, 21, blend);
        RunBesideBaseline(state, ours, reslice, 1.0, "x_slabreslice", 4);
    }
    state.counters["threads"] = Threads(state);
    SliceImageCache::Instance().Clear();
}
void MaximumSlab(benchmark::State& state) {
    Slab(state, 1, VTK_IMAGE_SLAB_MAX, false);
}
void MeanSlab(benchmark::State& state) {
    Slab(state, 2, VTK_IMAGE_SLAB_MEAN, false);
}
void MaximumSlabAgainstCopy(benchmark::State& state) {
    Slab(state, 1, VTK_IMAGE_SLAB_MAX, true);
}
void MeanSlabAgainstCopy(benchmark::State& state) {
    Slab(state, 2, VTK_IMAGE_SLAB_MEAN, true);
}
BENCHMARK(MaximumSlab)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Apply(ShortRun);
BENCHMARK(MeanSlab)->Arg(8)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)->Apply(ShortRun);
BENCHMARK(MaximumSlabAgainstCopy)
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Apply(ShortRun);
BENCHMARK(MeanSlabAgainstCopy)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Apply(ShortRun);

// An arch in the axial plane: a half ellipse of 760 samples about one voxel apart.
vtkSmartPointer<vtkPoints> Arch() {
    auto points = vtkSmartPointer<vtkPoints>::New();
    const double a = 200.0, b = 180.0;
    double t = 0.0;
    while (t < M_PI) {
        points->InsertNextPoint(256.0 + a * std::cos(t), 300.0 - b * std::sin(t), 0.0);
        t += 1.0 / std::hypot(a * std::sin(t), b * std::cos(t));
    }
    return points;
}

// At most 1 x the toolkit's reslice (thin) or slab reslice (slab of 21 samples across the arch) cutting
// as many samples: a plane of the arch's length by 400 rows.
void Panoramic(benchmark::State& state, std::uint32_t thickness) {
    UseThreads(Threads(state));
    vtkSmartPointer<vtkPoints> arch = Arch();
    const int columns = static_cast<int>(arch->GetNumberOfPoints());
    VtkExtensionsAPI::CurvedCutImageParameters parameters;
    parameters.ZStart = 0;
    parameters.RowCount = 400;
    parameters.Thickness = thickness;
    auto output = vtkSmartPointer<vtkImageData>::New();
    const auto ours = [&] {
        VtkExtensionsAPI::ClearCurvedCutImageCache();
        VtkExtensionsAPI::BuildCurvedCutImage(output, ScanVolume(), arch, arch, 0, {}, parameters, nullptr);
        benchmark::DoNotOptimize(output->GetScalarPointer());
    };
    const auto run = [&](auto& reslice) {
        Oblique frame;
        reslice->SetInputData(ScanVolume());
        reslice->SetOutputDimensionality(2);
        reslice->SetInterpolationModeToLinear();
        reslice->SetOutputOrigin(0, 0, 0);
        reslice->SetOutputSpacing(1, 1, 1);
        reslice->SetOutputExtent(0, columns - 1, 0, 399, 0, 0);
        reslice->SetResliceAxesDirectionCosines(frame.a1, frame.a2, frame.n);
        reslice->SetResliceAxesOrigin(0, 0, 0);
        reslice->SetEnableSMP(true);
        RunBesideBaseline(
            state, ours,
            [&] {
                reslice->Modified();
                reslice->Update();
                benchmark::DoNotOptimize(reslice->GetOutput()->GetScalarPointer());
            },
            1.0, thickness > 1 ? "x_slabreslice" : "x_reslice", 4);
    };
    if (thickness > 1) {
        vtkNew<vtkImageSlabReslice> reslice;
        reslice->SetSlabThickness(thickness);
        reslice->SetSlabResolution(1.0);
        reslice->SetBlendModeToMean();
        run(reslice);
    } else {
        vtkNew<vtkImageReslice> reslice;
        run(reslice);
    }
    state.counters["columns"] = columns;
    state.counters["threads"] = Threads(state);
    VtkExtensionsAPI::ClearCurvedCutImageCache();
}
void ThinPanoramic(benchmark::State& state) {
    Panoramic(state, 1);
}
void SlabPanoramic(benchmark::State& state) {
    Panoramic(state, 20);
}
BENCHMARK(ThinPanoramic)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40)
    ->Apply(ShortRun);
BENCHMARK(SlabPanoramic)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Apply(ShortRun);

} // namespace
