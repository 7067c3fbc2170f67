/*
 * Implements 2D measures (angles, polylines and segments) from the first click to the placing of
 * their labels. AddPoint grows the point list, and values come from those points, with the rubber
 * band standing in for an end not yet clicked, until Complete closes the creation. Labels are
 * keyed by point index: a record in labelPositioners overrides the computed place. MoveItem makes
 * or moves such a record, ReleaseLabel keeps or drops it, and Translate moves the ones that
 * UpdateCarriedLabels has marked. Changes are announced through the signals and OnStateChanged.
 */
#include "Visualization/GraphicObjects/Measure2D.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Rectangle.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"
#include "Visualization/GraphicObjects/Measure2DPimpl.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectView2D.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/ViewGeometry.h"
#include "Visualization/Preferences/PreferencesFunctions.h"

#include "VisuCore/Enums/PipelineType.h"

#include <vtkLineSource.h>
#include <vtkTextMapper.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <locale>
#include <sstream>

namespace Visualization::GraphicObjects {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;

// A point lies on a slice within half a slice of it: on its own slice only, as a thin view steps.
constexpr double HalfSliceDepth = 0.5;

// The value a label without a record answers: the smallest positive normal double.
const Vector2d Unset(DBL_MIN, DBL_MIN);

// Lies a quarter of the way from b to a, with z set to 0: for b (0, 0) and a (8, 4) it is (2, 1).
Vector3d QuarterPoint(const Vector3d& a, const Vector3d& b) {
    return Vector3d(b.x + 0.25 * (a.x - b.x), b.y + 0.25 * (a.y - b.y), 0.0);
}

Vector3d RubberBandEnd(const Measure2D::Pimpl& pimpl) {
    const double* end = pimpl.rubberBand->GetPoint2();
    return Vector3d(end[0], end[1], end[2]);
}

// floor(v + 0.5), the rounding of image positions.
double Rounded(double v) {
    return std::floor(v + 0.5);
}

// Within [0, width - 1] x [0, height - 1] once rounded.
bool InImage(const Vector3d& point, const Vector2d& size) {
    // With a width of 512, x = 511.4 rounds to 511 and is inside, 511.5 rounds to 512 and is
    // outside, and -0.5 still rounds to 0.
    const double x = Rounded(point.x);
    const double y = Rounded(point.y);
    return x >= 0.0 && x <= size.x - 1.0 && y >= 0.0 && y <= size.y - 1.0;
}

bool IsLabelInsideView(const ObjectView2D* view, bool enabled, bool checkInside, double x, double y) {
    // No view, a disabled one or one without a window size answers false even when checkInside is
    // off; only after these tests does a switched-off check mean true.
    if (view == nullptr || !enabled)
        return false;
    int width = 0;
    int height = 0;
    if (!view->GetWindowSize(width, height))
        return false;
    if (!checkInside)
        return true;
    const double column = Rounded(x);
    const double row = Rounded(y);
    return column >= 0.0 && column < width && row >= 0.0 && row < height;
}

} // namespace

// ---- values ------------------------------------------------------------------------------------------

double Measure2D::Pimpl::AngleValue() const {
    const int count = points.GetNumberOfPoints();
    if (count < 2)
        return 0.0;
    // With two points the rubber band's end serves as the third, so the angle follows the band
    // before the last click. Fewer than two points give 0.
    const Vector3d end = count >= 3 ? points.GetPoint(2) : RubberBandEnd(*this);
    return AngleAt(points.GetPoint(0), points.GetPoint(1), end) * DegreesPerRadian;
}

double Measure2D::Pimpl::RubberBandLength() const {
    // Outside the creating state the band counts as zero, so end points left over in it do not
    // lengthen a finished measure.
    if (!GetTypeState().IsCreating())
        return 0.0;
    const double* start = rubberBand->GetPoint1();
    const double* end = rubberBand->GetPoint2();
    return Distance(Vector3d(start[0], start[1], start[2]), Vector3d(end[0], end[1], end[2]));
}

double Measure2D::Pimpl::TotalLength() const {
    const int count = points.GetNumberOfPoints();
    if (count == 0)
        return 0.0;
    // A single point has the band's length alone. With points (0, 0) and (3, 4) and the band drawn
    // on to (3, 10), the total while creating is 5 + 6 = 11.
    return RubberBandLength() + (count >= 2 ? points.GetTotalLength() : 0.0);
}

