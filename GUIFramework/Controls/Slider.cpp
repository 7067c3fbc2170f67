/*
 * Turns mouse and key input into an integer value held between a minimum and a maximum, paints it
 * and reports it. Drags, page presses and keys go through MoveTo, which stores the value, repaints
 * and sends the events, while SetValue and SetRange store and repaint silently. ThumbOffset and
 * ValueAt are the two directions of one mapping between value and pixels, on which painting, hit
 * testing and dragging rest. m_Pressed and m_Dragging carry a press from OnLeftDown to EndPress,
 * which a release and a lost capture both reach. Create loads the pictures and connects the
 * handlers, so it must run before the control is used.
 */
#include "Controls/Slider.h"

#include "Background/BitmapUtils.h"

#include <algorithm>
#include <cmath>

#include <wx/artprov.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(Slider, wxControl);

namespace {

// The pictures are stored for a horizontal slider and turned by 90 degrees for a vertical one. An
// invalid bitmap is returned as it is, because it cannot be converted to an image; callers then
// count it as 0 pixels wide and high.
wxBitmap Art(const char* id, bool vertical, bool clockwise) {
    const wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
    if (!vertical || !bitmap.IsOk())
        return bitmap;
    return wxBitmap(bitmap.ConvertToImage().Rotate90(clockwise), -1);
}

int WidthOf(const wxBitmap& bitmap) {
    return bitmap.IsOk() ? bitmap.GetWidth() : 0;
}

int HeightOf(const wxBitmap& bitmap) {
    return bitmap.IsOk() ? bitmap.GetHeight() : 0;
}

} // namespace

Slider::Slider() = default;

Slider::Slider(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue,
               const wxPoint& position, const wxSize& size, long style, const wxValidator& validator,
               const wxString& name) {
    Create(parent, id, value, minValue, maxValue, position, size, style, validator, name);
}

Slider::~Slider() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Slider::OnPaint));
    Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(Slider::OnEraseBackground));
    Disconnect(wxID_ANY, wxEVT_SYS_COLOUR_CHANGED,
               wxSysColourChangedEventHandler(Slider::OnSysColourChanged));
    Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(Slider::OnLeftDown));
    Disconnect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(Slider::OnLeftDown));
    Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(Slider::OnLeftUp));
    Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(Slider::OnMotion));
    Disconnect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(Slider::OnCaptureLost));
    Disconnect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(Slider::OnKeyDown));
    Disconnect(wxID_ANY, wxEVT_KEY_UP, wxKeyEventHandler(Slider::OnKeyUp));
    // A window must not be destroyed while it holds the mouse, which happens when the slider goes
    // away in the middle of a press.
    if (HasCapture())
        ReleaseMouse();
}

bool Slider::Create(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue,
                    const wxPoint& position, const wxSize& size, long style, const wxValidator& validator,
                    const wxString& name) {
    m_Min = minValue;
    // Keeps m_Min <= m_Max, which std::clamp requires here and in every later clamp.
    m_Max = std::max(minValue, maxValue);
    m_Value = std::clamp(value, m_Min, m_Max);
    m_LineSize = 1;
    // As the toolkit's slider: a tenth of the range.
    m_PageSize = std::max(1, (m_Max - m_Min) / 10);
    // Tells the toolkit that the paint handler covers the whole client area, as buffered painting
    // needs.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool created =
        wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, validator, name);
    // Must follow wxControl::Create, whose style flags decide whether the pictures are turned, and
    // precede SetInitialSize, whose best size depends on the thumb picture.
    LoadArt();
    if (created)
        SetInitialSize(size);
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Slider::OnPaint));
    Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(Slider::OnEraseBackground));
    Connect(wxID_ANY, wxEVT_SYS_COLOUR_CHANGED, wxSysColourChangedEventHandler(Slider::OnSysColourChanged));
    Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(Slider::OnLeftDown));
    // The second press of a quick pair arrives as a double click and not as a button press;
    // without this line every other fast click on the rail would be lost.
    Connect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(Slider::OnLeftDown));
    Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(Slider::OnLeftUp));
    Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(Slider::OnMotion));
    Connect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(Slider::OnCaptureLost));
    Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(Slider::OnKeyDown));
    Connect(wxID_ANY, wxEVT_KEY_UP, wxKeyEventHandler(Slider::OnKeyUp));
    return created;
}

