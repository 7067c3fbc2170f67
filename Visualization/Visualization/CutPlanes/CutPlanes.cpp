#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/SlicingTool.h"

#include "Services/ServiceSlot.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/CutPlanes/CutPlaneGeometry.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/CutPlanes/OrientedPlanesState.h"
#include "Visualization/CutPlanes/ProcessPanoramicCurveCache.h"
#include "Visualization/CutPlanes/RestoredValues.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/CutPlanes/SlicingData.h"

#include <cmath>

using Visualization::Core::CutPlane;

namespace {

// The plane of every view whose family has none of its own: in its constructed state for good.
CutPlane& DefaultPlane() {
    static CutPlane plane;
    return plane;
}

// The point the three planes of the matrices share; false when they meet in no single point.
bool CommonPoint(const std::array<std::array<double, 16>, 3>& matrices, Vector3d& point) {
    Vector3d origins[3], normals[3];
    for (int i = 0; i < 3; ++i) {
        Vector3d u, v, w;
        Visualization::Core::DecomposeMatrix(matrices[i].data(), origins[i], u, v, w);
        normals[i] = Cross(u, v);
    }
    const double determinant = Dot(normals[0], Cross(normals[1], normals[2]));
    if (!(std::fabs(determinant) > 1e-12))
        return false;
    const double d[3] = {Dot(normals[0], origins[0]), Dot(normals[1], origins[1]),
                         Dot(normals[2], origins[2])};
    point = (d[0] * Cross(normals[1], normals[2]) + d[1] * Cross(normals[2], normals[0]) +
             d[2] * Cross(normals[0], normals[1])) /
            determinant;
    return true;
}

} // namespace

struct CutPlanes::Pimpl {
    // Built in this order and destroyed in the reverse one (the panoramic manager uses the curve cache).
    ProcessPanoramicCurveCache curveCache;
    CutPlanesOrthoManager ortho;
    CutPlanesOrientedManager oriented;
    CutPlanesPanoManager pano;
    CutPlanesSegmentManager segment;
    Visualization::Core::CurvedSurfaceToVtkRef geometry{pano.GetCurvedSurfaceRef()};
    double sharedRangeMin = 0.0;
    double sharedRangeMax = 0.0;
    double sharedPosition = 0.0;
    // The views last prepared for slicing, in their layout's order, and their first slice numbers.
    std::vector<VisuViewInfo> preparedViews;
    Slicing::FirstNumbers firstNumbers;
};

CutPlanes::CutPlanes() : m_Pimpl(std::make_unique<Pimpl>()) {
    m_Pimpl->pano.SetCurveCache(&m_Pimpl->curveCache);
}

CutPlanes::~CutPlanes() = default;

CutPlanesManagerBase& CutPlanes::GetManager(int layoutType) {
    switch (LayoutType::GetMainKind(layoutType)) {
    case LayoutType::LYT_3DACS:
        return m_Pimpl->ortho;
    case LayoutType::LYT_PANORAMIC:
        return m_Pimpl->pano;
    case LayoutType::LYT_ORIENTED:
        return m_Pimpl->oriented;
    case LayoutType::LYT_SEGMENT:
        return m_Pimpl->segment;
    default:
        throw Visualization::CustomException("Invalid layout type");
    }
}

CutPlanesOrthoManager& CutPlanes::GetOrthoManager() {
    return m_Pimpl->ortho;
}

CutPlanesOrientedManager& CutPlanes::GetOrientedManager() {
    return m_Pimpl->oriented;
}

CutPlanesPanoManager* CutPlanes::GetPanoManager() {
    return &m_Pimpl->pano;
}

CutPlanesSegmentManager* CutPlanes::GetSegmentManager() {
    return &m_Pimpl->segment;
}