double Measure2D::Pimpl::GetValue(int label) const {
    switch (measureVariant) {
    case Measure2D::Angle:
        return AngleValue();
    case Measure2D::Polyline:
    case Measure2D::Segment: {
        // Label 0 is the total and label k the stretch from point k - 1 to point k. The length is
        // in image units, so it is scaled by the z spacing and then by the unit factor: 10 units
        // at a spacing of 0.5 are 5 before the unit factor.
        const double length = label < 1 ? TotalLength() : points.GetLength(label - 1, label);
        return length * GetVoxelSpacing().z * Visualization::GetLengthUnitFactor();
    }
    default:
        throw Visualization::VisuException();
    }
}

std::string Measure2D::Pimpl::FormatValue(double value, bool unicodeDegree) const {
    // Angles keep zero decimals, so 44.6 shows as 45 with the degree sign. Lengths take their
    // decimals from the preferences, with negative settings raised to 0, and the unit label
    // follows as it is, without an added space.
    int decimals = 0;
    std::string suffix;
    if (measureVariant == Measure2D::Angle) {
        suffix = Visualization::GetDegreeSymbol(unicodeDegree);
    } else if (measureVariant == Measure2D::Polyline || measureVariant == Measure2D::Segment) {
        decimals = std::max(0, Visualization::GetLengthDecimals());
        suffix = Visualization::GetLengthUnitLabel();
    }
    // Shown to the user and handed to the application: never the decimal comma of a locale.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed, std::ios::floatfield);
    text.precision(decimals);
    text << value << suffix;
    return text.str();
}

// ---- labels ------------------------------------------------------------------------------------------

void Measure2D::Pimpl::CheckLabelKey(int key) const {
    // Keys are point indices, so a measure without points rejects every key.
    if (key < 0 || key >= points.GetNumberOfPoints())
        throw Visualization::VisuOutOfBoundException();
}

vtkTextMapper* Measure2D::Pimpl::LabelMapper(int key) const {
    // An angle has a single text, whatever the key. For the other variants a key without a text
    // gives null, which callers have to expect.
    if (measureVariant == Measure2D::Angle)
        return angleText;
    if (key < 0 || key >= static_cast<int>(labelTexts.size()))
        return nullptr;
    return labelTexts[static_cast<std::size_t>(key)];
}

// Gives the point A the label sits at, the point B it turns away from, and the start of its leader
// line. All three are zeroed first, so every early return leaves what it could not work out at the
// origin.
void Measure2D::Pimpl::LabelGeometry(int key, Vector3d& a, Vector3d& b, Vector3d& anchor) const {
    a = b = anchor = Vector3d();
    const int count = points.GetNumberOfPoints();
    if (count == 0)
        return;
    switch (measureVariant) {
    case Measure2D::Angle:
        if (count < 2)
            return;
        a = points.GetPoint(1);
        b = count >= 3 ? points.GetPoint(2) : RubberBandEnd(*this);
        // With three points the anchor is a quarter of the way from the middle point to the last.
        // With two, both arguments are the same point and the anchor falls on it.
        anchor = QuarterPoint(points.GetPoint(count - 1), points.GetPoint(1));
        return;
    case Measure2D::Segment:
        a = points.GetPoint(0);
        // Until the second click the label turns away from the band's end, and the anchor stays at
        // the origin.
        b = count == 2 ? points.GetPoint(1) : RubberBandEnd(*this);
        if (count >= 2)
            anchor = QuarterPoint(points.GetPoint(1), points.GetPoint(0));
        return;
    default:
        // Key 0, the label of the total, and keys without a point sit at the first point and turn
        // away from the second one or, before it exists, from the band's end.
        if (key < 1 || key >= count) {
            a = points.GetPoint(0);
            b = count >= 2 ? points.GetPoint(1) : RubberBandEnd(*this);
            if (count >= 2)
                anchor = points.GetPoint(0);
            return;
        }
        a = points.GetPoint(key);
        b = points.GetPoint(key - 1);
        // For points (0, 0) and (8, 0), key 1 places A at (8, 0) and the anchor at (6, 0), on the
        // stretch that the label measures.
        anchor = QuarterPoint(points.GetPoint(key - 1), points.GetPoint(key));
        return;
    }
}

