#include "Visualization/CutPlanes/SliceOverlay.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/CutPlanes/SlicingInfo.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/Processing/IntersectionRequests.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"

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

bool IsOfKind(const GraphicObject& object, GraphicObjectKind kind) {
    return &object.GetTypeState() == &KindTypeState(kind);
}

Annotation::GraphicObjectContainerSorted* AddLayer(Annotation::LayerSet& layers, int id, const char* name,
                                                   bool treatmentFree) {
    auto* layer = new Annotation::GraphicObjectContainerSorted(id);
    layer->SetOwner(true);
    layer->SetName(name);
    layer->SetTreatmentFree(treatmentFree);
    layers.Add(layer);
    return layer;
}

Annotation::GraphicObjectPoint ImagePoint(const vtkMatrix4x4* transform, const Vector3d& point) {
    const Vector2d projected = ProjectToImage(transform, point);
    return Annotation::GraphicObjectPoint(static_cast<float>(projected.x), static_cast<float>(projected.y), 0,
                                          Annotation::GraphicObjectColor(255, 255, 255, 255), 1, 1, 0);
}

// A note between two projected points, as the annotation layers draw a caption or its positioner.
Annotation::GraphicObjectNote* NewNote(const vtkMatrix4x4* transform, const Vector3d& from,
                                       const Vector3d& to, const std::string& label, int decoration,
                                       int penStyle, const Annotation::GraphicObjectColor& color) {
    return new Annotation::GraphicObjectNote(ImagePoint(transform, from), ImagePoint(transform, to), true,
                                             label, 8, decoration, std::string(),
                                             Annotation::GraphicObjectUnitPixel, color, 2, penStyle, 0);
}

void AddNoteAnnotation(Annotation::GraphicObjectContainerSorted& layer,
                       const Visualization::GraphicObjects::Note& note, const vtkMatrix4x4* transform) {
    const int shape = note.GetShape();
    const int decoration = shape == 0   ? Annotation::LabelDecorationRectangle
                           : shape == 1 ? Annotation::LabelDecorationEllipse
                                        : Annotation::LabelDecorationNone;
    Annotation::GraphicObjectNote* added =
        NewNote(transform, note.GetArrowPoint(), note.GetCaptionPoint(), note.GetLabel(), decoration, 1,
                ToAnnotationColor(note.GetColor()));
    added->SetAnnotation(note.GetText());
    layer.Add(added);
}

// One caption per point of the measure, between the point before it and the point, labelled with the
// value the measure gives that point (an angle its vertex only, a polyline its total first), and the
// positioner of the segment along it; a polyline adds its last segment's once more, backwards.
void AddMeasureAnnotations(Annotation::GraphicObjectContainerSorted& layer,
                           const Visualization::GraphicObjects::Measure2D& measure,
                           const vtkMatrix4x4* transform) {
    using Visualization::GraphicObjects::Measure2D;
    const std::vector<Vector3d> points = measure.GetPoints();
    if (points.empty())
        return;
    const Annotation::GraphicObjectColor color = ToAnnotationColor(measure.GetColor());
    const Annotation::GraphicObjectColor white(255, 255, 255, 255);
    const int variant = measure.GetVariant();
    const auto caption = [&](int i) -> std::string {
        try {
            if (variant == Measure2D::Angle)
                return i == 1 ? measure.FormatValue(measure.GetValue(0), true) : std::string();
            if (i >= measure.GetLabelCount())
                return std::string();
            const std::string value = measure.FormatValue(measure.GetValue(i), true);
            return variant == Measure2D::Polyline && i == 0 ? "Total " + value : value;
        } catch (const Visualization::VisuException&) {
            return std::string();
        }
    };
    const auto add = [&](int i, const Vector3d& from, const Vector3d& to) {
        Annotation::GraphicObjectNote* note = NewNote(transform, from, to, caption(i), 0, 1, color);
        note->SetType(Annotation::GraphicObjectTypeNote);
        note->SetLabelColor(white);
        layer.Add(note);
        Annotation::GraphicObjectNote* positioner = NewNote(transform, from, to, std::string(), 0, 2, color);
        positioner->SetType(Annotation::GraphicObjectTypeNotePositioner);
        positioner->SetLabelColor(white);
        layer.Add(positioner);
    };
    Vector3d previous = points.front();
    for (std::size_t i = 0; i < points.size(); ++i) {
        add(static_cast<int>(i), previous, points[i]);
        previous = points[i];
    }
    if (variant == Measure2D::Polyline && points.size() >= 2)
        add(static_cast<int>(points.size()), points.back(), points[points.size() - 2]);
}

// The outline of the object's surface where the request cuts it; none when it has no point.
vtkSmartPointer<vtkPolyData> CutOutline(const GraphicObjectRef& object,
                                        const Visualization::Processing::IntersectorInfo& request) {
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    object->GetPimpl().Cut(object->GetId(), request, mapper);
    vtkPolyData* cut = mapper->GetInput();
    if (cut == nullptr || cut->GetNumberOfPoints() == 0)
        return nullptr;
    auto outline = vtkSmartPointer<vtkPolyData>::New();
    outline->DeepCopy(cut);
    return outline;
}

