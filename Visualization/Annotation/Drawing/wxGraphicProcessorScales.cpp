// The operations of the drawing visitor for the classes that carry a scale or a label: the straight,
// oriented and curved grids, the ruler and the note.
#include "Annotation/Drawing/wxGraphicProcessor.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <limits>

#include <wx/control.h>
#include <wx/dc.h>

#include "Annotation/Drawing/DrawingStyles.h"
#include "Annotation/Drawing/Ruler.h"
#include "Annotation/Drawing/TextQualitySwitch.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "Annotation/Placement/GraphicObjectPlacement.h"
#include "Annotation/Scales/GraphicObjectGrid.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Common/DrawingOrigin.h"

namespace Annotation {

namespace {

// A font size given for the source resolution, at the target resolution (integer arithmetic).
int AtTargetResolution(int size, const DrawingInfos* settings) {
    if (settings == nullptr || settings->GetSourceResolution() <= 0)
        return size;
    return size * settings->GetTargetResolution() / settings->GetSourceResolution();
}

// The label font of the straight and oriented grids: only the family is the object's.
wxFont GridFont(const GraphicObjectBaseText& grid, const DrawingInfos* settings) {
    return MakeFont(AtTargetResolution(grid.GetFontSize(), settings), grid.GetFontFamily(), FontStyleNormal,
                    FontWeightNormal, false, std::string(), FontEncodingDefault);
}

// Grids come from overlay files of exports and the archive: a tick count beyond any drawable grid (a
// crafted 2^31) would keep an export drawing for hours. Such a grid is refused like an even count.
constexpr int MostGridTicks = 1 << 14;

wxString LabelText(int value) {
    return wxString::Format("%d", value);
}

// A label drawn with the text quality the settings and the system ask for.
void DrawLabel(wxDC& dc, const DrawingInfos* settings, const wxString& text, int x, int y) {
    const TextQualitySwitch quality(&dc, settings);
    dc.DrawText(text, x, y);
}

struct Vector {
    double x;
    double y;
};

// False for a vector of length 0, which has no direction.
bool Normalise(Vector& v) {
    const double length = std::hypot(v.x, v.y);
    if (!(length > 0.0))
        return false;
    v.x /= length;
    v.y /= length;
    return true;
}

wxPoint NearestPoint(double x, double y) {
    return wxPoint(Nearest(x), Nearest(y));
}

// Gives the context its user scale, pen and font back when the curved grid is done, on every path.
class CurvedGridState {
public:
    explicit CurvedGridState(wxDC& dc) : m_DC(dc), m_Font(dc.GetFont()) { m_DC.GetUserScale(&m_X, &m_Y); }
    ~CurvedGridState() {
        m_DC.SetUserScale(m_X, m_Y);
        m_DC.SetPen(wxNullPen);
        m_DC.SetFont(m_Font);
    }
    CurvedGridState(const CurvedGridState&) = delete;
    CurvedGridState& operator=(const CurvedGridState&) = delete;

    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }

private:
    wxDC& m_DC;
    wxFont m_Font;
    double m_X = 1.0;
    double m_Y = 1.0;
};

} // namespace

int wxGraphicProcessor::DeviceX(const GraphicObjectBase& grid, float v) const {
    const GraphicObjectPoint point(v, 0.0f, grid.GetUnit(), grid.GetColor(), 1, PenStyleSolid, BrushStyleTransparent);
    return ToViewXRounded(&point, m_Settings);
}

int wxGraphicProcessor::DeviceY(const GraphicObjectBase& grid, float v) const {
    const GraphicObjectPoint point(0.0f, v, grid.GetUnit(), grid.GetColor(), 1, PenStyleSolid, BrushStyleTransparent);
    return ToViewYRounded(&point, m_Settings);
}

float wxGraphicProcessor::DeviceYFloat(const GraphicObjectBase& grid, float v) const {
    const GraphicObjectPoint point(0.0f, v, grid.GetUnit(), grid.GetColor(), 1, PenStyleSolid, BrushStyleTransparent);
    return ToViewY(&point, m_Settings);
}

