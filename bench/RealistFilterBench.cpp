// The realistic model's two load filters (the normaliser to 12 bits, then one iteration of its
// anisotropic diffusion with the automatic threshold) on the 512 x 512 x 400 phantom head, beside the
// toolkit's own anisotropic diffusion (one iteration, SMP on) over the same voxels. Both start from a
// fresh copy of the voxels each run. The limit is 1.0 x.
#include "BaselineRatio.h"

#include "PhantomVolume.h"
#include "VisuCore/Events/FilterProgress.h"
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

void RealistLoadFilters(benchmark::State& state) {
    const std::vector<uint16_t>& voxels = Head().GetVoxels();
    const size_t bytes = voxels.size() * sizeof(uint16_t);
    R3D::RealistModel model(Profile, nullptr);
    CVolumeBuffer volume({512, 512, 400}, 2, 12, false);

    vtkNew<vtkImageData> input;
    input->SetDimensions(512, 512, 400);
    input->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    vtkNew<vtkImageAnisotropicDiffusion3D> toolkit;
    toolkit->SetInputData(input);
    toolkit->SetNumberOfIterations(1);
    toolkit->SetDiffusionThreshold(70);
    toolkit->SetEnableSMP(true);

    bool ok = true;
    Silent silent;
    RunBesideBaseline(
        state,
        [&] {
            std::memcpy(volume.GetData(), voxels.data(), bytes);
            ok = model.GetPreFilter()->Apply(volume, silent) && ok;
            ok = model.GetFilter()->Apply(volume, silent) && ok;
            benchmark::DoNotOptimize(volume.GetData());
        },
        [&] {
            std::memcpy(input->GetScalarPointer(), voxels.data(), bytes);
            input->Modified();
            toolkit->Update();
            benchmark::DoNotOptimize(toolkit->GetOutput()->GetScalarPointer());
        },
        1.0, "x_vtk", 1);
    if (!ok)
        state.SkipWithError("a filter failed");
}
BENCHMARK(RealistLoadFilters)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
