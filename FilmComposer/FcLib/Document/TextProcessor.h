#pragma once

#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include "FcLib/Printing/DCStateSaver.h"

class wxDC;

namespace FcLib {

class CtrlText;

// One laid-out line of a text frame: its characters without the separator that ended it, its
// rectangle in device units inside the control (y from the top of the text, width the measured width
// of the characters) and the index of its first character in the whole text. A line starts one
// separator after the end of the line before.
struct TextLine {
    wxString text;
    int x = 0, y = 0, w = 0, h = 0;
    int start = 0;
    int End() const { return start + static_cast<int>(text.length()); }
};

// The layout of the text of one text control on a device context: lines, caret rectangle, caret moved
// up and down, the character under a point, the box as a picture with its selection and caret. Built
// for one drawing, key or click: the lines are measured once, at construction, with the layout font (the
// frame's font at the control's scale), and the device context gets its drawing state back when the
// processor goes. GUI thread only.
class TextProcessor {
public:
    // Lays out the given text (the page number filled in for a page-number frame).
    TextProcessor(wxDC& dc, CtrlText& control, const wxString& text);
    // Lays out the frame's own text.
    TextProcessor(wxDC& dc, CtrlText& control);
    TextProcessor(const TextProcessor&) = delete;
    TextProcessor& operator=(const TextProcessor&) = delete;

    // The first line holding the index (ends included); an index outside every line is logged and
    // answers the last line.
    int LineOf(int index) const;
    wxRect CaretRect(wxDC& dc, int index) const;
    // The control's caret one line up (0 from the first line) or down (the end from the last), keeping
    // its column as far as the line is long.
    int CaretUp() const;
    int CaretDown() const;
    // The character index under a point relative to the control's box, -1 beside every line.
    int CharIndexAt(const wxPoint& point) const;
    // At least the control's width by the sum of the line heights.
    wxSize TextExtent() const;
    // The visible box, scrolled so that a focused control's caret shows; 1 x 1 for an empty box.
    wxImage RenderToImage();

    const std::vector<TextLine>& GetLines() const { return m_Lines; }
    int GetLineHeight() const { return m_LineHeight; }

private:
    void Layout();
    void SetLayoutFont(wxDC& dc) const;
    wxPoint ScrollOffset() const;

    DCStateSaver m_State;
    std::vector<TextLine> m_Lines;
    int m_LineHeight = 0;
    CtrlText& m_Control;
    wxDC& m_DC;
    wxString m_Text;
};

// The lines of a text within a width: one line per "\n"-separated paragraph that fits, else the
// paragraph's " "-separated words gathered while they fit. Words are never broken; an empty paragraph
// is an empty line; the empty text has no lines.
std::vector<wxString> WordWrap(wxDC& dc, const wxString& text, int width);

} // namespace FcLib