void Slider::LoadArt() {
    const bool vertical = IsVertical();
    // Turned for a vertical slider: the start cap becomes the top cap, the end cap the bottom one.
    m_RailStart = Art("wxART_SLIDERRAILLEFT", vertical, true);
    m_RailMiddle = Art("wxART_SLIDERRAILMIDDLE", vertical, false);
    m_RailEnd = Art("wxART_SLIDERRAILRIGHT", vertical, true);
    m_Thumb = Art("wxART_SLIDERTHUMB", vertical, false);
}

void Slider::SetValue(int value) {
    const int clamped = std::clamp(value, m_Min, m_Max);
    // Sends no event, so an owner may call this from its own scroll handler without starting a
    // loop.
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    Refresh(true, nullptr);
}

void Slider::SetRange(int minValue, int maxValue) {
    m_Min = minValue;
    m_Max = std::max(minValue, maxValue);
    m_Value = std::clamp(m_Value, m_Min, m_Max);
    // Repaints even if the value stayed the same, since the same value stands at another pixel in
    // another range. The page size keeps its former value.
    Refresh(true, nullptr);
}

bool Slider::Enable(bool enable) {
    // Changing the state and refreshing are held together as one repaint; Freeze and Thaw must
    // stay paired, so no return may come between them.
    Freeze();
    const bool changed = wxControl::Enable(enable);
    Refresh(true, nullptr);
    Thaw();
    return changed;
}

int Slider::Travel() const {
    const wxSize client = GetClientSize();
    return (IsVertical() ? client.y : client.x) - TravelShortening;
}

int Slider::ThumbOffset() const {
    const int travel = Travel();
    // An empty travel, or a range of one value, has one place for the thumb.
    if (travel <= 0 || m_Max == m_Min)
        return 0;
    // Adding 0.5 before floor rounds to the nearest pixel. With a length of 227 the travel is 200,
    // so value 25 of 0 to 100 gives floor(50.5) = 50.
    return static_cast<int>(
        std::floor(static_cast<double>(m_Value - m_Min) / static_cast<double>(m_Max - m_Min) * travel + 0.5));
}

int Slider::ValueAt(int offset) const {
    const int travel = Travel();
    // Without a travel no pixel can name a value, so the present one is returned and a drag
    // changes nothing; this also keeps the division below from a zero divisor.
    if (travel <= 0 || m_Max == m_Min)
        return m_Value;
    const double value = m_Min + static_cast<double>(offset) / travel * (m_Max - m_Min);
    // The clamp takes in offsets outside the travel, which occur when the pointer is dragged past
    // an end: offset -30 of a 200 pixel travel over 0 to 100 gives -15 and becomes 0.
    return std::clamp(static_cast<int>(std::floor(value + 0.5)), m_Min, m_Max);
}

wxRect Slider::ThumbRect() const {
    const int offset = ThumbOffset();
    if (IsVertical())
        return wxRect(Margin, Margin + offset, WidthOf(m_Thumb), HeightOf(m_Thumb));
    return wxRect(Margin + offset, Margin, WidthOf(m_Thumb), HeightOf(m_Thumb));
}