bool wxGraphicProcessor::DrawGrid(const GraphicObjectGrid& grid) {
    // An odd count puts the middle tick on the reference position.
    const int count = grid.GetTickCount();
    if (count % 2 == 0 || count > MostGridTicks)
        return false;
    const int perUnit = grid.GetTicksPerUnit();
    if (perUnit == 0)
        return false;

    const wxColour colour = DrawingColour(grid, m_Settings);
    m_DC->SetPen(wxPen(colour, ScaledPenWidth(1, m_Settings), wxPENSTYLE_SOLID));
    m_DC->SetTextForeground(colour);
    m_DC->SetFont(GridFont(grid, m_Settings));

    const int reference = DeviceX(grid, static_cast<float>(grid.GetX()));
    const int y0 = DeviceY(grid, static_cast<float>(grid.GetY()));
    const int spacing = DeviceX(grid, static_cast<float>(grid.GetTickStep()));
    const int branch = DeviceY(grid, static_cast<float>(grid.GetTickBranch()));
    const double theta = (grid.GetAngle() + 90.0) * M_PI / 180.0;
    const int bx = static_cast<int>(std::cos(theta) * branch / 2);
    int by = static_cast<int>(std::sin(theta) * branch / 2);
    const bool mirroredY = m_Settings != nullptr && m_Settings->GetAxisOrientation() == 2;
    if (mirroredY)
        by = -by;

    // In 64 bits: a crafted spacing times the count leaves the int range; such ticks are off the device.
    const long long first = reference - static_cast<long long>(spacing) * (count / 2);
    for (int i = 0; i < count; ++i) {
        const long long position = first + static_cast<long long>(i) * spacing;
        if (position < std::numeric_limits<int>::min() / 2 || position > std::numeric_limits<int>::max() / 2)
            continue;
        const int xi = static_cast<int>(position);
        const wxPoint end(xi + bx, y0 - by);
        wxPoint start(xi - bx, y0 + by);
        if (i % perUnit != 0) {
            if (perUnit % 2 != 0 || i % (perUnit / 2) != 0)
                start = wxPoint((7 * end.x + start.x) >> 3, (7 * end.y + start.y) >> 3);
            else
                start = wxPoint((3 * end.x + start.x) >> 2, (3 * end.y + start.y) >> 2);
        }
        m_DC->DrawLine(start, end);
        if (grid.GetShowLabels() && (grid.GetShowSecondaryLabels() || i % perUnit == 0)) {
            const wxString label = LabelText(grid.GetTickStart() + i * grid.GetTickStep());
            wxCoord w = 0;
            wxCoord h = 0;
            m_DC->GetTextExtent(label, &w, &h);
            DrawLabel(*m_DC, m_Settings, label, end.x - (w >> 1), end.y + (mirroredY ? h : 0));
        }
    }
    m_DC->SetPen(wxNullPen);
    return true;
}

