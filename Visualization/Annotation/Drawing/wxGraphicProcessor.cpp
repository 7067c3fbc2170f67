/*
 * Turns annotation objects into drawing calls on a wxDC. The Process overloads go through Visit,
 * which checks the pointers, draws a visible object with the Draw method named for its type and
 * then sends the object's child through the same visitor. The Draw methods set up pen, brush or
 * font from the object and the settings, take positions from the placement functions and hand
 * whole-number coordinates to the context. The free functions hold the geometry apart from the
 * drawing: points enlarged for fine drawing, where a text starts, and where a note's label and
 * frame go.
 */
#include "Annotation/Drawing/wxGraphicProcessor.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "Annotation/Drawing/DrawingStyles.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "Annotation/Placement/GraphicObjectPlacement.h"
#include "Annotation/Scales/GraphicObjectGrid.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectArc.h"
#include "Annotation/Shapes/GraphicObjectEllipse.h"
#include "Annotation/Shapes/GraphicObjectLine.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Shapes/GraphicObjectPolyLine.h"
#include "Annotation/Shapes/GraphicObjectPolygon.h"
#include "Annotation/Shapes/GraphicObjectRectangle.h"
#include "Annotation/Shapes/GraphicObjectSpline.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"

namespace Annotation {

namespace {

// Divides the context's user scale for one drawing call and gives it back.
class DividedUserScale {
public:
    // Reads the present scale before dividing it, so whatever the caller had set comes back: a
    // scale of 2 with divisor 100 runs at 0.02 until the destructor sets 2 again. The context must
    // outlive this object.
    DividedUserScale(wxDC& dc, int divisor) : m_DC(dc) {
        m_DC.GetUserScale(&m_X, &m_Y);
        m_DC.SetUserScale(m_X / divisor, m_Y / divisor);
    }
    ~DividedUserScale() { m_DC.SetUserScale(m_X, m_Y); }
    // A copy would set the saved scale a second time, at the end of its own life.
    DividedUserScale(const DividedUserScale&) = delete;
    DividedUserScale& operator=(const DividedUserScale&) = delete;

private:
    wxDC& m_DC;
    double m_X = 1.0;
    double m_Y = 1.0;
};

// The width is multiplied because the pen is used under a user scale divided by the same factor:
// width 3 with factor 100 is 300 units, which is 3 again on the device.
wxPen ObjectPen(const GraphicObjectBasePoint& object, const DrawingInfos* settings, int factor) {
    return wxPen(DrawingColour(object, settings), ScaledPenWidth(object.GetPenWidth(), settings) * factor,
                 ToWxPenStyle(object.GetPenStyle()));
}

// Pen and brush take the same colour from the object, so a solid fill matches its outline.
wxBrush ObjectBrush(const GraphicObjectBasePoint& object, const DrawingInfos* settings) {
    return wxBrush(DrawingColour(object, settings), ToWxBrushStyle(object.GetBrushStyle()));
}

// The length is passed along, so a zero byte inside the text does not end it. Bytes that are not
// valid UTF-8 give an empty string.
wxString FromUtf8(const std::string& text) {
    return wxString::FromUTF8(text.c_str(), text.size());
}

} // namespace

// Multiplies each view position before rounding it, so fractions survive: x 10.25 with factor 100
// becomes 1025, where rounding first would give 1000. A null entry or one that is not a point
// fails the whole list and leaves no points behind. An empty list succeeds with no points, so
// callers test for that themselves.
bool ToDevicePoints(const GraphicObjectBaseMultiPoint& object, const DrawingInfos* settings, int factor,
                    std::vector<wxPoint>& points) {
    points.clear();
    for (const GraphicObjectBase* entry : object.GetPoints().GetObjects()) {
        const auto* point = dynamic_cast<const GraphicObjectPoint*>(entry);
        if (point == nullptr) {
            points.clear();
            return false;
        }
        points.emplace_back(Nearest(static_cast<double>(ToViewX(point, settings)) * factor),
                            Nearest(static_cast<double>(ToViewY(point, settings)) * factor));
    }
    return true;
}

// Finds the top left corner, from which the toolkit draws, for an anchor that stands for another
// corner or the centre. A 41 by 15 text centred on (100, 60) starts at (80, 53), as the halves are
// cut to 20 and 7. A value outside the named cases keeps the anchor as the start.
wxPoint TextStart(int x, int y, int width, int height, int origin) {
    switch (origin) {
    case TextOriginTopRight:
        return wxPoint(x - width, y);
    case TextOriginBottomLeft:
        return wxPoint(x, y - height);
    case TextOriginBottomRight:
        return wxPoint(x - width, y - height);
    case TextOriginCentered:
        return wxPoint(x - width / 2, y - height / 2);
    default:
        return wxPoint(x, y);
    }
}

// Works from the label's centre outwards. With anchor (0, 0), label point (50, -20) and a 40 by 10
// text, the centre is (70, -25) and the undecorated text starts at (50, -30). A rectangle moves
// the centre to (76, -31), the frame to (50, -42) with size 52 by 22, and the text to (56, -36).
NoteLabelLayout LayoutNoteLabel(const wxPoint& anchor, const wxPoint& labelPoint, int width, int height,
                                int decoration) {
    // The label lies beyond the label point, on the side away from the anchor.
    const wxPoint d = labelPoint - anchor;
    // Neither sign is ever zero: a label point straight above or below its anchor counts as left
    // of it, and one level with it counts as below.
    const int sx = d.x > 0 ? 1 : -1;
    const int sy = d.y >= 0 ? 1 : -1;
    wxPoint centre(labelPoint.x + sx * (width / 2), labelPoint.y + sy * (height / 2));
    // Other decorations leave the frame unset; KeepNoteLabelInside and KeepNoteLabelClear use the
    // text's own box when the frame is empty.
    NoteLabelLayout layout;
    if (decoration == LabelDecorationRectangle) {
        // The frame is 6 units wider on each side, and the centre moves out by the same 6, so the
        // frame's near corner stays at the label point.
        centre += wxPoint(sx * 6, sy * 6);
        const wxSize size(width + 12, height + 12);
        layout.frame = wxRect(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
    } else if (decoration == LabelDecorationEllipse) {
        // The text gets 3 units above and below, and both sides grow by the root of 2, which makes
        // the ellipse pass through the corners of that box. A 40 by 8 text counts as 40 by 14 and
        // gets a frame of 57 by 20.
        centre.y += sy * 3;
        const float root2 = std::sqrt(2.0f);
        const int w = Nearest(width * root2);
        const int h = Nearest((height + 6) * root2);
        layout.frame = wxRect(centre.x - w / 2, centre.y - h / 2, w, h);
    }
    layout.textStart = wxPoint(centre.x - width / 2, centre.y - height / 2);
    return layout;
}

// Moves text and frame by one common offset, so their places relative to each other stay as
// LayoutNoteLabel set them. Empty bounds mean no limit.
void KeepNoteLabelInside(NoteLabelLayout& layout, int width, int height, const wxRect& bounds) {
    if (bounds.IsEmpty())
        return;
    const wxRect taken = layout.frame.IsEmpty() ? wxRect(layout.textStart, wxSize(width, height)) : layout.frame;
    // The near edge is tested last and wins, so a label larger than the bounds lines up with their
    // left or top. Between 0 and 100, start 80 with size 30 becomes 70; with size 120 it becomes
    // -20 and then 0.
    const auto shift = [](int start, int size, int low, int high) {
        if (start + size > high)
            start = high - size;
        return start < low ? low : start;
    };
    const wxPoint by(shift(taken.x, taken.width, bounds.x, bounds.x + bounds.width) - taken.x,
                     shift(taken.y, taken.height, bounds.y, bounds.y + bounds.height) - taken.y);
    layout.textStart += by;
    if (!layout.frame.IsEmpty())
        layout.frame.Offset(by);
}

// Looks for the shortest move that takes the label off the boxes while it stays within the bounds.
// Each box offers four moves: just above, below, left and right of it. If none of them will do,
// the label keeps its place.
void KeepNoteLabelClear(NoteLabelLayout& layout, int width, int height, const wxRect& bounds,
                        const std::vector<wxRect>& boxes) {
    const wxRect taken = layout.frame.IsEmpty() ? wxRect(layout.textStart, wxSize(width, height)) : layout.frame;
    // The distance kept from a box follows the text height but is at least 1: height 15 gives 2,
    // height 4 gives 1.
    const int gap = std::max(1, height / 6);
    const auto touches = [&](const wxRect& at) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const wxRect& box) {
            // The box is const here, so Inflate returns an enlarged copy and the caller's box
            // keeps its size.
            return !box.IsEmpty() && at.Intersects(box.Inflate(gap, gap));
        });
    };
    if (!touches(taken))
        return;
    // A move made to pass one box is tested against all of them, since it may land on another.
    const auto clear = [&](const wxRect& at) { return (bounds.IsEmpty() || bounds.Contains(at)) && !touches(at); };
    wxPoint best;
    bool found = false;
    const auto consider = [&](const wxPoint& by) {
        const int length = std::abs(by.x) + std::abs(by.y);
        wxRect moved = taken;
        moved.Offset(by);
        // Only a strictly shorter move replaces the best one, so among equal lengths the first
        // tried wins, in the order of the boxes and then of the four moves below.
        if (clear(moved) && (!found || length < std::abs(best.x) + std::abs(best.y))) {
            best = by;
            found = true;
        }
    };
    for (const wxRect& box : boxes) {
        if (box.IsEmpty())
            continue;
        const wxRect kept = box.Inflate(gap, gap);
        // The moved label ends exactly where the enlarged box begins, and rectangles that only
        // adjoin do not intersect. With the enlarged box at y 40, a label at y 45 of height 10
        // moves by -15 and covers 30 to 40.
        consider(wxPoint(0, kept.y - (taken.y + taken.height)));
        consider(wxPoint(0, kept.y + kept.height - taken.y));
        consider(wxPoint(kept.x - (taken.x + taken.width), 0));
        consider(wxPoint(kept.x + kept.width - taken.x, 0));
    }
    if (!found)
        return;
    layout.textStart += best;
    if (!layout.frame.IsEmpty())
        layout.frame.Offset(best);
}

