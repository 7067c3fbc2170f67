/*
 * Holds the painting helpers for self-drawn controls. PaintBuffered sets up the off-screen
 * drawing, and the other two can be called from its render callback with the device context it
 * passes.
 */
#include "Controls/ControlDrawing.h"

#include "Background/IBackgoundProvider.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

namespace VantelGUIFramework::Basics {

const wxColour FocusFrameColour(255, 255, 255);

bool DrawParentBackground(wxWindow& control, wxDC& dc) {
    auto* provider = dynamic_cast<Interfaces::IBackgoundProvider*>(control.GetParent());
    if (provider == nullptr)
        return false;
    // GetRect is in the parent's coordinates, which tells the provider which part of its
    // background lies under the control.
    provider->DrawBackground(dc, control.GetRect());
    return true;
}

void DrawDottedFocusFrame(wxDC& dc, const wxRect& rect) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // Point by point, every second pixel of the outline: dashed pens come out blurred or stretched on
    // some back ends.
    const wxPen pen = dc.GetPen();
    dc.SetPen(wxPen(FocusFrameColour, 1, wxPENSTYLE_SOLID));
    const int right = rect.GetRight(), bottom = rect.GetBottom();
    auto dot = [&](int x, int y) {
        // Parity counts from the rectangle's own corner, so the pattern moves with it.
        if ((x - rect.x + y - rect.y) % 2 == 0)
            dc.DrawPoint(x, y);
    };
    for (int x = rect.x; x <= right; ++x) {
        dot(x, rect.y);
        dot(x, bottom);
    }
    // The corner rows are already done.
    for (int y = rect.y + 1; y < bottom; ++y) {
        dot(rect.x, y);
        dot(right, y);
    }
    dc.SetPen(pen);
}

void PaintBuffered(wxWindow& control, const std::function<void(wxDC&)>& render) {
    // Created before the size check, because a paint handler must create a wxPaintDC even when it
    // draws nothing.
    wxPaintDC dc(&control);
    control.PrepareDC(dc);
    const wxRect client = control.GetClientRect();
    if (client.width <= 0 || client.height <= 0)
        return;
    wxBitmap buffer(client.width, client.height, -1);
    {
        wxMemoryDC memory(buffer);
        render(memory);
        memory.SelectObject(wxNullBitmap);
    }
    dc.DrawBitmap(buffer, 0, 0, true);
}

} // namespace VantelGUIFramework::Basics
