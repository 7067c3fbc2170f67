#include "FcLib/Printing/DCStateSaver.h"

namespace FcLib {

DCStateSaver::DCStateSaver(wxDC& dc)
    : m_DC(dc), m_Pen(dc.GetPen()), m_Brush(dc.GetBrush()), m_Background(dc.GetBackground()),
      m_BackgroundMode(dc.GetBackgroundMode()), m_Font(dc.GetFont()),
      m_TextForeground(dc.GetTextForeground()), m_TextBackground(dc.GetTextBackground()),
      m_Origin(dc.GetDeviceOrigin()), m_Function(dc.GetLogicalFunction()) {
    dc.GetUserScale(&m_ScaleX, &m_ScaleY);
}

DCStateSaver::~DCStateSaver() {
    // The toolkit refuses invalid pens, brushes and fonts with an assertion: a context that had none
    // keeps what it has now.
    if (m_Pen.IsOk())
        m_DC.SetPen(m_Pen);
    if (m_Brush.IsOk())
        m_DC.SetBrush(m_Brush);
    // The toolkit's printer context acts on these two at once: a background set paints the whole
    // sheet under what it holds, and the copy mode set again draws by replacing, which wipes the sheet
    // in a PDF file. Only what a step changed is put back.
    if (m_Background.IsOk() && m_DC.GetBackground() != m_Background)
        m_DC.SetBackground(m_Background);
    m_DC.SetBackgroundMode(m_BackgroundMode);
    if (m_Font.IsOk())
        m_DC.SetFont(m_Font);
    if (m_TextForeground.IsOk())
        m_DC.SetTextForeground(m_TextForeground);
    if (m_TextBackground.IsOk())
        m_DC.SetTextBackground(m_TextBackground);
    m_DC.SetUserScale(m_ScaleX, m_ScaleY);
    m_DC.SetDeviceOrigin(m_Origin.x, m_Origin.y);
    if (m_DC.GetLogicalFunction() != m_Function)
        m_DC.SetLogicalFunction(m_Function);
}

} // namespace FcLib