bool wxGraphicProcessor::DrawGridOrient(const GraphicObjectGridOrient& grid) {
    const int count = grid.GetTickCount();
    const int perUnit = grid.GetTicksPerUnit();
    if (perUnit == 0 || count > MostGridTicks)
        return false;

    const int x0 = DeviceX(grid, static_cast<float>(grid.GetX()));
    const int y0 = DeviceY(grid, static_cast<float>(grid.GetY()));
    const int branch = DeviceY(grid, static_cast<float>(grid.GetTickBranch()));
    // Three decimals of the spacing count.
    const int thousandths = static_cast<int>(grid.GetTickSpacing() * 1000.0f);
    const double sx = std::abs(DeviceX(grid, static_cast<float>(thousandths))) / 1000.0;
    const double sy = std::abs(DeviceY(grid, static_cast<float>(thousandths))) / 1000.0;

    float given[2];
    float mirrored[2];
    grid.GetOrientation(given[0], given[1]);
    MirrorVector(given, mirrored, m_Settings);
    Vector o{mirrored[0], mirrored[1]};
    grid.GetDirection(given[0], given[1]);
    MirrorVector(given, mirrored, m_Settings);
    Vector d{mirrored[0], mirrored[1]};
    if (!Normalise(o) || !Normalise(d))
        return false;

    const wxColour colour = DrawingColour(grid, m_Settings);
    m_DC->SetPen(wxPen(colour, ScaledPenWidth(1, m_Settings), wxPENSTYLE_SOLID));
    m_DC->SetTextForeground(colour);
    m_DC->SetFont(GridFont(grid, m_Settings));

    const auto tick = [&](int i, int side) {
        const double px = x0 + sx * d.x * i;
        const double py = y0 + sy * d.y * i;
        const double ex = px + side * o.x * (branch >> 1);
        const double ey = py + side * o.y * (branch >> 1);
        const bool major = i == 0 || i == count - 1;
        int length = branch;
        if (!major) {
            if (i % perUnit == 0)
                length = branch >> 3;
            else if (perUnit % 2 != 0)
                length = branch >> 5;
            else
                length = i % (perUnit / 2) != 0 ? branch >> 5 : branch >> 4;
        }
        m_DC->DrawLine(NearestPoint(ex - side * o.x * length, ey - side * o.y * length), NearestPoint(ex, ey));
        if (grid.GetShowLabels() && (grid.GetShowSecondaryLabels() || i % perUnit == 0 || major)) {
            const wxString label = LabelText(i * grid.GetTickLabelStep() + grid.GetTickStart());
            wxCoord w = 0;
            wxCoord h = 0;
            m_DC->GetTextExtent(label, &w, &h);
            const wxPoint anchor = NearestPoint(ex - side * o.x * (branch >> 3), ey - side * o.y * (branch >> 3));
            DrawLabel(*m_DC, m_Settings, label, anchor.x - (major ? w : w / 2), anchor.y);
        }
    };
    for (int i = 0; i < count; ++i) {
        tick(i, 1);
        if (grid.GetShowLabelsBothSide())
            tick(i, -1);
    }
    m_DC->SetPen(wxNullPen);
    return true;
}

