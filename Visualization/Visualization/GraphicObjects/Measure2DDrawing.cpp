// The toolkit side of a 2D measure: the objects its implementation draws with and the props it builds
// and refreshes in a 2D view.
#include "Visualization/GraphicObjects/Measure2DPimpl.h"

#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/ViewGeometry.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Preferences/GlobalColorFunctions.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkLineSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>
#include <vtkTriangleFilter.h>

#include <algorithm>
#include <cmath>

namespace Visualization::GraphicObjects {

namespace {

using Visualization::Entities::Color;

// The poly data becomes one polyline through the points, in order; empty without points.
void PointsToPolyline(const std::vector<Vector3d>& points, vtkPolyData* target) {
    // Clearing first means that an empty point list leaves empty poly data, instead of the line
    // drawn from the points before.
    target->Initialize();
    if (points.empty())
        return;
    auto vertices = vtkSmartPointer<vtkPoints>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    // The cell is opened with its point count, so the loop has to insert exactly that many points
    // for the cell array to stay consistent.
    cells->InsertNextCell(static_cast<vtkIdType>(points.size()));
    for (const Vector3d& point : points)
        cells->InsertCellPoint(vertices->InsertNextPoint(point.x, point.y, point.z));
    target->SetPoints(vertices);
    target->SetLines(cells);
}

// The line from a to b as dashes of 4 pixels with gaps of 4 pixels, the pattern 0xF0F0 that the
// toolkit's 2D mapper no longer draws by itself. A renderer that cannot tell the size of a pixel, or
// a line of more dashes than a screen could show, gives the plain line.
vtkSmartPointer<vtkPolyData> DashedLine(vtkRenderer* renderer, const Vector3d& a, const Vector3d& b) {
    auto line = vtkSmartPointer<vtkPolyData>::New();
    const double length = Distance(a, b);
    // The dash is measured in world units, so its length on screen stays at 4 pixels for the
    // current zoom. With half a world unit per pixel a dash is 2 long, and a line of length 20
    // needs ceil(20 / 4) = 5 dashes, starting at 0, 4, 8, 12 and 16.
    const double dash = GraphicObjectPimpl::DisplayLengthToWorld(renderer, 4.0);
    const double dashes = dash > 0.0 ? std::ceil(length / (2.0 * dash)) : 0.0;
    // The negated form also catches NaN, which fails both comparisons. A line of zero length gives
    // 0 dashes and leaves here too, which keeps the division by the length below from dividing by
    // zero.
    if (!(dashes >= 1.0 && dashes <= 10000.0)) {
        PointsToPolyline({a, b}, line);
        return line;
    }
    auto vertices = vtkSmartPointer<vtkPoints>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    const Vector3d direction = (b - a) / length;
    for (double start = 0.0; start < length; start += 2.0 * dash) {
        const Vector3d from = a + start * direction;
        // The last dash is cut at the end of the line: with a dash of 2 and a length of 21 it runs
        // from 20 to 21, not to 22.
        const Vector3d to = a + std::min(start + dash, length) * direction;
        cells->InsertNextCell(2);
        cells->InsertCellPoint(vertices->InsertNextPoint(from.x, from.y, from.z));
        cells->InsertCellPoint(vertices->InsertNextPoint(to.x, to.y, to.z));
    }
    line->SetPoints(vertices);
    line->SetLines(cells);
    return line;
}

// The position of a centred text is the middle of the label. The leader line and the grab box are
// worked out from that same middle, so other justification would shift the text away from them.
void CentreText(vtkTextMapper* mapper) {
    vtkTextProperty* text = mapper->GetTextProperty();
    text->SetJustificationToCentered();
    text->SetVerticalJustificationToCentered();
}

} // namespace

// Mappers and their inputs are joined once, here. Later rebuilds refill the same poly data, so
// props already made with these mappers show the new geometry without being replaced.
Measure2D::Pimpl::Pimpl()
    : GraphicObjectPimpl("Measur2D"),
      color(CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::Measure2DObject)),
      handleGlyph(vtkSmartPointer<vtkPolyData>::New()), linePolyData(vtkSmartPointer<vtkPolyData>::New()),
      lineMapper(NewWorldMapper()), rubberBand(vtkSmartPointer<vtkLineSource>::New()),
      rubberBandMapper(NewWorldMapper()), arcPolyData(vtkSmartPointer<vtkPolyData>::New()),
      arcMapper(NewWorldMapper()), angleText(vtkSmartPointer<vtkTextMapper>::New()) {
    // A starting radius for an angle whose arms are too short for RebuildArc to set one.
    angleArc.SetRadius(1.0);
    Visualization::Entities::CreatePrimitive(handleGlyph, 1, 7.0);
    lineMapper->SetInputData(linePolyData);
    rubberBandMapper->SetInputConnection(rubberBand->GetOutputPort());
    arcMapper->SetInputData(arcPolyData);
    angleText->SetInput("");
    CentreText(angleText);
    CVisuPreferences::Instance()
        .GetColors()
        .GetClassSignals()
        ->ColorChanged(VisuPreferencesColor::Measure2DObject)
        .Connect(this, &Pimpl::OnMeasureColorChanged);
}