void Slider::Render(wxDC& dc) {
    const wxSize client = GetClientSize();
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.Clear();
    const int offset = ThumbOffset();
    if (!IsVertical()) {
        // The middle piece fills what the caps and both margins leave. With a length of 127 and
        // caps of 5 it is 101 long, from 13 to 114, and the end cap then closes at 119, a margin
        // short of the edge.
        const int middleLength = client.x - WidthOf(m_RailStart) - WidthOf(m_RailEnd) - 2 * Margin;
        // Centres the rail on the thumb: a thumb 13 high and a rail 5 high put the rail at 8 + 4 =
        // 12.
        const int railTop = Margin + (HeightOf(m_Thumb) - HeightOf(m_RailMiddle)) / 2;
        Utils::TileBitmap(
            dc, m_RailMiddle,
            wxRect(Margin + WidthOf(m_RailStart), railTop, middleLength, HeightOf(m_RailMiddle)));
        if (m_RailStart.IsOk())
            dc.DrawBitmap(m_RailStart, Margin, railTop, false);
        if (m_RailEnd.IsOk())
            dc.DrawBitmap(m_RailEnd, Margin + WidthOf(m_RailStart) + middleLength, railTop, false);
        // The thumb is drawn last because it lies over the rail.
        if (m_Thumb.IsOk())
            dc.DrawBitmap(m_Thumb, Margin + offset, Margin, false);
        return;
    }
    const int middleLength = client.y - HeightOf(m_RailStart) - HeightOf(m_RailEnd) - 2 * Margin;
    const int railLeft = Margin + (WidthOf(m_Thumb) - WidthOf(m_RailMiddle)) / 2;
    Utils::TileBitmap(dc, m_RailMiddle,
                      wxRect(railLeft, Margin + HeightOf(m_RailStart), WidthOf(m_RailMiddle), middleLength));
    if (m_RailEnd.IsOk())
        dc.DrawBitmap(m_RailEnd, railLeft, Margin + HeightOf(m_RailStart) + middleLength, false);
    if (m_RailStart.IsOk())
        dc.DrawBitmap(m_RailStart, railLeft, Margin, false);
    if (m_Thumb.IsOk())
        dc.DrawBitmap(m_Thumb, Margin, Margin + offset, false);
}

wxSize Slider::DoGetBestSize() const {
    // Room for the thumb between the margins, and a travel of about a hundred pixels.
    const int across = std::max(30, 2 * Margin + (IsVertical() ? WidthOf(m_Thumb) : HeightOf(m_Thumb)) + 1);
    const int along = 100 + TravelShortening;
    return IsVertical() ? wxSize(across, along) : wxSize(along, across);
}