Vector3d Measure2D::Pimpl::LabelPlace(vtkRenderer* renderer, int key) const {
    const auto record = labelPositioners.find(key);
    // A dragged label stays at its recorded place; the geometry matters only for labels without a
    // record.
    if (record != labelPositioners.end())
        return record->second.position;
    Vector3d a;
    Vector3d b;
    Vector3d anchor;
    LabelGeometry(key, a, b, anchor);
    // The label's box, the text plus one world unit each way, touches A with one corner and lies on
    // the side away from B.
    const Vector2d size = TextWorldSize(renderer, LabelMapper(key));
    const double halfWidth = (size.x + 1.0) / 2.0;
    const double halfHeight = (size.y + 1.0) / 2.0;
    // For A (10, 10), B (20, 5) and a text of 7 by 3 the half sizes are 4 and 2, so the centre is
    // (6, 12). Where A and B share a coordinate, the label goes to the positive side.
    return Vector3d(b.x - a.x > 0.0 ? a.x - halfWidth : a.x + halfWidth,
                    b.y - a.y > 0.0 ? a.y - halfHeight : a.y + halfHeight, a.z);
}

Vector3d Measure2D::Pimpl::SliceToVolume(const Vector3d& point) const {
    if (!slice)
        return point;
    // The point's own z plays no part once a slice is set: (2, 3) maps to the origin plus 2 axisX
    // plus 3 axisY.
    return slice->origin + point.x * slice->axisX + point.y * slice->axisY;
}

// A measure without a slice belongs to every view, and so does one without points. Otherwise a
// single point outside the slice box is enough for false.
bool Measure2D::Pimpl::LiesOnSliceOf(const ObjectViewDescription& view) const {
    if (!slice)
        return true;
    for (const Vector3d& point : points.GetPoints())
        if (!IsInSliceBox(SliceToVolume(point), view, HalfSliceDepth))
            return false;
    return true;
}

// ---- handle ------------------------------------------------------------------------------------------

Measure2D::Measure2D() : m_Pimpl(new Pimpl) {}

Measure2D::Measure2D(Pimpl* created) : m_Pimpl(created) {}

Measure2D::Measure2D(const Measure2D& other) = default;

Measure2D& Measure2D::operator=(const Measure2D& other) = default;

Measure2D::~Measure2D() = default;

Measure2D Measure2D::Create(int variant, int pipelineType, int viewIndex) {
    Measure2D made;
    Pimpl& pimpl = *made.m_Pimpl;
    pimpl.measureVariant = variant;
    pimpl.GetSignals().GeometryChanged.Emit(&pimpl);
    pimpl.pipelineType = pipelineType;
    pimpl.viewIndex = viewIndex;
    return made;
}

GraphicObjectPimpl& Measure2D::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Measure2D::GetObjectInfo() const {
    auto* record = new CMeasureObjectContainer;
    ObjectInfo info(record);
    const Pimpl& pimpl = *m_Pimpl;
    record->id = GetId();
    record->view = pimpl.pipelineType;
    record->objectType = MeasureVariantToObjectType(pimpl.measureVariant);
    // A selected measure is reported as visible even while it is hidden.
    record->visible = pimpl.GetState().IsVisible() || pimpl.GetState().IsSelected();
    // This field carries the view index for measures.
    record->labelOffset = pimpl.viewIndex;
    pimpl.color.GetRGB(record->red, record->green, record->blue);
    for (const Vector3d& point : pimpl.points.GetPoints())
        record->points.emplace_back(point.x, point.y, point.z);
    return info;
}

void Measure2D::SetColor(Visualization::Entities::Color color) {
    m_Pimpl->color = color;
    m_Pimpl->OnStateChanged();
}

bool Measure2D::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->HasActorsIn(renderer);
}

void Measure2D::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    // A prop that belongs to another object is left alone.
    if (m_Pimpl->GetPropObjectId(prop) == GetId())
        m_Pimpl->RemovePropIfOwned(renderer, prop);
}

int Measure2D::GetViewIndex() const {
    return m_Pimpl->viewIndex;
}

// ---- editing -----------------------------------------------------------------------------------------

