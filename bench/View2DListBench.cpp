// The update pass of 2D view lists on a cone-beam sized volume (512 x 512 x 400 signed 16-bit samples):
// the list's slicer stage cutting the images of every item (no drawing, no swap) while the view's plane
// steps through 100 positions, beside the toolkit's filter cutting the same planes of the same size on the
// same threads (BaselineRatio.h):
// - a 1 x 1 list on an oblique plane and a 4 x 4 axial list of thin slices against vtkImageReslice with
//   SMP (at most 1 x);
// - the same lists of maximum-intensity slabs 20 voxels thick (21 samples a pixel) against
//   vtkImageSlabReslice (at most 1 x).
// The process's slice cache is emptied before each pass, so that every slice is cut anew as by the
// toolkit. Needs an X display (the list lays its cells out in a render window): run it under xvfb-run.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DSlicer.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkImageSlabReslice.h>
#include <vtkMultiThreader.h>
#include <vtkSMPTools.h>
#include <vtkSmartPointer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Side = 512;
constexpr int Slices = 400;
constexpr int Positions = 100;
constexpr int Threads = 8;

// The loaded volume: smooth anatomy-like structures under noise, -1024 .. 3071, published with its
// manager, the cut planes sized to it.
struct LoadedVolume {
    LoadedVolume() {
        CVolumeBuffer* buffer = volume.ResetBuffer();
        volume.AllocateBuffer(buffer, Side, Side, Slices, 2, 12, true);
        std::mt19937 random(4);
        for (int z = 0; z < Slices; ++z)
            for (int y = 0; y < Side; ++y) {
                auto* row = reinterpret_cast<std::int16_t*>(buffer->GetSlicePointer(z) +
                                                            static_cast<std::size_t>(y) * buffer->rowPitch);
                for (int x = 0; x < Side; ++x) {
                    const double r = std::hypot(x - 256.0, y - 256.0, (z - 200.0) * 1.2);
                    const int base = r < 150 ? 1200 : r < 200 ? 200 : -1000;
                    row[x] = static_cast<std::int16_t>(std::clamp(base + int(random() % 201) - 100, -1024, 3071));
                }
            }
        volume.PublishBuffer(buffer);
        CVisuManager::Create(volume, window);
        CutPlanes::Instance().SetVolumeExtent({{0, Side - 1, 0, Side - 1, 0, Slices - 1}}, 17);
    }
    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

LoadedVolume& Volume() {
    static LoadedVolume* loaded = new LoadedVolume();
    return *loaded;
}

void UseThreads() {
    vtkSMPTools::Initialize(Threads);
    vtkMultiThreader::SetGlobalDefaultNumberOfThreads(Threads);
}

// One slice as the toolkit is asked to cut it.
struct Cut {
    double origin[3], a1[3], a2[3], n[3];
    int columns, rows;
    double spacing[2];
};

// A list of that kind and grid on the loaded volume with its slicer stage, the view's plane stepped one
// voxel along its normal on every pass through `Positions` places; the cuts of each pass, read from the
// item slicers once.
struct SteppedList {
    SteppedList(int kind, int side, int format) : list(kind, false, true, nullptr) {
        Volume();
        CVisuPreferences::Instance().SetDepthResample(1.0);
        list.SetViewport(0, 0, 256 * side, 256 * side);
        list.SetLayout(side, side, side * side);
        list.SetSliceStep(1.0);
        list.SetFormat(format);
        list.SetSliceMode(1);
        list.Update();
        slicer = std::make_unique<View2DSlicer>(&list);
        plane = list.GetCutPlanesManager()->GetPlane(list.GetPlaneId());
        if (kind >= View2DList::Oblique1Kind && kind <= View2DList::Oblique3Kind) {
            // Turned 30 degrees about z and tilted 20 degrees out of the axial plane, through the centre.
            const Vector3d a1(std::cos(0.5236), std::sin(0.5236), 0.0);
            const Vector3d a2(-std::sin(0.5236) * std::cos(0.349), std::cos(0.5236) * std::cos(0.349), std::sin(0.349));
            plane->SetAxes(a1, a2);
            plane->SetSize(511.0, 511.0);
            plane->SetOrigin(Vector3d(256.0, 256.0, 200.0) - 255.5 * (a1 + a2) - 50.0 * plane->GetNormal());
        } else {
            plane->SetOrigin(plane->GetOrigin() + (150.0 - plane->GetOrigin().z) * plane->GetNormal());
        }
        start = plane->GetOrigin();
        list.Update();
        for (int step = 0; step < Positions; ++step) {
            Pass();
            std::vector<Cut> pass;
            for (int i = 0; i < list.GetItemCount(); ++i) {
                auto* cutter = dynamic_cast<CutPlaneSlicer*>(list.GetItem(i)->GetSlicer());
                vtkImageData* image = cutter != nullptr ? cutter->GetOutput() : nullptr;
                if (image == nullptr)
                    continue;
                Cut cut{};
                const Vector3d o = cutter->GetOrigin(), u = cutter->GetAxis1(), v = cutter->GetAxis2(),
                               w = cutter->GetNormal();
                for (int a = 0; a < 3; ++a) {
                    cut.origin[a] = o[a];
                    cut.a1[a] = u[a];
                    cut.a2[a] = v[a];
                    cut.n[a] = w[a];
                }
                int dimensions[3];
                image->GetDimensions(dimensions);
                cut.columns = dimensions[0];
                cut.rows = dimensions[1];
                cut.spacing[0] = image->GetSpacing()[0];
                cut.spacing[1] = image->GetSpacing()[1];
                pass.push_back(cut);
            }
            cuts.push_back(pass);
        }
    }
    ~SteppedList() {
        slicer.reset();
        plane->SetOrigin(start);
        SliceImageCache::Instance().Clear();
    }

