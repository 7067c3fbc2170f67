/*
 * Computes the ticks and labels of a scale along one edge of a box and draws them on a device
 * context. Setters store values and mark the ticks as outdated; Draw rebuilds them when needed,
 * then draws the baseline, the major ticks and, if asked for, the minor ticks. Ticks are kept as
 * positions along the ruler, and the placement decides only at drawing time how they become lines.
 * Label positions are fixed while building, from text measured on the context in use then, so a
 * later Draw on another context reuses them until a setter discards the ticks.
 */
#include "Annotation/Drawing/Ruler.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>
#include <wx/pen.h>

namespace Annotation {

namespace {

// DrawingStyles.h declares a function with the same name and parameter in the enclosing namespace,
// so including it here would make these calls ambiguous.
int Nearest(double value) {
    return static_cast<int>(value + 0.5);
}

// Answers whether the field was really changed, which lets setters keep ticks that are still
// valid.
template <typename T> bool Change(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

Ruler::Ruler()
    : m_MinorFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)),
      m_MajorFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Weight(wxFONTWEIGHT_BOLD)) {}

Ruler::~Ruler() = default;

// Reads the orientation and the bounds, so setters must store their values before calling it. A
// box 400 wide and 30 high gives length 400 for a horizontal ruler and 30 for a vertical one.
void Ruler::DiscardTicks() {
    m_TicksUpToDate = false;
    m_Length = IsHorizontal() ? m_Right - m_Left : m_Bottom - m_Top;
}

bool Ruler::SetPlacement(const int& placement) {
    if (placement < 0 || placement > 3)
        return false;
    // The placement starts at -1, so the first valid call always passes this point and sets the
    // orientation and edge.
    if (!Change(m_Placement, placement))
        return true;
    m_Orientation = placement == 1 || placement == 3 ? wxHORIZONTAL : wxVERTICAL;
    m_NearEdge = placement == 0 || placement == 1;
    DiscardTicks();
    return true;
}

void Ruler::SetRange(const double& minimum, const double& maximum) {
    // The single | is deliberate: with || a changed minimum would skip storing the maximum.
    // SetBounds relies on the same.
    const bool changed = Change(m_Minimum, minimum) | Change(m_Maximum, maximum);
    if (changed)
        DiscardTicks();
}

void Ruler::SetBounds(const int& left, const int& top, const int& right, const int& bottom) {
    const bool changed = Change(m_Left, left) | Change(m_Top, top) | Change(m_Right, right) | Change(m_Bottom, bottom);
    if (changed)
        DiscardTicks();
}

void Ruler::SetFonts(const wxFont& minor, const wxFont& major) {
    m_MinorFont = minor;
    m_MajorFont = major;
    DiscardTicks();
}

void Ruler::SetColour(const wxColour& colour) {
    m_Colour = colour;
    DiscardTicks();
}

void Ruler::SetLineWidth(const int& width) {
    m_LineWidth = width;
    DiscardTicks();
}

void Ruler::SetUnits(const wxString& units) {
    if (Change(m_Units, units))
        DiscardTicks();
}

void Ruler::SetNumberFormat(const int& format) {
    if (Change(m_NumberFormat, format))
        DiscardTicks();
}

bool Ruler::SetTickLength(const int& length) {
    if (length < 1)
        return false;
    if (Change(m_TickLength, length))
        DiscardTicks();
    return true;
}

void Ruler::SetShowLabels(const bool& show) {
    if (Change(m_ShowLabels, show))
        DiscardTicks();
}

void Ruler::SetShowMinorLabels(const bool& show) {
    if (Change(m_ShowMinorLabels, show))
        DiscardTicks();
}

void Ruler::SetShowBaseline(const bool& show) {
    if (Change(m_ShowBaseline, show))
        DiscardTicks();
}

void Ruler::SetShowFirstTick(const bool& show) {
    if (Change(m_ShowFirstTick, show))
        DiscardTicks();
}

void Ruler::SetFirstUnitOnly(const bool& only) {
    if (Change(m_FirstUnitOnly, only))
        DiscardTicks();
}

void Ruler::SetMirrorVertically(const bool& mirror) {
    if (Change(m_MirrorVertically, mirror))
        DiscardTicks();
}

void Ruler::SetMiddleKeptClear(const bool& clear) {
    if (Change(m_MiddleKeptClear, clear))
        DiscardTicks();
}

