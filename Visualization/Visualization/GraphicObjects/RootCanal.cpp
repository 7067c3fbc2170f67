/*
 * Holds a canal's control points, samples them into a smooth centre line and feeds that line to a
 * tube filter. Edits of points or radius change the pimpl first, then invalidate its cache and
 * only then emit signals, so listeners meet the finished state. During creation, AddPointInView
 * sets the start of the rubber band, MoveRubberBand moves its end and EndCreation closes the
 * process once two points exist. XML is written from the object's record, and reading fills a
 * separate canal that replaces this one at the end.
 */
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/RootCanalPimpl.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Entities/Spline.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CTubeObjectContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/VisuPointXml.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Preferences/GlobalColorFunctions.h"

#include <vtkCellArray.h>
#include <vtkLineSource.h>
#include <vtkRenderer.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTubeFilter.h>

namespace Visualization::GraphicObjects {

namespace {

// Reading and writing share this form, which keeps the element names and the version the same in
// both directions.
const KindCollectionForm CanalsForm{"Canals", "Canal", 1.1, 1.1, true};

} // namespace

RootCanal::Pimpl::Pimpl() : GraphicObjectPimpl("RootCanal") {
    rubberBandLine = vtkSmartPointer<vtkLineSource>::New();
    color = GetObjectTypeColor(ObjectType::e_RootCanal);
    // One shape serves the markers of all control points; their size and place are set on the
    // actors.
    markerShape = vtkSmartPointer<vtkPolyData>::New();
    Visualization::Entities::CreatePrimitive(markerShape, 1, 1.0);
    centreLine = vtkSmartPointer<vtkPolyData>::New();
    tube = vtkSmartPointer<vtkTubeFilter>::New();
    // The tube is tied to this one polydata object for good, so later changes must fill the object
    // and not replace it.
    tube->SetInputData(centreLine);
    tube->SetNumberOfSides(12);
    tube->CappingOn();
    tube->SetRadius(DrawnDefaultRadius / GetVoxelSpacing().x);
}

RootCanal::Pimpl::~Pimpl() = default;

TypeState& RootCanal::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::RootCanal);
}

// Must run after each change of the control points, or the tube keeps its former course. The
// samples become a single polyline, so the tube runs unbroken through all the points.
void RootCanal::Pimpl::RebuildCentreLine() {
    Visualization::Entities::Line samples;
    controlPoints.Sample(samples, Visualization::Entities::Spline::CountSampling, 30.0);
    auto line = vtkSmartPointer<vtkPolyData>::New();
    const std::vector<Vector3d>& points = samples.GetPoints();
    // Without samples the new line stays empty, and the copy below then clears the old centre
    // line.
    if (!points.empty()) {
        auto coordinates = vtkSmartPointer<vtkPoints>::New();
        auto cells = vtkSmartPointer<vtkCellArray>::New();
        // The cell is opened with its number of points, so exactly that many InsertCellPoint calls
        // have to follow.
        cells->InsertNextCell(static_cast<vtkIdType>(points.size()));
        for (const Vector3d& point : points)
            cells->InsertCellPoint(coordinates->InsertNextPoint(point.x, point.y, point.z));
        line->SetPoints(coordinates);
        line->SetLines(cells);
    }
    // Copying into the existing object keeps the tube's input and the pointer given out by
    // GetCentreLine valid.
    centreLine->ShallowCopy(line);
    tube->Modified();
}

// Keeps the value as given but converts the drawn radius from millimetres to voxels: 2.0 at a z
// spacing of 0.4 gives a tube radius of 5. A value of 0 is kept as 0 and drawn with the default.
// It emits no signal, so Read can use it on a canal still being built.
void RootCanal::Pimpl::SetRadius(double value) {
    radius = value;
    tube->SetRadius((value > 0.0 ? value : DrawnDefaultRadius) / GetVoxelSpacing().z);
    tube->Modified();
}