bool wxGraphicProcessor::DrawGridCurved(const GraphicObjectGridCurved& grid) {
    const CurvedGridState state(*m_DC);
    // The grid is drawn larger under a smaller user scale, for sub-pixel precision (when its pen is not
    // dashed); grids of the first format version hold their coordinates in thousandths instead.
    int factor = FineDrawingFactor(grid.GetPenStyle());
    int divisor = 1;
    if (grid.GetVersion() <= 1.0) {
        factor = 1;
        divisor = 1000;
    } else if (factor > 1) {
        m_DC->SetUserScale(state.GetX() / factor, state.GetY() / factor);
    }

    const wxColour colour = DrawingColour(grid, m_Settings);
    m_DC->SetPen(wxPen(colour, static_cast<int>(ScaledPenWidth(grid.GetPenWidth(), m_Settings) * factor),
                       ToWxPenStyle(grid.GetPenStyle())));
    m_DC->SetTextForeground(colour);
    const int target = m_Settings != nullptr ? m_Settings->GetTargetResolution() : 1;
    const int source =
        m_Settings != nullptr && m_Settings->GetSourceResolution() > 0 ? m_Settings->GetSourceResolution() : 1;
    m_DC->SetFont(MakeFont(Nearest(static_cast<double>(grid.GetFontSize()) * factor * target) / source,
                           grid.GetFontFamily(), FontStyleNormal, FontWeightNormal, false, std::string(),
                           FontEncodingDefault));

    std::vector<wxPoint> points;
    if (!ToDevicePoints(grid, m_Settings, factor, points) || points.empty())
        return false;

    const int branch = Nearest(
        std::abs(Nearest(static_cast<double>(DeviceYFloat(grid, static_cast<float>(grid.GetTickBranch()) * divisor)) *
                         factor)) /
        static_cast<double>(divisor));
    const size_t last = points.size() - 1;
    const auto at = [&](size_t i) {
        return Vector{static_cast<double>(points[i].x) / divisor, static_cast<double>(points[i].y) / divisor};
    };
    for (size_t i = 0; i <= last; ++i) {
        const Vector c = at(i);
        const Vector previous = at(i > 0 ? i - 1 : i);
        const Vector next = at(i < last ? i + 1 : i);
        // A lone point, or one whose neighbours coincide, gives no direction for its tick.
        Vector normal{next.y - previous.y, previous.x - next.x};
        if (!Normalise(normal))
            continue;
        const bool end = i == 0 || i == last;
        const int index = static_cast<int>(i);
        int length = branch;
        if (!end && index % 10 != 0)
            length = index % 5 == 0 ? branch / 2 : branch / 5;
        const auto tick = [&](const Vector& n) {
            m_DC->DrawLine(NearestPoint(c.x + n.x * length, c.y + n.y * length),
                           NearestPoint(c.x - n.x * length, c.y - n.y * length));
            if (grid.GetShowLabels() && (grid.GetShowSecondaryLabels() || index % 10 == 0 || end) &&
                (index % 5 == 0 || end)) {
                const wxString label = LabelText(grid.GetTickStart() + index * grid.GetTickLabelStep());
                wxCoord w = 0;
                wxCoord h = 0;
                m_DC->GetTextExtent(label, &w, &h);
                const wxPoint anchor = NearestPoint(c.x - n.x * length, c.y - n.y * length);
                DrawLabel(*m_DC, m_Settings, label, anchor.x - (index == 0 ? w : w / 2), anchor.y);
            }
        };
        tick(normal);
        if (grid.GetShowLabelsBothSide())
            tick(Vector{-normal.x, -normal.y});
    }

    std::vector<wxPoint> line(points.size());
    for (size_t i = 0; i <= last; ++i)
        line[i] = wxPoint(points[i].x / divisor, points[i].y / divisor);
    if (line.size() > 1)
        m_DC->DrawLines(static_cast<int>(line.size()), line.data(), grid.GetXOffset(), grid.GetYOffset());
    return true;
}

bool wxGraphicProcessor::DrawRuler(const GraphicObjectRuler& object) {
    if (m_Settings == nullptr)
        return false;
    const wxColour colour = DrawingColour(object, m_Settings);
    m_DC->SetPen(wxPen(colour, ScaledPenWidth(1, m_Settings), wxPENSTYLE_SOLID));

    Ruler ruler;
    const int major = ScaledFontSize(object.GetFontSize(), m_Settings);
    ruler.SetFonts(MakeFont(Nearest(major * 0.66), object.GetFontFamily(), FontStyleNormal, FontWeightNormal, false,
                            std::string(), FontEncodingDefault),
                   MakeFont(major, object.GetFontFamily(), FontStyleNormal, FontWeightBold, false, std::string(),
                            FontEncodingDefault));
    ruler.SetColour(colour);
    ruler.SetShowLabels(object.GetShowLabels());
    ruler.SetShowMinorLabels(object.GetShowSecondaryLabels());
    ruler.SetShowBaseline(object.GetShowBaseline());
    ruler.SetShowFirstTick(object.GetShowZero());
    ruler.SetFirstUnitOnly(object.GetShowFirstUnitOnly());
    ruler.SetBounds(0, 0, m_Settings->GetScaledWidth(), m_Settings->GetScaledHeight());
    // The ruler counts millimetres whatever unit text the object keeps.
    ruler.SetUnits("mm");
    ruler.SetLineWidth(ScaledPenWidth(1, m_Settings));
    ruler.SetNumberFormat(1);
    ruler.SetTickLength(ScaledPenWidth(16, m_Settings));

    const int mode = m_Settings->GetAxisOrientation();
    int originX = 0;
    int originY = 0;
    if (!Foundations::Common::ComputeDrawingOrigin(*m_Settings, originX, originY))
        return false;
    // The ruler lies along the drawing area's own edges: unmirrored, from the area's corner, counting
    // from the bottom when y is mirrored.
    m_DC->SetDeviceOrigin(m_Settings->GetOffsetX(), m_Settings->GetOffsetY());
    ruler.SetMirrorVertically(mode == 2 || mode == 3);

    bool result = false;
    const int placement = object.GetPlacement();
    if (placement == PlacementLeft || placement == PlacementRight) {
        ruler.SetRange(0.0, m_Settings->GetHeight() * static_cast<double>(m_Settings->GetSpacingY()));
        ruler.SetPlacement(placement);
        result = ruler.Draw(*m_DC);
    } else if (placement == PlacementTop || placement == PlacementBottom) {
        ruler.SetRange(0.0, m_Settings->GetWidth() * static_cast<double>(m_Settings->GetSpacingX()));
        // The orientation letter of the edge begins at its middle: on a narrow image (a cross-section
        // printed at true size) the label of the first unit would run into it.
        ruler.SetMiddleKeptClear(true);
        ruler.SetPlacement(placement);
        result = ruler.Draw(*m_DC);
    }
    // The labels' words stay readable: a note's number drawn after them keeps clear of them.
    for (const wxRect& label : ruler.GetDrawnLabels())
        m_Settings->AddKeptClear(ToDeviceBox(*m_DC, label));
    m_DC->SetDeviceOrigin(originX, originY);
    m_DC->SetPen(wxNullPen);
    return result;
}

