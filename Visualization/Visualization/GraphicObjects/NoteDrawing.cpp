// The toolkit side of a note: the objects its implementation draws with, the caption box and arrow
// geometry, the props it builds in a 2D view, and the dragging of its parts.
#include "Visualization/GraphicObjects/NotePimpl.h"

#include "VisuCore/Entities/Primitives.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/ViewGeometry.h"
#include "Visualization/Preferences/CVisuPreferences.h"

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

// Vectors no longer than this have no usable direction, so they are excluded before any division
// by their length.
constexpr double Epsilon = 2.220446049250313e-16;
// The half opening of the arrow head: 21 degrees.
constexpr double ArrowAngle = 0.3665191429188092;

// The characters of a UTF-8 text (its bytes other than continuation bytes).
std::size_t CharacterCount(const std::string& text) {
    // Continuation bytes have the bit pattern 10xxxxxx. "é" is C3 A9, and only C3 is counted, so
    // it is one character and gets a square box.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The display column (pixels of the window) of a world point of the renderer.
double DisplayX(vtkRenderer* renderer, double x, double y) {
    auto coordinate = vtkSmartPointer<vtkCoordinate>::New();
    coordinate->SetCoordinateSystemToWorld();
    coordinate->SetValue(x, y, 0.0);
    // The returned pointer belongs to the coordinate object, so the value is read out before that
    // object is released.
    return coordinate->GetComputedDoubleDisplayValue(renderer)[0];
}

// The text without its last character (whole UTF-8 sequences).
std::string WithoutLastCharacter(const std::string& text) {
    // Steps back over the continuation bytes and then drops the lead byte. For "aé", three bytes,
    // end goes from 3 to 2 and the result is "a". An empty text stays empty.
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end > 0 ? end - 1 : 0);
}

// Inside the image [0, width] x [0, height] of the request, limits included, in the plane z = 0.
bool InBounds(const Vector3d& point, const NoteDragRequest& request) {
    // The comparison of z is exact, so a point even slightly off the image plane is refused.
    return point.x >= 0.0 && point.x <= request.width && point.y >= 0.0 && point.y <= request.height &&
           point.z == 0.0;
}

} // namespace

// These sources and mappers are reused by each build, while the actors are new each time. The
// leader mapper is connected once; moving the line source's end points is enough to change what it
// draws.
Note::Pimpl::Pimpl()
    : GraphicObjectPimpl("Note"),
      color(CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::NoteObject)),
      handleGlyph(vtkSmartPointer<vtkPolyData>::New()), leaderLine(vtkSmartPointer<vtkLineSource>::New()),
      leaderMapper(NewWorldMapper()), labelMapper(vtkSmartPointer<vtkTextMapper>::New()),
      textMapper(vtkSmartPointer<vtkTextMapper>::New()) {
    Visualization::Entities::CreatePrimitive(handleGlyph, 1, 7.0);
    leaderMapper->SetInputConnection(leaderLine->GetOutputPort());
    vtkTextProperty* text = labelMapper->GetTextProperty();
    text->SetFontSize(15);
    text->SetJustificationToCentered();
    text->SetVerticalJustificationToCentered();
    // Only the vertical alignment of the free text is fixed here. The horizontal one depends on
    // the side chosen in NoteActors.
    vtkTextProperty* freeProperty = textMapper->GetTextProperty();
    freeProperty->SetFontSize(15);
    freeProperty->SetVerticalJustificationToCentered();
}

Note::Pimpl::~Pimpl() = default;

TypeState& Note::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::Note);
}