RootCanal::RootCanal() : m_Pimpl(new Pimpl) {}

RootCanal::RootCanal(const RootCanal& other) = default;

RootCanal& RootCanal::operator=(const RootCanal& other) = default;

RootCanal::~RootCanal() = default;

RootCanal RootCanal::Create() {
    RootCanal made;
    made.m_Pimpl->GetState().SetVisible(true);
    made.m_Pimpl->GetState().SetSelected(true);
    return made;
}

GraphicObjectPimpl& RootCanal::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo RootCanal::GetObjectInfo() const {
    auto* record = new CTubeObjectContainer;
    ObjectInfo info(record);
    record->id = GetId();
    record->objectSet = 0;
    record->objectType = ObjectType::e_RootCanal;
    // Selection counts as visible here, so a hidden but selected canal is also written as visible.
    record->visible = m_Pimpl->GetState().IsVisible() || m_Pimpl->GetState().IsSelected();
    m_Pimpl->color.GetRGB(record->red, record->green, record->blue);
    // The record takes the control points, not the samples; the centre line can be computed from
    // them again.
    const Visualization::Entities::Line control = m_Pimpl->controlPoints.GetControlLine();
    const std::vector<Vector3d>& points = control.GetPoints();
    for (const Vector3d& point : points)
        record->points.emplace_back(point.x, point.y, point.z);
    record->radius = m_Pimpl->radius;
    return info;
}

// Colour does not alter the shape, so neither the centre line is rebuilt nor the cache
// invalidated.
void RootCanal::SetColor(Visualization::Entities::Color color) {
    m_Pimpl->color = color;
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

bool RootCanal::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->HasActorsIn(renderer);
}

void RootCanal::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    m_Pimpl->RemovePropIfOwned(renderer, prop);
}