wxRect wxGraphicProcessor::ImageBounds() const {
    if (m_Settings == nullptr || m_Settings->GetWidth() <= 0 || m_Settings->GetHeight() <= 0)
        return wxRect();
    const GraphicObjectColor any(255, 255, 255, 255);
    const GraphicObjectPoint first(0.0f, 0.0f, GraphicObjectUnitPixel, any, 1, 1, 0);
    const GraphicObjectPoint last(static_cast<float>(m_Settings->GetWidth()), static_cast<float>(m_Settings->GetHeight()),
                                  GraphicObjectUnitPixel, any, 1, 1, 0);
    const wxPoint a(ToViewXRounded(&first, m_Settings), ToViewYRounded(&first, m_Settings));
    const wxPoint b(ToViewXRounded(&last, m_Settings), ToViewYRounded(&last, m_Settings));
    return wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool wxGraphicProcessor::DrawNote(const GraphicObjectNote& note) {
    const wxColour colour = DrawingColour(note, m_Settings);
    m_DC->SetPen(wxPen(colour, ScaledPenWidth(note.GetPenWidth(), m_Settings), ToWxPenStyle(note.GetPenStyle())));
    m_DC->SetTextForeground(colour);
    m_DC->SetBrush(wxBrush(colour, ToWxBrushStyle(note.GetBrushStyle())));
    // The label's font is the note's own text font, whose face and style are fixed: only its size is set.
    m_DC->SetFont(MakeFont(AtTargetResolution(note.GetLabelSize(), m_Settings), FontFamilyDefault, FontStyleNormal,
                           FontWeightNormal, false, std::string(), FontEncodingDefault));

    const GraphicObjectPoint anchorPoint = note.GetAnchor();
    const GraphicObjectPoint labelPoint = note.GetLabelPoint();
    const wxPoint a(ToViewXRounded(&anchorPoint, m_Settings), ToViewYRounded(&anchorPoint, m_Settings));
    wxPoint b(ToViewXRounded(&labelPoint, m_Settings), ToViewYRounded(&labelPoint, m_Settings));

    // A note without a label text (a measure's line and its positioner) has no label to frame: read back
    // with the rectangle a note's label takes by default, it drew a box at the end of every measure's
    // line, which on a thumbnail hid the line.
    const bool labelled = note.GetShowLabel() && !note.GetLabel().empty();
    wxString text = wxString::FromUTF8(note.GetLabel().c_str());
    wxCoord w = 0;
    wxCoord h = 0;
    NoteLabelLayout layout;
    if (labelled) {
        m_DC->GetTextExtent(text, &w, &h);
        // The label stays whole within the image: one laid beyond a label point at the image's edge (a
        // note's caption moved off the image, a measure's value at its left edge) had lost the part past
        // the edge, a note's number with it. A text wider than the image keeps its start and ends in
        // an ellipsis, which says it goes on.
        wxRect bounds = ImageBounds();
        // A frame's line is drawn about its edge: half the pen stays inside too.
        if (note.GetLabelDecoration() == LabelDecorationRectangle || note.GetLabelDecoration() == LabelDecorationEllipse)
            bounds.Deflate((ScaledPenWidth(note.GetPenWidth(), m_Settings) + 1) / 2);
        const int room = NoteLabelRoom(bounds.width, note.GetLabelDecoration());
        if (!bounds.IsEmpty() && w > room) {
            text = wxControl::Ellipsize(text, *m_DC, wxELLIPSIZE_END, room > 0 ? room : 0);
            m_DC->GetTextExtent(text, &w, &h);
        }
        layout = LayoutNoteLabel(a, b, w, h, note.GetLabelDecoration());
        KeepNoteLabelInside(layout, w, h, bounds);
        // Off the words drawn already (a ruler's "10 mm" by the image's corner), which it had covered
        // and which had shown through its frame; its leader goes with it.
        std::vector<wxRect> words;
        if (m_Settings != nullptr)
            for (const DrawingInfos::DeviceBox& box : m_Settings->GetKeptClear())
                words.push_back(FromDeviceBox(*m_DC, box));
        const wxPoint before = layout.textStart;
        KeepNoteLabelClear(layout, w, h, bounds, words);
        b += layout.textStart - before;
    }
    m_DC->DrawLine(a, b);

    if (note.GetShowArrow()) {
        Vector v{static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)};
        if (!Normalise(v))
            v = Vector{0.0, 0.0};
        wxCoord blankWidth = 0;
        wxCoord blankHeight = 0;
        m_DC->GetTextExtent(" ", &blankWidth, &blankHeight);
        const double tipX = a.x + blankHeight * v.x;
        const double tipY = a.y + blankHeight * v.y;
        m_DC->DrawLine(a, TurnAbout(tipX, tipY, a.x, a.y, 21.0f));
        m_DC->DrawLine(a, TurnAbout(tipX, tipY, a.x, a.y, -21.0f));
    }

    if (labelled) {
        if (note.GetLabelDecoration() == LabelDecorationRectangle)
            m_DC->DrawRectangle(layout.frame);
        else if (note.GetLabelDecoration() == LabelDecorationEllipse)
            m_DC->DrawEllipse(layout.frame);

        // The label has a colour of its own, unless the settings override every colour.
        GraphicObjectColor labelColour = note.GetLabelColor();
        const bool overridden = m_Settings != nullptr && m_Settings->GetColour(labelColour);
        // A label without a frame (a measure's value) lies on a dark ground of its own, so that it reads
        // whole over bright anatomy as over dark: a white value over the teeth had lost its digits there.
        if (note.GetLabelDecoration() == LabelDecorationNone && !overridden) {
            const wxPen pen = m_DC->GetPen();
            const wxBrush brush = m_DC->GetBrush();
            m_DC->SetPen(*wxTRANSPARENT_PEN);
            m_DC->SetBrush(*wxBLACK_BRUSH);
            m_DC->DrawRectangle(wxRect(layout.textStart, wxSize(w, h)));
            m_DC->SetPen(pen);
            m_DC->SetBrush(brush);
        }
        const TextQualitySwitch quality(m_DC, m_Settings);
        const wxColour saved = m_DC->GetTextForeground();
        m_DC->SetTextForeground(
            wxColour(labelColour.GetRed(), labelColour.GetGreen(), labelColour.GetBlue(), labelColour.GetAlpha()));
        m_DC->DrawText(text, layout.textStart);
        m_DC->SetTextForeground(saved);
    }
    return true;
}

} // namespace Annotation