void Measure2D::AddPoint(Vector3d point) {
    Pimpl& pimpl = *m_Pimpl;
    // Points live in the plane of the view, so any depth from the caller is dropped.
    point.z = 0.0;
    const int before = pimpl.points.GetNumberOfPoints();
    if (before > 0) {
        // A second click on the same spot is no new point: the step must show in the unit's decimals.
        const double step =
            Distance(point, pimpl.points.GetPoint(before - 1)) * GraphicObjectPimpl::GetVoxelSpacing().z;
        const int decimals = std::max(0, Visualization::GetLengthDecimals());
        // With one decimal the limit is 0.05: at a spacing of 0.5 a step of 0.08 is 0.04 and is
        // ignored, while 0.2 is 0.1 and counts. The negated form also turns away a step that is
        // NaN.
        if (!(0.5 / std::pow(10.0, decimals) <= step))
            return;
    }
    pimpl.points.AddPoint(point);
    pimpl.RebuildLine();
    // Both ends go to the new point, so the band has no length until the pointer moves. This has
    // to come before the label text below, because the first label's value includes the band.
    pimpl.rubberBand->SetPoint1(point.x, point.y, point.z);
    pimpl.rubberBand->SetPoint2(point.x, point.y, point.z);
    // One text is added per accepted point, which keeps text indices equal to point indices;
    // before is the index of the point just added. An angle gets its arc only with the third
    // point.
    if (pimpl.measureVariant == Polyline || pimpl.measureVariant == Segment)
        pimpl.AddLabelText(pimpl.FormatValue(pimpl.GetValue(before), true));
    else if (pimpl.measureVariant == Angle && pimpl.points.GetNumberOfPoints() == 3)
        pimpl.RebuildArc();
    pimpl.GetSignals().GeometryChanged.Emit(&pimpl);
    pimpl.OnStateChanged();
}

void Measure2D::SetRubberBandEnd(const Vector3d& point) {
    Pimpl& pimpl = *m_Pimpl;
    // Outside creation the call does nothing. It moves only the band, so the point list changes
    // through AddPoint and not here.
    if (!pimpl.GetTypeState().IsCreating())
        return;
    pimpl.rubberBand->SetPoint2(point.x, point.y, 0.0);
    pimpl.GetSignals().Changed.Emit(&pimpl);
}

void Measure2D::MoveItem(int id, const Vector3d& position, int itemType) {
    Pimpl& pimpl = *m_Pimpl;
    try {
        const int count = pimpl.points.GetNumberOfPoints();
        // An id of -1 stands for no item, and a measure with fewer than two points is not edited.
        if (id == -1 || count < 2)
            return;
        // Folds an item id onto a point index: with three points, id 4 means point 1.
        const int key = id % count;
        if (itemType == 2) {
            const auto record = pimpl.labelPositioners.find(key);
            // The first drag of a label creates its record, custom and carried by default. From
            // then on LabelPlace answers this position instead of the computed one.
            if (record == pimpl.labelPositioners.end()) {
                LabelPositioner made;
                made.itemId = key;
                made.position = position;
                pimpl.labelPositioners.emplace(key, made);
            } else {
                record->second.position = position;
            }
        } else if (key >= 0 && key < count) {
            pimpl.points.PointAt(key) = position;
            // The line and the arc are built from the points, so both must follow the change
            // before listeners hear of it.
            pimpl.RebuildLine();
            if (pimpl.measureVariant == Angle)
                pimpl.RebuildArc();
            pimpl.GetSignals().Changed.Emit(&pimpl);
        }
        pimpl.GetSignals().ValueChanged.Emit(&pimpl, GetId());
        pimpl.OnStateChanged();
    } catch (const std::exception&) {
        // A drag step that cannot be applied is dropped; the next one tries again.
    }
}

void Measure2D::Translate(const Vector3d& offset) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.points.Translate(offset);
    pimpl.RebuildLine();
    for (auto& record : pimpl.labelPositioners) {
        // Labels whose carried flag is off stay where they are. UpdateCarriedLabels sets that
        // flag, so it has to run before the move it is meant for.
        if (record.second.carried)
            record.second.position += offset;
    }
    pimpl.GetSignals().Changed.Emit(&pimpl);
    if (pimpl.measureVariant == Angle)
        pimpl.RebuildArc();
    pimpl.GetSignals().Changed.Emit(&pimpl);
}