CutPlane* CutPlanes::GetCutPlane(int layoutType, int pipelineType) {
    Pimpl& p = *m_Pimpl;
    const int family = LayoutType::GetMainKind(layoutType);
    switch (pipelineType) {
    case PipelineType::PL_X:
        return p.ortho.GetPlane(0);
    case PipelineType::PL_Y:
        return p.ortho.GetPlane(1);
    case PipelineType::PL_Z:
        if (family == LayoutType::LYT_3DACS)
            return p.ortho.GetPlane(2);
        if (family == LayoutType::LYT_PANORAMIC)
            return &p.pano.GetAxialPlane();
        if (family == LayoutType::LYT_SEGMENT)
            return &p.segment.GetAxialPlane();
        return &DefaultPlane();
    case PipelineType::PL_PATH:
        return &p.pano.GetCrossSectionPlane();
    case PipelineType::PL_PATH1:
        return &p.segment.GetCrossPlaneAt(0);
    case PipelineType::PL_PATH2:
        return &p.segment.GetCrossPlaneAt(1);
    case PipelineType::PL_O1:
        return p.oriented.GetPlane(0);
    case PipelineType::PL_O2:
        return p.oriented.GetPlane(1);
    case PipelineType::PL_O3:
        return p.oriented.GetPlane(2);
    case PipelineType::PL_SEG1:
        return &p.segment.GetSegmentPlaneAt(0);
    case PipelineType::PL_SEG2:
        return &p.segment.GetSegmentPlaneAt(1);
    default:
        return &DefaultPlane();
    }
}

void CutPlanes::OnContextVolume(ContextVolume* context) {
    ClearSharedRange();
    OnContextVolumeReleased();
    m_Pimpl->ortho.OnContextVolume(context);
    m_Pimpl->oriented.OnContextVolume(context);
    m_Pimpl->pano.OnContextVolume(context);
    m_Pimpl->segment.OnContextVolume(context);
}

void CutPlanes::OnContextVolumeReleased() {
    m_Pimpl->ortho.OnContextVolumeReleased();
    m_Pimpl->oriented.OnContextVolumeReleased();
    m_Pimpl->pano.OnContextVolumeReleased();
    m_Pimpl->segment.OnContextVolumeReleased();
}

bool CutPlanes::SetVolumeExtent(const CutPlanesManagerBase::Extent& extent, int sideSelection) {
    // An inverted extent changes nothing, the segments included.
    if (extent[1] < extent[0] || extent[3] < extent[2] || extent[5] < extent[4])
        return false;
    OnContextVolumeReleased();
    m_Pimpl->segment.SetSegmentCount(sideSelection);
    m_Pimpl->ortho.SetVolumeExtent(extent);
    m_Pimpl->oriented.SetVolumeExtent(extent);
    m_Pimpl->pano.SetVolumeExtent(extent);
    return m_Pimpl->segment.SetVolumeExtent(extent);
}

void CutPlanes::Reset(int layoutType) {
    switch (LayoutType::GetMainKind(layoutType)) {
    case LayoutType::LYT_3DACS:
    case LayoutType::LYT_PANORAMIC:
    case LayoutType::LYT_ORIENTED:
    case LayoutType::LYT_SEGMENT:
        GetManager(layoutType).Reset();
        break;
    default:
        break;
    }
}

void CutPlanes::UpdateColors() {
    m_Pimpl->ortho.UpdateColors();
    m_Pimpl->oriented.UpdateColors();
    m_Pimpl->pano.UpdateColors();
    m_Pimpl->segment.UpdateColors();
}

Visualization::Core::CurvedSurfaceToVtkRef CutPlanes::GetCurvedSurfaceToVtk() const {
    return m_Pimpl->geometry;
}

bool CutPlanes::GetPanoramicSurface(Visualization::Core::CurvedSurfaceToVtkRef& geometry) {
    geometry = m_Pimpl->geometry;
    return true;
}

bool CutPlanes::StoreRange(int layoutType) {
    CutPlanesManagerBase* manager = nullptr;
    try {
        manager = &GetManager(layoutType);
    } catch (const Visualization::CustomException&) {
        return false;
    }
    if (!manager->IsRangeValid())
        return false;
    SetSharedRange(manager->GetRangeMin(), manager->GetRangeMax());
    return true;
}

double CutPlanes::GetSharedRangeMin() const {
    return m_Pimpl->sharedRangeMin;
}

double CutPlanes::GetSharedRangeMax() const {
    return m_Pimpl->sharedRangeMax;
}

