// The virtual scalpel on a cone-beam sized volume (512 x 512 x 400, 16-bit samples), cut by a 40-point
// outline drawn across the 3D view, each row beside the toolkit doing the same work in the same run
// (BaselineRatio.h):
// - the outline's prism turned into a stencil on every core against the toolkit's
//   vtkPolyDataToImageStencil on the same prism (at most 0.25 x: x_stockstencil);
// - the whole clip of the volume clipper (prism, stencils, the clipped copy and the kept volume)
//   against that filter followed by the toolkit's vtkImageStencil (at most 1 x: x_stockclip).
// Each run starts from scratch: the filters are marked modified, and the clipper is given another
// image (a shallow copy of the same samples), which drops what it computed.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "VisuCore/Clipping/ClipGeometry.h"
#include "VisuCore/Entities/Line.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"
#include "Visualization/VolumeRendering/vtkPolyDataToImageStencilEx.h"

#include <vtkImageData.h>
#include <vtkImageStencil.h>
#include <vtkImageStencilData.h>
#include <vtkPolyData.h>
#include <vtkPolyDataToImageStencil.h>
#include <vtkSmartPointer.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

using namespace Visualization::GraphicObjects;
using Visualization::Entities::Line;

constexpr int Side = 512;
constexpr int Slices = 400;

vtkSmartPointer<vtkImageData>& Scan() {
    static vtkSmartPointer<vtkImageData> image = [] {
        auto made = vtkSmartPointer<vtkImageData>::New();
        made->SetDimensions(Side, Side, Slices);
        made->AllocateScalars(VTK_SHORT, 1);
        auto* samples = static_cast<int16_t*>(made->GetScalarPointer());
        std::mt19937 random(5);
        for (int64_t i = 0; i < int64_t(Side) * Side * Slices; ++i)
            samples[i] = static_cast<int16_t>(int(random() % 4001) - 1000);
        return made;
    }();
    return image;
}

// The viewing direction of the cut, and its outline: 40 points of a lobed curve around the volume's
// centre, in the plane through the centre across that direction, closed.
const Vector3d Direction = Normalized(Vector3d(0.3, -0.4, 0.866));

Line Outline() {
    const Vector3d centre(Side / 2.0, Side / 2.0, Slices / 2.0);
    const Vector3d u = Normalized(Cross(Direction, Vector3d(0, 0, 1)));
    const Vector3d v = Cross(Direction, u);
    Line outline;
    for (int i = 0; i < 40; ++i) {
        const double angle = i * 2.0 * std::acos(-1.0) / 40.0;
        const double radius = 120.0 + 40.0 * std::sin(3.0 * angle);
        outline.AddPoint(centre + radius * std::cos(angle) * u + radius * std::sin(angle) * v);
    }
    outline.AddPoint(outline.GetPoint(0));
    return outline;
}

double PrismLength() {
    double bounds[6];
    Scan()->GetBounds(bounds);
    return 2.0 * Norm(Vector3d(bounds[1] - bounds[0], bounds[3] - bounds[2], bounds[5] - bounds[4]));
}

template <class Filter> void SetGeometry(Filter* filter) {
    vtkImageData* image = Scan();
    filter->SetOutputOrigin(image->GetOrigin());
    filter->SetOutputSpacing(image->GetSpacing());
    filter->SetOutputWholeExtent(image->GetExtent());
}

// At most 0.25 x the toolkit's single-threaded conversion.
void StencilConversion(benchmark::State& state) {
    vtkSmartPointer<vtkPolyData> prism = Visualization::ExtrudeContour(Outline(), Direction, PrismLength());
    auto ours = vtkSmartPointer<vtkPolyDataToImageStencilEx>::New();
    ours->SetInput(prism);
    SetGeometry(ours.Get());
    auto stock = vtkSmartPointer<vtkPolyDataToImageStencil>::New();
    stock->SetInputData(prism);
    stock->SetTolerance(ours->GetTolerance());
    SetGeometry(stock.Get());
    RunBesideBaseline(
        state,
        [&] {
            ours->Modified();
            ours->Update();
            benchmark::DoNotOptimize(ours->GetOutput());
        },
        [&] {
            stock->Modified();
            stock->Update();
            benchmark::DoNotOptimize(stock->GetOutput());
        },
        0.25, "x_stockstencil", 2);
    state.counters["threads"] = ours->GetNumberOfThreads();
}
BENCHMARK(StencilConversion)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

// At most 1 x the toolkit's conversion followed by its stencil filter.
void WholeClip(benchmark::State& state) {
    KindTypeState(GraphicObjectKind::ClipSurface).SetVisible(true);
    VisuGraphicObjects document;
    ClipSurface surface(1);
    surface.AddCut(Outline(), Direction, true);
    document.GetClipSurfaces().Add(surface);
    VolumeClipper clipper;
    clipper.SetGraphicObjects(document);
    vtkSmartPointer<vtkImageData> images[2] = {vtkSmartPointer<vtkImageData>::New(),
                                               vtkSmartPointer<vtkImageData>::New()};
    for (auto& image : images)
        image->ShallowCopy(Scan());
    int next = 0;

    vtkSmartPointer<vtkPolyData> prism = Visualization::ExtrudeContour(Outline(), Direction, PrismLength());
    auto stock = vtkSmartPointer<vtkPolyDataToImageStencil>::New();
    stock->SetInputData(prism);
    stock->SetTolerance(0.001);
    SetGeometry(stock.Get());
    auto cut = vtkSmartPointer<vtkImageStencil>::New();
    cut->SetInputData(Scan());
    cut->SetStencilConnection(stock->GetOutputPort());
    cut->SetBackgroundValue(0.0);
    RunBesideBaseline(
        state,
        [&] {
            clipper.SetInput(images[next]);
            next = 1 - next;
            benchmark::DoNotOptimize(clipper.GetOutput());
            benchmark::DoNotOptimize(clipper.GetVolume());
        },
        [&] {
            stock->Modified();
            cut->Update();
            benchmark::DoNotOptimize(cut->GetOutput());
        },
        1.0, "x_stockclip", 2);
    state.counters["kept_ml"] = clipper.GetVolume() * 0.2 * 0.2 * 0.2 / 1000.0;
}
BENCHMARK(WholeClip)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

} // namespace
