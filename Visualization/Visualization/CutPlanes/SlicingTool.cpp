#include "Visualization/CutPlanes/SlicingTool.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CurvedSurfaceRef.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuFilterProgress.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CurvedSurfaceToVtkRef.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/CutPlanes/SliceLaterality.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Implant.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/Layouts/View2D.h"
#include "Visualization/Layouts/View2DFilter.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <vtkCamera.h>
#include <vtkImageFlip.h>
#include <vtkImageData.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Slicing {

namespace {

using Visualization::Core::CutPlane;
using P = PipelineType;

constexpr double RadiansPerDegree = 0.017453292519943295;
// The share of a run's progress that its slices report; the last report is 1.
constexpr double SliceProgressShare = 0.92;

Vector3d Rotated(const Vector3d& v, const Vector3d& unitAxis, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return v * c + Cross(unitAxis, v) * s + unitAxis * (Dot(unitAxis, v) * (1.0 - c));
}

// The plane turned about the line through its centre along its second axis.
void RotateAboutSecondAxis(CutPlane& plane, double degrees) {
    const Vector3d centre = plane.GetCenter();
    const Vector3d axis = Normalized(plane.GetAxis2());
    const double radians = degrees * RadiansPerDegree;
    plane.SetAxes(Rotated(plane.GetAxis1(), axis, radians), plane.GetAxis2(),
                  Rotated(plane.GetAxis3(), axis, radians));
    plane.SetCenter(centre);
}

// Where the plane of the id lies at a position of its interval.
Vector3d PointAtPosition(CutPlanesManagerBase& manager, int planeId, double position) {
    CutPlane* plane = manager.GetPlane(planeId);
    if (plane == nullptr)
        return Vector3d(0.0, 0.0, 0.0);
    if (dynamic_cast<CutPlanesOrthoManager*>(&manager) != nullptr) {
        Vector3d point(0.0, 0.0, 0.0);
        if (planeId >= 0 && planeId <= 2)
            point[planeId] = position;
        return point;
    }
    const bool segment = dynamic_cast<CutPlanesSegmentManager*>(&manager) != nullptr;
    if (segment || dynamic_cast<CutPlanesOrientedManager*>(&manager) != nullptr) {
        Vector3d normal = Normalized(plane->GetNormal());
        if (segment && (planeId == 2 || planeId == 3))
            normal = -normal;
        return plane->GetOrigin() + normal * (position - manager.GetPlanePosition(planeId));
    }
    return Vector3d(0.0, 0.0, 0.0);
}

std::array<double, 3> VoxelSpacing(const SeriesSource& source) {
    std::array<double, 3> spacing{{-1.0, -1.0, -1.0}};
    if (source.geometry != nullptr)
        source.geometry->GetSpacing(spacing.data());
    return spacing;
}

// The principal axis of the slice's normal: 0, 1 or 2; 10 without a normal.
int MainAxisOf(const std::array<double, 3>& u, const std::array<double, 3>& v) {
    const Vector3d normal = Cross(Vector3d(u[0], u[1], u[2]), Vector3d(v[0], v[1], v[2]));
    if (Norm(normal) <= 0.0)
        return 10;
    return View2DList::DominantAxisCode(normal.x, normal.y, normal.z) / 2;
}

// The cut-tool kind of the series' view: the panoramic manager's while it has a curve (panoramic
// layout), the segment manager's while a segment is active (segment layout); 0 otherwise.
int ViewToolKind(const SeriesSource& source) {
    if (source.layoutType == LayoutType::LYT_PANORAMIC)
        return source.pano != nullptr && source.pano->HasCurve() ? source.pano->GetToolKind() : 0;
    if (source.layoutType == LayoutType::LYT_SEGMENT) {
        const auto* segments = dynamic_cast<const CutPlanesSegmentManager*>(source.manager);
        if (segments != nullptr && (segments->IsSegmentActive(0) || segments->IsSegmentActive(1)))
            return segments->GetToolKind();
    }
    return 0;
}

// The codes of a cross-section of an arch series: 5 and the side of its images the cheek lies on, 7
// the left or 8 the right; 0 and 0 for any other slice. The side is the one by which the view mirrors
// the cross-section (its axis may point to the cheek or to the tongue), else the way the curve runs
// tells it: 7 left to right or unset, 8 the other way.
void SetPanoCodes(const SeriesSource& source, SlicingInfo::Record& record) {
    record.PanoCodeFirst = 0;
    record.PanoCodeSecond = 0;
    if (source.pipelineType != P::PL_PATH || source.radial || source.pano == nullptr ||
        source.pano->GetToolKind() != CutToolType::e_Arch)
        return;
    const Visualization::Core::CurvedCut curve = source.pano->GetCurvedSurface().GetCurvedCut();
    const int points = curve.GetNumberOfPoints();
    record.PanoCodeSecond = 5;
    if (source.archSide == 1 || source.archSide == 2)
        record.PanoCodeFirst = source.archSide == 1 ? 7 : 8;
    else
        record.PanoCodeFirst = points < 2 || curve.GetPoint(points - 1).x > curve.GetPoint(0).x ? 7 : 8;
}

// The common steps of one slice: its pixels (through the views' current filter), its description, its
// place and its overlay. The overlay request names the slicer; a curved slice adds its surface.
SlicingDataPtr FinishSlice(const SeriesSource& source, int seriesIndex, int label, vtkImageData* image,
                           SlicerBase& slicer, int sliceOffset, int laterality, OverlayRequest overlay,
                           const std::array<int, 4>* region = nullptr) {
    auto data = std::make_shared<SlicingData>();
    vtkImageData* pixels = data->GetImage().GetImageData();
    // The slicer makes a new image for every slice and never writes into one it handed out, and a
    // filter that shows blends into samples of its own: the slice's samples are shared, not copied.
    pixels->ShallowCopy(image);
    View2DFilter filter;
    filter.SetInput(pixels);
    filter.Update();
    SlicingInfo::Record& record = data->GetInfo().GetRecord();
    record.Spacing = VoxelSpacing(source);
    record.Thickness = source.slabCount;
    record.Mode = source.blendMode;
    record.Factor = source.spacing;
    record.Flag = false;
    record.Number = seriesIndex;
    record.Label = label;
    record.PipelineType = source.pipelineType;
    int dimensions[3] = {0, 0, 0};
    pixels->GetDimensions(dimensions);
    record.Region = region != nullptr ? *region : std::array<int, 4>{{0, 0, dimensions[0], dimensions[1]}};
    record.Tag = ViewToolKind(source);
    record.Laterality = laterality;
    if (source.geometry != nullptr) {
        const int pixel[2] = {record.Region[0], record.Region[1]};
        double origin[3];
        if (slicer.PixelToPatient(sliceOffset, *source.geometry, pixel, origin, record.AxisU.data(),
                                  record.AxisV.data()))
            record.Origin = {{origin[0], origin[1], origin[2]}};
    }
    if (auto* planeSlicer = dynamic_cast<CutPlaneSlicer*>(&slicer)) {
        const Vector3d axis1 = planeSlicer->GetAxis1();
        const Vector3d axis2 = planeSlicer->GetAxis2();
        record.MainAxis = MainAxisOf({{axis1.x, axis1.y, axis1.z}}, {{axis2.x, axis2.y, axis2.z}});
    } else {
        record.MainAxis = MainAxisOf(record.AxisU, record.AxisV);
    }
    SetPanoCodes(source, record);
    overlay.view = VisuViewInfo(source.pipelineType, source.layoutType, false, 0.0f, 0.0f, 1.0f, 1.0f);
    overlay.slicer = &slicer;
    data->GetOverlay().SetText(CreateOverlay(overlay, data->GetInfo(), data->GetOverlay().GetPolyData()));
    return data;
}

// The side of the patient the slicer's current slice lies on, over the part (x, y, width, height) of
// its image.
int PlaneSliceLaterality(CutPlaneSlicer& slicer, const std::array<int, 4>& region,
                         const CVisuVolume* volume) {
    CutPlane plane;
    GetSlicerPlane(slicer, plane);
    return ComputeRegionLaterality(plane, region[0], region[1], region[2], region[3], volume);
}

SlicingDataPtr FinishPlaneSlice(const SeriesSource& source, int seriesIndex, int label, vtkImageData* image,
                                CutPlaneSlicer& slicer) {
    int dimensions[3] = {0, 0, 0};
    image->GetDimensions(dimensions);
    const int laterality =
        PlaneSliceLaterality(slicer, {{0, 0, dimensions[0], dimensions[1]}}, source.geometry);
    return FinishSlice(source, seriesIndex, label, image, slicer, slicer.GetSliceOffset(), laterality,
                       OverlayRequest());
}

// A slicer of the series' volume and slab through the plane.
void SetUpSlicer(CutPlaneSlicer& slicer, const SeriesSource& source, CutPlane& plane) {
    slicer.SetInput(source.volume);
    slicer.SetSlabSliceCount(source.slabCount);
    slicer.SetBlendMode(source.blendMode);
    slicer.SetPlane(&plane);
}

void SlicePlaneSeries(const SeriesSource& source, int seriesIndex, double startPosition, double endPosition,
                      VisuFilterProgress& progress, SlicingDataList& images) {
    CutPlane working;
    working.Copy(*source.manager->GetPlane(source.planeId));
    CutPlane reference;
    reference.Copy(working);
    CutPlaneSlicer slicer;
    SetUpSlicer(slicer, source, working);
    slicer.SetSliceSpacing(source.spacing);
    if (!source.radial && source.pipelineType == P::PL_PATH) {
        // Cross-sections follow each other along the arch from the end the series starts at.
        slicer.SetViewDirection(source.direction);
        const bool leftToRight = source.pano->GetCurvedSurface().IsLeftToRight();
        const double first = leftToRight == (source.direction.x > 0.0) ? std::min(startPosition, endPosition)
                                                                       : std::max(startPosition, endPosition);
        PlacePanoramicCrossSection(*source.pano, first, working);
        slicer.SetCurvedSurface(&source.pano->GetCurvedSurface());
    } else if (!source.radial) {
        slicer.SetViewDirection(source.direction);
        const Vector3d start = PointAtPosition(*source.manager, source.planeId, startPosition);
        const Vector3d end = PointAtPosition(*source.manager, source.planeId, endPosition);
        // Only the coordinate along the normal moves the plane: its other coordinates stay.
        const Vector3d first = Dot(end - start, source.direction) > 0.0 ? start : end;
        const Vector3d normal = Normalized(working.GetNormal());
        working.SetOrigin(working.GetOrigin() + normal * Dot(first - working.GetOrigin(), normal));
    }
    const int count = std::max(source.count, 1);
    for (int i = 0; i < count; ++i) {
        if (source.radial) {
            working.Copy(reference);
            RotateAboutSecondAxis(working, i * (180.0 / count));
        } else {
            slicer.SetSliceOffset(i);
        }
        if (vtkImageData* image = slicer.GetOutput())
            images.push_back(FinishPlaneSlice(source, seriesIndex, i + 1, image, slicer));
        progress.OnProgress(double(i + 1) / count, nullptr);
    }
}

// The implant's slice j of n along the curve, or turned about the implant's axis (radial); false when
// it falls off the curve.
bool PlaceImplantSlice(const SeriesSource& source, const Visualization::GraphicObjects::Implant& implant,
                       int j, int n, const Visualization::Core::CurvedCut& curve, const CutPlane& reference,
                       CutPlane& plane) {
    const int samples = curve.GetNumberOfSamples();
    if (samples < 2)
        return false;
    Vector3d axis = Normalized(implant.GetAxis());
    if (axis.z < 0.0)
        axis = -axis;
    const Vector3d position = implant.GetPosition();
    double fraction = 0.0;
    const int segment = curve.ProjectPoint(Vector2d(position.x, position.y), fraction);
    const double t0 = segment + fraction;
    double t = t0;
    if (!source.radial) {
        const double half = (n - 1) * 0.5 * source.spacing;
        const bool rightwards = source.direction.x > 0.0;
        t = rightwards == source.pano->GetCurvedSurface().IsLeftToRight() ? t0 - half + j * source.spacing
                                                                          : t0 + half - j * source.spacing;
        if (t < 0.0 || t > samples - 1)
            return false;
    }
    const Vector2d normal2 = curve.GetNormalAt(t);
    const Vector3d tangent(-normal2.y, normal2.x, 0.0);
    // Across the arch (the curve's normal for an upright implant), perpendicular to the implant.
    const Vector3d across = Normalized(Cross(tangent, axis));
    plane.Copy(reference);
    plane.SetAxes(across, axis, Cross(across, axis));
    if (source.radial) {
        plane.SetCenter(position);
        RotateAboutSecondAxis(plane, j * (180.0 / n));
    } else {
        const Vector2d point = curve.GetPointAt(t);
        plane.SetCenter(Vector3d(point.x, point.y, position.z));
    }
    return true;
}

// The image drawn in the middle of a black canvas of the size, as its region says: a region starting at
// minus the image's place on the canvas.
void CentreOnCanvas(vtkImageData* image, int width, int height, std::array<int, 4>& region) {
    int dimensions[3] = {0, 0, 0};
    image->GetDimensions(dimensions);
    const int x0 = (width - dimensions[0]) / 2;
    const int y0 = (height - dimensions[1]) / 2;
    region = {{-x0, -y0, width, height}};
    if (x0 == 0 && y0 == 0)
        return;
    auto canvas = vtkSmartPointer<vtkImageData>::New();
    canvas->SetDimensions(width, height, 1);
    canvas->SetSpacing(image->GetSpacing());
    canvas->AllocateScalars(image->GetScalarType(), image->GetNumberOfScalarComponents());
    std::memset(canvas->GetScalarPointer(), 0,
                static_cast<std::size_t>(width) * height * image->GetNumberOfScalarComponents() *
                    image->GetScalarSize());
    for (int y = 0; y < dimensions[1]; ++y)
        for (int x = 0; x < dimensions[0]; ++x)
            for (int c = 0; c < image->GetNumberOfScalarComponents(); ++c)
                canvas->SetScalarComponentFromDouble(x + x0, y + y0, 0, c,
                                                     image->GetScalarComponentAsDouble(x, y, 0, c));
    image->DeepCopy(canvas);
}

void SliceCurvedSeries(const SeriesSource& source, int seriesIndex, double startPosition, double endPosition,
                       VisuFilterProgress& progress, SlicingDataList& images) {
    Visualization::Core::CurvedSurfaceRef surface;
    surface->Copy(source.pano->GetCurvedSurface());
    Visualization::Core::CurvedSurfaceToVtkRef geometry{surface};
    CurvedCutSlicesManager slices{surface, geometry};
    slices.SetVolume(source.volume);
    const bool forwards = surface->IsLeftToRight() == (source.direction.y > 0.0);
    const double sign = forwards ? 1.0 : -1.0;
    const double first =
        forwards ? std::min(startPosition, endPosition) : std::max(startPosition, endPosition);
    const int count = std::max(source.count, 1);
    struct Cut {
        int index;
        vtkSmartPointer<vtkImageData> image;
        int laterality;
    };
    std::vector<Cut> cut;
    int widest = 0;
    int highest = 0;
    for (int i = 0; i < count; ++i) {
        surface->SetOffset(first + i * source.spacing * sign);
        vtkImageData* image = source.slabCount == 1
                                  ? slices.GetPanoramicImage(0, false)
                                  : slices.GetSlabImage(0, source.slabCount, source.blendMode);
        if (image != nullptr) {
            auto copy = vtkSmartPointer<vtkImageData>::New();
            copy->DeepCopy(image);
            int dimensions[3] = {0, 0, 0};
            copy->GetDimensions(dimensions);
            widest = std::max(widest, dimensions[0]);
            highest = std::max(highest, dimensions[1]);
            cut.push_back({i, copy,
                           ComputeCurvedSliceLaterality(surface.Get(), source.pano->GetRangeMin(), 0.0,
                                                        dimensions[0], source.geometry)});
        }
        progress.OnProgress(double(i + 1) / count, nullptr);
    }
    // All the slices of a panoramic series are as large as its largest, each in the middle of its own.
    for (const Cut& slice : cut) {
        surface->SetOffset(first + slice.index * source.spacing * sign);
        std::array<int, 4> region{};
        CentreOnCanvas(slice.image, widest, highest, region);
        OverlayRequest overlay;
        overlay.curve = &surface.Get();
        SlicingDataPtr data = FinishSlice(source, seriesIndex, slice.index + 1, slice.image, slices, 0,
                                          slice.laterality, overlay, &region);
        data->GetInfo().GetRecord().Region = {{0, 0, widest, highest}};
        images.push_back(data);
    }
}

void SliceImplantSeries(const SeriesSource& source, int seriesIndex, VisuFilterProgress& progress,
                        SlicingDataList& images) {
    using namespace Visualization::GraphicObjects;
    std::vector<GraphicObjectRef> entries;
    GraphicObjectsSource::Instance()
        .GetGraphicObjects()
        .GetCollection(GraphicObjectKind::Implant)
        .GetList()
        .GetEntries(entries);
    CutPlane working;
    working.Copy(*source.manager->GetPlane(source.planeId));
    CutPlane reference;
    reference.Copy(working);
    CutPlaneSlicer slicer;
    SetUpSlicer(slicer, source, working);
    const Visualization::Core::CurvedCut curve = source.pano->GetCurvedSurface().GetCurvedCut();
    const int count = std::max(source.count, 1);
    const int total = static_cast<int>(entries.size()) * count;
    int label = 1;
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        const auto* implant = dynamic_cast<const Implant*>(&entries[k].Get());
        if (implant == nullptr || !implant->GetState().IsDisplayable(implant->GetTypeState()))
            continue;
        for (int j = 0; j < count; ++j) {
            if (!PlaceImplantSlice(source, *implant, j, count, curve, reference, working))
                continue;
            vtkImageData* image = slicer.GetOutput();
            if (image == nullptr)
                continue;
            SlicingDataPtr data = FinishPlaneSlice(source, seriesIndex, label++, image, slicer);
            data->GetInfo().GetRecord().NumberBase = static_cast<uint32_t>(k);
            images.push_back(data);
            progress.OnProgress(double(1 + k * count + j) / total, nullptr);
        }
    }
}

