/*
 * Turns the grids layer of a 2D annotation document into tick lines and numbers in a VTK renderer,
 * and carries that layer through XML. SetLayerXml hands the text to ExtractGridLayer, which fills
 * the scales; BuildActors later has BuildProps turn them into props for one view. The setters only
 * store values, so layer, image height and view index have to be in place before the build that
 * should use them.
 */
#include "Visualization/GraphicObjects/Grid.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/GraphicObjects/GridPimpl.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>

#include <pugixml.hpp>

namespace Visualization::GraphicObjects {

namespace {

const KindCollectionForm GridsForm{"Grids", "Grid", 1.0, 1.0, false};

void AddLine(vtkPoints* points, vtkCellArray* cells, const Vector3d& a, const Vector3d& b) {
    const vtkIdType first = points->InsertNextPoint(a.x, a.y, a.z);
    const vtkIdType second = points->InsertNextPoint(b.x, b.y, b.z);
    const vtkIdType ids[2] = {first, second};
    cells->InsertNextCell(2, ids);
}

void OrientedScale(const Slicing::SliceGridDescription& scale, double imageHeight, vtkPolyData* polyData,
                   std::vector<GridLabel>& labels) {
    const Slicing::OrientedGridParameters& oriented = scale.GetOrientedParameters();
    // Image y runs down and the view's y runs up: with an image height of 500, a position at y 120
    // is drawn at 380. Directions have no place, so their y is only negated.
    const Vector3d origin(oriented.position.x, imageHeight - oriented.position.y, 0.0);
    const Vector3d along(oriented.direction.x, -oriented.direction.y, 0.0);
    const Vector3d across(oriented.orientation.x, -oriented.orientation.y, 0.0);
    // A count below two still draws one graduation. It is first and last at once, so it gets
    // full-length ticks and, with labels on, a number.
    const int count = scale.count >= 2 ? scale.count : 1;
    const double length = scale.extent;
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < count; ++i) {
            const bool end = i == 0 || i == count - 1;
            const Vector3d outer = origin + across * (side * length / 2.0) + along * (i * scale.spacing);
            // Tick length as a share of the extent, measured inward from the outer edge. With an
            // extent of 80 and a unit orientation, an end tick is 80 long and reaches the opposite
            // edge, a tenth is 10, a fifth 5 and the others 2.5. Tens are tested first, since a
            // multiple of 10 is also one of 5.
            const double factor = end ? 1.0 : i % 10 == 0 ? 0.125 : i % 5 == 0 ? 0.0625 : 0.03125;
            const Vector3d inner = outer - across * (side * factor * length);
            AddLine(points, cells, outer, inner);
            // Side -1 carries the numbers; side +1 repeats them only when labels on both sides are
            // asked for. The last graduation is numbered even off the tens: 13 graduations from 0
            // show 0, 10 and 12.
            if ((i % 10 == 0 || end) && scale.showLabels && (side < 0.0 || scale.showLabelsBothSides)) {
                // Only numbered ticks are normalised, so an extent of 0 throws here with labels on
                // and passes without them.
                const Vector3d direction = Normalized(inner - outer);
                // The number sits 5 pixels past the tip of a tenth tick: with an extent of 80, 10
                // + 5 = 15 pixels inward from the outer edge. End ticks run the whole width, so
                // their number is also moved 5 pixels along the scale to clear the line.
                const double u = count == 1 ? 0.0 : length / 8.0;
                const Vector3d t = end ? along : Vector3d(0.0, 0.0, 0.0);
                labels.push_back({std::to_string(scale.firstNumber + i),
                                  outer + t * 5.0 + direction * (u + 5.0), scale.color});
            }
        }
    }
    polyData->SetPoints(points);
    polyData->SetLines(cells);
}

void CurvedScale(const Slicing::SliceGridDescription& scale, double imageHeight, vtkPolyData* polyData,
                 std::vector<GridLabel>& labels) {
    std::vector<Vector3d> curve;
    for (const Vector3d& point : scale.points)
        curve.emplace_back(point.x, imageHeight - point.y, 0.0);
    const int n = static_cast<int>(curve.size());
    if (n < 2)
        return;
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    cells->InsertNextCell(n);
    for (const Vector3d& point : curve)
        cells->InsertCellPoint(points->InsertNextPoint(point.x, point.y, point.z));
    for (int i = 0; i < n; ++i) {
        const bool end = i == 0 || i == n - 1;
        // The tangent is taken between the two neighbours, or between the point and its one
        // neighbour at the ends. For points at x 0, 10 and 20 on a level line, the middle one
        // gives (20, 0), normalised to (1, 0), and its tick runs along (0, -1). Equal neighbours,
        // as where the curve turns back on itself, make Normalized throw.
        const Vector3d d = Normalized(curve[std::min(i + 1, n - 1)] - curve[std::max(i - 1, 0)]);
        const Vector3d t(d.y, -d.x, 0.0);
        // Here the extent is the reach on each side of the curve, not the full width as in a
        // straight scale: with 10, end and tenth ticks are 20 pixels long in all, fifth ticks 10
        // and the others 4.
        const double u = scale.extent * (end ? 1.0 : i % 10 == 0 ? 1.0 : i % 5 == 0 ? 0.5 : 0.2);
        AddLine(points, cells, curve[i] + t * u, curve[i] - t * u);
        if ((i % 5 == 0 || end) && scale.showLabels) {
            const std::string text = std::to_string(scale.firstNumber + i);
            labels.push_back({text, curve[i] - t * (u + 5.0), scale.color});
            labels.push_back({text, curve[i] + t * (u + 5.0), scale.color});
        }
    }
    polyData->SetPoints(points);
    polyData->SetLines(cells);
}

} // namespace

