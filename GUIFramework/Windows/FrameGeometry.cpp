#include "Windows/FrameGeometry.h"

namespace VantelGUIFramework::Basics {

void FrameGeometry::SetButtonPicture(int button, const wxSize& size) {
    if (button >= 0 && button < ButtonCount)
        m_Pictures[button] = size;
}

wxSize FrameGeometry::GetButtonPicture(int button) const {
    return button >= 0 && button < ButtonCount ? m_Pictures[button] : wxSize();
}

bool FrameGeometry::IsButtonShown(int button) const {
    if (button < 0 || button >= ButtonCount || m_Pictures[button].x <= 0 || m_Pictures[button].y <= 0)
        return false;
    if (button == LeaveFullScreen)
        return m_FullScreen;
    return m_Custom && !m_FullScreen;
}

wxRect FrameGeometry::GetButtonRect(int button) const {
    if (!IsButtonShown(button))
        return wxRect();
    const wxRect caption = CaptionRect();
    const int x = caption.x, y = caption.y, w = caption.width, h = caption.height;
    const int border = SideBorder();
    if (button == Icon) {
        const int side = h - border;
        return m_RightToLeft ? wxRect(x + w - border - side, y + border, side, side)
                             : wxRect(x + border, y + border, side, side);
    }
    // Close outermost, then leave-full-screen, maximise and minimise towards the middle.
    const int inset = m_Maximised || m_FullScreen ? ButtonSpacing : 0;
    int position = m_RightToLeft ? x + border + inset : x + w - border - inset;
    for (int b = Close; b < ButtonCount; ++b) {
        if (!IsButtonShown(b))
            continue;
        const wxSize size = m_Pictures[b];
        const int top = y + (h - size.y) / 2 - 1;
        wxRect rect;
        if (m_RightToLeft) {
            rect = wxRect(position, top, size.x, size.y);
            position += size.x + ButtonSpacing;
        } else {
            rect = wxRect(position - size.x, top, size.x, size.y);
            position -= size.x + ButtonSpacing;
        }
        if (b == button)
            return rect;
    }
    return wxRect();
}

int FrameGeometry::ButtonAt(const wxPoint& windowPoint) const {
    if (!m_Custom && !m_FullScreen)
        return -1;
    for (int b = 0; b < ButtonCount; ++b) {
        if (IsButtonShown(b) && GetButtonRect(b).Contains(windowPoint))
            return b;
    }
    return -1;
}

int FrameGeometry::CaptionHeight() const {
    return m_Maximised || m_FullScreen ? MaximisedCaptionHeight : NormalCaptionHeight;
}

int FrameGeometry::SideBorder() const {
    return m_Maximised || m_FullScreen ? 0 : BorderWidth;
}

int FrameGeometry::BottomBand() const {
    if (m_StatusStrip)
        return StatusStripHeight;
    return m_Maximised || m_FullScreen ? 0 : BottomBandHeight;
}

wxRect FrameGeometry::CaptionRect() const {
    return wxRect(0, 0, m_Window.width, CaptionHeight());
}

wxRect FrameGeometry::ClientRect() const {
    if (!m_Custom || m_FullScreen)
        return wxRect(0, 0, m_Window.width, m_Window.height);
    const int border = SideBorder(), caption = CaptionHeight();
    return wxRect(border, caption, m_Window.width - 2 * border, m_Window.height - caption);
}

wxRect FrameGeometry::SizerRect() const {
    wxRect rect = ClientRect();
    if (m_Custom)
        rect.height -= BottomBand();
    return rect;
}

wxRect FrameGeometry::StripRect() const {
    const int border = m_FullScreen ? 0 : SideBorder(), band = BottomBand();
    return wxRect(border, m_Window.height - band, m_Window.width - 2 * border, band);
}

wxRect FrameGeometry::GaugeRect() const {
    const wxRect client = ClientRect();
    const int margin = m_Maximised || m_FullScreen ? 4 : 0;
    const int x = m_RightToLeft ? margin : client.width - margin - GaugeWidth;
    return wxRect(client.x + x, client.y + client.height - 21, GaugeWidth, GaugeHeight);
}

wxRect FrameGeometry::NativeGaugeRect(const wxSize& statusBar, bool rightToLeft) {
    return wxRect(rightToLeft ? 4 : statusBar.x - 154, (statusBar.y - GaugeHeight) / 2, GaugeWidth, GaugeHeight);
}

FrameHit FrameGeometry::HitTest(const wxPoint& p) const {
    const wxRect frame = m_Maximised && !m_WorkArea.IsEmpty() ? m_WorkArea : m_Window;
    if (!frame.Contains(p))
        return FrameHit::Nowhere;
    if (m_FullScreen || !m_Custom)
        return FrameHit::Client;
    const int L = frame.x, T = frame.y, W = frame.width, H = frame.height;
    const int zone = ResizeZone - 1;
    if (!m_Maximised) {
        auto vertical = [&](FrameHit top, FrameHit middle, FrameHit bottom) {
            if (p.y <= T + zone)
                return top;
            return p.y < T + H - ResizeZone ? middle : bottom;
        };
        if (p.x <= L + zone)
            return vertical(FrameHit::TopLeft, FrameHit::Left, FrameHit::BottomLeft);
        if (p.x >= L + W - ResizeZone)
            return vertical(FrameHit::TopRight, FrameHit::Right, FrameHit::BottomRight);
        if (p.y <= T + zone)
            return FrameHit::Top;
        if (p.y >= T + H - ResizeZone)
            return FrameHit::Bottom;
    }
    if (p.y > T + MaximisedCaptionHeight + (m_Maximised ? 0 : NormalCaptionHeight - MaximisedCaptionHeight))
        return FrameHit::Client;
    switch (ButtonAt(p - m_Window.GetPosition())) {
    case Icon:
        return FrameHit::SystemMenu;
    case Close:
        return FrameHit::CloseButton;
    case MaximiseRestore:
        return FrameHit::MaximiseButton;
    case Minimise:
        return FrameHit::MinimiseButton;
    default:
        return FrameHit::Caption;
    }
}

} // namespace VantelGUIFramework::Basics