// The part of the item's image its view shows: the whole image, or, when a parallel camera shows less
// of it, the rectangle about the camera's focal point clipped to the image.
std::array<int, 4> VisibleImageRegion(View2DListItem& item, vtkImageData* image) {
    int dimensions[3] = {0, 0, 0};
    image->GetDimensions(dimensions);
    std::array<int, 4> region{{0, 0, dimensions[0], dimensions[1]}};
    vtkRenderer* renderer = item.GetBaseRenderer();
    vtkCamera* camera = renderer != nullptr ? renderer->GetActiveCamera() : nullptr;
    if (camera == nullptr || !camera->GetParallelProjection())
        return region;
    const double height = 2.0 * camera->GetParallelScale();
    const double* aspect = renderer->GetAspect();
    const double width = aspect[1] > 0.0 ? height * aspect[0] / aspect[1] : height;
    if (!(width < dimensions[0] || height < dimensions[1]))
        return region;
    double focal[3];
    camera->GetFocalPoint(focal);
    double origin[3];
    image->GetOrigin(origin);
    const auto clip = [](int& start, int& length, int size) {
        if (start < 0) {
            length += start;
            start = 0;
        }
        length = std::min(length, size);
        if (start + length > size)
            length = size - start;
        length = std::max(length, 0);
    };
    region[0] = static_cast<int>(std::floor(focal[0] + 0.5 - origin[0] - width / 2.0));
    region[1] = static_cast<int>(std::floor(focal[1] + 0.5 - origin[1] - height / 2.0));
    region[2] = static_cast<int>(std::floor(width + 0.5));
    region[3] = static_cast<int>(std::floor(height + 0.5));
    clip(region[0], region[2], dimensions[0]);
    clip(region[1], region[3], dimensions[1]);
    return region;
}