    // The plane to its next place, every item's image cut again.
    void Pass() {
        step = (step + 1) % Positions;
        plane->SetOrigin(start + static_cast<double>(step) * plane->GetNormal());
        SliceImageCache::Instance().Clear();
        slicer->Update();
        for (int i = 0; i < list.GetItemCount(); ++i)
            benchmark::DoNotOptimize(list.GetItem(i)->GetImage());
    }

    View2DList list;
    std::unique_ptr<View2DSlicer> slicer;
    Visualization::Core::CutPlane* plane = nullptr;
    Vector3d start;
    int step = Positions - 1;
    std::vector<std::vector<Cut>> cuts;
};

// The toolkit's filters cutting the recorded slices of each pass, one filter an item.
template <class Filter>
struct ToolkitCuts {
    ToolkitCuts(const std::vector<std::vector<Cut>>& passes, int slabSamples) : passes(passes) {
        std::size_t items = 0;
        for (const auto& pass : passes)
            items = std::max(items, pass.size());
        for (std::size_t i = 0; i < items; ++i) {
            auto reslice = vtkSmartPointer<Filter>::New();
            reslice->SetInputData(Volume().volume.GetImageData());
            reslice->SetOutputDimensionality(2);
            reslice->SetInterpolationModeToLinear();
            reslice->SetOutputOrigin(0, 0, 0);
            reslice->SetEnableSMP(true);
            if constexpr (std::is_same_v<Filter, vtkImageSlabReslice>) {
                reslice->SetSlabThickness(slabSamples - 1);
                reslice->SetSlabResolution(1.0);
                reslice->SetBlendModeToMax();
            }
            filters.push_back(reslice);
        }
    }
    void operator()() {
        step = (step + 1) % Positions;
        const std::vector<Cut>& pass = passes[step];
        for (std::size_t i = 0; i < pass.size(); ++i) {
            const Cut& cut = pass[i];
            Filter* reslice = filters[i];
            reslice->SetResliceAxesDirectionCosines(cut.a1, cut.a2, cut.n);
            reslice->SetResliceAxesOrigin(cut.origin);
            reslice->SetOutputSpacing(cut.spacing[0], cut.spacing[1], 1.0);
            reslice->SetOutputExtent(0, cut.columns - 1, 0, cut.rows - 1, 0, 0);
            reslice->Update();
            benchmark::DoNotOptimize(reslice->GetOutput()->GetScalarPointer());
        }
    }
    const std::vector<std::vector<Cut>>& passes;
    std::vector<vtkSmartPointer<Filter>> filters;
    int step = Positions - 1;
};

void ListUpdate(benchmark::State& state, int kind, int side, int format) {
    UseThreads();
    SteppedList ours(kind, side, format);
    std::size_t cutCount = 0;
    for (const auto& pass : ours.cuts)
        cutCount += pass.size();
    if (format > 1) {
        ToolkitCuts<vtkImageSlabReslice> toolkit(ours.cuts, format);
        RunBesideBaseline(state, [&] { ours.Pass(); }, toolkit, 1.0, "x_slabreslice", 4);
    } else {
        ToolkitCuts<vtkImageReslice> toolkit(ours.cuts, 1);
        RunBesideBaseline(state, [&] { ours.Pass(); }, toolkit, 1.0, "x_reslice", 8);
    }
    state.counters["cuts_per_pass"] = static_cast<double>(cutCount) / Positions;
    state.counters["threads"] = Threads;
}

void ObliqueThin(benchmark::State& state) {
    ListUpdate(state, View2DList::Oblique1Kind, 1, 1);
}
void AxialGridThin(benchmark::State& state) {
    ListUpdate(state, View2DList::AxialKind, 4, 1);
}
void ObliqueMaximumSlab(benchmark::State& state) {
    ListUpdate(state, View2DList::Oblique1Kind, 1, 21);
}
void AxialGridMaximumSlab(benchmark::State& state) {
    ListUpdate(state, View2DList::AxialKind, 4, 21);
}
BENCHMARK(ObliqueThin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(25)->Apply(ShortRun);
BENCHMARK(AxialGridThin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(25)->Apply(ShortRun);
BENCHMARK(ObliqueMaximumSlab)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Apply(ShortRun);
BENCHMARK(AxialGridMaximumSlab)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Apply(ShortRun);

} // namespace
