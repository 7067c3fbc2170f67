/*
 * Breaks a control's text into positioned lines and answers caret, hit and drawing questions from
 * them. The constructor saves the device context's state, sets the scaled font and fills m_Lines
 * through Layout; the other methods read those lines, so a change of text, size or alignment needs
 * a new processor. Character indexes run over the whole text, and a line's start turns an index
 * into a column and back. Later measurements must use the layout font, which is why RenderToImage
 * sets it again on its own memory context.
 */
#include "FcLib/Document/TextProcessor.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/font.h>

#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Document/ParamText.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

constexpr int AlignCentre = 2;
constexpr int AlignRight = 3;

// The pieces between the separators, empty ones kept; none for the empty text.
std::vector<wxString> Split(const wxString& text, wxUniChar separator) {
    std::vector<wxString> pieces;
    if (text.empty())
        return pieces;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        if (at == wxString::npos) {
            pieces.push_back(text.Mid(from));
            return pieces;
        }
        pieces.push_back(text.Mid(from, at - from));
        from = at + 1;
    }
}

int Length(const wxString& text) {
    return static_cast<int>(text.length());
}

} // namespace

std::vector<wxString> WordWrap(wxDC& dc, const wxString& text, int width) {
    std::vector<wxString> lines;
    for (const wxString& paragraph : Split(text, '\n')) {
        if (dc.GetTextExtent(paragraph).GetWidth() <= width) {
            lines.push_back(paragraph);
            continue;
        }
        const std::vector<wxString> words = Split(paragraph, ' ');
        // An empty paragraph measures 0 and was taken above, so there is at least one word here as
        // long as the width is not negative.
        wxString current = words.front();
        for (size_t i = 1; i < words.size(); ++i) {
            const wxString candidate = current + " " + words[i];
            // The one space at the break belongs to neither line, just as a line feed does not.
            // Layout relies on this when it counts one separator per line. A single word wider
            // than the box gets a line of its own and sticks out.
            if (dc.GetTextExtent(candidate).GetWidth() > width) {
                lines.push_back(current);
                current = words[i];
            } else {
                current = candidate;
            }
        }
        if (!current.empty())
            lines.push_back(current);
    }
    return lines;
}

TextProcessor::TextProcessor(wxDC& dc, CtrlText& control, const wxString& text)
    : m_State(dc), m_Control(control), m_DC(dc), m_Text(text) {
    Layout();
}

TextProcessor::TextProcessor(wxDC& dc, CtrlText& control)
    : TextProcessor(dc, control, control.GetTextFrame()->GetText()) {}

void TextProcessor::SetLayoutFont(wxDC& dc) const {
    if (!dc.GetFont().IsOk())
        dc.SetFont(*wxNORMAL_FONT);
    // The text keeps its size relative to the page: the frame's points at the control's scale, measured
    // against the screen's pixels per inch.
    const wxFont frameFont = m_Control.GetTextFrame()->GetFont();
    const wxFont base = frameFont.IsOk() ? frameFont : *wxNORMAL_FONT;
    const int ppi = wxScreenDC().GetPPI().GetWidth();
    // At scale 2 and 96 pixels per inch the factor is about 0.53, so 12 points become 6 after the
    // cut to whole points. An unknown resolution leaves the size unscaled.
    const double factor = ppi > 0 ? m_Control.GetScaleX() * 25.4 / ppi : 1.0;
    // A size of 0 is no font for the toolkit: the smallest it takes stands in.
    const int points = std::max(1, static_cast<int>(base.GetPointSize() * factor));
    wxFont font(points, base.GetFamily(), base.GetStyle(), base.GetWeight(), base.GetUnderlined(),
                base.GetFaceName());
    dc.SetFont(font);
}