Measure2D::Pimpl::~Pimpl() = default;

// The state belongs to the kind, not to this measure: creating and editing are switched on for the
// 2D measures together, while manipulation is asked of the measure's own state.
TypeState& Measure2D::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::Measure2D);
}

void Measure2D::Pimpl::OnMeasureColorChanged() {
    GetSignals().GeometryChanged.Emit(this);
}

void Measure2D::Pimpl::RebuildLine() {
    PointsToPolyline(points.GetPoints(), linePolyData);
    lineMapper->Modified();
}

void Measure2D::Pimpl::RebuildArc() {
    // The points are read as end of the first arm, vertex, end of the second arm. Until the third
    // is placed the arc data stays as it is.
    if (points.GetNumberOfPoints() < 3)
        return;
    const Vector3d first = points.GetPoint(0);
    const Vector3d vertex = points.GetPoint(1);
    const Vector3d last = points.GetPoint(2);
    angleArc.SetCenter(vertex.x, vertex.y);
    angleArc.SetPoint(0, first.x, first.y);
    angleArc.SetPoint(1, last.x, last.y);
    // Arms of 50 and 30 give a radius of 6, a fifth of the shorter one, so the arc ends on both
    // arms. Arms of 50 and 4 leave the radius unchanged.
    const double arm1 = Distance(first, vertex);
    const double arm2 = Distance(last, vertex);
    // Short arms keep the radius they had: the arc would be lost in the vertex.
    if (arm1 > 5.0 && arm2 > 5.0)
        angleArc.SetRadius(0.2 * std::min(arm1, arm2));
    Visualization::Entities::Line sampled;
    angleArc.Sample(sampled);
    PointsToPolyline(sampled.GetPoints(), arcPolyData);
    arcMapper->Modified();
}

void Measure2D::Pimpl::AddLabelText(const std::string& text) {
    auto mapper = vtkSmartPointer<vtkTextMapper>::New();
    mapper->SetInput(text.c_str());
    CentreText(mapper);
    // The index a mapper gets here is its label's key: RefreshLabelTexts fills it with the value
    // of that index and MeasureActors places it by that key.
    labelTexts.push_back(mapper);
}

void Measure2D::Pimpl::RefreshLabelTexts(vtkRenderer* renderer) {
    // The renderer serves only as a condition: no text is drawn into it, but without one the texts
    // stay as they were and ValueChanged is not emitted.
    if (renderer == nullptr)
        return;
    if (measureVariant == Measure2D::Angle) {
        // The toolkit's text is UTF-8: the degree sign in its two bytes.
        angleText->SetInput(FormatValue(AngleValue(), true).c_str());
    } else {
        // For a polyline with segments of 3 and 4 the values are 7, 3 and 4, and only the first
        // gets the prefix. A segment measure has its length in label 0, without prefix.
        for (std::size_t label = 0; label < labelTexts.size(); ++label) {
            const int index = static_cast<int>(label);
            const std::string prefix = measureVariant == Measure2D::Polyline && index == 0 ? "Total " : "";
            labelTexts[label]->SetInput((prefix + FormatValue(GetValue(index), false)).c_str());
        }
    }
    // Emitted on each pass with a renderer, whether or not a text differs from before.
    GetSignals().ValueChanged.Emit(this, GetId());
}