wxString Ruler::FormatLabel(double value) const {
    // With a minor spacing of 1, -0.4 becomes 0, while -1 is kept, since -1 + 1 is not above 0.
    if (value < 0.0 && value + m_MinorSpacing > 0.0)
        value = 0.0;
    // floor is used because truncation would shift negative labels: -3 gives floor(-2.5) = -3,
    // where Nearest would give -2.
    wxString text = wxString::Format("%d", static_cast<int>(std::floor(value + 0.5)));
    if (!m_Units.empty())
        text << " " << m_Units;
    return text;
}

// Centres the label on its tick and then pushes it back inside the ruler. At length 400, a label
// 30 wide at position 395 starts at 380, would end at 410, and is moved to 370. An unlabelled tick
// keeps a zero extent and an empty text, which DrawTicks skips.
void Ruler::AddTick(wxDC& dc, std::vector<Tick>& list, const wxFont& font, int position, double value, int length,
                    bool labelled) {
    Tick tick;
    tick.position = position;
    tick.length = length;
    dc.SetFont(font);
    wxCoord w = 0;
    wxCoord h = 0;
    if (labelled) {
        tick.label = FormatLabel(value);
        dc.GetTextExtent(tick.label, &w, &h);
    }
    if (IsHorizontal()) {
        int x = std::max(position - w / 2, 0);
        if (x + w >= m_Length)
            x = std::max(m_Length - w, 0);
        // A label overlapping the clear zone is moved to end where the zone begins, if it fits
        // before it. With a zone from 190 to 212, a 30 wide label starting at 185 moves to 160.
        if (w > 0 && m_ClearTo > m_ClearFrom && x < m_ClearTo && x + w > m_ClearFrom && m_ClearFrom >= w)
            x = m_ClearFrom - w;
        tick.labelX = x + m_Left;
        tick.labelY = m_NearEdge ? m_TickLength + m_Top + 4 : m_Bottom - (m_TickLength >> 1) - h - 6;
    } else {
        int y = std::max(position - h / 2, 0);
        if (y + h >= m_Length)
            y = std::max(m_Length - h, 0);
        tick.labelY = y + m_Top;
        tick.labelX = m_NearEdge ? m_TickLength + m_Left + 5 : m_Right - (m_TickLength >> 1) - w - 6;
    }
    list.push_back(tick);
}

void Ruler::BuildTicks(wxDC& dc) {
    m_MajorTicks.clear();
    m_MinorTicks.clear();
    // Set before the early returns, so that a ruler with no length or an unusable range counts as
    // built and is not computed again at each Draw.
    m_TicksUpToDate = true;
    if (m_Length <= 0)
        return;
    m_ClearFrom = m_ClearTo = 0;
    if (m_MiddleKeptClear && IsHorizontal()) {
        dc.SetFont(m_MajorFont);
        wxCoord w = 0, h = 0;
        dc.GetTextExtent("W", &w, &h);
        const int gap = std::max(2, static_cast<int>(h / 4));
        m_ClearFrom = m_Length / 2 - gap;
        m_ClearTo = m_Length / 2 + w + gap;
    }
    m_MajorTicks.reserve(m_Length + 1);
    m_MinorTicks.reserve(m_Length + 1);

    // The value covered by one pixel, negative when the range runs downward. The length is above 0
    // here, so a result that is not finite comes from the range itself, and the lists stay empty.
    const double u = (m_Maximum - m_Minimum) / m_Length;
    if (!std::isfinite(u))
        return;
    // Multiplying by this sign makes the indices below rise along the ruler in both directions, so
    // one comparison serves both.
    const double t = u > 0.0 ? 1.0 : -1.0;
    // A range that crosses zero gets its zero tick first: -50 to 50 over 200 pixels puts it at
    // 100. It thereby becomes entry 0 of the major list, whatever its position.
    if (m_Minimum * m_Maximum < 0.0)
        AddTick(dc, m_MajorTicks, m_MajorFont, Nearest(m_Minimum / (m_Minimum - m_Maximum) * m_Length), 0.0,
                m_TickLength, true);

    // Each pixel covers the values from half a step before to half a step after it: a tick goes to
    // the pixel whose span first reaches the next multiple of its spacing.
    const int major = static_cast<int>(m_MajorSpacing);
    const int halfMajor = major >> 1;
    // For 0 to 100 over 400 pixels, u is 0.25 and v starts at -0.125, index -1. Pixel 0 reaches
    // 0.125 and gets the tick for 0; pixel 3 is at 0.875, and pixel 4, at 1.125, gets the tick for
    // 1. When one pixel spans several multiples, it gets one tick, for the last of them.
    double v = m_Minimum - u / 2.0;
    double m = std::floor(t * v / m_MinorSpacing);
    double M = std::floor(t * v / m_MajorSpacing);
    for (int p = 0; p <= m_Length; ++p) {
        v += u;
        const double minorIndex = std::floor(t * v / m_MinorSpacing);
        if (minorIndex > m) {
            const long long k = static_cast<long long>(std::floor(minorIndex * t * m_MinorSpacing + 0.5));
            // With spacing 10 and tick length 16, the value 5 gets a line of 12 and the value 3
            // one of 8. The tests for zero guard the remainder operations against small spacings.
            const int length =
                major != 0 && halfMajor != 0 && k % halfMajor == 0 ? (3 * m_TickLength) >> 2 : m_TickLength >> 1;
            // Multiples of the major spacing stay unlabelled here, because the major tick at that
            // value carries the label.
            const bool labelled = m_ShowMinorLabels && major != 0 && k % major != 0;
            AddTick(dc, m_MinorTicks, m_MinorFont, p, static_cast<double>(k), length, labelled);
            m = minorIndex;
        }
        const double majorIndex = std::floor(t * v / m_MajorSpacing);
        if (majorIndex > M) {
            M = majorIndex;
            AddTick(dc, m_MajorTicks, m_MajorFont, p, majorIndex * t * m_MajorSpacing, m_TickLength, true);
        }
    }
}