void RootCanal::SetRadius(double radius) {
    m_Pimpl->SetRadius(radius);
    m_Pimpl->InvalidateCache(GetId());
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

double RootCanal::GetRadius() const {
    return m_Pimpl->radius;
}

double RootCanal::GetDrawnRadius() const {
    return m_Pimpl->tube->GetRadius();
}

void RootCanal::AddPoint(double x, double y, double z) {
    m_Pimpl->controlPoints.AddPoint(Vector3d(x, y, z));
    m_Pimpl->RebuildCentreLine();
    m_Pimpl->InvalidateCache(GetId());
    // GeometryChanged goes first: it makes the representation take the props out, so that the
    // rebuild can add a marker for the new point.
    m_Pimpl->GetSignals().GeometryChanged.Emit(m_Pimpl.Get());
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

void RootCanal::AddPointInView(vtkRenderer* renderer, double x, double y, double z, double viewX, double viewY) {
    AddPoint(x, y, z);
    // The renderer and the start must be set before MoveRubberBand, which ignores a renderer other
    // than the stored one and draws from the stored start.
    m_Pimpl->rubberBandRenderer = renderer;
    m_Pimpl->rubberBandStart[0] = viewX;
    m_Pimpl->rubberBandStart[1] = viewY;
    m_Pimpl->rubberBandStart[2] = 0.0;
    // The band starts again at the new point, of no length.
    MoveRubberBand(renderer, viewX, viewY);
    // AddPoint has already emitted both signals, but with the band still in its former place. This
    // second pair lets the view that was just clicked build the band.
    m_Pimpl->GetSignals().GeometryChanged.Emit(m_Pimpl.Get());
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

void RootCanal::MoveRubberBand(vtkRenderer* renderer, double viewX, double viewY) {
    if (renderer == nullptr || renderer != m_Pimpl->rubberBandRenderer)
        return;
    m_Pimpl->rubberBandLine->SetPoint1(m_Pimpl->rubberBandStart);
    m_Pimpl->rubberBandLine->SetPoint2(viewX, viewY, 0.0);
    m_Pimpl->rubberBandLine->Modified();
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

void RootCanal::EndCreation() {
    if (!IsValid())
        return;
    m_Pimpl->InvalidateCache(GetId());
    TypeState& kind = m_Pimpl->GetTypeState();
    // The kind's visibility is passed back unchanged. Creation has ended before Completed is
    // emitted, so its listeners already find the kind out of that mode.
    kind.SetState(kind.IsVisible(), false, false);
    m_Pimpl->GetState().SetManipulated(false);
    GraphicObjectSignals& signals = m_Pimpl->GetSignals();
    signals.Completed.Emit(m_Pimpl.Get(), GetId());
    signals.GeometryChanged.Emit(m_Pimpl.Get());
    signals.Changed.Emit(m_Pimpl.Get());
}

void RootCanal::SetPoint(int index, double x, double y, double z) {
    // With three points the valid indexes are 0 to 2. Another index moves nothing, though the
    // cache is still invalidated and Changed emitted. GeometryChanged is not needed, as the number
    // of points stays the same.
    if (index >= 0 && index < GetNumberOfPoints()) {
        m_Pimpl->controlPoints.SetPoint(index, Vector3d(x, y, z));
        m_Pimpl->RebuildCentreLine();
    }
    m_Pimpl->InvalidateCache(GetId());
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

int RootCanal::GetNumberOfPoints() const {
    return m_Pimpl->controlPoints.GetNumberOfPoints();
}

// Two points are the least that span a line; Write and Read apply the same limit.
bool RootCanal::IsValid() const {
    return GetNumberOfPoints() >= 2;
}

vtkPolyData* RootCanal::GetCentreLine() const {
    return m_Pimpl->centreLine;
}

std::string RootCanal::Write() const {
    std::string text;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        const auto* record = dynamic_cast<const CTubeObjectContainer*>(info.GetContainer());
        if (record == nullptr)
            throw Visualization::VisuUnknownException();
        if (record->points.size() < 2)
            throw Visualization::VisuException();
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "Canal", *record);
        // The stored radius is written in millimetres, not the drawn one, so the file does not
        // depend on the voxel spacing.
        VisuUtils::SetDoubleAttribute(element, "radius", record->radius);
        VisuUtils::WritePointList(element, record->points);
        text = VisuUtils::NodeToString(element);
    });
    return text;
}

void RootCanal::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        std::vector<CVisuPoint> points;
        VisuUtils::ReadPointList(element, points);
        // A missing radius reads as 1.0, which differs from the 1.25 of a new canal.
        const double radius = VisuUtils::ReadDoubleAttribute(element.attribute("radius"), 1.0);
        if (points.size() < 2)
            throw Visualization::VisuException();
        RootCanal read;
        read.GetState().SetVisible(flags.visibility);
        read.m_Pimpl->color = Visualization::Entities::Color(flags.red, flags.green, flags.blue);
        read.m_Pimpl->SetRadius(radius);
        for (const CVisuPoint& point : points)
            read.m_Pimpl->controlPoints.AddPoint(Vector3d(point.x, point.y, point.z));
        // One rebuild after the last point is enough, since nothing looks at the centre line while
        // the points are being added.
        read.m_Pimpl->RebuildCentreLine();
        *this = read;
    });
}

RootCanalCollection::RootCanalCollection() = default;

RootCanalCollection::RootCanalCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

RootCanalCollection::RootCanalCollection(const RootCanalCollection& other) = default;

RootCanalCollection& RootCanalCollection::operator=(const RootCanalCollection& other) = default;

RootCanalCollection::~RootCanalCollection() = default;

std::string RootCanalCollection::Write() const {
    return WriteKindCollection<RootCanal>(*this, CanalsForm);
}

void RootCanalCollection::Read(const std::string& text) {
    ReadKindCollection<RootCanal>(*this, text, CanalsForm, GraphicObjectKind::RootCanal);
}

} // namespace Visualization::GraphicObjects