double CutPlanes::GetSharedPosition() const {
    return m_Pimpl->sharedPosition;
}

void CutPlanes::ClearSharedRange() {
    SetSharedRangeAndPosition(0.0, 0.0, 0.0);
}

void CutPlanes::SetSharedRange(double lower, double upper) {
    m_Pimpl->sharedRangeMin = lower;
    m_Pimpl->sharedRangeMax = upper;
}

void CutPlanes::SetSharedRangeAndPosition(double lower, double upper, double position) {
    SetSharedRange(lower, upper);
    SetSharedPosition(position);
}

void CutPlanes::SetSharedPosition(double position) {
    m_Pimpl->sharedPosition = position;
}

void CutPlanes::Initialise(const double bounds[6], int sideCode) {
    CutPlanesManagerBase::Extent extent{};
    for (int i = 0; i < 6; ++i) {
        // Bounds that are no voxel indices give an empty extent at the origin.
        extent[i] = Visualization::IsVoxelValue(bounds[i])
                        ? static_cast<std::int32_t>(std::floor(bounds[i] + 0.5))
                        : 0;
    }
    SetVolumeExtent(extent, sideCode);
}

void CutPlanes::ResetManager(int layoutType) {
    Reset(layoutType);
}

void CutPlanes::SetScoutValue(double value) {
    SetSharedPosition(value);
}

void CutPlanes::SetScoutRange(double lower, double upper, double value) {
    SetSharedRangeAndPosition(lower, upper, value);
}

double CutPlanes::GetScoutLower() const {
    return GetSharedRangeMin();
}

double CutPlanes::GetScoutUpper() const {
    return GetSharedRangeMax();
}

bool CutPlanes::TakeScoutRange(int layoutType) {
    return StoreRange(layoutType);
}

void CutPlanes::GetOrientedState(OrientedPlanesState& state) {
    CutPlanesOrientedManager& oriented = m_Pimpl->oriented;
    state.extent = oriented.GetExtent();
    Vector3d centre;
    oriented.GetState(centre, state.matrices);
    const Vector3d boxCentre = oriented.GetCropBox().GetCenter();
    state.cropCentre = {{boxCentre.x, boxCentre.y, boxCentre.z}};
    state.cropEdges = oriented.GetCropBox().GetSizes();
}

void CutPlanes::SetOrientedState(const OrientedPlanesState& state) {
    for (const std::array<double, 16>& matrix : state.matrices) {
        for (const double value : matrix) {
            if (!std::isfinite(value))
                return;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(state.cropCentre[i]) || !std::isfinite(state.cropEdges[i]))
            return;
    }
    CutPlanesOrientedManager& oriented = m_Pimpl->oriented;
    if (state.extent != oriented.GetExtent())
        oriented.SetVolumeExtent(state.extent);
    Vector3d centre;
    if (CommonPoint(state.matrices, centre))
        oriented.SetState(centre, state.matrices);
    // A box without size (a state never taken) leaves the crop box as it is.
    if (state.cropEdges[0] > 0.0 && state.cropEdges[1] > 0.0 && state.cropEdges[2] > 0.0)
        oriented.SetCropBox(Vector3d(state.cropCentre[0], state.cropCentre[1], state.cropCentre[2]),
                            state.cropEdges);
}

bool CutPlanes::GetCutPlaneMatrix(int pipelineType, std::array<double, 16>& matrix) {
    const CutPlane* plane = nullptr;
    try {
        plane = GetCutPlane(LayoutType::LYT_3DACS, pipelineType);
    } catch (const Visualization::CustomException&) {
        return false;
    }
    if (plane == nullptr || plane == &DefaultPlane() || SquaredNorm(plane->GetNormal()) == 0.0)
        return false;
    Visualization::Core::PlaneToMatrix(*plane, matrix.data());
    return true;
}

bool CutPlanes::IsSlicingReady(const VisuViewInfo& view) {
    return Slicing::SlicingTool::CanCreateLocalizer(view);
}

void CutPlanes::PrepareSlicing(const std::vector<VisuViewInfo>& views) {
    m_Pimpl->preparedViews = views;
    m_Pimpl->firstNumbers.clear();
    Slicing::SlicingTool::NumberViewSlices(views, m_Pimpl->firstNumbers);
}

