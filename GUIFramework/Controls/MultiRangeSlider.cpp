/*
 * Keeps the thumbs as fractions of the travel and converts them to values for callers and to
 * pixels for drawing. Initialise connects the handlers and must run before Create, which sets the
 * travel's left end that Initialise zeroes. A press captures the mouse and runs DragStep, motion
 * repeats it, and a release or a lost capture goes to EndPress. DragStep and EndPress report
 * through Send and then ask for a repaint, which Render carries out from the current positions.
 */
#include "Controls/MultiRangeSlider.h"

#include "Background/LayoutUtils.h"

#include <algorithm>
#include <cmath>

#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/pen.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(MultiRangeSlider, wxControl);

namespace {

const wxColour RailEdge(114, 114, 114);
const wxColour RailFill(57, 57, 57);

} // namespace

MultiRangeSlider::MultiRangeSlider() {
    Initialise();
}

MultiRangeSlider::MultiRangeSlider(wxWindow* parent, wxWindowID id, const int& minValue, const int& maxValue,
                                   const wxPoint& position, const wxSize& size, long style,
                                   const wxValidator& validator, const wxString& name) {
    Initialise();
    Create(parent, id, minValue, maxValue, position, size, style, validator, name);
}

MultiRangeSlider::~MultiRangeSlider() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(MultiRangeSlider::OnPaint));
    Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(MultiRangeSlider::OnLeftDown));
    Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(MultiRangeSlider::OnLeftUp));
    Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(MultiRangeSlider::OnMotion));
    Disconnect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST,
               wxMouseCaptureLostEventHandler(MultiRangeSlider::OnCaptureLost));
    Disconnect(wxID_ANY, wxEVT_KILL_FOCUS, wxFocusEventHandler(MultiRangeSlider::OnFocus));
    Disconnect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(MultiRangeSlider::OnFocus));
    Disconnect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(MultiRangeSlider::OnKeyDown));
    Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(MultiRangeSlider::OnSize));
    Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(MultiRangeSlider::OnEraseBackground));
    // A window must not be destroyed while it still holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

void MultiRangeSlider::Initialise() {
    m_Selected = -1;
    m_Left = m_Right = 0;
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(MultiRangeSlider::OnPaint));
    Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(MultiRangeSlider::OnLeftDown));
    Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(MultiRangeSlider::OnLeftUp));
    Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(MultiRangeSlider::OnMotion));
    Connect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST,
            wxMouseCaptureLostEventHandler(MultiRangeSlider::OnCaptureLost));
    Connect(wxID_ANY, wxEVT_KILL_FOCUS, wxFocusEventHandler(MultiRangeSlider::OnFocus));
    Connect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(MultiRangeSlider::OnFocus));
    Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(MultiRangeSlider::OnKeyDown));
    Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(MultiRangeSlider::OnSize));
    Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(MultiRangeSlider::OnEraseBackground));
}

bool MultiRangeSlider::Create(wxWindow* parent, wxWindowID id, const int& minValue, const int& maxValue,
                              const wxPoint& position, const wxSize& size, long style,
                              const wxValidator& validator, const wxString& name) {
    m_Minimum = minValue;
    m_Maximum = maxValue;
    // The travel is set before the window is created, since creation can already raise a size
    // event and OnSize reads m_Left.
    m_Left = Left;
    // A default size has no travel until the first size event.
    m_Right = std::max(size.x - 5, Left);
    // Set before creation as well: it tells the toolkit that the paint handler covers the whole
    // area, which buffered painting relies on.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    return wxControl::Create(parent, id, position, size, style | wxNO_BORDER | wxWANTS_CHARS, validator,
                             name);
}

void MultiRangeSlider::SetRanges(const std::vector<Range>& ranges) {
    if (ranges.empty())
        return;
    m_Ranges = ranges;
    Refresh();
}

void MultiRangeSlider::SetValues(const std::vector<int>& values) {
    if (values.empty())
        return;
    // Sorting a copy gives the ascending order that the neighbour limits in DragStep and the
    // segments in Render rely on.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    m_Positions.clear();
    for (int value : sorted)
        m_Positions.push_back(ValueToPosition(value));
    Refresh();
}

std::vector<int> MultiRangeSlider::GetValues() const {
    std::vector<int> values;
    for (double position : m_Positions)
        values.push_back(PositionToValue(position));
    return values;
}

// Gives the value's share of the range: with 0 to 200, 50 becomes 0.25, and 300 is first clamped
// to 200 and becomes 1.0. An empty range returns 0 instead of dividing by zero. The min and max
// calls order the bounds, as std::clamp requires.
double MultiRangeSlider::ValueToPosition(int value) const {
    if (m_Maximum == m_Minimum)
        return 0.0;
    const int clamped = std::clamp(value, std::min(m_Minimum, m_Maximum), std::max(m_Minimum, m_Maximum));
    return static_cast<double>(clamped - m_Minimum) / static_cast<double>(m_Maximum - m_Minimum);
}

