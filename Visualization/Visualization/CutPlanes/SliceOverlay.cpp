/*
 * Builds the annotation text that goes with one sliced image, and the outlines of the objects the
 * slice cuts. CreateOverlay opens a set of layers, fills the index or the grids and the ruler from
 * the request, then goes once through the displayed objects: each is filtered, cut by a request
 * made from the slicer, drawn into a layer and, unless it is a note or a measure, stored as
 * geometry in the caller's collection. ShowsOnTheImage is the test for measures, shared with
 * ObjectsOffTheImage. The review layers go another way: they use no slicer, read the document
 * passed in and keep the points as they lie.
 */
#include "Visualization/CutPlanes/SliceOverlay.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/CutPlanes/SlicingInfo.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/Processing/IntersectionRequests.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"
#include "Visualization/Processing/IntersectorInfo_Curve.h"

#include <vtkCellData.h>
#include <vtkLookupTable.h>
#include <vtkMatrix4x4.h>
#include <vtkPlane.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>

#include <cmath>
#include <memory>

namespace Slicing {

namespace {

using Visualization::GraphicObjects::GraphicObject;
using Visualization::GraphicObjects::GraphicObjectKind;
using Visualization::GraphicObjects::GraphicObjectRef;
using Visualization::GraphicObjects::KindTypeState;

// Compares addresses, not contents: an object is of a kind when its type state is the very object
// KindTypeState returns for that kind.
bool IsOfKind(const GraphicObject& object, GraphicObjectKind kind) {
    return &object.GetTypeState() == &KindTypeState(kind);
}

// The layer joins the set while still empty and is filled through the returned pointer, so callers
// must not delete it. The order of these calls is the order of the layers in the set.
Annotation::GraphicObjectContainerSorted* AddLayer(Annotation::LayerSet& layers, int id, const char* name,
                                                   bool treatmentFree) {
    auto* layer = new Annotation::GraphicObjectContainerSorted(id);
    layer->SetOwner(true);
    layer->SetName(name);
    layer->SetTreatmentFree(treatmentFree);
    layers.Add(layer);
    return layer;
}

// The outline of the object's surface where the request cuts it; none when it has no point.
vtkSmartPointer<vtkPolyData> CutOutline(const GraphicObjectRef& object,
                                        const Visualization::Processing::IntersectorInfo& request) {
    // The mapper only carries the result: Cut connects the geometry to it, and it is read back as
    // the mapper's input. Nothing is rendered here.
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    object->GetPimpl().Cut(object->GetId(), request, mapper);
    vtkPolyData* cut = mapper->GetInput();
    if (cut == nullptr || cut->GetNumberOfPoints() == 0)
        return nullptr;
    // The copy belongs to this call alone. StorePart moves the points in place, which must not
    // reach geometry the object may still hold.
    auto outline = vtkSmartPointer<vtkPolyData>::New();
    outline->DeepCopy(cut);
    return outline;
}

// The part of the outline collection's entity: the outline in image coordinates, with its colours and
// the direction it was cut towards.
void StorePart(Visualization::Entities::VisuPolyData& entity, int part, vtkPolyData* outline,
               const vtkMatrix4x4* transform, const Visualization::Processing::IntersectorInfo& request) {
    // The points are moved before the entity gets the outline, so the collection holds image
    // coordinates, not world ones.
    TransformPolyData(outline, transform);
    entity.SetPolyData(outline, part);
    // Colours per cell win over colours per point; the point scalars are looked at only when the
    // cells have none.
    vtkDataArray* scalars = outline->GetCellData()->GetScalars();
    if (scalars == nullptr)
        scalars = outline->GetPointData()->GetScalars();
    if (scalars != nullptr && scalars->GetLookupTable() != nullptr)
        entity.SetLookupTable(scalars->GetLookupTable(), part);
    // Read from the request as it stands at this moment, so a part stored after the request was
    // flipped gets the flipped direction.
    const std::array<double, 3> direction =
        Visualization::Processing::GetIntersectionDirection(&request, nullptr);
    entity.SetOrientation(Vector3d(direction[0], direction[1], direction[2]), part);
}

} // namespace

// Only a measure can be refused. Everything else answers true here, because an object that the
// slice misses simply yields no outline when it is cut.
bool ShowsOnTheImage(const GraphicObject& object, const OverlayRequest& request, const SlicingInfo& info) {
    const auto* measure = dynamic_cast<const Visualization::GraphicObjects::Measure2D*>(&object);
    if (measure == nullptr)
        return true;
    // The slice the image was cut at, described as the view describes its own to the measures it draws.
    Visualization::GraphicObjects::ObjectViewDescription view;
    view.slicer = request.slicer;
    // Only a plane slicer has a slice offset to pass on; with a curved slicer, or none, the cut
    // argument keeps its default.
    if (const auto* planeSlicer = dynamic_cast<const CutPlaneSlicer*>(request.slicer))
        view.cutArgument = planeSlicer->GetSliceOffset();
    // Rounds half up to whole slices: a thickness of 2.5 counts as 3 slices, 1.2 as 1 and 0.4 as
    // 0.
    view.slabSliceCount = static_cast<int>(std::floor(info.GetRecord().Thickness + 0.5));
    return measure->LiesOnSliceOf(view);
}

// Just measures can end up in this list, since ShowsOnTheImage accepts every other object. The ids
// keep the order of the display list.
std::vector<int> ObjectsOffTheImage(const OverlayRequest& request, const SlicingInfo& info) {
    std::vector<GraphicObjectRef> entries;
    Visualization::GraphicObjects::GraphicObjectsSource::Instance()
        .GetGraphicObjects()
        .GetDisplayObjects()
        .GetEntries(entries);
    std::vector<int> off;
    for (const GraphicObjectRef& entry : entries) {
        if (!ShowsOnTheImage(entry.Get(), request, info))
            off.push_back(entry->GetId());
    }
    return off;
}

std::string CreateOverlay(const OverlayRequest& request, const SlicingInfo& info,
                          Visualization::Entities::VisuPolyDataCollection& outlines) {
    const SlicingInfo::Record& record = info.GetRecord();
    const bool capture = request.layoutCapture;
    const bool localizer = record.Flag;
    // A view that reports no images counts as showing one, so its capture gets grids and not a
    // slice number.
    const int shown = request.view.GetImageCount() > 0 ? request.view.GetImageCount() : 1;

    Annotation::LayerSet layers(true);
    // This condition and the one for the grids are exact opposites, so an overlay has either an
    // index or grids, never both. Outside a capture the record's flag decides; in a capture the
    // flag is ignored and the image count decides: 4 images give an index, 1 gives grids.
    if ((!capture && !localizer) || (capture && shown != 1))
        AddSliceNumberText(info, *AddLayer(layers, IndexLayer, "index", true));
    if ((!capture && localizer) || (capture && shown == 1))
        DrawPositionGrids(*AddLayer(layers, GridsLayer, "grids", false), request, info);
    if (request.withRuler)
        AddRuler(*AddLayer(layers, RulerLayer, "ruler", false));
    // These three layers are added even when nothing will be drawn in them, and before the loop,
    // so their order does not depend on which objects come first.
    Annotation::GraphicObjectContainerSorted& objects = *AddLayer(layers, ObjectsLayer, "objects", false);
    Annotation::GraphicObjectContainerSorted& measures = *AddLayer(layers, MeasuresLayer, "measures", false);
    Annotation::GraphicObjectContainerSorted& notes = *AddLayer(layers, NotesLayer, "notes", false);

    const std::array<int, 4> region = record.Region;
    // Rounded as in ShowsOnTheImage, so that the measure test and the cuts agree on the number of
    // slices. A result of 0 is treated like a single slice below.
    const unsigned slabCount = static_cast<unsigned>(std::floor(record.Thickness + 0.5));
    auto regionTransform = vtkSmartPointer<vtkMatrix4x4>::New();
    // For points that are already in the slice's pixels, those of notes and measures: it takes
    // them into the kept region without passing through the volume.
    BuildIdentityImageTransform(region[0], region[1], region[3], false, regionTransform);

    auto* planeSlicer = dynamic_cast<CutPlaneSlicer*>(request.slicer);
    std::vector<GraphicObjectRef> entries;
    Visualization::GraphicObjects::GraphicObjectsSource::Instance()
        .GetGraphicObjects()
        .GetDisplayObjects()
        .GetEntries(entries);
    for (const GraphicObjectRef& entry : entries) {
        const GraphicObject& object = entry.Get();
        if (!object.GetState().IsDisplayable(object.GetTypeState()))
            continue;
        const Visualization::GraphicObjects::ObjectInfo description = object.GetObjectInfo();
        // A view of 0 ties the object to no pipeline type, so it is drawn in each of them; any
        // other value must match the record's.
        const int pipelineType = description.GetContainer()->view;
        if (pipelineType != 0 && pipelineType != record.PipelineType)
            continue;
        const bool isMeasure = IsOfKind(object, GraphicObjectKind::Measure2D);
        if (isMeasure || IsOfKind(object, GraphicObjectKind::Note)) {
            // Notes and measures belong to one image of a view, so their view index must equal
            // this image's place. For a note that index decides alone, as ShowsOnTheImage accepts
            // it; a measure must also lie on the slice.
            if (!(capture || localizer) || object.GetViewIndex() != request.imageOffset ||
                !ShowsOnTheImage(object, request, info))
                continue;
            // A note is drawn from its own two points and never cut, so it appears even when the
            // slicer is of no known kind.
            if (const auto* note = dynamic_cast<const Visualization::GraphicObjects::Note*>(&object)) {
                AddNoteAnnotation(notes, *note, regionTransform);
                continue;
            }
        }
        const bool isGuide = IsOfKind(object, GraphicObjectKind::Guide);
        // Measures and guides are cut as a single slice however thick the image is: in a slab of 5
        // slices a guide still gets depth 1, while a mesh gets depth 5.
        const bool thin = isMeasure || isGuide || slabCount <= 1;
        std::unique_ptr<Visualization::Processing::IntersectorInfo> cutRequest;
        auto plane = vtkSmartPointer<vtkPlane>::New();
        // The request is made anew for each object, because its depth, method and step depend on
        // the object and a slab changes it further on.
        if (planeSlicer != nullptr) {
            auto bounded = std::make_unique<Visualization::Processing::IntersectorInfo_BoundedPlane>();
            const Vector3d origin = planeSlicer->GetOrigin();
            const Vector3d normal = planeSlicer->GetNormal();
            plane->SetOrigin(origin.x, origin.y, origin.z);
            plane->SetNormal(normal.x, normal.y, normal.z);
            bounded->Plane = plane;
            bounded->AxisU = planeSlicer->GetAxis1();
            bounded->AxisV = planeSlicer->GetAxis2();
            bounded->Width = planeSlicer->GetImageWidth();
            bounded->Height = planeSlicer->GetImageHeight();
            cutRequest = std::move(bounded);
        } else if (dynamic_cast<CurvedCutSlicesManager*>(request.slicer) != nullptr &&
                   request.curve != nullptr) {
            auto curve = std::make_unique<Visualization::Processing::IntersectorInfo_Curve>();
            // The offset is rounded half up to a whole number, so 2.5 becomes 3 and -2.5 becomes
            // -2.
            curve->CurveOffset = static_cast<std::int32_t>(std::floor(request.curve->GetOffset() + 0.5));
            cutRequest = std::move(curve);
        } else {
            // Without a plane slicer, or a curved one with its curve, there is nothing to cut
            // with. Measures are skipped here too, lines and captions included.
            continue;
        }
        Visualization::Processing::IntersectorInfo& cut = *cutRequest;
        cut.Depth = thin ? 1u : slabCount;
        // Thick cuts use method 1, and so do meshes and implants in a single slice. Other thin
        // cuts use 0: a guide in a slab of 5 has depth 1 and method 0.
        cut.Method =
            !thin || IsOfKind(object, GraphicObjectKind::Mesh) || IsOfKind(object, GraphicObjectKind::Implant)
                ? 1
                : 0;
        cut.Step = IntersectionStep;
        // World points into the slice's pixels, then into the kept region of the image.
        auto outlineTransform = vtkSmartPointer<vtkMatrix4x4>::New();
        // A new matrix is the identity and stays so for measures, which are in slice pixels
        // already, and for curved slices. Only other objects on a plane need the step from the
        // world.
        if (!isMeasure && planeSlicer != nullptr) {
            vtkSmartPointer<vtkTransform> toVolume =
                planeSlicer->GetSliceTransform(planeSlicer->GetSliceOffset());
            // The slicer's transform leads from the slice to the volume, so its inverse is the one
            // that brings world points into the slice.
            vtkMatrix4x4::Invert(toVolume->GetMatrix(), outlineTransform);
        }
        auto imageTransform = vtkSmartPointer<vtkMatrix4x4>::New();
        BuildImageTransform(outlineTransform, region[0], region[1], region[3], false, imageTransform);

        const vtkSmartPointer<vtkPolyData> outline = CutOutline(entry, cut);
        const bool filled = !thin && !isGuide;
        // A measure's lines and captions are drawn even when its cut is empty. Whatever it gives
        // goes into the measures layer only and never into the outline collection.
        if (isMeasure) {
            const auto* measure = dynamic_cast<const Visualization::GraphicObjects::Measure2D*>(&object);
            if (measure != nullptr)
                AddMeasureAnnotations(measures, *measure, regionTransform);
            if (outline != nullptr)
                AddPolyDataOutline(measures, outline,
                                   Visualization::Entities::Color(description.GetContainer()->red,
                                                                  description.GetContainer()->green,
                                                                  description.GetContainer()->blue),
                                   regionTransform, false, false, 1.0, 2);
            continue;
        }
        // An object the slice misses leaves no trace, neither in the layer nor in the collection.
        if (outline == nullptr)
            continue;
        const CGraphicObjectContainer& colours = *description.GetContainer();
        const Visualization::Entities::Color color(colours.red, colours.green, colours.blue);
        // Must come before StorePart: this call projects the outline's points itself, and
        // StorePart then moves the same points in place. In the other order a thin outline would
        // be transformed twice.
        AddPolyDataOutline(objects, outline, color, imageTransform, filled, !thin, 1.0, 2);
        Visualization::Entities::VisuPolyData entity;
        entity.SetColor(color);
        if (thin) {
            StorePart(entity, 0, outline, imageTransform, cut);
        } else {
            // The filled sections of the slab, seen from its front and from its back.
            cut.Method = 2;
            cut.Step = SecondIntersectionStep;
            // For a slab the first cut was only for the layer; the collection gets two new ones.
            // Part 0 must be cut before the request is flipped for part 1, and either part stays
            // unset when its cut is empty.
            if (const vtkSmartPointer<vtkPolyData> front = CutOutline(entry, cut))
                StorePart(entity, 0, front, imageTransform, cut);
            Visualization::Processing::FlipIntersectionRequest(&cut);
            if (const vtkSmartPointer<vtkPolyData> back = CutOutline(entry, cut))
                StorePart(entity, 1, back, imageTransform, cut);
        }
        outlines.Add(entity);
    }
    std::string text;
    WriteOverlayLayers(layers, text);
    return text;
}

namespace {

// One layer of the document's shown objects of the kind in that view at that image reference.
template <class Kind, class Add>
std::string MakeReviewLayer(int id, const char* name, GraphicObjectKind kind, int viewType,
                            int imageReference, const Visualization::GraphicObjects::VisuGraphicObjects& document, Add add) {
    // Covers the building of the layer as well as the writing, so a failure at any object drops
    // the whole text instead of returning part of a layer.
    try {
        Annotation::LayerSet layers(true);
        Annotation::GraphicObjectContainerSorted& layer = *AddLayer(layers, id, name, false);
        // The objects of a reviewed image lie in its pixels as its overlay, written when the image was
        // captured, counts them: from the row the library lays at the bottom of the view, as the image
        // goes in. Counted from the other edge, every save after a review edit mirrored them.
        const auto identity = vtkSmartPointer<vtkMatrix4x4>::New();
        std::vector<GraphicObjectRef> entries;
        document.GetCollection(kind).GetList().GetEntries(entries);
        for (const GraphicObjectRef& entry : entries) {
            // The cast gives access to the kind's own members and also passes over an entry of
            // another class. The object must match the view type and the image reference and be
            // displayable, as in CreateOverlay, but no slice is tested, as none is at hand.
            const auto* object = dynamic_cast<const Kind*>(&entry.Get());
            if (object != nullptr && object->GetPipelineType() == viewType &&
                object->GetViewIndex() == imageReference &&
                object->GetState().IsDisplayable(object->GetTypeState()))
                add(layer, *object, identity);
        }
        std::string text;
        WriteOverlayLayers(layers, text);
        return text;
    } catch (...) {
        return std::string();
    }
}

} // namespace

std::string MakeMeasuresLayer(int viewType, int imageReference,
                              const Visualization::GraphicObjects::VisuGraphicObjects& document) {
    using Visualization::GraphicObjects::Measure2D;
    // The layer's id and name are those CreateOverlay uses, so the text has the same layer as the
    // overlay of the captured image.
    return MakeReviewLayer<Measure2D>(
        MeasuresLayer, "measures", GraphicObjectKind::Measure2D, viewType, imageReference, document,
        [](Annotation::GraphicObjectContainerSorted& layer, const Measure2D& measure,
           const vtkMatrix4x4* transform) { AddMeasureAnnotations(layer, measure, transform); });
}

std::string MakeNotesLayer(int viewType, int imageReference, int layoutType,
                           const Visualization::GraphicObjects::VisuGraphicObjects& document) {
    using Visualization::GraphicObjects::Note;
    return MakeReviewLayer<Note>(NotesLayer, "notes", GraphicObjectKind::Note, viewType, imageReference,
                                 document,
                                 [layoutType](Annotation::GraphicObjectContainerSorted& layer,
                                              const Note& note, const vtkMatrix4x4* transform) {
                                     // The shared filter knows only view type and image reference.
                                     // Two layouts can have notes with the same pair, so the
                                     // layout type is checked here; measures have no such check.
                                     if (note.GetLayoutType() == layoutType)
                                         AddNoteAnnotation(layer, note, transform);
                                 });
}

} // namespace Slicing