// The slicer of a view's item: a plane slicer or a panoramic one; none for any other.
SlicerBase* ViewSlicer(View2DListItem& item) {
    SlicerBase* slicer = item.GetSlicer();
    if (dynamic_cast<CutPlaneSlicer*>(slicer) != nullptr ||
        dynamic_cast<CurvedCutSlicesManager*>(slicer) != nullptr)
        return slicer;
    return nullptr;
}

// The panoramic manager of a list: its own, else the cut planes'.
CutPlanesPanoManager* PanoramicManager(View2DList& list) {
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(list.GetCutPlanesManager());
    return pano != nullptr ? pano : CutPlanes::Instance().GetPanoManager();
}

// The surface a panoramic item unrolls.
const Visualization::Core::CurvedSurface* PanoramicSurface(View2DList& list) {
    CutPlanesPanoManager* pano = PanoramicManager(list);
    return pano != nullptr ? &pano->GetCurvedSurface() : nullptr;
}

// The side of the patient the part `region` of a view item's image lies on: a plane item's slice, or a
// panoramic item's columns along its surface.
int ViewItemLaterality(SlicerBase& slicer, View2DList& list, const std::array<int, 4>& region,
                       const CVisuVolume* volume) {
    if (auto* plane = dynamic_cast<CutPlaneSlicer*>(&slicer))
        return PlaneSliceLaterality(*plane, region, volume);
    CutPlanesPanoManager* pano = PanoramicManager(list);
    if (pano == nullptr)
        return 0;
    return ComputeCurvedSliceLaterality(pano->GetCurvedSurface(), pano->GetRangeMin(), region[0], region[2],
                                        volume);
}

