// How an implant is drawn: one actor in 3D views; in 2D views the cut of its surfaces (item 6) and, in
// the panoramic layout, glyphs and lines of its position, axis and abutment direction (items 0 to 5).
#include "Visualization/GraphicObjects/ImplantPimpl.h"

#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/SliceAppearance.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/ViewCut.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkLineSource.h>
#include <vtkLookupTable.h>
#include <vtkPlane.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <algorithm>
#include <cmath>

namespace Visualization::GraphicObjects {

namespace {

void SetFlatColour(vtkActor* actor, const double rgb[3]) {
    actor->GetProperty()->SetInterpolationToFlat();
    actor->GetProperty()->SetColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace

// Gives each slice its own table, because lightness and opacity differ from slice to slice. All
// entries hold the shifted implant colour, so the parts within a slice are not told apart by
// colour.
void Implant::Pimpl::ImplantIntersectorInfo::ApplySliceAppearance(vtkPolyData* piece, VisuAppendPolyData* appender,
                                                                 int sliceIndex, int sliceCount,
                                                                 const double fade[4]) {
    if (owner == nullptr || piece == nullptr || appender == nullptr)
        return;
    const SliceAppearance look = SliceAppearanceOf(sliceIndex, sliceCount, fade);
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    const vtkIdType count = owner->partTable->GetNumberOfTableValues();
    table->SetNumberOfTableValues(count);
    table->SetTableRange(0.0, static_cast<double>(count));
    double shifted[3];
    ShiftLightness(owner->implantRgb, look.lightnessOffset, shifted);
    for (vtkIdType entry = 0; entry < count; ++entry)
        table->SetTableValue(entry, shifted[0], shifted[1], shifted[2], look.opacity);
    appender->AddInputWithLookupTable(piece, table);
}

vtkLookupTable* Implant::Pimpl::ImplantIntersectorInfo::GetLookupTable() {
    return owner != nullptr ? owner->partTable.Get() : nullptr;
}

vtkAlgorithmOutput* Implant::Pimpl::ImplantIntersectorInfo::GetInputConnection() {
    return owner != nullptr ? owner->surfacePlaceFilter->GetOutputPort(0) : nullptr;
}

// A 3D view needs only layer1, a 2D view layer4 as well; nothing is built while a needed layer is
// null. Repeated calls reuse the props already in the renderers.
void Implant::Pimpl::BuildActors(const ObjectViewDescription& view) {
    vtkRenderer* main = view.layer1;
    if (main == nullptr)
        return;
    if (PipelineType::IsKindOf(view.pipelineType, PipelineType::PL_3D)) {
        Build3D(main);
        return;
    }
    vtkRenderer* overlay = view.layer4;
    if (overlay == nullptr)
        return;
    std::vector<vtkProp*> existing = CollectOwnProps(main);
    for (vtkProp* prop : CollectOwnProps(overlay))
        existing.push_back(prop);
    std::map<int, vtkSmartPointer<vtkProp>> fresh = Build2D(view);
    if (!existing.empty()) {
        // The renderers keep their prop objects and take over mapper, property, position and flags
        // from the fresh ones, so pointers to these props held elsewhere stay usable.
        for (vtkProp* prop : existing) {
            const auto found = fresh.find(GetPropItemId(prop));
            if (found != fresh.end())
                prop->ShallowCopy(found->second);
        }
    } else {
        for (const auto& entry : fresh)
            (entry.first == CutItem ? main : overlay)->AddViewProp(entry.second);
    }
    // Build2D leaves the visibility of glyphs and lines undecided, and the copy above overwrites
    // the old flags, so the update has to follow.
    UpdateActors(view);
}

void Implant::Pimpl::Build3D(vtkRenderer* renderer) {
    bool anyPart = false;
    for (int part = 0; part < PartCount; ++part)
        anyPart = anyPart || IsPartDisplayed(part);
    const bool shown = anyPart && IsDisplayable();
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    // An actor from an earlier build keeps its mapper, whose input is connected to placeFilter, so
    // new geometry arrives through the pipeline; only property and visibility are set again.
    if (!existing.empty()) {
        for (vtkProp* prop : existing) {
            if (auto* actor = vtkActor::SafeDownCast(prop)) {
                actor->SetProperty(property);
                actor->SetVisibility(shown);
            }
        }
        return;
    }
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputConnection(placeFilter->GetOutputPort());
    mapper->SetResolveCoincidentTopologyToPolygonOffset();
    mapper->SetLookupTable(partTable);
    // Colours come from one scalar per cell, looked up over the table's own range, so a value
    // keeps its colour whichever parts are present.
    mapper->SetScalarModeToUseCellData();
    mapper->UseLookupTableScalarRangeOn();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->SetProperty(property);
    actor->SetVisibility(shown);
    TagProp(actor, -1);
    renderer->AddViewProp(actor);
}

// Builds a complete set on each call, one actor for each item 0 to 6. A glyph or line that does
// not apply still gets an actor, but without a mapper: it draws nothing, and copying it over an
// existing prop clears a mapper left from an earlier build.
std::map<int, vtkSmartPointer<vtkProp>> Implant::Pimpl::Build2D(const ObjectViewDescription& view) {
    std::map<int, vtkSmartPointer<vtkProp>> props;
    vtkRenderer* main = view.layer1;
    const bool displayable = IsDisplayable();
    const bool panoramic = LayoutType::IsKindOf(view.layoutType, LayoutType::LYT_PANORAMIC);
    const bool axial = view.pipelineType == PipelineType::PL_Z;
    vtkCamera* camera = main->GetActiveCamera();
    // Shifts glyphs and lines from the implant's centre towards the viewer by half the extent.
    // With an extent of 4 and a camera looking along -z, 4 * -1 * -0.5 gives +2.
    const double depthOffset = GetExtentForView(view.pipelineType) * camera->GetDirectionOfProjection()[2] * -0.5;
    const double glyphSize = DisplayLengthToWorld(main, 7.0);

    // Points are given in the view's coordinates through the inverse of the slice transform.
    auto toView = [&](const Vector3d& point) { return WorldToViewSlice(point, view); };
    const Vector3d centre = toView(GetPosition());
    // Glyphs and lines share this one depth; the z of their own points is dropped, so an axis end
    // in front of or behind the slice is still drawn level with the centre.
    const double depth = centre.z + depthOffset;

    auto glyph = [&](int item, bool shown, const Vector3d& at) {
        auto actor = vtkSmartPointer<vtkActor>::New();
        if (shown) {
            actor->SetMapper(dotGlyphMapper);
            const Vector3d p = toView(at);
            actor->SetPosition(p.x, p.y, depth);
            actor->SetScale(glyphSize, glyphSize, glyphSize);
        }
        SetFlatColour(actor, implantRgb);
        TagProp(actor, item);
        props[item] = actor;
    };
    auto line = [&](int item, bool shown, const Vector3d& a, const Vector3d& b) {
        auto actor = vtkSmartPointer<vtkActor>::New();
        if (shown) {
            auto source = vtkSmartPointer<vtkLineSource>::New();
            const Vector3d p = toView(a);
            const Vector3d q = toView(b);
            source->SetPoint1(p.x, p.y, 0.0);
            source->SetPoint2(q.x, q.y, 0.0);
            auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
            mapper->SetInputConnection(source->GetOutputPort());
            mapper->ScalarVisibilityOff();
            mapper->SetLookupTable(partTable);
            actor->SetMapper(mapper);
            actor->SetPosition(0.0, 0.0, depth);
        }
        SetFlatColour(actor, implantRgb);
        TagProp(actor, item);
        props[item] = actor;
    };
    Vector3d axisStart, axisEnd, from, to;
    ComputeAxisSegment(axisStart, axisEnd);
    ComputeDirectionSegment(from, to);
    glyph(0, panoramic && axial, to);
    glyph(1, panoramic && !axial, axisStart);
    glyph(2, panoramic && !axial, axisEnd);
    glyph(3, panoramic, GetPosition());
    line(4, panoramic && axial, GetPosition(), to);
    line(5, panoramic && !axial, axisStart, axisEnd);

    // The cut of the surfaces.
    auto cut = vtkSmartPointer<vtkActor>::New();
    // UpdateProp returns before its pickable step for the cut, so this setting holds and a pick
    // cannot return the surface in place of a glyph.
    cut->PickableOff();
    cut->GetProperty()->SetInterpolationToFlat();
    const bool single = GetInteractionState() == 1 || view.singleSlice == 1;
    const int sliceCount = view.slabSliceCount;
    const ViewCutRequest asked =
        FillViewCut(view, single, displayable, cut,
                    [this](const Visualization::Processing::IntersectorInfo& request, vtkPolyDataMapper* mapper) {
                        Cut(GetId(), request, mapper, true);
                    });
    if (asked.method != 0)
        lastCut = {asked.depth, asked.method};
    // A slab view that is cut as a single slice draws it at 0.95 * 0.4 = 0.38 opacity.
    if (sliceCount > 1 && single)
        cut->GetProperty()->SetOpacity(0.95 * 0.4);
    // Has to follow FillViewCut, the only step that can have given the actor a mapper. Without a
    // poly data mapper there is no table to colour by, so the property takes the implant colour;
    // the cast also returns null for a null mapper.
    if (vtkPolyDataMapper::SafeDownCast(cut->GetMapper()) == nullptr)
        cut->GetProperty()->SetColor(implantRgb);
    else
        vtkPolyDataMapper::SafeDownCast(cut->GetMapper())->SetLookupTable(partTable);
    TagProp(cut, CutItem);
    props[CutItem] = cut;
    return props;
}

// The cut shows whenever the implant is displayable. Glyphs and lines also need the object to be
// in editing, past creation, with its position in the slice box.
void Implant::Pimpl::UpdateProp(vtkRenderer* renderer, const ObjectViewDescription& view, int, vtkProp* prop) {
    if (renderer == nullptr || prop == nullptr)
        return;
    const bool displayable = IsDisplayable();
    const int item = GetPropItemId(prop);
    if (item == CutItem) {
        prop->SetVisibility(displayable);
        return;
    }
    const TypeState& kind = GetTypeState();
    bool near = kind.IsEditing() && !kind.IsCreating() &&
                IsInSliceBox(GetPosition(), view, 0.5 * GetExtentForView(view.pipelineType));
    // The abutment direction, its end glyph and its line, is shown only in abutment mode 2.
    if (item == 0 || item == 4)
        near = near && description.abutment.mode == 2;
    const bool visible = displayable && near;
    prop->SetVisibility(visible);
    // The ids left pickable, 0 to 3, are those ImplantManipulator2D::Manipulate acts on; a hidden
    // glyph cannot be picked.
    prop->SetPickable(visible && item != 4 && item != 5);
}

// One mesh and one mapper serve all glyph actors; each actor adds its own position, scale and
// colour. Scalars are off so that the actor's colour is used.
void Implant::Pimpl::InitialiseGlyph() {
    dotGlyph = vtkSmartPointer<vtkPolyData>::New();
    Visualization::Entities::CreatePrimitive(dotGlyph, 1, 1.0);
    dotGlyphMapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    dotGlyphMapper->SetInputData(dotGlyph);
    dotGlyphMapper->ScalarVisibilityOff();
    dotGlyphMapper->SetResolveCoincidentTopologyToPolygonOffset();
}

} // namespace Visualization::GraphicObjects