void BuildGridScale(const Slicing::SliceGridDescription& scale, double imageHeight, vtkPolyData* polyData,
                    std::vector<GridLabel>& labels) {
    if (scale.gridType == Slicing::SliceGridDescription::Parallel)
        OrientedScale(scale, imageHeight, polyData, labels);
    else if (scale.gridType == Slicing::SliceGridDescription::Curved)
        CurvedScale(scale, imageHeight, polyData, labels);
}

Grid::Pimpl::Pimpl() : GraphicObjectPimpl("Grid") {}

Grid::Pimpl::~Pimpl() = default;

TypeState& Grid::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::Grid);
}

// Item numbers run on from the scales to their labels: two scales with three labels in all give
// items 0 and 1 for the lines and 2 to 4 for the text. BuildActors relies on this order to match
// new props with those in a view.
std::map<int, vtkSmartPointer<vtkProp>> Grid::Pimpl::BuildProps() const {
    std::map<int, vtkSmartPointer<vtkProp>> props;
    std::vector<GridLabel> labels;
    int item = 0;
    for (const Slicing::SliceGridDescription& scale : grids) {
        auto polyData = vtkSmartPointer<vtkPolyData>::New();
        BuildGridScale(scale, imageHeight, polyData, labels);
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        mapper->SetInputData(polyData);
        auto actor = vtkSmartPointer<vtkActor>::New();
        actor->SetMapper(mapper);
        double rgb[3];
        scale.color.GetRGB(rgb[0], rgb[1], rgb[2]);
        actor->GetProperty()->SetColor(rgb);
        actor->PickableOff();
        TagProp(actor, item);
        props[item++] = actor;
    }
    for (const GridLabel& label : labels) {
        // The anchor is a world position and the actor's own position an offset from it in the
        // viewport, so the number follows its tick on pan and zoom while the text keeps its size
        // on screen.
        auto anchor = vtkSmartPointer<vtkCoordinate>::New();
        anchor->SetCoordinateSystemToWorld();
        anchor->SetValue(label.position.x, label.position.y, 0.0);
        auto mapper = vtkSmartPointer<vtkTextMapper>::New();
        mapper->SetInput(label.text.c_str());
        double rgb[3];
        label.color.GetRGB(rgb[0], rgb[1], rgb[2]);
        vtkTextProperty* text = mapper->GetTextProperty();
        text->SetColor(rgb);
        text->ShadowOff();
        text->SetJustificationToCentered();
        text->SetVerticalJustificationToCentered();
        auto actor = vtkSmartPointer<vtkActor2D>::New();
        actor->GetPositionCoordinate()->SetReferenceCoordinate(anchor);
        actor->SetMapper(mapper);
        actor->PickableOff();
        TagProp(actor, item);
        props[item++] = actor;
    }
    return props;
}

void Grid::Pimpl::BuildActors(const ObjectViewDescription& view) {
    // An unset view index accepts any index of the pipeline type; once it is set to 2, views 0, 1
    // and 3 are passed over.
    vtkRenderer* renderer = view.layer4;
    if (renderer == nullptr || view.pipelineType != pipelineType || (viewIndex && *viewIndex != view.viewIndex))
        return;
    std::map<int, vtkSmartPointer<vtkProp>> fresh;
    try {
        fresh = BuildProps();
    } catch (const Visualization::CustomException&) {
        // A scale that cannot be drawn (a curve folding back on a point, a numbered tick of no length)
        // leaves this grid as the view shows it; the other objects of the view are built on.
        Visualization::LogCaughtException("Grid: a scale cannot be drawn");
        return;
    }
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    if (existing.empty()) {
        for (const auto& entry : fresh)
            renderer->AddViewProp(entry.second);
    } else {
        // Existing props are updated in place, matched by item number, so the renderer keeps the
        // same prop objects and their order.
        for (vtkProp* prop : existing) {
            const auto found = fresh.find(GetPropItemId(prop));
            if (found != fresh.end())
                prop->ShallowCopy(found->second);
        }
    }
    UpdateActors(view);
}

Grid::Grid() : m_Pimpl(new Pimpl) {}

Grid::Grid(const Grid& other) = default;

Grid& Grid::operator=(const Grid& other) = default;

