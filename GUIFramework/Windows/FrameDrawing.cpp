// How the skinned frame paints its caption, borders, corners and status strip.
#include "Windows/FramePrivate.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>

namespace VantelGUIFramework::Basics {
namespace {

const wxColour Line(135, 135, 135);

void Fill(wxDC& dc, const wxRect& rect, const wxColour& colour) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rect);
}

// The outline of the rectangle, one pixel wide, inside it.
void Outline(wxDC& dc, const wxRect& r, const wxColour& colour) {
    Fill(dc, wxRect(r.x, r.y, r.width, 1), colour);
    Fill(dc, wxRect(r.x, r.GetBottom(), r.width, 1), colour);
    Fill(dc, wxRect(r.x, r.y, 1, r.height), colour);
    Fill(dc, wxRect(r.GetRight(), r.y, 1, r.height), colour);
}

unsigned char Between(unsigned char a, unsigned char b, int step, int steps) {
    return static_cast<unsigned char>(a + (b - a) * step / std::max(1, steps - 1));
}

// A vertical gradient, the first colour at the top row, the second at the bottom one, over the
// columns [x0, x1] and the rows [0, rows) of the image.
void Gradient(wxImage& image, int x0, int x1, int rows, const wxColour& top, const wxColour& bottom) {
    rows = std::min(rows, image.GetHeight());
    for (int y = 0; y < rows; ++y) {
        const unsigned char r = Between(top.Red(), bottom.Red(), y, rows);
        const unsigned char g = Between(top.Green(), bottom.Green(), y, rows);
        const unsigned char b = Between(top.Blue(), bottom.Blue(), y, rows);
        for (int x = x0; x <= x1; ++x)
            image.SetRGB(x, y, r, g, b);
    }
}

wxFont StripFont(int points) {
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).FaceName("Tahoma"));
}

} // namespace

void FramePrivate::Render(wxDC& dc) {
    const wxSize size = m_Frame->GetSize();
    dc.SetLayoutDirection(wxLayout_LeftToRight);
    Fill(dc, wxRect(size), m_Frame->GetBackgroundColour());
    if (!m_Geometry.IsFullScreen())
        DrawCaption(dc, m_Geometry.CaptionRect());
    DrawStrip(dc, m_Geometry.StripRect(), false);
    if (!m_Geometry.IsMaximised() && !m_Geometry.IsFullScreen())
        DrawBorders(dc);
}

void FramePrivate::DrawCaption(wxDC& dc, const wxRect& rect) {
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const int border = m_Geometry.SideBorder();
    if (m_Geometry.IsMaximised() || m_Geometry.IsFullScreen()) {
        Fill(dc, wxRect(x, y, w, h - 3), *wxWHITE);
        Fill(dc, wxRect(x, y + h - 3, w, 3), wxColour(245, 245, 245));
        Fill(dc, wxRect(x, y + h - 2, w, 2), wxColour(235, 235, 235));
        Fill(dc, wxRect(x, y + h - 1, w, 1), Line);
    } else {
        Outline(dc, wxRect(x, y, w, h), Line);
        Outline(dc, wxRect(x + 1, y + 1, w - 2, h - 1), wxColour(218, 218, 218));
        Outline(dc, wxRect(x + 2, y + 2, w - 4, h - 2), wxColour(245, 245, 245));
        Fill(dc, wxRect(x + 3, y + 3, w - 6, h - 3), *wxWHITE);
        Fill(dc, wxRect(x + border - 3, y + h - 3, w - 2 * border + 6, 3), wxColour(245, 245, 245));
        Fill(dc, wxRect(x + border - 2, y + h - 2, w - 2 * border + 4, 2), wxColour(235, 235, 235));
        Fill(dc, wxRect(x + border - 1, y + h - 1, w - 2 * border + 2, 1), Line);
        if (m_Masks[0].IsOk())
            dc.DrawBitmap(m_Masks[0], x, y, false);
        if (m_Masks[1].IsOk())
            dc.DrawBitmap(m_Masks[1], x + w - m_Masks[1].GetWidth(), y, false);
    }

    const wxBitmap& icon = m_Pictures[FrameGeometry::Icon];
    if (icon.IsOk()) {
        const int iconX = m_Geometry.IsRightToLeft() ? x + w - icon.GetWidth() - 10 : x + 10;
        dc.DrawBitmap(icon, iconX, y + (h - icon.GetHeight()) / 2, true);
    }

    if (!m_CaptionTitle.empty()) {
        dc.SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS).FaceName("Tahoma")));
        dc.SetTextForeground(wxColour(150, 151, 155));
        wxCoord textW = 0, textH = 0;
        dc.GetTextExtent(m_CaptionTitle, &textW, &textH);
        dc.DrawText(m_CaptionTitle, x + (w - textW) / 2, y + (h - textH) / 2 - 1);
    }

    for (int b = FrameGeometry::Close; b < FrameGeometry::ButtonCount; ++b) {
        if (!m_Geometry.IsButtonShown(b))
            continue;
        const wxRect place = m_Geometry.GetButtonRect(b);
        dc.DrawBitmap(m_Pictures[b], place.x, place.y, false);
    }
}