void TextProcessor::Layout() {
    SetLayoutFont(m_DC);
    const int width = m_Control.GetRect().width;
    m_LineHeight = m_DC.GetTextExtent(m_Text).GetHeight();
    std::vector<wxString> texts;
    if (m_Control.GetTextFrame()->IsMultiLine())
        texts = WordWrap(m_DC, m_Text, width);
    else if (!m_Text.empty())
        texts.push_back(m_Text);
    const int alignment = m_Control.GetTextFrame()->GetAlignmentCode();
    int y = 0, start = 0;
    for (const wxString& text : texts) {
        const wxSize size = m_DC.GetTextExtent(text);
        TextLine line;
        line.text = text;
        line.w = size.GetWidth();
        // An empty line may measure no height; it takes the common line height so that it still
        // occupies a row.
        line.h = size.GetHeight() != 0 ? size.GetHeight() : m_LineHeight;
        line.y = y;
        // In a box of 100 a line of 40 starts at 30 when centred and at 60 when right-aligned;
        // other codes leave it at 0.
        if (alignment == AlignCentre)
            line.x = (width - line.w) / 2;
        else if (alignment == AlignRight)
            line.x = width - line.w;
        line.start = start;
        m_Lines.push_back(line);
        y += line.h;
        // The added 1 is the separator. "ab cd" broken at the space gives starts 0 and 3, so index
        // 2 is the end of the first line and no index belongs to two lines.
        start += Length(text) + 1;
    }
    // The empty text still gets one line, which gives the caret a place and lets the other methods
    // index m_Lines without a check.
    if (m_Lines.empty()) {
        TextLine line;
        line.h = m_LineHeight;
        m_Lines.push_back(line);
    }
}

int TextProcessor::LineOf(int index) const {
    for (size_t i = 0; i < m_Lines.size(); ++i)
        if (m_Lines[i].start <= index && index <= m_Lines[i].End())
            return static_cast<int>(i);
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)("%s", "Invalid index");
    return m_Lines.size() == 1 ? 0 : static_cast<int>(m_Lines.size()) - 1;
}

wxRect TextProcessor::CaretRect(wxDC& dc, int index) const {
    const TextLine& line = m_Lines[static_cast<size_t>(LineOf(index))];
    // An index outside the line is held to its ends. The context passed in must already carry the
    // layout font, or the caret drifts from the text.
    const int count = std::clamp(index - line.start, 0, Length(line.text));
    const int width = dc.GetTextExtent(line.text.Left(static_cast<size_t>(count))).GetWidth();
    return wxRect(line.x + width, line.y, 1, line.h);
}

int TextProcessor::CaretUp() const {
    const int caret = m_Control.GetCaret();
    const int current = LineOf(caret);
    if (current == 0)
        return 0;
    const TextLine& previous = m_Lines[static_cast<size_t>(current - 1)];
    // Shifting the index by the difference of the two starts keeps the column. With a line from 0
    // to 5 above one starting at 6, a caret at 14 has column 8, which gives 8 and is cut to 5.
    return std::min(caret + previous.start - m_Lines[static_cast<size_t>(current)].start, previous.End());
}

int TextProcessor::CaretDown() const {
    const int caret = m_Control.GetCaret();
    const int current = LineOf(caret);
    if (current + 1 >= static_cast<int>(m_Lines.size()))
        return m_Lines.back().End();
    const TextLine& next = m_Lines[static_cast<size_t>(current + 1)];
    return std::min(caret + next.start - m_Lines[static_cast<size_t>(current)].start, next.End());
}

wxSize TextProcessor::TextExtent() const {
    int width = m_Control.GetRect().width, height = 0;
    for (const TextLine& line : m_Lines) {
        width = std::max(width, line.w);
        height += line.h;
    }
    return wxSize(width, height);
}

