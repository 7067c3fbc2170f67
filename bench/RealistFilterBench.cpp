// The realistic model's two load filters (the normaliser to 12 bits, then one iteration of its
// anisotropic diffusion with the automatic threshold) on the 512 x 512 x 400 phantom head, beside the
// toolkit's own anisotropic diffusion (one iteration, SMP on) over the same voxels. Both start from a
// fresh copy of the voxels each run. The limit is 1.0 x. Beside it, the same filters on the AVX2 forms
// of the volume kernels beside their x86-64 base forms: the wider vectors are never the slower (1.0 x).
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "PhantomVolume.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Processing/VolumeKernelRows.h"
#include "Visualization/Realist/RealistModel.h"
#include "Visualization/Volume/IVolumeFilter.h"

#include <benchmark/benchmark.h>
#include <vtkImageAnisotropicDiffusion3D.h>
#include <vtkImageData.h>
#include <vtkNew.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const PhantomVolume& Head() {
    static const PhantomVolume phantom(512, 512, 400);
    return phantom;
}

class Silent : public FilterProgress {
public:
    void OnProgress(double, bool*) override {}
};

const char* Profile = "<?xml version=\"1.0\"?><Constructor name=\"Scanner\"><Processing EnableFilter=\"1\"/>"
                      "</Constructor>";

// The model's two filters on a fresh copy of the head's voxels, as the 3D charge runs them.
class LoadFilters {
public:
    LoadFilters() : m_Model(Profile, nullptr), m_Volume({512, 512, 400}, 2, 12, false) {}
    void operator()() {
        const std::vector<uint16_t>& voxels = Head().GetVoxels();
        std::memcpy(m_Volume.GetData(), voxels.data(), voxels.size() * sizeof(uint16_t));
        m_Ok = m_Model.GetPreFilter()->Apply(m_Volume, m_Silent) && m_Ok;
        m_Ok = m_Model.GetFilter()->Apply(m_Volume, m_Silent) && m_Ok;
        benchmark::DoNotOptimize(m_Volume.GetData());
    }
    bool Ok() const { return m_Ok; }

private:
    R3D::RealistModel m_Model;
    CVolumeBuffer m_Volume;
    Silent m_Silent;
    bool m_Ok = true;
};

void RealistLoadFilters(benchmark::State& state) {
    const std::vector<uint16_t>& voxels = Head().GetVoxels();
    const size_t bytes = voxels.size() * sizeof(uint16_t);
    LoadFilters filters;

    vtkNew<vtkImageData> input;
    input->SetDimensions(512, 512, 400);
    input->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    vtkNew<vtkImageAnisotropicDiffusion3D> toolkit;
    toolkit->SetInputData(input);
    toolkit->SetNumberOfIterations(1);
    toolkit->SetDiffusionThreshold(70);
    toolkit->SetEnableSMP(true);

    RunBesideBaseline(
        state, filters,
        [&] {
            std::memcpy(input->GetScalarPointer(), voxels.data(), bytes);
            input->Modified();
            toolkit->Update();
            benchmark::DoNotOptimize(toolkit->GetOutput()->GetScalarPointer());
        },
        1.0, "x_vtk", 1);
    if (!filters.Ok())
        state.SkipWithError("a filter failed");
}
BENCHMARK(RealistLoadFilters)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Apply(ShortRun);

void RealistLoadFiltersWideVectors(benchmark::State& state) {
    using Visualization::Processing::KernelRows::SetWideVectors;
    LoadFilters wide, base;
    RunBesideBaseline(
        state,
        [&] {
            SetWideVectors(true);
            wide();
        },
        [&] {
            SetWideVectors(false);
            base();
        },
        1.0, "x_base", 1);
    SetWideVectors(true);
    if (!wide.Ok() || !base.Ok())
        state.SkipWithError("a filter failed");
}
BENCHMARK(RealistLoadFiltersWideVectors)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Apply(ShortRun);

} // namespace