// Converts two opposite corners instead of the size, so origin, scale and axis direction are all
// taken in. Where an axis runs the other way the corners swap: device x values 90 and 50 give a
// start of 50 and a width of 40.
DrawingInfos::DeviceBox ToDeviceBox(const wxDC& dc, const wxRect& logical) {
    const int x1 = dc.LogicalToDeviceX(logical.x), y1 = dc.LogicalToDeviceY(logical.y);
    const int x2 = dc.LogicalToDeviceX(logical.x + logical.width), y2 = dc.LogicalToDeviceY(logical.y + logical.height);
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

// Goes the opposite way to ToDeviceBox by the same two corners. Both conversions give whole
// numbers, so a box need not come back exactly as it went.
wxRect FromDeviceBox(const wxDC& dc, const DrawingInfos::DeviceBox& device) {
    const int x1 = dc.DeviceToLogicalX(device.x), y1 = dc.DeviceToLogicalY(device.y);
    const int x2 = dc.DeviceToLogicalX(device.x + device.width), y2 = dc.DeviceToLogicalY(device.y + device.height);
    return wxRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

// Undoes the widening done in LayoutNoteLabel to find the width left for the text: bounds of 100
// leave 88 in a rectangle and 70 in an ellipse. The ellipse's result is cut, not rounded, so that
// the frame made from it still fits. Rectangle bounds under 12 give a negative width.
int NoteLabelRoom(int boundsWidth, int decoration) {
    if (decoration == LabelDecorationRectangle)
        return boundsWidth - 12;
    if (decoration == LabelDecorationEllipse)
        return static_cast<int>(boundsWidth / std::sqrt(2.0f));
    return boundsWidth;
}

// Both pointers are borrowed and must stay valid while the visitor is in use.
wxGraphicProcessor::wxGraphicProcessor(DrawingInfos* settings, wxDC* dc) : m_Settings(settings), m_DC(dc) {}

wxGraphicProcessor::~wxGraphicProcessor() = default;

// A hidden object is not drawn, yet its child is still visited. A failed drawing returns before
// the child is reached. The child's own result is not passed on, so true means that this object
// was drawn or is hidden.
template <typename T, typename Draw> bool wxGraphicProcessor::Visit(const T* object, Draw draw) {
    if (object == nullptr || m_DC == nullptr)
        return false;
    if (object->GetVisibility() && !(this->*draw)(*object))
        return false;
    // Accept leads back into a Process overload of this same visitor, so a chain of children is
    // drawn from parent to child, each over the one before.
    if (const GraphicObjectBase* child = object->GetChild())
        child->Accept(this);
    return true;
}

bool wxGraphicProcessor::Process(const GraphicObjectNote* object) {
    return Visit(object, &wxGraphicProcessor::DrawNote);
}
bool wxGraphicProcessor::Process(const GraphicObjectArc* object) {
    return Visit(object, &wxGraphicProcessor::DrawArc);
}
bool wxGraphicProcessor::Process(const GraphicObjectEllipse* object) {
    return Visit(object, &wxGraphicProcessor::DrawEllipse);
}
bool wxGraphicProcessor::Process(const GraphicObjectRectangle* object) {
    return Visit(object, &wxGraphicProcessor::DrawRectangle);
}
bool wxGraphicProcessor::Process(const GraphicObjectText* object) {
    return Visit(object, &wxGraphicProcessor::DrawText);
}
bool wxGraphicProcessor::Process(const GraphicObjectGridCurved* object) {
    return Visit(object, &wxGraphicProcessor::DrawGridCurved);
}
bool wxGraphicProcessor::Process(const GraphicObjectGridOrient* object) {
    return Visit(object, &wxGraphicProcessor::DrawGridOrient);
}
bool wxGraphicProcessor::Process(const GraphicObjectGrid* object) {
    return Visit(object, &wxGraphicProcessor::DrawGrid);
}
bool wxGraphicProcessor::Process(const GraphicObjectRuler* object) {
    return Visit(object, &wxGraphicProcessor::DrawRuler);
}
bool wxGraphicProcessor::Process(const GraphicObjectSpline* object) {
    return Visit(object, &wxGraphicProcessor::DrawSpline);
}
bool wxGraphicProcessor::Process(const GraphicObjectPolygon* object) {
    return Visit(object, &wxGraphicProcessor::DrawPolygon);
}
bool wxGraphicProcessor::Process(const GraphicObjectPolyLine* object) {
    return Visit(object, &wxGraphicProcessor::DrawPolyLine);
}
bool wxGraphicProcessor::Process(const GraphicObjectLine* object) {
    return Visit(object, &wxGraphicProcessor::DrawLine);
}
bool wxGraphicProcessor::Process(const GraphicObjectPoint* object) {
    return Visit(object, &wxGraphicProcessor::DrawPoint);
}

bool wxGraphicProcessor::DrawPoint(const GraphicObjectPoint& point) {
    // A point's pen is always solid and never scaled.
    m_DC->SetPen(wxPen(DrawingColour(point, m_Settings), point.GetPenWidth(), wxPENSTYLE_SOLID));
    const int x = ToViewXRounded(&point, m_Settings);
    const int y = ToViewYRounded(&point, m_Settings);
    if (point.GetCrossed()) {
        // Five pixels on each side of the centre. This toolkit's lines end on their last point (they
        // do not leave it out), so the arms end at 5.
        m_DC->DrawLine(x, y - 5, x, y + 5);
        m_DC->DrawLine(x - 5, y, x + 5, y);
    } else {
        m_DC->DrawPoint(x, y);
    }
    // The null pen selects the point's pen out of the context; the next drawing sets its own.
    m_DC->SetPen(wxNullPen);
    return true;
}

bool wxGraphicProcessor::DrawLine(const GraphicObjectLine& line) {
    m_DC->SetPen(ObjectPen(line, m_Settings, 1));
    // The ends are kept in locals because the placement functions take an address.
    const GraphicObjectPoint start = line.GetStart();
    const GraphicObjectPoint end = line.GetEnd();
    m_DC->DrawLine(ToViewXRounded(&start, m_Settings), ToViewYRounded(&start, m_Settings),
                   ToViewXRounded(&end, m_Settings), ToViewYRounded(&end, m_Settings));
    m_DC->SetPen(wxNullPen);
    return true;
}

// The toolkit takes whole-number points, so points and pen are enlarged by a factor and the user
// scale is divided by it. With factor 100 a vertex at x 150.25 is passed as 15025 and lands at
// 150.25. The factor depends on the pen style, and 1 means plain drawing.
bool wxGraphicProcessor::DrawPolyLine(const GraphicObjectPolyLine& polyLine) {
    const int factor = FineDrawingFactor(polyLine.GetPenStyle());
    m_DC->SetPen(ObjectPen(polyLine, m_Settings, factor));
    std::vector<wxPoint> points;
    if (!ToDevicePoints(polyLine, m_Settings, factor, points) || points.empty())
        return false;
    // The toolkit draws lines through two points or more; a single vertex draws nothing.
    if (points.size() > 1) {
        // The block limits the divided scale to this one call.
        DividedUserScale scale(*m_DC, factor);
        m_DC->DrawLines(static_cast<int>(points.size()), points.data(), polyLine.GetXOffset(), polyLine.GetYOffset());
    }
    m_DC->SetPen(wxNullPen);
    return true;
}

// Draws in one pass, fill and outline together, unless a hatched brush meets a factor above 1;
// then the fill comes first at the undivided scale and the outline follows over it.
bool wxGraphicProcessor::DrawPolygon(const GraphicObjectPolygon& polygon) {
    const int factor = FineDrawingFactor(polygon.GetPenStyle());
    m_DC->SetPen(ObjectPen(polygon, m_Settings, factor));
    m_DC->SetBrush(ObjectBrush(polygon, m_Settings));
    std::vector<wxPoint> points;
    if (!ToDevicePoints(polygon, m_Settings, factor, points) || points.empty())
        return false;
    if (points.size() > 1) {
        const int count = static_cast<int>(points.size());
        const wxPolygonFillMode rule = ToWxFillRule(polygon.GetFillingRule());
        const int brushStyle = polygon.GetBrushStyle();
        // The range test relies on the hatch styles being numbered in one run between these two.
        if (factor > 1 && brushStyle >= BrushStyleBDiagonalHatch && brushStyle <= BrushStyleVerticalHatch) {
            // This toolkit lays a hatch out in user units, as it does dashes: under the divided scale its
            // lines would crowd into a blur. The hatch is filled at the device's own scale, then the
            // outline is drawn finely.
            std::vector<wxPoint> device(points.size());
            // The points still carry the factor, so it is taken out again and the result rounded:
            // 2025 with factor 100 is 20.25 and becomes 20.
            for (size_t i = 0; i < points.size(); ++i)
                device[i] = wxPoint(Nearest(points[i].x / static_cast<double>(factor)),
                                    Nearest(points[i].y / static_cast<double>(factor)));
            // A copy of the fine pen is kept, as the transparent one takes its place in the
            // context so that this pass draws the fill alone.
            const wxPen pen = m_DC->GetPen();
            m_DC->SetPen(*wxTRANSPARENT_PEN);
            m_DC->DrawPolygon(count, device.data(), Nearest(polygon.GetXOffset() / static_cast<double>(factor)),
                              Nearest(polygon.GetYOffset() / static_cast<double>(factor)), rule);
            m_DC->SetPen(pen);
            // Without a brush the next call adds only the outline and does not lay the hatch a
            // second time.
            m_DC->SetBrush(*wxTRANSPARENT_BRUSH);
        }
        DividedUserScale scale(*m_DC, factor);
        m_DC->DrawPolygon(count, points.data(), polygon.GetXOffset(), polygon.GetYOffset(), rule);
    }
    m_DC->SetPen(wxNullPen);
    m_DC->SetBrush(wxNullBrush);
    return true;
}

// Works at factor 1, so vertices are rounded to whole units and the user scale is left alone. A
// single vertex draws nothing and still counts as success.
bool wxGraphicProcessor::DrawSpline(const GraphicObjectSpline& spline) {
    m_DC->SetPen(ObjectPen(spline, m_Settings, 1));
    std::vector<wxPoint> points;
    if (!ToDevicePoints(spline, m_Settings, 1, points) || points.empty())
        return false;
    if (points.size() > 1)
        m_DC->DrawSpline(static_cast<int>(points.size()), points.data());
    m_DC->SetPen(wxNullPen);
    return true;
}

bool wxGraphicProcessor::DrawRectangle(const GraphicObjectRectangle& rectangle) {
    m_DC->SetPen(ObjectPen(rectangle, m_Settings, 1));
    m_DC->SetBrush(ObjectBrush(rectangle, m_Settings));
    const int x = ToViewXRounded(&rectangle, m_Settings);
    const int y = ToViewYRounded(&rectangle, m_Settings);
    const int w = ToViewWidth(&rectangle, m_Settings);
    const int h = ToViewHeight(&rectangle, m_Settings);
    const float angle = rectangle.GetAngle();
    // The comparison is exact: only an angle of precisely 0 takes the filled form, and 360 would
    // take the outline.
    if (angle == 0.0f) {
        m_DC->DrawRoundedRectangle(x, y, w, h, rectangle.GetRadius());
    } else {
        // A turned rectangle is only outlined, without rounded corners.
        const wxPoint corners[] = {TurnAbout(x, y, x, y, angle), TurnAbout(x + w, y, x, y, angle),
                                   TurnAbout(x + w, y + h, x, y, angle), TurnAbout(x, y + h, x, y, angle),
                                   TurnAbout(x, y, x, y, angle)};
        // Four sides need five points, as DrawLines does not close a figure itself; the last
        // corner repeats the first.
        m_DC->DrawLines(5, corners);
    }
    m_DC->SetPen(wxNullPen);
    m_DC->SetBrush(wxNullBrush);
    return true;
}

// An upright ellipse is drawn by the toolkit. A turned one is traced as a closed spline, which is
// a line only, so the brush has no effect on it.
bool wxGraphicProcessor::DrawEllipse(const GraphicObjectEllipse& ellipse) {
    m_DC->SetPen(ObjectPen(ellipse, m_Settings, 1));
    m_DC->SetBrush(ObjectBrush(ellipse, m_Settings));
    const int x = ToViewXRounded(&ellipse, m_Settings);
    const int y = ToViewYRounded(&ellipse, m_Settings);
    const int w = ToViewWidth(&ellipse, m_Settings);
    const int h = ToViewHeight(&ellipse, m_Settings);
    const float angle = ellipse.GetAngle();
    if (angle == 0.0f) {
        m_DC->DrawEllipse(x, y, w, h);
    } else {
        // There are 36 points, one every ten degrees, and a last one to close the curve.
        wxPoint points[37];
        float t = 0.0f;
        for (int i = 0; i < 36; ++i) {
            // The factor 1 + cos(t) runs between 0 and 2, which keeps the point between x and x +
            // w: with x 10 and w 60 it is 70 at t = 0 and 10 half a turn later.
            const double px = x + w / 2.0 * (1.0 + std::cos(t));
            const double py = y + h / 2.0 * (1.0 + std::sin(t));
            // The pivot is the corner (x, y) of the unturned box and not the ellipse's centre, the
            // same rule as for a turned rectangle.
            points[i] = TurnAbout(px, py, x, y, angle);
            // The step is ten degrees in radians, so 36 of them make one full turn.
            t += 0.17453292f;
        }
        // Copied instead of computed, so rounding in the summed angle cannot leave a gap.
        points[36] = points[0];
        m_DC->DrawSpline(37, points);
    }
    m_DC->SetPen(wxNullPen);
    m_DC->SetBrush(wxNullBrush);
    return true;
}

bool wxGraphicProcessor::DrawArc(const GraphicObjectArc& arc) {
    m_DC->SetPen(ObjectPen(arc, m_Settings, 1));
    m_DC->SetBrush(ObjectBrush(arc, m_Settings));
    // The ends are placed as points of the arc's unit of their own, without parent.
    const GraphicObjectPoint start(static_cast<float>(arc.GetStartX()), static_cast<float>(arc.GetStartY()),
                                   arc.GetUnit(), arc.GetColor(), arc.GetPenWidth(), arc.GetPenStyle(),
                                   arc.GetBrushStyle());
    const GraphicObjectPoint end(static_cast<float>(arc.GetEndX()), static_cast<float>(arc.GetEndY()), arc.GetUnit(),
                                 arc.GetColor(), arc.GetPenWidth(), arc.GetPenStyle(), arc.GetBrushStyle());
    // The arc's own position is the centre, passed last, and the toolkit draws counter-clockwise
    // from start to end. Centre (40, 80) with start (60, 80) and end (40, 60) gives the upper
    // right quarter. A brush that is not transparent fills the slice.
    m_DC->DrawArc(ToViewXRounded(&start, m_Settings), ToViewYRounded(&start, m_Settings),
                  ToViewXRounded(&end, m_Settings), ToViewYRounded(&end, m_Settings), ToViewXRounded(&arc, m_Settings),
                  ToViewYRounded(&arc, m_Settings));
    m_DC->SetPen(wxNullPen);
    m_DC->SetBrush(wxNullBrush);
    return true;
}

bool wxGraphicProcessor::DrawText(const GraphicObjectText& text) {
    // The font has to be set before the text is measured below, because GetTextExtent uses the
    // context's current font.
    m_DC->SetFont(MakeFont(ScaledFontSize(text.GetFontSize(), m_Settings), text.GetFontFamily(), text.GetFontStyle(),
                           text.GetFontWeight(), text.GetUnderlined(), text.GetFaceName(), text.GetEncoding()));
    m_DC->SetTextForeground(DrawingColour(text, m_Settings));
    const GraphicObjectColor background = text.GetBackgroundColor();
    if (text.HasBackgroundColor() && background.IsValid()) {
        // The toolkit paints the colour behind a text only in solid mode, so mode and colour are
        // set together.
        m_DC->SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        m_DC->SetTextBackground(
            wxColour(background.GetRed(), background.GetGreen(), background.GetBlue(), background.GetAlpha()));
    }
    const wxString value = FromUtf8(text.GetValue());
    wxCoord width = 0;
    wxCoord height = 0;
    m_DC->GetTextExtent(value, &width, &height);
    // The start comes from the extent of the unturned text; DrawRotatedText then turns the text
    // about that start, counter-clockwise and in degrees.
    const wxPoint start = TextStart(ToViewXRounded(&text, m_Settings), ToViewYRounded(&text, m_Settings), width, height,
                                    text.GetTextOrigin());
    m_DC->DrawRotatedText(value, start.x, start.y, text.GetAngle());
    return true;
}

} // namespace Annotation