// The rendered image of a 3D view, without overlay: it is no slice, so its spacing, thickness and slice
// spacing are unknown (-1).
void CaptureView3D(const VisuViewInfo& view, int viewIndex, SlicingDataList& images) {
    auto* view3D = dynamic_cast<View3D*>(view.GetView());
    if (view3D == nullptr)
        return;
    const vtkSmartPointer<vtkImageData> image =
        view3D->CaptureImage(view.GetWindowWidth(), view.GetWindowHeight());
    if (image == nullptr)
        return;
    // A picture of the screen, top row first as every captured view is kept: unlike a slice it has no
    // geometry that would place its rows (the toolkit reads the window bottom row first, and the
    // snapshot came out upside down).
    auto flip = vtkSmartPointer<vtkImageFlip>::New();
    flip->SetInputData(image);
    flip->SetFilteredAxis(1);
    flip->Update();
    auto data = std::make_shared<SlicingData>();
    data->GetImage().GetImageData()->DeepCopy(flip->GetOutput());
    SlicingInfo::Record& record = data->GetInfo().GetRecord();
    record.Spacing = {{-1.0, -1.0, -1.0}};
    record.Thickness = -1.0;
    record.Factor = -1.0;
    record.Mode = 2;
    record.Number = viewIndex;
    record.PipelineType = view.GetPipelineType();
    int dimensions[3] = {0, 0, 0};
    image->GetDimensions(dimensions);
    record.Region = {{0, 0, dimensions[0], dimensions[1]}};
    SeriesSource source;
    source.layoutType = view.GetLayoutType();
    source.pano = CutPlanes::Instance().GetPanoManager();
    source.manager = CutPlanes::Instance().GetSegmentManager();
    record.Tag = ViewToolKind(source);
    record.Laterality = GetViewLaterality(view);
    images.push_back(data);
}

} // namespace