// The text is measured in pixels and converted to world units, so the box keeps its size on the
// screen when the view is zoomed. Measuring puts the label into labelMapper, although the method
// is const.
Vector3d Note::Pimpl::LabelBoxSize(vtkRenderer* renderer) const {
    if (renderer == nullptr)
        return Vector3d(12.0, 12.0, 0.0);
    // An empty label gets a square of 18 pixels. Otherwise 6 pixels are added in each direction, 3
    // per side: a text of 20 by 14 pixels gives a box of 26 by 20.
    Vector2d pixels(18.0, 18.0);
    if (!label.empty()) {
        labelMapper->SetInput(label.c_str());
        pixels = TextPixelSize(labelMapper, renderer) + Vector2d(6.0, 6.0);
    }
    Vector2d size = DisplaySizeToWorld(renderer, pixels.x, pixels.y);
    // One character sits in a square (a circle for the ellipse).
    if (CharacterCount(label) == 1)
        size.x = size.y = std::max(size.x, size.y);
    return Vector3d(size.x, size.y, 0.0);
}

// The distance from the box centre to its outline along the direction. LabelCentre and MoveItem
// use it to place an ellipse so that its edge meets the caption point.
double Note::Pimpl::BoxRadius(const Vector3d& direction, vtkRenderer* renderer) const {
    // Written as a negated comparison so that a length that is not a number also ends here.
    if (!(Norm(direction) > Epsilon))
        return 0.0;
    const double angle = std::atan2(direction.y, direction.x);
    const Vector3d size = LabelBoxSize(renderer);
    if (shape == Note::RectangleBox) {
        const double pi = std::acos(-1.0);
        // The angle of the box's diagonal separates rays that leave through the top or bottom from
        // those that leave through a side. For a box of 8 by 6, the direction (1, 0) gives 4 / 1 =
        // 4, (0, 1) gives 3 / 1 = 3, and (0.8, 0.6) runs into the corner at distance 5.
        const double diagonal = std::atan2(size.y, size.x);
        const double sine = std::fabs(std::sin(angle));
        const double cosine = std::fabs(std::cos(angle));
        if ((diagonal < angle && angle < pi - diagonal) || (-pi + diagonal < angle && angle < -diagonal))
            return sine > Epsilon ? (size.y / 2.0) / sine : size.y / 2.0;
        return cosine > Epsilon ? (size.x / 2.0) / cosine : size.x / 2.0;
    }
    if (shape == Note::EllipseBox) {
        // Half axes of size / sqrt(2) make the ellipse pass through the corners of the text box,
        // so the label fits inside. A box of 10 by 10 gives a circle of radius 7.07. NoteActors
        // draws with the same half axes and must stay in step with this.
        const double a = size.x / std::sqrt(2.0);
        const double b = size.y / std::sqrt(2.0);
        const double bc = b * std::cos(angle);
        const double as = a * std::sin(angle);
        // The ellipse's radius about its centre in polar form.
        return a * b / std::sqrt(bc * bc + as * as);
    }
    return 0.0;
}

// Derives the centre from the two stored points; the centre itself is not stored. MoveItem holds
// the inverse calculation, so a change here needs one there. With coinciding points there is no
// direction and the box is centred on the caption point.
Vector3d Note::Pimpl::LabelCentre(vtkRenderer* renderer) const {
    const Vector3d d = captionPoint - arrowPoint;
    const double length = Norm(d);
    if (!(length > Epsilon))
        return captionPoint;
    const Vector3d u = d / length;
    if (shape == Note::EllipseBox)
        return captionPoint + BoxRadius(u, renderer) * u;
    // The box corner nearest the arrow sits on the caption point.
    const Vector3d size = LabelBoxSize(renderer);
    // With the arrow at (0, 0), the caption point at (10, 5) and a box of 8 by 6, the centre is
    // (14, 8) and the lower left corner lies on (10, 5). A component of exactly 0 places the box
    // on the negative side.
    return Vector3d(captionPoint.x + (u.x > 0.0 ? size.x / 2.0 : -size.x / 2.0),
                    captionPoint.y + (u.y > 0.0 ? size.y / 2.0 : -size.y / 2.0), captionPoint.z);
}