int MultiRangeSlider::PositionToValue(double position) const {
    // Adding 0.5 before the cut rounds to the nearest step: on 0 to 10, position 0.26 gives 3.1
    // and so 3. Thumbs at different positions can therefore report the same value.
    const int value = m_Minimum + static_cast<int>((m_Maximum - m_Minimum) * position + 0.5);
    return std::clamp(value, std::min(m_Minimum, m_Maximum), std::max(m_Minimum, m_Maximum));
}

// Not clamped: with a travel from 4 to 104, pixel 29 gives 0.25 but pixel 0 gives -0.04. DragStep
// uses such results to tell that the pointer is off the travel.
double MultiRangeSlider::PixelToPosition(int x) const {
    if (m_Right == m_Left)
        return 0.0;
    return static_cast<double>(x - m_Left) / static_cast<double>(m_Right - m_Left);
}

int MultiRangeSlider::PositionToPixel(double position) const {
    // Rounds to the nearest pixel: on the travel 4 to 104, 0.25 gives 25.5, cut to 25, plus 4 is
    // 29.
    return static_cast<int>((m_Right - m_Left) * position + 0.5) + m_Left;
}

void MultiRangeSlider::Render(wxDC& dc) {
    const wxSize client = GetClientSize();
    const int H = client.y, m = m_Left;
    const wxColour background = Utils::GetInheritedBackgroundColour(this);
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.Clear();

    // The rail, (m - 1, m) to (right + 1, H - 3m) inclusive: its edge, then its inside (filled areas, so
    // that no outline is blended).
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(*wxTRANSPARENT_PEN);
    // This wxRect constructor counts both corners in. With a client height of 34 and a margin of 4
    // the rail covers rows 4 to 22, leaving the rows below for the thumbs' triangles.
    const wxRect rail(wxPoint(m - 1, m), wxPoint(m_Right + 1, H - 3 * m));
    dc.SetBrush(wxBrush(RailEdge, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rail);
    if (rail.width > 2 && rail.height > 2) {
        dc.SetBrush(wxBrush(RailFill, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(wxRect(rail).Deflate(1));
    }
    dc.SetPen(pen);
    dc.SetBrush(brush);

    // Segments and thumbs are drawn in turn from left to right. On a travel of 4 to 104 with
    // thumbs at 0.25 and 0.75 the fills cover pixels 4-29, 30-79 and 80-104. From the second on
    // they start one pixel later, so that they don't paint over the line of the thumb before. With
    // too few ranges the remaining segments show the bare rail; surplus ranges are not drawn.
    size_t range = 0;
    int previous = m_Left;
    for (size_t i = 0; i < m_Positions.size(); ++i) {
        const int x = PositionToPixel(m_Positions[i]);
        if (range < m_Ranges.size())
            FillSegment(dc, previous + (i > 0 ? 1 : 0), x, m_Ranges[range++], background);
        DrawThumb(dc, x, static_cast<int>(i) == m_Selected);
        previous = x;
    }
    // The part right of the last thumb, which has no width when that thumb stands at the travel's
    // end.
    if (range < m_Ranges.size() && previous != m_Right)
        FillSegment(dc, previous + 1, m_Right, m_Ranges[range], background);
}

void MultiRangeSlider::FillSegment(wxDC& dc, int x1, int x2, const Range& range, const wxColour& background) {
    const int H = GetClientSize().y, m = m_Left;
    // Two thumbs on one pixel give x1 = x2 + 1, so the ends are put in order first. Taking a row
    // off the top and bottom keeps the rail's edge visible.
    wxRect rect(wxPoint(std::min(x1, x2), m), wxPoint(std::max(x1, x2), H - 3 * m));
    rect.y += 1;
    rect.height -= 2;
    if (rect.height <= 0 || rect.width <= 0)
        return;
    const wxColour colour = range.colour.IsOk() ? range.colour : background.IsOk() ? background : *wxBLACK;
    // The same colour at both ends makes the gradient a solid fill.
    dc.GradientFillLinear(rect, colour, colour, wxEAST);
}

void MultiRangeSlider::DrawThumb(wxDC& dc, int x, bool selected) {
    const int H = GetClientSize().y, m = m_Left;
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    // The line over the full height, one pixel wide.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, 0, 1, H);
    // The tip lies just below the rail and the base on the last row, one margin to either side of
    // the line: with height 34 and margin 4, rows 24 to 33.
    const wxPoint triangle[] = {wxPoint(x, H - 2 * m - 2), wxPoint(x - m, H - 1), wxPoint(x + m, H - 1)};
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(selected ? *wxWHITE_BRUSH : *wxGREY_BRUSH);
    dc.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

// The first step that finds a thumb selects it, and later steps keep moving that one until
// EndPress. The thumb jumps to the pointer: with thumbs at 0.25 and 0.75, a press at 0.4 is nearer
// to the first and moves it to 0.4.
void MultiRangeSlider::DragStep(int x) {
    const double a = PixelToPosition(x);
    const int count = static_cast<int>(m_Positions.size());
    if (m_Selected < 0) {
        double previous = 0.0;
        bool picked = false;
        for (int i = 0; i < count && !picked; ++i) {
            const double p = m_Positions[i];
            if (previous < a && a <= p) {
                // The nearer of the two thumbs around the pointer; a tie goes to the left one.
                m_Selected = (i == 0 || std::abs(a - p) < std::abs(a - previous)) ? i : i - 1;
                picked = true;
            } else {
                previous = p;
            }
        }
        // Right of the last thumb there is no second neighbour to compare. Of thumbs lying on one
        // spot, a press to the right thus takes the last and a press to the left the first, so
        // they can be pulled apart. Beyond the travel's ends nothing is picked, though a later
        // motion step may still pick one.
        if (!picked && count > 0 && previous <= a && a <= 1.0)
            m_Selected = count - 1;
    }
    // The upper check also covers a SetValues during the drag that left fewer thumbs than the
    // selected index.
    if (m_Selected < 0 || m_Selected >= count)
        return;
    const double lower = m_Selected > 0 ? m_Positions[m_Selected - 1] : 0.0;
    const double upper = m_Selected + 1 < count ? m_Positions[m_Selected + 1] : 1.0;
    // The limits keep the positions ascending and within 0 to 1, even when the pointer is far
    // outside the window.
    m_Positions[m_Selected] = std::min(std::max(a, lower), upper);
    Send(wxEVT_MULTIRANGE_CHANGING);
    Refresh(true, nullptr);
}

void MultiRangeSlider::Send(wxEventType type) {
    MultiRangeEvent event(type, GetId(), GetValues());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

// The press state is cleared before the event goes out, so a handler already sees no selected
// thumb. The event is sent even when the press picked none.
void MultiRangeSlider::EndPress() {
    m_Pressed = false;
    m_Selected = -1;
    Send(wxEVT_MULTIRANGE_CHANGED);
    Refresh();
}

void MultiRangeSlider::OnPaint(wxPaintEvent&) {
    wxBufferedPaintDC dc(this);
    PrepareDC(dc);
    Render(dc);
}

void MultiRangeSlider::OnLeftDown(wxMouseEvent& event) {
    if (!HasCapture()) {
        // With the capture, motion and the release still arrive when the pointer leaves the
        // window.
        CaptureMouse();
        m_Pressed = true;
        DragStep(event.GetX());
        SetFocus();
    }
    event.Skip();
}

void MultiRangeSlider::OnLeftUp(wxMouseEvent& event) {
    if (HasCapture()) {
        ReleaseMouse();
        EndPress();
    }
    event.Skip();
}

void MultiRangeSlider::OnMotion(wxMouseEvent& event) {
    // After a lost capture both conditions are false, so plain hovering moves nothing.
    if (HasCapture() && m_Pressed)
        DragStep(event.GetX());
    event.Skip();
}

void MultiRangeSlider::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Another window took the mouse: the drag ends as at a release, so the owner hears of its end.
    if (m_Pressed)
        EndPress();
}

void MultiRangeSlider::OnFocus(wxFocusEvent& event) {
    event.Skip();
}

void MultiRangeSlider::OnKeyDown(wxKeyEvent& event) {
    // The control asks for every key, so that none goes elsewhere while it has the focus, but it has
    // no use for them; Tab still moves the focus on.
    if (event.GetKeyCode() == WXK_TAB) {
        // With wxWANTS_CHARS the toolkit hands Tab to the control instead of navigating, so the
        // focus move is requested here.
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    event.Skip();
}

void MultiRangeSlider::OnSize(wxSizeEvent& event) {
    // The same margin as in Create: a client width of 200 ends the travel at 195. The thumbs keep
    // their values, because positions are fractions; a window too narrow for any travel gets one
    // of zero length.
    m_Right = std::max(GetClientSize().x - m_Left - 1, m_Left);
    Refresh();
    event.Skip();
}

void MultiRangeSlider::OnEraseBackground(wxEraseEvent&) {
    // Painted whole by the paint handler: nothing to erase, no flicker.
}

} // namespace VantelGUIFramework::Basics