void PlacePanoramicCrossSection(CutPlanesPanoManager& pano, double position, CutPlane& plane) {
    if (!pano.HasCurve())
        return;
    const Visualization::Core::CurvedCut& curve = pano.GetCurvedSurface().GetBaseCurve();
    const double x = std::min(std::max(position, 0.0), double(curve.GetNumberOfSamples() - 1));
    // Across the arch, as the manager stands its own cross-section.
    const Vector2d normal = curve.GetNormalAt(x);
    const Vector3d across(normal.x, normal.y, 0.0);
    const Vector3d up = Rotated(Vector3d(0.0, 0.0, 1.0), across, pano.GetTilt());
    const Vector2d point = curve.GetPointAt(x);
    const Vector3d centre(point.x, point.y, pano.GetMiddleHeight());
    const CutPlane& path = pano.GetCrossSectionPlane();
    const double width = path.GetWidth();
    const double height = path.GetHeight();
    plane.SetAxes(across, up, Cross(across, up));
    plane.SetSize(width, height);
    plane.SetOrigin(centre - (across * width + up * height) * 0.5);
}

View2DList& GetView2DList(const VisuViewInfo& view) {
    auto* view2D = dynamic_cast<View2D*>(view.GetView());
    View2DList* list = view2D != nullptr ? view2D->GetList() : nullptr;
    if (list == nullptr)
        throw Visualization::VisuNullPointerException();
    return *list;
}