// The part of the outline collection's entity: the outline in image coordinates, with its colours and
// the direction it was cut towards.
void StorePart(Visualization::Entities::VisuPolyData& entity, int part, vtkPolyData* outline,
               const vtkMatrix4x4* transform, const Visualization::Processing::IntersectorInfo& request) {
    TransformPolyData(outline, transform);
    entity.SetPolyData(outline, part);
    vtkDataArray* scalars = outline->GetCellData()->GetScalars();
    if (scalars == nullptr)
        scalars = outline->GetPointData()->GetScalars();
    if (scalars != nullptr && scalars->GetLookupTable() != nullptr)
        entity.SetLookupTable(scalars->GetLookupTable(), part);
    const std::array<double, 3> direction =
        Visualization::Processing::GetIntersectionDirection(&request, nullptr);
    entity.SetOrientation(Vector3d(direction[0], direction[1], direction[2]), part);
}

} // namespace

std::string CreateOverlay(const OverlayRequest& request, const SlicingInfo& info,
                          Visualization::Entities::VisuPolyDataCollection& outlines) {
    const SlicingInfo::Record& record = info.GetRecord();
    const bool capture = request.layoutCapture;
    const bool localizer = record.Flag;
    const int shown = request.view.GetImageCount() > 0 ? request.view.GetImageCount() : 1;

    Annotation::LayerSet layers(true);
    if ((!capture && !localizer) || (capture && shown != 1))
        AddSliceNumberText(info, *AddLayer(layers, IndexLayer, "index", true));
    if ((!capture && localizer) || (capture && shown == 1))
        DrawPositionGrids(*AddLayer(layers, GridsLayer, "grids", false), request, info);
    if (request.withRuler)
        AddRuler(*AddLayer(layers, RulerLayer, "ruler", false));
    Annotation::GraphicObjectContainerSorted& objects = *AddLayer(layers, ObjectsLayer, "objects", false);
    Annotation::GraphicObjectContainerSorted& measures = *AddLayer(layers, MeasuresLayer, "measures", false);
    Annotation::GraphicObjectContainerSorted& notes = *AddLayer(layers, NotesLayer, "notes", false);

    const std::array<int, 4> region = record.Region;
    const unsigned slabCount = static_cast<unsigned>(std::floor(record.Thickness + 0.5));
    auto regionTransform = vtkSmartPointer<vtkMatrix4x4>::New();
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
        const int pipelineType = description.GetContainer()->view;
        if (pipelineType != 0 && pipelineType != record.PipelineType)
            continue;
        const bool isMeasure = IsOfKind(object, GraphicObjectKind::Measure2D);
        if (isMeasure || IsOfKind(object, GraphicObjectKind::Note)) {
            if (!(capture || localizer) || object.GetViewIndex() != request.imageOffset)
                continue;
            if (const auto* note = dynamic_cast<const Visualization::GraphicObjects::Note*>(&object)) {
                AddNoteAnnotation(notes, *note, regionTransform);
                continue;
            }
        }
        const bool isGuide = IsOfKind(object, GraphicObjectKind::Guide);
        const bool thin = isMeasure || isGuide || slabCount <= 1;
        if (planeSlicer == nullptr)
            continue;
        Visualization::Processing::IntersectorInfo_BoundedPlane cut;
        auto plane = vtkSmartPointer<vtkPlane>::New();
        const Vector3d origin = planeSlicer->GetOrigin();
        const Vector3d normal = planeSlicer->GetNormal();
        plane->SetOrigin(origin.x, origin.y, origin.z);
        plane->SetNormal(normal.x, normal.y, normal.z);
        cut.Plane = plane;
        cut.AxisU = planeSlicer->GetAxis1();
        cut.AxisV = planeSlicer->GetAxis2();
        cut.Width = planeSlicer->GetImageWidth();
        cut.Height = planeSlicer->GetImageHeight();
        cut.Depth = thin ? 1u : slabCount;
        cut.Method =
            !thin || IsOfKind(object, GraphicObjectKind::Mesh) || IsOfKind(object, GraphicObjectKind::Implant)
                ? 1
                : 0;
        cut.Step = IntersectionStep;
        // World points into the slice's pixels, then into the kept region of the image.
        auto outlineTransform = vtkSmartPointer<vtkMatrix4x4>::New();
        if (!isMeasure) {
            vtkSmartPointer<vtkTransform> toVolume =
                planeSlicer->GetSliceTransform(planeSlicer->GetSliceOffset());
            vtkMatrix4x4::Invert(toVolume->GetMatrix(), outlineTransform);
        }
        auto imageTransform = vtkSmartPointer<vtkMatrix4x4>::New();
        BuildImageTransform(outlineTransform, region[0], region[1], region[3], false, imageTransform);

        const vtkSmartPointer<vtkPolyData> outline = CutOutline(entry, cut);
        const bool filled = !thin && !isGuide;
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
        if (outline == nullptr)
            continue;
        const CGraphicObjectContainer& colours = *description.GetContainer();
        const Visualization::Entities::Color color(colours.red, colours.green, colours.blue);
        AddPolyDataOutline(objects, outline, color, imageTransform, filled, !thin, 1.0, 2);
        Visualization::Entities::VisuPolyData entity;
        entity.SetColor(color);
        if (thin) {
            StorePart(entity, 0, outline, imageTransform, cut);
        } else {
            // The filled sections of the slab, seen from its front and from its back.
            cut.Method = 2;
            cut.Step = SecondIntersectionStep;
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

void DrawPositionGrids(Annotation::GraphicObjectContainerSorted&, const OverlayRequest&, const SlicingInfo&) {
}

} // namespace Slicing