void Measure2D::Pimpl::RefreshLabelPositions(vtkRenderer* renderer) {
    const int count = points.GetNumberOfPoints();
    for (vtkProp* prop : CollectOwnProps(renderer)) {
        auto* actor = vtkActor2D::SafeDownCast(prop);
        if (actor == nullptr || vtkTextMapper::SafeDownCast(actor->GetMapper()) == nullptr)
            continue;
        const int id = GetPropItemId(prop);
        // Type 1 marks the label texts, and their item id is the label key that LabelPlace
        // expects.
        if (GetPropItemType(prop) != 1 || id < 0 || id >= 5 * count)
            continue;
        if (measureVariant == Measure2D::Angle && id != 1)
            continue;
        vtkCoordinate* position = actor->GetPositionCoordinate();
        // A label text keeps its world place in the reference coordinate, while its own coordinate
        // is a viewport offset of (0, 0). Writing world values into the latter would be taken as
        // pixels.
        vtkCoordinate* target =
            position->GetReferenceCoordinate() != nullptr ? position->GetReferenceCoordinate() : position;
        const Vector3d place = LabelPlace(renderer, id);
        target->SetValue(place.x, place.y, place.z);
    }
}

std::vector<vtkSmartPointer<vtkProp>> Measure2D::Pimpl::MeasureActors(const ObjectViewDescription& view) {
    std::vector<vtkSmartPointer<vtkProp>> props;
    vtkRenderer* renderer = view.layer4;
    const TypeState& kind = GetTypeState();
    // This leaves the slice out of account; UpdateProp adds that test when it sets the visibility
    // for the view.
    const bool visible = GetState().IsDisplayable(kind);
    const bool editing = kind.IsEditing();
    const int count = points.GetNumberOfPoints();
    const int fontSize = CVisuPreferences::Instance().GetMeasureFontSize();
    const Color leaderColor = Visualization::GetDefaultItemColor();

    const auto add = [&](const vtkSmartPointer<vtkActor2D>& actor, int itemId, int itemType) {
        // The tags are the identity of a prop: BuildActors pairs old and new props by them, and
        // UpdateProp chooses its rule by the type.
        TagProp(actor, itemId, itemType);
        props.push_back(actor);
    };
    // A label: its dashed leader line, its text at its place, then the invisible box the user grabs.
    const auto addLabel = [&](int key, vtkTextMapper* mapper, int textId, int boxId) {
        const Vector3d centre = LabelPlace(renderer, key);
        Vector3d a;
        Vector3d b;
        Vector3d anchor;
        LabelGeometry(key, a, b, anchor);
        // Looked up with find so that no record is made for a label that has none. An existing
        // record gets the current anchor, which shifts as the points move.
        const auto record = labelPositioners.find(key);
        if (record != labelPositioners.end())
            record->second.anchor = anchor;
        const Vector2d size = TextWorldSize(renderer, mapper);

        // The leader ends at the corner of the label that faces the anchor. For a centre of (100,
        // 50), a size of 40 by 10 and an anchor of (20, 20) that is (80, 45).
        const Vector3d leaderEnd(
            centre.x - anchor.x > 0.0 ? centre.x - size.x / 2.0 : centre.x + size.x / 2.0,
            centre.y - anchor.y > 0.0 ? centre.y - size.y / 2.0 : centre.y + size.y / 2.0, centre.z);
        auto leaderMapper = NewWorldMapper();
        leaderMapper->SetInputData(DashedLine(renderer, anchor, leaderEnd));
        auto leaderActor = NewActor(leaderMapper, leaderColor, true, false);
        leaderActor->GetProperty()->SetLineWidth(0.75f);
        leaderActor->GetProperty()->SetLineStipplePattern(0xF0F0);
        add(leaderActor, textId, 4);

        vtkTextProperty* text = mapper->GetTextProperty();
        text->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
        text->SetFontSize(fontSize);
        auto textActor = NewActor(mapper, color, true, false);
        vtkCoordinate* position = textActor->GetPositionCoordinate();
        // A viewport offset on top of a world reference lets the text follow its place when the
        // view pans or zooms, while its size stays in pixels.
        position->SetCoordinateSystemToViewport();
        position->SetValue(0.0, 0.0);
        position->SetReferenceCoordinate(NewWorldCoordinate(centre.x, centre.y, centre.z));
        add(textActor, textId, 1);

        const double halfWidth = size.x / 2.0;
        const double halfHeight = size.y / 2.0;
        // A filled rectangle, grabbed anywhere on the label: an outline is picked only on its edges.
        const vtkSmartPointer<vtkPolyData> box = ClosedShape({Vector3d(centre.x + halfWidth, centre.y + halfHeight, 0.0),
                                                              Vector3d(centre.x + halfWidth, centre.y - halfHeight, 0.0),
                                                              Vector3d(centre.x - halfWidth, centre.y - halfHeight, 0.0),
                                                              Vector3d(centre.x - halfWidth, centre.y + halfHeight, 0.0)},
                                                             true);
        auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
        triangles->SetInputData(box);
        auto boxMapper = NewWorldMapper();
        boxMapper->SetInputConnection(triangles->GetOutputPort());
        auto boxActor = NewActor(boxMapper, color, true, editing);
        // Transparent rather than hidden, because the toolkit's pickers pass over props whose
        // visibility is off.
        boxActor->GetProperty()->SetOpacity(0.0);
        boxActor->SetVisibility(visible ? 1 : 0);
        add(boxActor, boxId, 2);
    };

    if (measureVariant == Measure2D::Angle) {
        // The arc needs both arms, but the label is made from two points on. Its key is 1, the
        // vertex, and its box id 2 * count + 1 gives 1 again modulo the count: 7 % 3 = 1.
        if (count == 3)
            add(NewActor(arcMapper, color, true, false), -1, -1);
        if (count >= 2)
            addLabel(1, angleText, 1, 2 * count + 1);
    } else {
        // A segment shows label 0 alone. A polyline of 4 points has the total under key 0 and its
        // three segments under 1 to 3; the box of label 3 gets id 11, and 11 % 4 leads back to 3.
        const int labels = measureVariant == Measure2D::Segment ? 1 : count;
        for (int key = 0; key < labels && key < static_cast<int>(labelTexts.size()); ++key)
            addLabel(key, labelTexts[static_cast<std::size_t>(key)], key, key + 2 * count);
    }
    if (kind.IsCreating()) {
        auto band = NewActor(rubberBandMapper, Color(1.0, 1.0, 1.0), true, false);
        band->SetVisibility(1);
        add(band, -1, -1);
    }
    // The line's id is the point count, one past the last handle, so UpdateProp can tell a grabbed
    // line from a grabbed point.
    add(NewActor(lineMapper, color, true, true), count, 3);
    for (int index = 0; index < count; ++index) {
        // A plain mapper, not a world one: the glyph is in pixels around the actor's position, so
        // a handle keeps its size at any zoom while its position is a world point.
        auto handleMapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
        handleMapper->SetInputData(handleGlyph);
        auto handle = NewActor(handleMapper, color, true, true);
        const Vector3d point = points.GetPoint(index);
        vtkCoordinate* position = handle->GetPositionCoordinate();
        position->SetCoordinateSystemToWorld();
        position->SetValue(point.x, point.y, 0.0);
        add(handle, index, 0);
    }
    return props;
}