std::vector<int> SlicingTool::ImageOffsets(int imageCount) {
    const int n = std::max(imageCount, 1);
    std::vector<int> offsets;
    for (int k = 0; k < n; ++k)
        offsets.push_back(-n / 2 + k);
    return offsets;
}

SeriesSource SlicingTool::ReadSeries(const VisuViewInfo& view) {
    View2DList& list = GetView2DList(view);
    SeriesSource source;
    source.pipelineType = view.GetPipelineType();
    source.layoutType = view.GetLayoutType();
    source.manager = list.GetCutPlanesManager();
    source.planeId = list.GetPlaneId();
    source.rangeStart = list.GetRangeStart();
    source.rangeEnd = list.GetRangeEnd();
    source.count = list.GetRangeCount();
    source.spacing = list.GetSliceSpacing();
    source.slabCount = view.GetSlabThickness();
    source.blendMode = view.GetIntegrationMode();
    source.radial = list.GetRangeMode() == 3;
    const int direction = list.GetDirectionCode();
    if (direction >= 0 && direction <= 5)
        source.direction = View2DList::DirectionVector(direction);
    if (CVisuManager::Exists()) {
        CVisuVolume& volume = CVisuManager::Instance()->GetVolume();
        source.volume = volume.GetImageData();
        source.geometry = &volume;
    }
    source.pano = CutPlanes::Instance().GetPanoManager();
    source.archSide = list.GetArchSide();
    return source;
}

void SlicingTool::CreateSlices(const VisuViewInfo& view, int seriesIndex, SlicingDataList& images) {
    SliceSeries(ReadSeries(view), seriesIndex, images);
}

