/*
 * Draws a value scale along the top or the right edge of a frame. Both functions go the same way:
 * they paint the bar and its ticks, turn the value into a pixel position by integer proportion,
 * and place the triangle and the number by that position. The text setup comes last and starts
 * from the font the context already has.
 */
#include "FcLib/Printing/AdjustmentScales.h"

#include <wx/dc.h>

#include "FcLib/Printing/DCStateSaver.h"

namespace FcLib {

namespace {

// The value's text on white in the face given.
void PrepareText(wxDC& dc, const wxString& faceName) {
    dc.SetTextBackground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    // A context without a valid font falls back to the normal one, since a face name can only be
    // set on a valid font.
    wxFont font = dc.GetFont().IsOk() ? dc.GetFont() : *wxNORMAL_FONT;
    font.SetFaceName(faceName);
    dc.SetFont(font);
}

} // namespace

void DrawHorizontalScale(wxDC& dc, const wxRect& frame, int minimum, int maximum, int value,
                         const wxString& faceName) {
    DCStateSaver saved(dc);
    const int x = frame.x, y = frame.y, length = frame.width - 40;
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxGREY_BRUSH);
    dc.DrawRoundedRectangle(x + 5, y + 3, length + 10, 15, 5);
    dc.DrawLine(x + 10, y + 15, x + 10, y + 5);
    dc.DrawLine(x + 10 + length, y + 15, x + 10 + length, y + 5);
    dc.DrawLine(x + 10, y + 10, x + 10 + length, y + 10);
    dc.SetBrush(*wxWHITE_BRUSH);
    // Multiplying before dividing keeps the integer result fine: for 25 in 0 to 100 on a length of
    // 200 it gives 50, where dividing first would give 0.
    const int pointer = x + 10 + (value - minimum) * length / (maximum - minimum);
    const wxPoint triangle[3] = {{pointer, y + 10}, {pointer - 5, y}, {pointer + 5, y}};
    dc.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
    PrepareText(dc, faceName);
    const wxString text = wxString::Format("%d", value);
    const wxSize size = dc.GetTextExtent(text);
    dc.DrawText(text, pointer - size.GetWidth() / 2, y + 15);
}

void DrawVerticalScale(wxDC& dc, const wxRect& frame, int minimum, int maximum, int value,
                       const wxString& faceName) {
    DCStateSaver saved(dc);
    const int length = frame.height - 40, track = frame.x + frame.width - 10, top = frame.y + 30;
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxGREY_BRUSH);
    dc.DrawRoundedRectangle(track - 7, top - 5, 15, length + 10, 5);
    dc.DrawLine(track + 5, top, track - 5, top);
    dc.DrawLine(track + 5, top + length, track - 5, top + length);
    dc.DrawLine(track, top, track, top + length);
    dc.SetBrush(*wxWHITE_BRUSH);
    // Device rows grow downwards, so the offset is taken from the bottom: 25 in 0 to 100 on a
    // length of 200 lands at top + 150.
    const int pointer = top + length - (value - minimum) * length / (maximum - minimum);
    const int edge = frame.x + frame.width;
    const wxPoint triangle[3] = {{track, pointer}, {edge, pointer - 5}, {edge, pointer + 5}};
    dc.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
    PrepareText(dc, faceName);
    const wxString text = wxString::Format("%d", value);
    const wxSize size = dc.GetTextExtent(text);
    dc.DrawText(text, track - size.GetWidth() - 5, pointer - size.GetHeight() / 2);
}

} // namespace FcLib
