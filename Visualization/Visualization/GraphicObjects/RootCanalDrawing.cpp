// How a root canal is drawn: the tube in 3D views; in 2D views the cut of the tube by the view's slice,
// a round marker at each control point near the slice while the kind is edited, and the rubber band
// while the canal is created.
#include "Visualization/GraphicObjects/RootCanalPimpl.h"

#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/SliceAppearance.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/ViewGeometry.h"

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkLineSource.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>
#include <vtkTubeFilter.h>

namespace Visualization::GraphicObjects {

void RootCanal::Pimpl::RootCanalIntersectorInfo::ApplySliceAppearance(vtkPolyData* piece,
                                                                     VisuAppendPolyData* appender, int sliceIndex,
                                                                     int sliceCount, const double fade[4]) {
    // Nothing is appended for an empty piece, which is what a slice that misses the tube yields.
    if (owner == nullptr || piece == nullptr || appender == nullptr || piece->GetNumberOfPoints() == 0)
        return;
    const SliceAppearance look = SliceAppearanceOf(sliceIndex, sliceCount, fade);
    double rgb[3];
    owner->color.GetRGB(rgb[0], rgb[1], rgb[2]);
    double shifted[3];
    // The canal's colour is made lighter or darker by the slice's place in the slab, so the pieces
    // of one cut can be told apart in depth.
    ShiftLightness(rgb, look.lightnessOffset, shifted);
    appender->AddInputWithColor(piece, shifted, look.opacity);
}

// The cut takes the tube's output port, so it follows each change of radius or centre line through
// the pipeline.
vtkAlgorithmOutput* RootCanal::Pimpl::RootCanalIntersectorInfo::GetInputConnection() {
    return owner != nullptr ? owner->tube->GetOutputPort(0) : nullptr;
}

// The info refers back to this pimpl for its colour and tube, while the voxel spacing is copied at
// the time of the call.
std::shared_ptr<ObjectIntersectorInfo> RootCanal::Pimpl::GetIntersectorInfo() {
    auto info = std::make_shared<RootCanalIntersectorInfo>(this);
    info->objectType = ObjectType::e_RootCanal;
    const Vector3d spacing = GetVoxelSpacing();
    info->voxelSpacing[0] = spacing.x;
    info->voxelSpacing[1] = spacing.y;
    info->voxelSpacing[2] = spacing.z;
    return info;
}

bool RootCanal::Pimpl::IsShown() const {
    const ObjectState& state = GetState();
    // A canal shows if both it and its kind are visible. Selection overrides both: a selected
    // canal shows even while its kind is hidden.
    return (state.IsVisible() && GetTypeState().IsVisible()) || state.IsSelected();
}

void RootCanal::Pimpl::BuildActors(const ObjectViewDescription& view) {
    vtkRenderer* renderer = view.layer1;
    if (renderer == nullptr)
        return;
    if (PipelineType::IsKindOf(view.pipelineType, PipelineType::PL_3D)) {
        Build3D(renderer);
        return;
    }
    // A full set of props is built on each call. If the renderer already holds props of this
    // canal, they take over the new contents by item id and stay in place; otherwise the new ones
    // are added.
    const std::map<int, vtkSmartPointer<vtkProp>> fresh = Build2D(view);
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    if (!existing.empty()) {
        // New control points get their markers after GeometryChanged, when the representation has
        // taken every prop out first.
        for (vtkProp* prop : existing) {
            // A prop whose id is not in the new set keeps its contents, such as the rubber band
            // once creation has ended.
            const auto found = fresh.find(GetPropItemId(prop));
            if (found != fresh.end())
                prop->ShallowCopy(found->second);
        }
    } else {
        for (const auto& entry : fresh)
            renderer->AddViewProp(entry.second);
    }
    // Comes last because the shallow copy also overwrites visibility and pickability with those of
    // the new props.
    UpdateActors(view);
}

void RootCanal::Pimpl::Build3D(vtkRenderer* renderer) {
    const bool shown = IsShown();
    double rgb[3];
    color.GetRGB(rgb[0], rgb[1], rgb[2]);
    // An existing actor needs only colour and visibility; its mapper is connected to the tube, so
    // new geometry arrives by itself.
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    if (!existing.empty()) {
        for (vtkProp* prop : existing) {
            if (auto* actor = vtkActor::SafeDownCast(prop)) {
                actor->GetProperty()->SetColor(rgb);
                actor->SetVisibility(shown);
            }
        }
        return;
    }
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputConnection(tube->GetOutputPort());
    // Keeps scalars in the tube's data from overriding the actor's colour.
    mapper->ScalarVisibilityOff();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(rgb);
    actor->SetVisibility(shown);
    // The tube stands for the whole canal, so its item id is -1 and not the index of a control
    // point.
    TagProp(actor, -1);
    renderer->AddViewProp(actor);
}

// The map's keys are the item ids: with three control points, 0 to 2 are the markers and 3 is the
// cut, with RubberBandItem for the band.
std::map<int, vtkSmartPointer<vtkProp>> RootCanal::Pimpl::Build2D(const ObjectViewDescription& view) {
    std::map<int, vtkSmartPointer<vtkProp>> props;
    vtkRenderer* renderer = view.layer1;
    double rgb[3];
    color.GetRGB(rgb[0], rgb[1], rgb[2]);
    const bool thin = GetInteractionState() == 1 || view.singleSlice == 1;

    // A fixed display length is converted to world units, so the markers look the same size
    // whatever the zoom was when they were built.
    const double markerScale = DisplayLengthToWorld(renderer, 7.0);
    const int count = controlPoints.GetNumberOfPoints();
    const Visualization::Entities::Line control = controlPoints.GetControlLine();
    for (int k = 0; k < count; ++k) {
        // A mapper of its own: each view draws in a graphics context of its own, and a mapper keeps the
        // buffers of the one it last drew in.
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        mapper->SetInputData(markerShape);
        auto marker = vtkSmartPointer<vtkActor>::New();
        marker->SetMapper(mapper);
        const Vector3d at = WorldToViewSlice(control.GetPoint(k), view);
        marker->SetPosition(at.x, at.y, at.z);
        marker->SetScale(markerScale, markerScale, markerScale);
        marker->GetProperty()->SetInterpolationToFlat();
        marker->GetProperty()->SetColor(rgb);
        TagProp(marker, k);
        props[k] = marker;
    }

    auto cut = vtkSmartPointer<vtkActor>::New();
    lastCut = FillViewCut(view, thin, IsShown(), cut,
                          [this](const Visualization::Processing::IntersectorInfo& request,
                                 vtkPolyDataMapper* mapper) { Cut(GetId(), request, mapper, true); });
    cut->PickableOff();
    cut->GetProperty()->SetInterpolationToFlat();
    // A thin cut through a slab gets an opacity of 0.95 * 0.4 = 0.38. The other value lies just
    // below 1, which makes VTK treat the actor as translucent, so the opacities of the single
    // slices can blend.
    if (view.slabSliceCount >= 2)
        cut->GetProperty()->SetOpacity(thin ? 0.95 * 0.4 : 0.9999);
    cut->GetProperty()->SetColor(rgb);
    // The cut's id moves with the number of points: adding a fourth makes 3 a marker and 4 the
    // cut. Old props must therefore be gone before a rebuild with a new count.
    TagProp(cut, count);
    props[count] = cut;

    // The band appears only in the view where the last point was placed, as its coordinates belong
    // to that view.
    if (GetTypeState().IsCreating() && renderer == rubberBandRenderer) {
        vtkSmartPointer<vtkPolyDataMapper2D> mapper = NewWorldMapper();
        mapper->SetInputConnection(rubberBandLine->GetOutputPort());
        vtkSmartPointer<vtkActor2D> band = NewActor(mapper, Visualization::Entities::Color(1.0, 1.0, 1.0), false, false);
        TagProp(band, RubberBandItem);
        props[RubberBandItem] = band;
    }
    return props;
}

bool RootCanal::Pimpl::IsRubberBand(vtkProp* prop) const {
    auto* actor = vtkActor2D::SafeDownCast(prop);
    if (actor == nullptr || actor->GetMapper() == nullptr)
        return false;
    // The band is recognised by its source: a line source returns the same port object each time,
    // so comparing the pointers is enough.
    return actor->GetMapper()->GetInputConnection(0, 0) == rubberBandLine->GetOutputPort();
}

// The band follows the creation mode alone, not IsShown, and is never pickable. The result tells
// whether the prop was the band and has been handled here.
bool RootCanal::Pimpl::UpdatePropSpecial(vtkProp* prop) {
    if (!IsRubberBand(prop))
        return false;
    prop->SetVisibility(GetTypeState().IsCreating());
    prop->SetPickable(false);
    return true;
}

void RootCanal::Pimpl::UpdateProp(vtkRenderer*, const ObjectViewDescription& view, int itemId, vtkProp* prop) {
    if (prop == nullptr)
        return;
    const bool shown = IsShown();
    const int item = GetPropItemId(prop);
    const int count = controlPoints.GetNumberOfPoints();
    // The tube (-1) and the cut (the point count) are no markers and simply follow IsShown.
    if (item < 0 || item >= count) {
        prop->SetVisibility(shown);
        return;
    }
    const TypeState& kind = GetTypeState();
    bool markers = kind.IsEditing() && !kind.IsCreating();
    // The marker being dragged, or all of them while the whole canal is, step aside.
    if (markers && GetState().IsManipulated())
        markers = itemId != item && itemId != -1;
    // The reach around the slice is three quarters of the radius, in voxels: radius 2 at a z
    // spacing of 0.5 gives 3.
    const double distance = 0.75 * radius / GetVoxelSpacing().z;
    const bool near = IsInSliceBox(controlPoints.GetControlLine().GetPoint(item), view, distance);
    const bool visible = markers && near && shown;
    prop->SetVisibility(visible);
    // A hidden marker must not be picked either, or a click could seize a point of another slice.
    prop->SetPickable(visible);
}

} // namespace Visualization::GraphicObjects