void SlicingTool::SliceSeries(const SeriesSource& source, int seriesIndex, SlicingDataList& images) {
    VisuFilterProgress progress(ProgressType::PROGRESS_IMAGECREATION);
    progress.SetScaled(true);
    progress.SetOffset(0.0);
    progress.SetScale(SliceProgressShare);
    progress.OnProgress(0.0, nullptr);
    const bool hasPlane = source.manager != nullptr && source.manager->GetPlane(source.planeId) != nullptr;
    const bool curve = source.pano != nullptr && source.pano->HasCurve();
    if (source.manager != nullptr && source.volume != nullptr) {
        if (source.centreAtImplant) {
            if (hasPlane && curve)
                SliceImplantSeries(source, seriesIndex, progress, images);
        } else {
            double minimum = 0.0;
            double maximum = 0.0;
            source.manager->GetPlaneRange(source.planeId, minimum, maximum);
            const double start = minimum + (maximum - minimum) * source.rangeStart;
            const double end = minimum + (maximum - minimum) * source.rangeEnd;
            if (source.pipelineType == P::PL_PANO && curve)
                SliceCurvedSeries(source, seriesIndex, start, end, progress, images);
            else if (hasPlane && (source.pipelineType != P::PL_PATH || curve))
                SlicePlaneSeries(source, seriesIndex, start, end, progress, images);
        }
    }
    progress.SetScaled(false);
    progress.OnProgress(1.0, nullptr);
}

namespace {

// The image the view shows at the offset, described alike for a layout's capture and a localizer:
// spacing, slab, running counter and label, region, side, and where its first pixel lies with the
// directions of its rows and columns; the overlay is the caller's. Null when the view shows none there.
std::shared_ptr<SlicingData> ViewImageAt(const VisuViewInfo& view, View2DList& list, int offset, int counter,
                                         int firstNumber, bool localizer, int viewIndex, SlicerBase*& slicer) {
    View2DListItem* item = list.GetItemFromCenter(offset);
    vtkImageData* image = item != nullptr ? item->GetImage() : nullptr;
    slicer = item != nullptr ? ViewSlicer(*item) : nullptr;
    if (image == nullptr || slicer == nullptr)
        return nullptr;
    auto data = std::make_shared<SlicingData>();
    data->GetImage().GetImageData()->DeepCopy(image);
    SlicingInfo::Record& record = data->GetInfo().GetRecord();
    SeriesSource source;
    if (CVisuManager::Exists())
        source.geometry = &CVisuManager::Instance()->GetVolume();
    record.Spacing = VoxelSpacing(source);
    record.Thickness = view.GetSlabThickness();
    record.Mode = view.GetIntegrationMode();
    record.Flag = localizer;
    record.ImageCounter = counter;
    record.CentreOffset = offset;
    record.Number = viewIndex;
    record.Label = record.ImageCounter + firstNumber - 1;
    record.PipelineType = view.GetPipelineType();
    record.Region = VisibleImageRegion(*item, image);
    record.Laterality = ViewItemLaterality(*slicer, list, record.Region, source.geometry);
    if (source.geometry != nullptr) {
        const int pixel[2] = {record.Region[0], record.Region[1]};
        double place[3];
        auto* planeSlicer = dynamic_cast<CutPlaneSlicer*>(slicer);
        if (slicer->PixelToPatient(planeSlicer != nullptr ? planeSlicer->GetSliceOffset() : 0, *source.geometry,
                                   pixel, place, record.AxisU.data(), record.AxisV.data()))
            record.Origin = {{place[0], place[1], place[2]}};
    }
    // A cross-section of the arch says on which side of it the view shows the cheek.
    source.pipelineType = record.PipelineType;
    source.radial = list.GetRangeMode() == 3;
    source.pano = dynamic_cast<CutPlanesPanoManager*>(list.GetCutPlanesManager());
    source.archSide = list.GetArchSide();
    SetPanoCodes(source, record);
    return data;
}

} // namespace

