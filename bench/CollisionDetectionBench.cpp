// The contacts of two intersecting spheres of some ten thousand triangles each, as the plane
// representations and intersectors ask for them, beside the toolkit's own collision filter doing the
// same work (all contacts, no transformation, the same tolerances and leaf size). The counter "ratio" is
// our time over the toolkit's.
#include "BaselineRatio.h"
#include "ShortRun.h"
#include "VisuCore/Geometry/CollisionDetectionFilter.h"

#include <vtkCollisionDetectionFilter.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>

#include <benchmark/benchmark.h>

namespace {

vtkSmartPointer<vtkPolyData> Sphere(double x, double radius) {
    auto sphere = vtkSmartPointer<vtkSphereSource>::New();
    sphere->SetCenter(x, 0.1, 0.05);
    sphere->SetRadius(radius);
    sphere->SetThetaResolution(100);
    sphere->SetPhiResolution(100);
    sphere->Update();
    return sphere->GetOutput();
}

void IntersectingSpheres(benchmark::State& state) {
    auto first = Sphere(0.0, 1.0);
    auto second = Sphere(1.1, 0.8);
    auto ours = vtkSmartPointer<Visualization::Core::CollisionDetectionFilter>::Take(
        Visualization::Core::CollisionDetectionFilter::New());
    ours->SetInput(0, first);
    ours->SetInput(1, second);
    auto identity = vtkSmartPointer<vtkMatrix4x4>::New();
    auto toolkit = vtkSmartPointer<vtkCollisionDetectionFilter>::New();
    toolkit->SetInputData(0, first);
    toolkit->SetInputData(1, second);
    toolkit->SetMatrix(0, identity);
    toolkit->SetMatrix(1, identity);
    toolkit->SetCollisionModeToAllContacts();
    toolkit->SetBoxTolerance(0.0f);
    toolkit->SetCellTolerance(0.0);
    toolkit->SetNumberOfCellsPerNode(2);
    const auto runOurs = [&] {
        ours->Modified();
        ours->Update();
    };
    const auto runToolkit = [&] {
        toolkit->Modified();
        toolkit->Update();
    };
    for (auto _ : state) {
        runOurs();
        benchmark::DoNotOptimize(ours->GetNumberOfContacts());
    }
    state.counters["contacts"] = ours->GetNumberOfContacts();
    ReportRatio(state, runOurs, runToolkit, 5);
}
BENCHMARK(IntersectingSpheres)->Unit(benchmark::kMillisecond)->Apply(ShortRun);

} // namespace