// Takes the preferred side in right and may change both right and freeText. It leaves textMapper
// holding whatever was measured last, so the caller has to set the final text again.
void Note::Pimpl::FitFreeText(vtkRenderer* renderer, const Vector3d& centre, double reach, double screenward,
                              std::string& freeText, bool& right) const {
    // A view's cell is as small as its image: a text beside a box near its edge ran out of the cell and
    // was cut there without a sign, "tooth five" showing as "tooth". It goes whole to the side that holds
    // it, else, single-lined, shortened to the roomier side and ending in an ellipsis.
    if (renderer == nullptr || renderer->GetVTKWindow() == nullptr)
        return;
    textMapper->SetInput(freeText.c_str());
    const double width = TextPixelSize(textMapper, renderer).x;
    const int* origin = renderer->GetOrigin();
    const int* size = renderer->GetSize();
    // Pixels between the start of the text and the cell's edge on that side. In a cell from 100 to
    // 500, a start at 420 leaves 80 on the right and a start at 380 leaves 280 on the left, so a
    // text 120 wide moves to the left.
    const auto room = [&](bool rightSide) {
        const double x = DisplayX(renderer, centre.x + (rightSide ? 1.0 : -1.0) * screenward * reach, centre.y);
        return rightSide ? origin[0] + size[0] - x : x - origin[0];
    };
    if (width <= room(right))
        return;
    if (width <= room(!right)) {
        right = !right;
        return;
    }
    if (room(!right) > room(right))
        right = !right;
    // A text of several lines is not shortened; it stays whole on the roomier side.
    if (freeText.find('\n') != std::string::npos)
        return;
    // Two pixels short of the edge, so that the text reads as ending there.
    const double available = room(right) - 2.0;
    std::string kept = freeText;
    while (!kept.empty()) {
        // A character goes before the first measurement, because the full text is already known
        // not to fit. The text is measured again after each cut, since characters differ in width.
        kept = WithoutLastCharacter(kept);
        const std::string shortened = kept + "...";
        textMapper->SetInput(shortened.c_str());
        if (TextPixelSize(textMapper, renderer).x <= available) {
            freeText = shortened;
            return;
        }
    }
    // Reached when not even the dots fit; they are shown all the same, as a sign that there is a
    // text.
    freeText = "...";
}