Grid::~Grid() = default;

GraphicObjectPimpl& Grid::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Grid::GetObjectInfo() const {
    auto* record = new CGraphicObjectContainer;
    ObjectInfo info(record);
    record->id = GetId();
    record->objectType = ObjectType::e_Grid;
    record->view = m_Pimpl->pipelineType;
    record->visible = m_Pimpl->GetState().IsVisible() || m_Pimpl->GetState().IsSelected();
    record->active = true;
    return info;
}

void Grid::SetColor(Visualization::Entities::Color) {}

bool Grid::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->GraphicObjectPimpl::HasActorsIn(renderer);
}

void Grid::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    m_Pimpl->RemovePropIfOwned(renderer, prop);
}

int Grid::GetPipelineType() const {
    return m_Pimpl->pipelineType;
}

void Grid::SetPipelineType(int pipelineType) {
    m_Pimpl->pipelineType = pipelineType;
}

void Grid::SetImageHeight(double height) {
    m_Pimpl->imageHeight = height;
}

void Grid::SetViewIndex(int viewIndex) {
    m_Pimpl->viewIndex = viewIndex;
}

bool Grid::HasViewIndex() const {
    return m_Pimpl->viewIndex.has_value();
}

int Grid::GetViewIndex() const {
    return m_Pimpl->viewIndex.value_or(0);
}

void Grid::SetLayerXml(const std::string& layers) {
    std::string text = layers;
    // Text and scales go together: when no scale is found both end up empty, so Write can take an
    // empty layer text to mean a grid without scales.
    if (!ExtractGridLayer(text, m_Pimpl->grids))
        text.clear();
    m_Pimpl->layerXml = text;
}

const std::string& Grid::GetLayerXml() const {
    return m_Pimpl->layerXml;
}

const std::vector<Slicing::SliceGridDescription>& Grid::GetScales() const {
    return m_Pimpl->grids;
}

bool Grid::ExtractGridLayer(std::string& text, std::vector<Slicing::SliceGridDescription>& scales) {
    scales.clear();
    try {
        pugi::xml_document source;
        source.load_string(text.c_str());
        // The search goes to any depth and takes the first match, so a Layers document wrapped in
        // the NxGrid element, as Read passes it, works too. Without a match the node is null and
        // the new root stays bare.
        const pugi::xml_node layer = source.select_node("//Layer[@name='grids']").node();
        VisuUtils::XmlHandler handler;
        pugi::xml_node root = VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("Layers");
        if (layer) {
            // The annotation reader wants the document's own version with its layer.
            if (std::string(layer.parent().name()) == "Layers") {
                for (const pugi::xml_attribute attribute : layer.parent().attributes())
                    root.append_copy(attribute);
            }
            root.append_copy(layer);
        }
        text = VisuUtils::WithoutTrailingNul(handler.DocumentToString());
        // The text has been replaced before this call, so if reading the scales throws, the caller
        // is left with the new text and an empty list; the return value decides.
        Slicing::ReadGrids(text, scales);
    } catch (...) {
        Visualization::LogCaughtException("Grid: the grids layer cannot be read");
        scales.clear();
    }
    return !scales.empty();
}

bool Grid::HasGrids(const std::string& text) {
    std::string copy = text;
    std::vector<Slicing::SliceGridDescription> scales;
    return ExtractGridLayer(copy, scales);
}

std::string Grid::Write() const {
    std::string text;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "Grid", *info.GetContainer());
        pugi::xml_node embedded = element.append_child("NxGrid");
        if (!m_Pimpl->layerXml.empty())
            VisuUtils::AppendXmlText(embedded, m_Pimpl->layerXml);
        text = VisuUtils::NodeToString(element);
    });
    return text;
}

void Grid::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        Grid read;
        read.m_Pimpl->pipelineType = flags.pipelineType;
        read.SetLayerXml(VisuUtils::WithoutTrailingNul(VisuUtils::NodeToString(element.child("NxGrid"))));
        read.GetState().SetVisible(flags.visibility);
        *this = read;
    });
}

GridCollection::GridCollection() = default;

GridCollection::GridCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

GridCollection::GridCollection(const GridCollection& other) = default;

GridCollection& GridCollection::operator=(const GridCollection& other) = default;

GridCollection::~GridCollection() = default;

std::string GridCollection::Write() const {
    return WriteKindCollection<Grid>(*this, GridsForm);
}

void GridCollection::Read(const std::string& text) {
    ReadKindCollection<Grid>(*this, text, GridsForm, GraphicObjectKind::Grid);
}

// Compares the pipeline type alone, so grids bound to a single image are included with the others;
// no match gives an empty collection.
GridCollection GridCollection::SelectByPipeline(int pipelineType) const {
    GridCollection selected;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const Grid grid = GetAt(i);
        if (grid.GetPipelineType() == pipelineType)
            selected.Add(grid);
    }
    return selected;
}

} // namespace Visualization::GraphicObjects