void FramePrivate::DrawBorders(wxDC& dc) {
    const wxSize size = m_Frame->GetSize();
    const int W = size.x, H = size.y;
    const int B = FrameGeometry::BorderWidth, C = m_Geometry.CaptionHeight(), S = m_Geometry.BottomBand();
    const int D = H - C, E = D - S;
    if (D > 0) {
        wxImage left(B, D);
        Gradient(left, 0, 0, D, Line, Line);
        Gradient(left, 1, 1, D, wxColour(218, 218, 218), wxColour(168, 168, 168));
        Gradient(left, 2, 2, D, wxColour(245, 245, 245), wxColour(169, 169, 169));
        Gradient(left, 3, 11, D, wxColour(255, 255, 255), wxColour(170, 170, 170));
        Gradient(left, 9, 11, E + 3, wxColour(245, 245, 245), wxColour(211, 211, 211));
        Gradient(left, 10, 11, E + 2, wxColour(235, 235, 235), wxColour(231, 231, 231));
        Gradient(left, 11, 11, E + 2, Line, Line);
        dc.DrawBitmap(wxBitmap(left), 0, C, false);
        dc.DrawBitmap(wxBitmap(left.Mirror(true)), W - B, C, false);
    }
    Fill(dc, wxRect(0, H - 1, W, 1), Line);
    if (m_Masks[2].IsOk())
        dc.DrawBitmap(m_Masks[2], 0, H - m_Masks[2].GetHeight(), false);
    if (m_Masks[3].IsOk())
        dc.DrawBitmap(m_Masks[3], W - m_Masks[3].GetWidth(), H - m_Masks[3].GetHeight(), false);
}

void FramePrivate::DrawStrip(wxDC& dc, const wxRect& rect, bool native) {
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const bool normal = !m_Geometry.IsMaximised() && !m_Geometry.IsFullScreen();
    if (!native) {
        Fill(dc, wxRect(x, y, w, 1), Line);
        Fill(dc, wxRect(x, y + 1, w, 1), wxColour(231, 231, 231));
        Fill(dc, wxRect(x, y + 2, w, 1), wxColour(211, 211, 211));
        Fill(dc, wxRect(x, y + 3, w, h - 3), wxColour(170, 170, 170));
        if (normal) {
            Fill(dc, wxRect(x, y + h - 3, w, 1), wxColour(169, 169, 169));
            Fill(dc, wxRect(x, y + h - 2, w, 1), wxColour(168, 168, 168));
            Fill(dc, wxRect(x, y + h - 1, w, 1), Line);
        }
    }
    if (!m_Geometry.IsStatusStripShown())
        return;
    const int margin = native ? 4 : normal ? 0 : 4;
    const bool rtl = m_Geometry.IsRightToLeft();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (!m_Version.empty()) {
        dc.SetFont(StripFont(10));
        dc.SetTextForeground(wxColour(88, 88, 88));
        wxCoord textW = 0, textH = 0;
        dc.GetTextExtent(m_Version, &textW, &textH);
        dc.DrawText(m_Version, rtl ? x + w - textW - margin : x + margin, y + (h - textH) / 2);
    }
    if (!m_Message.empty()) {
        // 160 pixels leave room for the gauge and a gap.
        dc.SetFont(StripFont(8));
        dc.SetTextForeground(wxColour(53, 53, 53));
        wxCoord textW = 0, textH = 0;
        dc.GetTextExtent(m_Message, &textW, &textH);
        dc.DrawText(m_Message, rtl ? x + margin + 160 : x + w - textW - margin - 160, y + (h - textH) / 2);
    }
}

} // namespace VantelGUIFramework::Basics