void Measure2D::Pimpl::BuildActors(const ObjectViewDescription& view) {
    vtkRenderer* renderer = view.layer4;
    if (view.pipelineType != pipelineType || view.viewIndex != viewIndex || renderer == nullptr)
        return;
    // The texts come before the props, since MeasureActors measures them to size the boxes and to
    // end the leader lines.
    RefreshLabelTexts(renderer);
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    std::vector<vtkSmartPointer<vtkProp>> made = MeasureActors(view);
    if (existing.empty()) {
        for (const vtkSmartPointer<vtkProp>& prop : made) {
            if (vtkActor2D::SafeDownCast(prop) != nullptr)
                renderer->AddViewProp(prop);
        }
    } else {
        // Each prop already in the view takes over the state of the new prop with its tags, so that
        // the props keep their identity across edits. A new prop serves one old prop only: the arc
        // and the rubber band share their tags.
        std::vector<bool> used(made.size(), false);
        for (vtkProp* prop : existing) {
            const int type = GetPropItemType(prop);
            const int id = GetPropItemId(prop);
            // An old prop without a counterpart stays as it is, and a new one without a
            // counterpart is not added. A change in the number of points therefore needs the old
            // props removed first, so that the branch above adds the full set.
            for (std::size_t i = 0; i < made.size(); ++i) {
                if (!used[i] && GetPropItemType(made[i]) == type && GetPropItemId(made[i]) == id) {
                    prop->ShallowCopy(made[i]);
                    used[i] = true;
                    break;
                }
            }
        }
    }
    RefreshLabelTexts(renderer);
    // ShallowCopy passes on the value of an actor's position but not its reference coordinate,
    // where a label text holds its world place. Without this step the texts of reused props would
    // stay at their old places.
    RefreshLabelPositions(renderer);
    // This comes last because ShallowCopy also overwrote the visibility and pickability of the
    // reused props.
    UpdateActors(view);
}