namespace {

ILayoutCutPlanes::SlicedImages Shared(const Slicing::SlicingDataList& made) {
    return ILayoutCutPlanes::SlicedImages(made.begin(), made.end());
}

} // namespace

ILayoutCutPlanes::SlicedImages CutPlanes::RenderView(const VisuViewInfo& view,
                                                     const std::vector<VisuViewInfo>& references) {
    Slicing::SlicingDataList made;
    // The view's index is its place among the views prepared last (its layout's).
    int index = 0;
    const std::vector<VisuViewInfo>& prepared = m_Pimpl->preparedViews;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (prepared[i].GetPipelineType() == view.GetPipelineType())
            index = static_cast<int>(i);
    }
    Slicing::SlicingTool::CreateViewImages(view, references, index, m_Pimpl->firstNumbers, false, made);
    return Shared(made);
}

ILayoutCutPlanes::SlicedImages CutPlanes::SliceView(const VisuViewInfo& view,
                                                    const std::vector<VisuViewInfo>& references) {
    Slicing::SlicingDataList made;
    Slicing::SlicingTool::CreateSlices(view, 0, made);
    // The localizers are numbered after the series (number 0): an image's number is its record's group,
    // and a localizer sharing the series' group became a frame of the series' image.
    // The segment of the other side is sliced with this one into the same series: its own slicing draws
    // its grid on the axial localizer, numbered on after this side's slices, and merges it into this
    // side's. Drawn here too, its grid lay twice on that localizer, numbered from 1 and numbered on.
    const int paired = view.GetLayoutType() == LayoutType::LYT_SEGMENT
                           ? GetSegmentManager()->GetPairedPipelineType(view.GetPipelineType())
                           : -1;
    // The other joint's view is this side's localizer for its picture alone: it lies across the head
    // from this side's slices, and the lines where their planes would cross it placed none of them (on
    // the Review and the paper, which show each joint's slices with the localizer of its own side, that
    // grid numbered the other joint's slices).
    int localizer = 1;
    for (const VisuViewInfo& reference : references) {
        if (PipelineType::IsKindOf(reference.GetPipelineType(), PipelineType::PL_3D))
            continue;
        const bool axial = reference.GetPipelineType() == PipelineType::PL_Z;
        const bool otherJoint = paired > 0 && reference.GetPipelineType() == paired;
        std::vector<VisuViewInfo> others;
        for (const VisuViewInfo& other : references) {
            if (&other != &reference && !(axial && paired > 0 && other.GetPipelineType() == paired))
                others.push_back(other);
        }
        if (!otherJoint)
            others.push_back(view);
        Slicing::SlicingTool::CreateViewImage(reference, others, localizer++, made);
    }
    return Shared(made);
}

// A localizer of a second series numbers its grids on after the first series' images.
void CutPlanes::NumberAsMainImage(SlicedImage& image, int number) {
    if (auto* data = dynamic_cast<Slicing::SlicingData*>(&image))
        Slicing::ShiftGridNumbers(*data, number);
}

void CutPlanes::NumberAsImage(SlicedImage& image, int number) {
    if (auto* data = dynamic_cast<Slicing::SlicingData*>(&image))
        Slicing::SetSliceLabel(*data, number);
}

// The grids of the image join those of the localizer it is merged into.
void CutPlanes::MergeImage(SlicedImage& image, SlicedImage& into) {
    auto* source = dynamic_cast<Slicing::SlicingData*>(&image);
    auto* target = dynamic_cast<Slicing::SlicingData*>(&into);
    if (source != nullptr && target != nullptr)
        Slicing::MergeGrids(*target, *source);
}

namespace Visualization {

void InstallCutPlanes(Orvane::ServiceTokens& tokens) {
    CutPlanes& cutPlanes = CutPlanes::Instance();
    tokens.Add(Services::LayoutCutPlanes().Install(&cutPlanes));
    tokens.Add(Services::VolumeCutPlanes().Install(&cutPlanes));
}

} // namespace Visualization
