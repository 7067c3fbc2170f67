// The cut of a 200 000-triangle surface (a sphere of radius 10) by a plane through it, each beside the
// toolkit's bare cut, a vtkCutter on the same surface joined by a vtkStripper (BaselineRatio.h):
// - the intersector of mode 0 (polylines) and of mode 2 (filled sections), each at most 1.5 x;
// - the cached cut of a graphic object whose cut is already kept, at most 0.1 x.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "Visualization/GraphicObjects/CachedIntersections.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/Processing/Intersector.h"
#include "Visualization/Processing/IntersectorBase.h"
#include "Visualization/Processing/IntersectorInfo_Plane.h"

#include <vtkCutter.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSphereSource.h>
#include <vtkStripper.h>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int ObjectId = 9001;

vtkSphereSource* Surface() {
    static vtkSmartPointer<vtkSphereSource> sphere = [] {
        auto source = vtkSmartPointer<vtkSphereSource>::New();
        source->SetRadius(10.0);
        source->SetThetaResolution(500);
        source->SetPhiResolution(202);
        source->Update();
        if (source->GetOutput()->GetNumberOfPolys() < 200000)
            throw std::logic_error("the surface has fewer than 200 000 triangles");
        return source;
    }();
    return sphere;
}

vtkPlane* CuttingPlane() {
    static vtkSmartPointer<vtkPlane> plane = [] {
        auto p = vtkSmartPointer<vtkPlane>::New();
        p->SetOrigin(0.0, 0.0, 1.3);
        p->SetNormal(0.1, 0.2, 1.0);
        return p;
    }();
    return plane;
}

void BareCutter() {
    vtkNew<vtkCutter> cutter;
    cutter->SetInputConnection(Surface()->GetOutputPort());
    cutter->SetCutFunction(CuttingPlane());
    vtkNew<vtkStripper> stripper;
    stripper->SetInputConnection(cutter->GetOutputPort());
    stripper->Update();
    benchmark::DoNotOptimize(stripper->GetOutput()->GetNumberOfLines());
}

void IntersectorMode(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    vtkNew<vtkPolyDataMapper> mapper;
    const auto ours = [&] {
        Visualization::Processing::GetIntersector(mode)->IntersectPlane(
            CuttingPlane(), Surface()->GetOutputPort(), 1, mapper);
        benchmark::DoNotOptimize(mapper->GetInput());
    };
    RunBesideBaseline(state, ours, BareCutter, 1.5, "x_cutter");
}

void CachedCut(benchmark::State& state) {
    Visualization::Processing::IntersectorInfo_Plane request;
    request.Plane = CuttingPlane();
    Visualization::RemoveFromIntersectionCaches(ObjectId);
    vtkNew<vtkPolyDataMapper> mapper;
    Visualization::IntersectCached(&request, Surface()->GetOutputPort(), ObjectId, mapper);
    const auto ours = [&] {
        Visualization::IntersectCached(&request, Surface()->GetOutputPort(), ObjectId, mapper);
        benchmark::DoNotOptimize(mapper->GetInput());
    };
    RunBesideBaseline(state, ours, BareCutter, 0.1, "x_cutter_cached");
}

} // namespace

BENCHMARK(IntersectorMode)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Apply(ShortRun);
BENCHMARK(CachedCut)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Apply(ShortRun);
