/*
 * Paints one tile and passes its left-button events to the window two levels up. OnPaint gives
 * Render a buffered context; Render fills and frames the tile, then draws the image and the number
 * badge over it, so the order of these steps matters. The selected state and the pointer are read
 * while painting, so a change of either shows only after a repaint.
 */
#include "FcLib/Windows/ThumbnailItemWnd.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/font.h>

#include "FcLib/Windows/wxUpdateEvent.h"
#include "ImageBridge/WxImageConversion.h"

namespace FcLib {

namespace {

const wxColour BorderColour(125, 125, 125);
const wxColour SelectedColour(92, 143, 183);
const wxColour BadgeColour(55, 55, 55, 100);
const wxColour HoverBadgeColour(77, 77, 77);

} // namespace

ThumbnailItemWnd::ThumbnailItemWnd(wxWindow* parent, bool showNumber, bool framed)
    : m_HoverBackground(92, 143, 183, 255), m_NormalBackground(77, 77, 77, 255), m_Framed(framed),
      m_Margin(framed ? 5 : 0), m_ShowNumber(showNumber) {
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "panel");
    // This style tells the toolkit that the paint handler draws the whole background, which
    // buffered painting needs to avoid flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_Selected = true;
    ConnectEnterLeave();
}

ThumbnailItemWnd::~ThumbnailItemWnd() {
    DisconnectEnterLeave();
}

void ThumbnailItemWnd::ResetIndex() {
    m_Number = -1;
}

void ThumbnailItemWnd::OnFrameReady(int frameIndex, wxImage) {
    // Numbers count from 1 and frames from 0, so frame 4 belongs to item 5. After ResetIndex the
    // number -1 matches no frame index of 0 or more.
    if (m_Number != frameIndex + 1)
        return;
    wxUpdateEvent event(wxID_ANY, frameIndex, 0);
    event.SetEventObject(this);
    // Processed at once, so the handlers have finished when this returns.
    GetEventHandler()->ProcessEvent(event);
}

wxRect ThumbnailItemWnd::ImageRect(const wxSize& client) const {
    if (!m_Image.IsOk() || m_Image.GetWidth() <= 0 || m_Image.GetHeight() <= 0)
        return wxRect();
    const int innerWidth = client.x - 2 * m_Margin, innerHeight = client.y - 2 * m_Margin;
    // The smaller ratio keeps the whole image inside and its proportions intact; small images are
    // enlarged too. With a margin of 5, a 180 x 90 image in a 100 x 100 tile has 90 x 90 to fill:
    // the scale is 0.5, the size 90 x 45 and the corner (5, 27).
    const double scale =
        std::min(double(innerHeight) / m_Image.GetHeight(), double(innerWidth) / m_Image.GetWidth());
    const int height = static_cast<int>(m_Image.GetHeight() * scale);
    const int width = static_cast<int>(m_Image.GetWidth() * scale);
    return wxRect(m_Margin + (innerWidth - width) / 2, m_Margin + (innerHeight - height) / 2, width, height);
}

wxString ThumbnailItemWnd::BadgeText(int number) {
    return wxString::Format(" %2d ", number);
}

void ThumbnailItemWnd::DrawImage(wxDC& dc) {
    const wxRect place = ImageRect(GetClientSize());
    // Also covers a tile smaller than its two margins, where the computed size is zero or
    // negative.
    if (place.width <= 0 || place.height <= 0)
        return;
    // Scaled to the size worked out above: the framework's fit may come out a pixel short of it.
    wxImage fitted = m_Image.Copy();
    // The scaling works on a copy, so m_Image keeps its full resolution for later paints at other
    // sizes.
    if (VantelGUIFramework::Utils::ResizeWxImage(fitted, place.width, place.height, 2) && fitted.IsOk())
        dc.DrawBitmap(wxBitmap(fitted), place.x, place.y, false);
}