// Works by position in the list: showFirst concerns entry 0, and firstUnitOnly stops labels after
// entry 1 while the lines go on. An empty list answers true.
bool Ruler::DrawTicks(wxDC& dc, const std::vector<Tick>& list, const wxFont& font, bool labels, bool showFirst,
                      bool firstUnitOnly) {
    const int W = m_Right - m_Left;
    const int H = m_Bottom - m_Top;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == 0 && !showFirst)
            continue;
        const Tick& tick = list[i];
        const int L = tick.length;
        const int p = tick.position;
        // At height 100, position 0 is drawn on row 99, the lowest row of the box.
        const int y = m_MirrorVertically ? H - p - 1 : p;
        switch (m_Placement) {
        case 0:
            dc.DrawLine(0, y, L, y);
            break;
        case 2:
            dc.DrawLine(W - L, y, W, y);
            break;
        case 1:
            dc.DrawLine(p, 0, p, L);
            break;
        case 3:
            dc.DrawLine(p, H - L, p, H);
            break;
        default:
            return false;
        }
        if (!labels || (firstUnitOnly && i > 1))
            continue;
        dc.SetFont(font);
        if (tick.label.empty())
            continue;
        wxCoord w = 0;
        wxCoord h = 0;
        dc.GetTextExtent(tick.label, &w, &h);
        // Mirrors the whole label box, not just its top, so the text height is subtracted too: at
        // height 100, a label at 10 with height 12 moves to 78.
        const int labelY = !IsHorizontal() && m_MirrorVertically ? H - tick.labelY - h : tick.labelY;
        dc.DrawText(tick.label, tick.labelX, labelY);
        m_DrawnLabels.emplace_back(tick.labelX, labelY, w, h);
    }
    return true;
}

bool Ruler::Draw(wxDC& dc) {
    if (!dc.IsOk() || m_Placement < 0 || m_Placement > 3)
        return false;
    if (!m_TicksUpToDate)
        BuildTicks(dc);
    // Cleared once here because both DrawTicks calls append to it. A Draw refused above leaves the
    // boxes of the previous one in place.
    m_DrawnLabels.clear();
    dc.SetPen(wxPen(m_Colour, m_LineWidth, wxPENSTYLE_SOLID));
    dc.SetTextForeground(m_Colour);
    const int W = m_Right - m_Left;
    const int H = m_Bottom - m_Top;
    if (m_ShowBaseline) {
        switch (m_Placement) {
        case 0:
            dc.DrawLine(0, 0, 0, H);
            break;
        case 1:
            dc.DrawLine(0, 0, W, 0);
            break;
        case 2:
            // The far edges use W - 1 and H - 1, the last column and row inside the box.
            dc.DrawLine(W - 1, 0, W - 1, H);
            break;
        default:
            dc.DrawLine(0, H - 1, W, H - 1);
            break;
        }
    }
    bool result = DrawTicks(dc, m_MajorTicks, m_MajorFont, m_ShowLabels, m_ShowFirstTick, m_FirstUnitOnly);
    // The first minor tick is never drawn; for a range starting at 0 it would lie on the major
    // tick for 0. Minor labels are dropped altogether when only the first unit is to be labelled.
    if (m_ShowMinorLabels)
        result = DrawTicks(dc, m_MinorTicks, m_MinorFont, m_ShowLabels && !m_FirstUnitOnly, false, false);
    return result;
}

} // namespace Annotation
