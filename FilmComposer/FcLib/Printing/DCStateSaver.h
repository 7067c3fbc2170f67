#pragma once

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>

namespace FcLib {

// Keeps a device context's drawing state (pen, brush, background brush and mode, font, text colours,
// user scale, origin and drawing function) from its making and puts it back when it ends, so that a
// drawing step leaves the context as it found it; the background and the drawing function only when
// the step changed them. GUI thread only.
class DCStateSaver {
public:
    explicit DCStateSaver(wxDC& dc);
    ~DCStateSaver();
    DCStateSaver(const DCStateSaver&) = delete;
    DCStateSaver& operator=(const DCStateSaver&) = delete;

private:
    wxDC& m_DC;
    wxPen m_Pen;
    wxBrush m_Brush;
    wxBrush m_Background;
    int m_BackgroundMode;
    wxFont m_Font;
    wxColour m_TextForeground;
    wxColour m_TextBackground;
    double m_ScaleX = 1.0;
    double m_ScaleY = 1.0;
    wxPoint m_Origin;
    wxRasterOperationMode m_Function;
};

} // namespace FcLib