// Builds a complete set of props keyed by item number, the number that picking and dragging use.
// An item left out of the map is removed from the view by BuildActors, so the empty map returned
// for missing points takes the whole note out of it.
std::map<int, vtkSmartPointer<vtkProp>> Note::Pimpl::NoteActors(vtkRenderer* renderer) {
    std::map<int, vtkSmartPointer<vtkProp>> props;
    if (!hasArrowPoint || !hasCaptionPoint)
        return props;
    const TypeState& kind = GetTypeState();
    const bool shown = GetState().IsDisplayable(kind);
    const bool editing = kind.IsEditing();
    const bool creating = kind.IsCreating();

    leaderLine->SetPoint1(arrowPoint.x, arrowPoint.y, arrowPoint.z);
    leaderLine->SetPoint2(captionPoint.x, captionPoint.y, captionPoint.z);
    leaderLine->Update();
    props[0] = NewActor(leaderMapper, color, shown, editing);

    if (noteType == Note::WithCaption) {
        labelMapper->SetInput(label.c_str());
        labelMapper->GetTextProperty()->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
        const Vector3d centre = LabelCentre(renderer);
        auto caption = NewActor(labelMapper, color, shown, false);
        vtkCoordinate* position = caption->GetPositionCoordinate();
        // Anchored in world coordinates, so the label follows its box when the view is moved or
        // zoomed. The text is centred on that position.
        position->SetCoordinateSystemToWorld();
        position->SetValue(centre.x, centre.y, 0.0);
        props[1] = caption;

        const Vector3d size = LabelBoxSize(renderer);
        std::vector<Vector3d> outline;
        if (shape == Note::EllipseBox) {
            const double a = size.x / std::sqrt(2.0);
            const double b = size.y / std::sqrt(2.0);
            for (int i = 0; i < 20; ++i) {
                // Twenty corners, 18 degrees apart. For i = 5 the angle is 90 degrees and the
                // corner is the top of the ellipse, centre.y + b.
                const double t = i * 2.0 * std::acos(-1.0) / 20.0;
                outline.emplace_back(centre.x + a * std::cos(t), centre.y + b * std::sin(t), 0.0);
            }
        } else {
            const double w = size.x / 2.0;
            const double h = size.y / 2.0;
            outline = {Vector3d(centre.x + w, centre.y + h, 0.0), Vector3d(centre.x + w, centre.y - h, 0.0),
                       Vector3d(centre.x - w, centre.y - h, 0.0), Vector3d(centre.x - w, centre.y + h, 0.0)};
        }
        auto outlineMapper = NewWorldMapper();
        outlineMapper->SetInputData(ClosedShape(outline, false));
        props[2] = NewActor(outlineMapper, color, shown, false);
        // The box can be grabbed without being drawn.
        auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
        triangles->SetInputData(ClosedShape(outline, true));
        auto fillMapper = NewWorldMapper();
        fillMapper->SetInputConnection(triangles->GetOutputPort());
        auto fill = NewActor(fillMapper, color, shown, editing);
        fill->GetProperty()->SetOpacity(0.0);
        props[3] = fill;

        // The number alone tells nothing on the image: the note's text follows its box, on the side
        // away from the arrow, level with the number.
        std::string freeText = text;
        // Windows line ends become plain line feeds, which separate the lines in the mapper. A
        // text of nothing but carriage returns becomes empty and gets no prop.
        freeText.erase(std::remove(freeText.begin(), freeText.end(), '\r'), freeText.end());
        if (!freeText.empty()) {
            // The change of world x for one pixel to the right. It is negative in a view whose
            // world x axis runs to the left on the screen, and screenward then turns left and
            // right around.
            const double pixelX = DisplayToWorld(renderer, 1.0, 0.0).x - DisplayToWorld(renderer, 0.0, 0.0).x;
            const double screenward = pixelX < 0.0 ? -1.0 : 1.0;
            // With the arrow at x = 10 and the box at x = 30, the text goes right in an ordinary
            // view. In a mirrored one the product is -20 and it goes left, which is still away
            // from the arrow.
            bool right = (centre.x - arrowPoint.x) * screenward >= 0.0;
            const double gap = DisplaySizeToWorld(renderer, 5.0, 0.0).x;
            FitFreeText(renderer, centre, size.x / 2.0 + gap, screenward, freeText, right);
            // Needed even for an unchanged text, because FitFreeText used the same mapper for
            // measuring.
            textMapper->SetInput(freeText.c_str());
            vtkTextProperty* property = textMapper->GetTextProperty();
            property->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
            if (right)
                property->SetJustificationToLeft();
            else
                property->SetJustificationToRight();
            auto textActor = NewActor(textMapper, color, shown, false);
            textActor->GetPositionCoordinate()->SetCoordinateSystemToWorld();
            // The same distance from the centre as was passed to FitFreeText; a different one here
            // would make the measured room wrong. The justification makes the text run outwards
            // from this point.
            textActor->GetPositionCoordinate()->SetValue(
                centre.x + (right ? 1.0 : -1.0) * screenward * (size.x / 2.0 + gap), centre.y, 0.0);
            props[7] = textActor;
        }
    }

    const ObjectState& state = GetState();
    for (const int item : {4, 5}) {
        const Vector3d& point = item == 4 ? arrowPoint : captionPoint;
        // The handle being dragged, or both while the whole note is dragged by its leader line.
        const bool hidden = state.IsManipulated() && (state.GetItemId() == item || state.GetItemId() == 0);
        auto handleMapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
        handleMapper->SetInputData(handleGlyph);
        // The handles are made even when they are not to be seen, so their props stay in the view
        // and only their visibility changes. They show while notes are edited, but not during
        // creation.
        auto handle = NewActor(handleMapper, color, shown && editing && !creating && !hidden, editing);
        vtkCoordinate* position = handle->GetPositionCoordinate();
        position->SetCoordinateSystemToWorld();
        position->SetValue(point.x, point.y, 0.0);
        props[item] = handle;
    }

    const Vector3d d = captionPoint - arrowPoint;
    const double length = Norm(d);
    // Without a length the head has no direction and is left out; a head drawn earlier then leaves
    // the view.
    if (length > Epsilon) {
        const Vector3d u = d / length;
        // 15 pixels in world units, so the head keeps its size on the screen at any zoom.
        const double side = DisplaySizeToWorld(renderer, 15.0, 0.0).x;
        // Turns the unit vector from the tip to the caption about the tip. For u = (1, 0) and a
        // side of 15, the two ends lie near (14.0, 5.4) and (14.0, -5.4) from the tip, on both
        // sides of the leader line.
        const auto turned = [&](double angle) {
            return Vector3d(u.x * std::cos(angle) - u.y * std::sin(angle),
                            u.x * std::sin(angle) + u.y * std::cos(angle), 0.0);
        };
        auto head = vtkSmartPointer<vtkPolyData>::New();
        auto points = vtkSmartPointer<vtkPoints>::New();
        points->InsertNextPoint(arrowPoint.x, arrowPoint.y, arrowPoint.z);
        const Vector3d left = arrowPoint + side * turned(ArrowAngle);
        const Vector3d right = arrowPoint + side * turned(-ArrowAngle);
        points->InsertNextPoint(left.x, left.y, left.z);
        points->InsertNextPoint(right.x, right.y, right.z);
        auto cells = vtkSmartPointer<vtkCellArray>::New();
        // One line through left end, tip and right end, which draws the open head as a single
        // cell.
        const vtkIdType ids[3] = {1, 0, 2};
        cells->InsertNextCell(3, ids);
        head->SetPoints(points);
        head->SetLines(cells);
        auto headMapper = NewWorldMapper();
        headMapper->SetInputData(head);
        props[6] = NewActor(headMapper, color, shown, false);
    }

    // BuildActors matches old props to new ones by this item number at the next build, and
    // GetPropItemId reads it from a picked prop.
    for (auto& entry : props)
        TagProp(entry.second, entry.first);
    return props;
}