void SlicingTool::CreateViewImages(const VisuViewInfo& view, const std::vector<VisuViewInfo>& others,
                                   int viewIndex, const FirstNumbers& numbers, bool withRuler,
                                   SlicingDataList& images) {
    if (P::IsKindOf(view.GetPipelineType(), P::PL_3D)) {
        CaptureView3D(view, viewIndex, images);
        return;
    }
    View2DList& list = GetView2DList(view);
    const auto found = numbers.find(view.GetPipelineType());
    const int firstNumber = found != numbers.end() && found->second > 1 ? found->second : 1;
    int counter = 0;
    for (const int offset : ImageOffsets(view.GetImageCount())) {
        SlicerBase* slicer = nullptr;
        const std::shared_ptr<SlicingData> data =
            ViewImageAt(view, list, offset, counter + 1, firstNumber, false, viewIndex, slicer);
        if (data == nullptr)
            continue;
        ++counter;
        OverlayRequest overlay;
        overlay.view = view;
        overlay.imageOffset = offset;
        overlay.others = others;
        overlay.firstNumbers = numbers;
        overlay.slicer = slicer;
        overlay.curve = PanoramicSurface(list);
        overlay.layoutCapture = true;
        overlay.withRuler = withRuler;
        data->GetOverlay().SetText(CreateOverlay(overlay, data->GetInfo(), data->GetOverlay().GetPolyData()));
        data->SetObjectsOffTheImage(ObjectsOffTheImage(overlay, data->GetInfo()));
        images.push_back(data);
    }
}

// A localizer is described as a layout's capture is (the first image, numbered 1), so that its file
// tells where it lies and how large its pixels are.
void SlicingTool::CreateViewImage(const VisuViewInfo& view, const std::vector<VisuViewInfo>& others,
                                  int viewIndex, SlicingDataList& images) {
    View2DList& list = GetView2DList(view);
    SlicerBase* slicer = nullptr;
    const std::shared_ptr<SlicingData> data = ViewImageAt(view, list, 0, 1, 1, true, viewIndex, slicer);
    if (data == nullptr)
        return;
    OverlayRequest overlay;
    overlay.view = view;
    overlay.others = others;
    overlay.slicer = slicer;
    overlay.curve = PanoramicSurface(list);
    data->GetOverlay().SetText(CreateOverlay(overlay, data->GetInfo(), data->GetOverlay().GetPolyData()));
    data->SetObjectsOffTheImage(ObjectsOffTheImage(overlay, data->GetInfo()));
    images.push_back(data);
}

void SlicingTool::NumberViewSlices(const std::vector<VisuViewInfo>& views, FirstNumbers& numbers) {
    int counter = 1;
    for (const VisuViewInfo& view : views) {
        if (P::IsKindOf(view.GetPipelineType(), P::PL_3D) || view.GetPipelineType() == 0)
            continue;
        numbers[view.GetPipelineType()] = counter;
        const int shown = std::max(view.GetImageCount(), 1);
        if (view.GetPipelineType() == P::PL_PATH) {
            View2DList* list = nullptr;
            try {
                list = &GetView2DList(view);
            } catch (const Visualization::VisuNullPointerException&) {
            }
            auto* pano =
                list != nullptr ? dynamic_cast<CutPlanesPanoManager*>(list->GetCutPlanesManager()) : nullptr;
            if (pano != nullptr && pano->HasCurve()) {
                // The cross-sections about the current one that stay on the curve.
                const double spacing = std::max(1.0, std::floor(list->GetSliceSpacing()));
                double minimum = 0.0;
                double maximum = 0.0;
                pano->GetPlaneRange(list->GetPlaneId(), minimum, maximum);
                const double half = spacing * (shown - 1) * 0.5;
                const double centre = pano->GetCrossSectionIndex();
                Vector3d low(centre - half, 0.0, 0.0);
                Vector3d high(centre + half, 0.0, 0.0);
                SnapRangeToStep(minimum, maximum, spacing, low, high);
                counter += static_cast<int>(std::abs(high.x - low.x) / spacing + 1.0);
                continue;
            }
        }
        // A view's series spans the images it shows: its end points lie (n - 1) / 2 slice spacings on
        // either side of its plane.
        counter += shown;
    }
}

bool SlicingTool::CanCreateLocalizer(const VisuViewInfo& view) {
    CutPlanesPanoManager* pano = CutPlanes::Instance().GetPanoManager();
    if (view.GetPipelineType() != P::PL_PATH || pano == nullptr || !pano->HasCurve())
        return true;
    View2DList& list = GetView2DList(view);
    CutPlanesManagerBase* manager = list.GetCutPlanesManager();
    if (manager == nullptr)
        return true;
    CutPlane* axial = pano->GetPlane(2);
    CutPlane* own = manager->GetPlane(list.GetPlaneId());
    return axial == nullptr || own == nullptr || PlaneCrossesPlane(*own, *axial);
}

} // namespace Slicing