// For lengths, what is inside the image may not leave it, while what is already outside may move
// freely, so it can be brought back. Angles, unknown point ids and other item types are not
// restricted.
bool Measure2D::IsMoveAllowed(int itemType, int id, const Vector3d& position, const Vector3d& offset,
                              const Vector2d& imageSize) const {
    const Pimpl& pimpl = *m_Pimpl;
    if (pimpl.measureVariant == Angle)
        return true;
    const int count = pimpl.points.GetNumberOfPoints();
    switch (itemType) {
    case 0:
        if (id < 0 || id >= count)
            return true;
        return !InImage(pimpl.points.GetPoint(id), imageSize) || InImage(position, imageSize);
    case 2: {
        // A label without a record is judged as if it were at the origin. That is inside an image
        // of at least one pixel, so its target has to be inside too.
        Vector3d current;
        if (count > 0) {
            const auto record = pimpl.labelPositioners.find(id % count);
            if (record != pimpl.labelPositioners.end())
                current = record->second.position;
        }
        return !InImage(current, imageSize) || InImage(position, imageSize);
    }
    case 3:
        for (const Vector3d& point : pimpl.points.GetPoints()) {
            // Each point is tested by itself. In an image 100 wide, a point at x = 98 blocks an
            // offset of 3, since 101 is past 99, but a point at x = 120 blocks nothing. Label
            // places are not looked at.
            if (InImage(point, imageSize) && !InImage(point + offset, imageSize))
                return false;
        }
        return true;
    default:
        return true;
    }
}

void Measure2D::Complete() {
    Pimpl& pimpl = *m_Pimpl;
    TypeState& kind = pimpl.GetTypeState();
    // Keeps the kind's visibility and clears the other two flags. The states are settled before
    // the signals go out, so listeners already find them changed.
    kind.SetState(kind.IsVisible(), false, false);
    pimpl.GetState().SetManipulated(false);
    GraphicObjectSignals& signals = pimpl.GetSignals();
    signals.Completed.Emit(&pimpl, GetId());
    signals.ValueChanged.Emit(&pimpl, GetId());
    signals.GeometryChanged.Emit(&pimpl);
    pimpl.OnStateChanged();
}

void Measure2D::SetSlice(const Vector3d& origin, const Vector3d& axisX, const Vector3d& axisY) {
    m_Pimpl->slice = Pimpl::Slice{origin, axisX, axisY};
    m_Pimpl->OnStateChanged();
}

bool Measure2D::HasSlice() const {
    return m_Pimpl->slice.has_value();
}

Vector3d Measure2D::SliceToVolume(const Vector3d& point) const {
    return m_Pimpl->SliceToVolume(point);
}

bool Measure2D::LiesOnSliceOf(const ObjectViewDescription& view) const {
    return m_Pimpl->LiesOnSliceOf(view);
}

int Measure2D::GetVariant() const {
    return m_Pimpl->measureVariant;
}

int Measure2D::GetPipelineType() const {
    return m_Pimpl->pipelineType;
}

bool Measure2D::IsComplete() const {
    const int count = m_Pimpl->points.GetNumberOfPoints();
    switch (m_Pimpl->measureVariant) {
    case Angle:
        return count == 3;
    case Segment:
        return count == 2;
    // A polyline has no fixed number of points, so its count never makes it complete.
    default:
        return false;
    }
}

std::vector<Vector3d> Measure2D::GetPoints() const {
    return m_Pimpl->points.GetPoints();
}

int Measure2D::GetLabelCount() const {
    switch (m_Pimpl->measureVariant) {
    case Angle:
        // An angle reports its label even before it has any points.
        return 1;
    case Polyline:
    case Segment:
        return static_cast<int>(m_Pimpl->labelTexts.size());
    default:
        throw Visualization::VisuException();
    }
}

double Measure2D::GetValue(int label) const {
    return m_Pimpl->GetValue(label);
}

std::string Measure2D::FormatValue(double value, bool unicodeDegree) const {
    return m_Pimpl->FormatValue(value, unicodeDegree);
}

Visualization::Entities::Color Measure2D::GetColor() const {
    return m_Pimpl->color;
}

void Measure2D::SetReviewPipeline(int pipelineType) {
    // Any other pipeline type is ignored without an error and the measure keeps its own.
    if (PipelineType::IsKindOf(pipelineType, PipelineType::PL_REVIEW))
        m_Pimpl->pipelineType = pipelineType;
}

void Measure2D::SetReviewViewIndex(int viewIndex) {
    // Tests the pipeline the measure has now, so a change to a review pipeline has to come before
    // the change of index.
    if (PipelineType::IsKindOf(m_Pimpl->pipelineType, PipelineType::PL_REVIEW))
        m_Pimpl->viewIndex = viewIndex;
}

// ---- label queries -----------------------------------------------------------------------------------