void Note::Pimpl::BuildActors(const ObjectViewDescription& view) {
    vtkRenderer* renderer = view.layer4;
    // A view of another layout type, pipeline type or index is left before any of its props is
    // touched.
    if (view.layoutType != layoutType || view.pipelineType != pipelineType || view.viewIndex != viewIndex ||
        renderer == nullptr)
        return;
    // Collected before new props are added, so the list holds only those of earlier builds.
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    std::map<int, vtkSmartPointer<vtkProp>> made = NoteActors(renderer);
    // The props already in the view keep their identity; items the note no longer has leave it.
    for (vtkProp* prop : existing) {
        const auto found = made.find(GetPropItemId(prop));
        if (found == made.end()) {
            renderer->RemoveViewProp(prop);
            continue;
        }
        // The existing prop takes over the new one's mapper, property and position, so pointers to
        // it stay valid through a redraw. Erasing the entry leaves in the map only what still has
        // to be added, and a second prop with the same item would find no match and be removed.
        prop->ShallowCopy(found->second);
        made.erase(found);
    }
    for (const auto& entry : made)
        renderer->AddViewProp(entry.second);
}

// ---- dragging ----------------------------------------------------------------------------------------

Vector3d Note::GetGrabOffset(int item, const Vector3d& grab, vtkRenderer* renderer) const {
    switch (item) {
    case 0:
        // Keeps the part from jumping to the pointer. With the arrow at (10, 10) and a grab at
        // (14, 12) the offset is (-4, -2); a pointer at (20, 20) then gives the target (16, 18), a
        // move of (6, 8), just as far as the pointer went.
        return m_Pimpl->arrowPoint - grab;
    case 3:
        return m_Pimpl->LabelCentre(renderer) - grab;
    default:
        return Vector3d();
    }
}