void Slider::SendScroll(wxEventType type) {
    // The event carries m_Value, so the new value must be stored before this is called.
    wxScrollEvent scroll(type, GetId(), m_Value, IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    scroll.SetEventObject(this);
    HandleWindowEvent(scroll);
}

void Slider::MoveTo(int value, wxEventType type) {
    const int clamped = std::clamp(value, m_Min, m_Max);
    // A move that ends at the present value, such as a page past the end, is silent: no repaint
    // and no events.
    if (clamped == m_Value)
        return;
    // Stored before the events go out, so a handler that calls GetValue sees the new value.
    m_Value = clamped;
    Refresh(true, nullptr);
    SendScroll(type);
    wxCommandEvent changed(wxEVT_SLIDER, GetId());
    changed.SetEventObject(this);
    changed.SetInt(m_Value);
    HandleWindowEvent(changed);
}

void Slider::OnPaint(wxPaintEvent&) {
    wxBufferedPaintDC dc(this);
    PrepareDC(dc);
    Render(dc);
}

void Slider::OnEraseBackground(wxEraseEvent&) {
    // Painted whole by the paint handler: nothing to erase, no flicker.
}

void Slider::OnSysColourChanged(wxSysColourChangedEvent&) {
    if (GetParent() != nullptr)
        SetBackgroundColour(GetParent()->GetBackgroundColour());
}

void Slider::OnLeftDown(wxMouseEvent& event) {
    if (!IsEnabled())
        return;
    if (AcceptsFocus())
        SetFocus();
    // A second press while one is under way must not restart the drag or move another page.
    if (m_Pressed)
        return;
    const wxPoint at = event.GetPosition();
    const wxRect thumb = ThumbRect();
    m_Pressed = true;
    // With the mouse captured, motion and release still arrive when the pointer leaves the slider,
    // so a drag can go on outside it.
    if (!HasCapture())
        CaptureMouse();
    if (thumb.Contains(at)) {
        m_Dragging = true;
        // Where in the thumb it was grabbed. OnMotion subtracts this, so the thumb does not jump
        // to put its edge under the pointer.
        m_DragOffset = IsVertical() ? at.y - thumb.y : at.x - thumb.x;
        return;
    }
    // Beside the thumb: a page towards the pointer.
    const int along = IsVertical() ? at.y : at.x;
    const int thumbStart = IsVertical() ? thumb.y : thumb.x;
    // m_Dragging stays false here, so later motion is ignored and one press moves one page.
    if (along < thumbStart)
        MoveTo(m_Value - m_PageSize, wxEVT_SCROLL_PAGEUP);
    else
        MoveTo(m_Value + m_PageSize, wxEVT_SCROLL_PAGEDOWN);
}

void Slider::OnMotion(wxMouseEvent& event) {
    if (!m_Dragging)
        return;
    const int along = IsVertical() ? event.GetPosition().y : event.GetPosition().x;
    // Taking off the grab point and the margin gives an offset into the travel: a thumb at 58
    // grabbed at 62 keeps 4, and a pointer at 72 then means 72 - 4 - 8 = 60, which is value 30 for
    // a travel of 200 over 0 to 100.
    MoveTo(ValueAt(along - m_DragOffset - Margin), wxEVT_SCROLL_THUMBTRACK);
}

void Slider::EndPress() {
    // The flags are cleared before any event is sent, so that a handler which causes a capture
    // loss, for instance by opening a dialog, does not end the same press twice.
    const bool dragged = m_Dragging;
    m_Pressed = false;
    m_Dragging = false;
    if (dragged)
        SendScroll(wxEVT_SCROLL_THUMBRELEASE);
    SendScroll(wxEVT_SCROLL_CHANGED);
}

void Slider::OnLeftUp(wxMouseEvent&) {
    // The mouse is given back before the handlers run, so they do not work while it is still held.
    if (HasCapture())
        ReleaseMouse();
    if (m_Pressed)
        EndPress();
}

void Slider::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Another window took the mouse: the press ends here, as at a release.
    if (m_Pressed)
        EndPress();
}

void Slider::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_UP:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
        MoveTo(m_Value - m_LineSize, wxEVT_SCROLL_LINEUP);
        break;
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
        MoveTo(m_Value + m_LineSize, wxEVT_SCROLL_LINEDOWN);
        break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        MoveTo(m_Value - m_PageSize, wxEVT_SCROLL_PAGEUP);
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        MoveTo(m_Value + m_PageSize, wxEVT_SCROLL_PAGEDOWN);
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        MoveTo(m_Min, wxEVT_SCROLL_TOP);
        break;
    case WXK_END:
    case WXK_NUMPAD_END:
        MoveTo(m_Max, wxEVT_SCROLL_BOTTOM);
        break;
    default:
        // Other keys are passed on, so that keyboard navigation and the parent's handlers still
        // get them.
        event.Skip();
        return;
    }
    // Set for each key handled above, even when the value was already at its end. A held key
    // repeats its key-down, but the flag yields one wxEVT_SCROLL_CHANGED at the release.
    m_KeyMoved = true;
}

void Slider::OnKeyUp(wxKeyEvent& event) {
    if (!m_KeyMoved) {
        event.Skip();
        return;
    }
    m_KeyMoved = false;
    SendScroll(wxEVT_SCROLL_CHANGED);
}

} // namespace VantelGUIFramework::Basics