bool Measure2D::Pimpl::UpdatePropSpecial(vtkProp* prop) {
    auto* actor = vtkActor2D::SafeDownCast(prop);
    // The rubber band is recognised by its mapper, because its tags are the same as those of the
    // arc.
    if (actor == nullptr || actor->GetMapper() != rubberBandMapper)
        return false;
    actor->SetVisibility(GetTypeState().IsCreating() ? 1 : 0);
    actor->SetPickable(0);
    return true;
}

void Measure2D::Pimpl::UpdateProp(vtkRenderer*, const ObjectViewDescription& view, int itemId,
                                  vtkProp* prop) {
    if (prop == nullptr)
        return;
    const TypeState& kind = GetTypeState();
    const bool visible = GetState().IsDisplayable(kind) && LiesOnSliceOf(view);
    const int count = points.GetNumberOfPoints();
    const int type = GetPropItemType(prop);
    const int id = GetPropItemId(prop);
    switch (type) {
    case 0: {
        // Handles appear in edition but not during creation, even if the kind reports both.
        bool shown = kind.IsEditing() && !kind.IsCreating();
        // While the measure is dragged, the handle being dragged (all of them for -1) disappears; grabbing
        // the line hides them all.
        if (shown && GetState().IsManipulated())
            shown = itemId != id && itemId != -1;
        // A grabbed line hides the handles whether or not the measure is marked as manipulated:
        // with 3 points, item 3 hides all of them, while dragging item 1 hides handle 1 alone.
        if (itemId == count)
            shown = false;
        prop->SetVisibility(visible && shown ? 1 : 0);
        prop->SetPickable(visible && shown ? 1 : 0);
        return;
    }
    case 1:
        // The thresholds match MeasureActors: an angle has its label from two points on, the other
        // variants from one.
        prop->SetVisibility(visible && count >= (measureVariant == Measure2D::Angle ? 2 : 1) ? 1 : 0);
        return;
    case 4: {
        // The count is tested first because a modulo by zero is undefined. A leader line shows
        // only for a label with a record marked custom; at its default place the label has none.
        const auto record = count > 0 ? labelPositioners.find(id % count) : labelPositioners.end();
        prop->SetVisibility(visible && record != labelPositioners.end() && record->second.custom ? 1 : 0);
        return;
    }
    default:
        // The arc, the measure's line and the label boxes follow the general visibility; their
        // pickability stays as it was set when they were made.
        prop->SetVisibility(visible ? 1 : 0);
        return;
    }
}

} // namespace Visualization::GraphicObjects