// Only answers the question; MoveItem does not repeat the image test, so it has to be asked before
// each step.
bool Note::IsMoveAllowed(const NoteDragRequest& request) const {
    const Pimpl& pimpl = *m_Pimpl;
    if (!pimpl.hasArrowPoint || !pimpl.hasCaptionPoint)
        return false;
    const Vector3d target = request.position + request.offset;
    switch (request.item) {
    case 0:
        // The whole arrow moves, so the caption end is tested at the place it would reach as well.
        return InBounds(target, request) &&
               InBounds(pimpl.captionPoint + (target - pimpl.arrowPoint), request);
    case 4:
    case 5:
        // An end handle goes to the pointer itself and the offset plays no part, here as in
        // MoveItem.
        return InBounds(request.position, request);
    case 3:
        return pimpl.shape == EllipseBox && InBounds(request.position, request);
    default:
        return false;
    }
}

void Note::MoveItem(const NoteDragRequest& request) {
    Pimpl& pimpl = *m_Pimpl;
    if (!pimpl.hasArrowPoint || !pimpl.hasCaptionPoint)
        return;
    const Vector3d target = request.position + request.offset;
    switch (request.item) {
    case 0:
        // The step is taken from the current arrow point, so repeating the same request moves
        // nothing further.
        Translate(target - pimpl.arrowPoint);
        // The note is drawn again at each step of the drag, as for its other parts.
        pimpl.OnStateChanged();
        return;
    case 4:
        // The setter notifies by itself, so this case and the next need no call of their own.
        SetArrowPoint(request.position.x, request.position.y, request.position.z);
        return;
    case 5:
        SetCaptionPoint(request.position.x, request.position.y, request.position.z);
        return;
    case 3: {
        // The target is the wanted box centre; the caption point follows so that the box keeps
        // touching it.
        const Vector3d d = target - pimpl.arrowPoint;
        const double length = Norm(d);
        if (length < Epsilon)
            return;
        const Vector3d u = d / length;
        if (pimpl.shape == EllipseBox) {
            // A radius beyond the length means that the ellipse would reach over the arrow's tip;
            // the step is dropped and the note stays as it was.
            const double radius = pimpl.BoxRadius(u, request.renderer);
            if (radius > length)
                return;
            // Inverse of LabelCentre for an ellipse. With the arrow at (0, 0), the target at (20,
            // 0) and a radius of 7, the caption point becomes (13, 0), from which LabelCentre
            // gives (20, 0) again.
            const Vector3d caption = target - radius * u;
            SetCaptionPoint(caption.x, caption.y, caption.z);
            return;
        }
        const Vector3d size = pimpl.LabelBoxSize(request.renderer);
        // The box would cover the arrow's tip.
        if (std::fabs(target.x - pimpl.arrowPoint.x) < size.x / 2.0 ||
            std::fabs(target.y - pimpl.arrowPoint.y) < size.y / 2.0)
            return;
        // Inverse of LabelCentre for a rectangle: the target (14, 8) with a box of 8 by 6 and the
        // arrow at (0, 0) gives the corner (10, 5). The test above keeps the new caption point
        // from crossing to the other side of the arrow, where LabelCentre would choose another
        // corner.
        SetCaptionPoint(u.x > 0.0 ? target.x - size.x / 2.0 : target.x + size.x / 2.0,
                        u.y > 0.0 ? target.y - size.y / 2.0 : target.y + size.y / 2.0, target.z);
        return;
    }
    default:
        return;
    }
}

} // namespace Visualization::GraphicObjects