void ThumbnailItemWnd::DrawIndex(wxDC& dc) {
    const wxString text = BadgeText(m_Number);
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height);
    wxColour colour = BadgeColour;
    if (m_Selected)
        colour = SelectedColour;
    // Tested last, so the pointer wins over the selection. The tile's fill then has the same blue
    // as the selected badge, which would not stand out from it.
    if (IsPointerInside())
        colour = HoverBadgeColour;
    wxBrush brush = dc.GetBrush();
    wxPen pen = dc.GetPen();
    brush.SetColour(colour);
    pen.SetColour(colour);
    // Render leaves a pen as wide as the margin in the context; without this the badge would get
    // that thick an outline.
    pen.SetWidth(1);
    dc.SetBrush(brush);
    dc.SetPen(pen);
    dc.DrawRoundedRectangle(m_Margin + 1, m_Margin + 1, width + 2, height + 2, 7);
    dc.SetTextForeground(*wxWHITE);
    dc.SetTextBackground(colour);
    dc.DrawText(text, m_Margin + 1, m_Margin + 2);
}

void ThumbnailItemWnd::DrawCaption(wxDC&) {
    // Nothing sets a caption.
}

void ThumbnailItemWnd::Render(wxDC& dc) {
    m_SavedBrush = dc.GetBrush();
    m_SavedPen = dc.GetPen();
    wxFont font = dc.GetFont().IsOk() ? dc.GetFont() : GetFont();
    // The toolkit empties a font given a face it does not know: the current face stays then.
    wxFont arial = font;
    dc.SetFont(arial.SetFaceName("Arial") && arial.IsOk() ? arial : font);
    wxColour brushColour = m_NormalBackground;
    wxColour borderColour = m_Selected ? SelectedColour : BorderColour;
    if (IsPointerInside())
        brushColour = m_HoverBackground;
    dc.SetBrush(wxBrush(brushColour));
    // Without a frame the outline takes the fill colour and cannot be seen.
    dc.SetPen(wxPen(m_Framed ? borderColour : brushColour, m_Margin));
    const wxSize client = GetClientSize();
    dc.DrawRectangle(0, 0, client.x, client.y);
    DrawImage(dc);
    if (m_ShowNumber)
        DrawIndex(dc);
    DrawCaption(dc);
    dc.SetBrush(m_SavedBrush);
    dc.SetPen(m_SavedPen);
}

void ThumbnailItemWnd::OnPaint(wxPaintEvent&) {
    wxBufferedPaintDC dc(this);
    Render(dc);
}

void ThumbnailItemWnd::OnEraseBackground(wxEraseEvent&) {
    // The paint covers the whole tile.
}

// Sends a copy with this tile as its object, because the gallery finds the clicked tile by casting
// the event's object. A tile without a grandparent window sends nothing. The original is skipped,
// so the toolkit's default handling goes on.
void ThumbnailItemWnd::HandToGallery(wxMouseEvent& event) {
    wxWindow* inner = GetParent();
    wxWindow* gallery = inner != nullptr ? inner->GetParent() : nullptr;
    if (gallery != nullptr) {
        wxMouseEvent copy(event);
        copy.SetEventObject(this);
        gallery->GetEventHandler()->ProcessEvent(copy);
    }
    event.Skip();
}

void ThumbnailItemWnd::OnLeftUp(wxMouseEvent& event) {
    HandToGallery(event);
}

void ThumbnailItemWnd::OnLeftDoubleClick(wxMouseEvent& event) {
    HandToGallery(event);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ThumbnailItemWnd, wxPanel)
    EVT_LEFT_UP(ThumbnailItemWnd::OnLeftUp)
    EVT_LEFT_DCLICK(ThumbnailItemWnd::OnLeftDoubleClick)
    EVT_PAINT(ThumbnailItemWnd::OnPaint)
    EVT_ERASE_BACKGROUND(ThumbnailItemWnd::OnEraseBackground)
wxEND_EVENT_TABLE()

} // namespace FcLib