bool Measure2D::HasCustomLabelPosition(int key) const {
    m_Pimpl->CheckLabelKey(key);
    const auto record = m_Pimpl->labelPositioners.find(key);
    // A record alone is not enough: one whose custom flag is off still answers false.
    return record != m_Pimpl->labelPositioners.end() && record->second.custom;
}

// Answers the anchor stored in the record, which may be older than the points.
// GetLabelLeaderAnchor works it out afresh from them.
Vector2d Measure2D::GetLabelAnchor(int key) const {
    m_Pimpl->CheckLabelKey(key);
    const auto record = m_Pimpl->labelPositioners.find(key);
    if (record == m_Pimpl->labelPositioners.end())
        return Unset;
    return Vector2d(record->second.anchor.x, record->second.anchor.y);
}

Vector2d Measure2D::GetLabelLeaderAnchor(int key) const {
    m_Pimpl->CheckLabelKey(key);
    Vector3d a, b, anchor;
    m_Pimpl->LabelGeometry(key, a, b, anchor);
    return Vector2d(anchor.x, anchor.y);
}

Vector2d Measure2D::GetLabelPosition(int key) const {
    m_Pimpl->CheckLabelKey(key);
    const auto record = m_Pimpl->labelPositioners.find(key);
    if (record == m_Pimpl->labelPositioners.end())
        return Unset;
    return Vector2d(record->second.position.x, record->second.position.y);
}

std::vector<Vector2d> Measure2D::GetLabelPositions() const {
    std::vector<Vector2d> positions;
    // One entry per point, so the index is the key. Labels that were never dragged appear as the
    // Unset value, not as their computed place.
    for (int key = 0; key < m_Pimpl->points.GetNumberOfPoints(); ++key)
        positions.push_back(GetLabelPosition(key));
    return positions;
}

void Measure2D::UpdateCarriedLabels(const ObjectView2D* view, bool enabled, bool checkInside,
                                    const Vector3d& offset) {
    for (auto& record : m_Pimpl->labelPositioners) {
        // The label is tested where the drag would put it, not where it is now. Without a usable
        // view every flag goes off, and Translate then leaves all recorded labels behind.
        const Vector3d& position = record.second.position;
        record.second.carried =
            IsLabelInsideView(view, enabled, checkInside, position.x + offset.x, position.y + offset.y);
    }
}

// Decides what a dropped label does: close to its point it gives up its record and returns to the
// computed place, elsewhere it keeps the place it was given.
void Measure2D::ReleaseLabel(vtkProp* prop, vtkRenderer* renderer, const ObjectView2D* view) {
    Pimpl& pimpl = *m_Pimpl;
    try {
        const int count = pimpl.points.GetNumberOfPoints();
        if (pimpl.GetPropItemType(prop) != 2 || count == 0)
            return;
        const int key = pimpl.GetPropItemId(prop) % count;
        const auto record = pimpl.labelPositioners.find(key);
        if (record != pimpl.labelPositioners.end()) {
            vtkTextMapper* mapper = pimpl.LabelMapper(key);
            if (mapper == nullptr || key < 0)
                return;
            const Vector2d size = TextWorldSize(renderer, mapper);
            // Converts 20 display units to world units, so the catching square looks equally large
            // at every zoom. At 0.5 world units each the side is 10, reaching 5 from the point;
            // without a view the square shrinks to the point itself.
            const double side =
                view != nullptr
                    ? Norm(view->ConvertVector(ObjectView2D::DisplayLevel, ObjectView2D::WorldLevel,
                                               Vector3d(20.0, 0.0, 0.0)))
                    : 0.0;
            // Refers into the record, so it must not be used once the record is erased below.
            const Vector3d& place = record->second.position;
            const Vector3d point = pimpl.points.GetPoint(key);
            const auto box =
                Visualization::Entities::Rectangle::FromCenter(Vector2d(place.x, place.y), size.x, size.y);
            const auto square =
                Visualization::Entities::Rectangle::FromCenter(Vector2d(point.x, point.y), side, side);
            // For a point at (0, 0), a side of 10 and a text 8 by 4, a label centred at (7, 0)
            // starts at x = 3, overlaps the square and snaps back. Centred at (12, 0) it starts at
            // 8 and stays.
            if (box.Intersects(square))
                pimpl.labelPositioners.erase(record);
            else
                record->second.custom = true;
        }
        pimpl.GetSignals().Changed.Emit(&pimpl);
    } catch (const std::exception&) {
        // A label that cannot be measured stays where it was dropped.
    }
}

} // namespace Visualization::GraphicObjects