wxPoint TextProcessor::ScrollOffset() const {
    const wxRect caret = CaretRect(m_DC, m_Control.GetCaret());
    const wxSize extent = TextExtent();
    const wxSize view = m_Control.GetRect().GetSize();
    wxPoint offset(0, 0);
    // The caret is brought to the middle, but not past the text's end. In a view of 100 with text
    // 250 wide, a caret at 180 scrolls by 130 and one at 240 by 150.
    if (caret.x > view.x)
        offset.x = std::min(std::max(extent.x - view.x, 0), caret.x - view.x / 2);
    // The same vertically, with the caret's line in the middle: view 50, line height 20, text 200
    // and caret at 100 give min(150, 100 - 15) = 85.
    if (caret.y + m_LineHeight > view.y)
        offset.y = std::min(extent.y - view.y, caret.y - (view.y - m_LineHeight) / 2);
    // The box never shows space before the text's start.
    offset.y = std::max(offset.y, 0);
    return offset;
}

int TextProcessor::CharIndexAt(const wxPoint& point) const {
    wxPoint p = point;
    // RenderToImage scrolls the picture only with focus, so the point is shifted back under the
    // same condition.
    if (m_Control.HasFocus())
        p += ScrollOffset();
    for (const TextLine& line : m_Lines) {
        const int length = Length(line.text);
        if (wxRect(line.x, line.y, line.w, line.h).Contains(p)) {
            // The index is estimated from the average character width: 10 characters over 80
            // units, hit 20 units in, give 2. The line's width is not zero here because an empty
            // rectangle contains no point.
            const unsigned along = static_cast<unsigned>(length) * static_cast<unsigned>(p.x - line.x) /
                                   static_cast<unsigned>(line.w);
            return std::min(line.start + static_cast<int>(along), line.End());
        }
        if (line.y < p.y && p.y < line.y + line.h && p.x > line.x + line.w)
            return line.End();
    }
    // Points left of a line or below the last one end here.
    return -1;
}

wxImage TextProcessor::RenderToImage() {
    const wxSize view = m_Control.GetRect().GetSize();
    if (view.x < 1 || view.y < 1)
        return wxImage(1, 1);
    const wxSize extent = TextExtent();
    // The bitmap holds the whole text and at least the view, so the scrolled cut at the end stays
    // within it.
    wxBitmap bitmap(std::max(extent.x, view.x), std::max(extent.y, view.y));
    wxMemoryDC dc(bitmap);
    SetLayoutFont(dc);
    const ParameterFrameText& frame = *m_Control.GetTextFrame();
    dc.SetBackground(wxBrush(frame.GetBackgroundColour()));
    dc.Clear();
    wxColour foreground = frame.GetTextColour(), background = frame.GetBackgroundColour();
    dc.SetTextBackground(background);
    dc.SetTextForeground(foreground);
    // Solid mode paints the background behind the characters; without it the swapped colours would
    // not show as a selection.
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    const int caret = m_Control.GetCaret(), anchor = m_Control.GetAnchor();
    const int bounds[2] = {std::min(caret, anchor), std::max(caret, anchor)};
    // The colours swap at each selection boundary and stay swapped into the following lines.
    for (const TextLine& line : m_Lines) {
        int from = 0;
        for (const int bound : bounds) {
            if (bound < line.start || bound > line.End())
                continue;
            const int to = bound - line.start;
            const int x = line.x + dc.GetTextExtent(line.text.Left(static_cast<size_t>(from))).GetWidth();
            dc.DrawText(line.text.Mid(static_cast<size_t>(from), static_cast<size_t>(to - from)), x, line.y);
            from = to;
            std::swap(foreground, background);
            dc.SetTextForeground(foreground);
            dc.SetTextBackground(background);
        }
        const int x = line.x + dc.GetTextExtent(line.text.Left(static_cast<size_t>(from))).GetWidth();
        dc.DrawText(line.text.Mid(static_cast<size_t>(from)), x, line.y);
    }
    wxPoint offset(0, 0);
    if (m_Control.HasFocus()) {
        const wxRect rect = CaretRect(dc, caret);
        dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
        dc.DrawRectangle(rect.x - 1, rect.y, 3, rect.height);
        offset = ScrollOffset();
    }
    // The bitmap is released from the context before it is read, as the toolkit asks.
    dc.SelectObject(wxNullBitmap);
    return bitmap.GetSubBitmap(wxRect(offset, view)).ConvertToImage();
}

} // namespace FcLib
