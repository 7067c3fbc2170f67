/*
 * Breaks a label into lines that fit its client area, places them by the alignment flags and
 * paints them over the parent's background. Render drives this at each paint: it measures with the
 * window's font, LayoutLines derives the number of lines from the height and has BreakLines cut
 * the text, and the truncation flag handed back decides about the tool tip. BreakLines and
 * LayoutLines are static and get the measuring function as an argument, so they depend on no
 * window. SetLabel changes text and size, and a double click or F2 opens the editor when editing
 * is allowed.
 */
#include "Controls/StaticText.h"

#include "Controls/ControlDrawing.h"
#include "Controls/StaticTextEditCtrl.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(StaticText, wxControl);

namespace {

const wxString Ellipsis = "...";

// The last allowed line: as many characters of the piece as fit together with the dots.
wxString Shorten(const wxString& piece, int width, const StaticText::Measure& measure) {
    // Starts with the whole piece and drops one character at a time; the decrement inside the
    // condition lets the unsigned k reach 0. At 10 pixels a character and a width of 60, "Hello w"
    // becomes "Hel...".
    for (size_t k = piece.length() + 1; k-- > 0;) {
        const wxString candidate = piece.Left(k) + Ellipsis;
        if (measure(candidate) <= width)
            return candidate;
    }
    // Not even the dots fit; they are returned all the same, to show that text is left out.
    return Ellipsis;
}

} // namespace

StaticText::StaticText() = default;

StaticText::StaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                       const wxSize& size, long style, const wxString& name) {
    m_Editable = false;
    Create(parent, id, label, position, size, style, name);
}

StaticText::~StaticText() {
    Disconnect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(StaticText::OnLeftDClick));
    Disconnect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(StaticText::OnKeyDown));
    Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(StaticText::OnEraseBackground));
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(StaticText::OnPaint));
}

bool StaticText::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                        const wxSize& size, long style, const wxString& name) {
    const bool created = wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, wxDefaultValidator, name);
    // The size asked for wins over the label's at creation; later labels resize as SetLabel says.
    wxControl::SetLabel(label);
    // Runs after the label is stored, because default parts of the size are filled from the best
    // size, which measures the label.
    if (created)
        SetInitialSize(size);
    Connect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(StaticText::OnLeftDClick));
    Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(StaticText::OnKeyDown));
    Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(StaticText::OnEraseBackground));
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(StaticText::OnPaint));
    return created;
}

bool StaticText::Enable(bool enable) {
    const bool changed = wxWindow::Enable(enable);
    // The text colour depends on the enabled state, so the label must be painted again.
    Refresh(true, nullptr);
    return changed;
}

void StaticText::SetLabel(const wxString& label) {
    wxControl::SetLabel(label);
    if (!HasFlag(wxST_NO_AUTORESIZE) && GetParent() != nullptr) {
        // The toolkit caches the best size; without this GetBestSize could still answer for the
        // former text.
        InvalidateBestSize();
        SetSize(GetBestSize());
    }
    Refresh(true, nullptr);
}

wxSize StaticText::DoGetBestSize() const {
    wxString text = GetLabel();
    // A blank gives an empty label the height of a line instead of none.
    if (text.empty())
        text = " ";
    int width = 0, height = 0;
    GetTextExtent(text, &width, &height);
    return wxSize(std::max(width, 1), std::max(height, 1));
}

std::vector<wxString> StaticText::BreakLines(const wxString& text, int width, int maxLines, const Measure& measure,
                                             bool& truncated) {
    truncated = false;
    std::vector<wxString> lines;
    const size_t length = text.length();
    size_t start = 0;
    int n = 0;
    // One pass makes one line. Example with 10 pixels a character, a width of 80 and two lines:
    // "one two three" gets too wide at "one two t", goes back to the blank at 7 and yields "one
    // two", then "three". With one line allowed it yields "one t...".
    while (n < maxLines && start < length) {
        size_t lastBreak = 0;
        wxString line;
        size_t next = length;
        for (size_t i = start + 1; i <= length; ++i) {
            // The character just after the piece, or 0 at the end of the text. Looking one ahead
            // lets a line end before a blank or break without containing it.
            const wxChar c = i < length ? wxChar(text[i]) : wxChar(0);
            const wxString piece = text.Mid(start, i - start);
            if (measure(piece) <= width) {
                if (c == 0) {
                    line = piece;
                    next = i + 1;
                    break;
                }
                if (c == '\n' || c == '\r') {
                    if (n < maxLines - 1) {
                        line = piece;
                        next = i + 1;
                    } else {
                        // The piece fits, but no further line is allowed, so the dots mark the
                        // break. next keeps the text's length, which ends the outer loop.
                        truncated = true;
                        line = Shorten(piece, width, measure);
                    }
                    break;
                }
                if (c == ' ' || c == '\t')
                    lastBreak = i;
                continue;
            }
            if (n < maxLines - 1) {
                if (start < lastBreak) {
                    line = text.Mid(start, lastBreak - start);
                    // Skips the blank itself, so the next line does not begin with it.
                    next = lastBreak + 1;
                } else {
                    // A word wider than the label is cut before the character that no longer fits,
                    // and that character starts the next line. If not even one fits, the line is
                    // empty and start stays put; the loop then ends through the count n.
                    line = piece.Left(piece.length() - 1);
                    next = i - 1;
                }
            } else {
                truncated = true;
                line = Shorten(piece, width, measure);
            }
            break;
        }
        lines.push_back(line);
        start = next;
        ++n;
    }
    return lines;
}

std::vector<StaticText::Line> StaticText::LayoutLines(const wxString& text, const wxSize& client, long style,
                                                      int lineHeight, const Measure& measure, bool& truncated) {
    truncated = false;
    std::vector<Line> placed;
    // Guards the division below; a font without a height gives no lines.
    if (lineHeight <= 0)
        return placed;
    // At least one line, so a label lower than its font still shows text.
    const int maxLines = std::max(client.y / lineHeight, 1);
    const std::vector<wxString> lines = BreakLines(text, client.x, maxLines, measure, truncated);
    int y = 0;
    if (style & wxALIGN_CENTRE_VERTICAL)
        y = ((maxLines - static_cast<int>(lines.size())) * lineHeight) / 2;
    for (const wxString& line : lines) {
        // Measured after breaking, because shortening changes a line's width. Centring takes
        // precedence if right alignment is set as well.
        const int w = measure(line);
        int x = 0;
        if (style & wxALIGN_CENTRE_HORIZONTAL)
            x = (client.x - w) / 2;
        else if (style & wxALIGN_RIGHT)
            x = client.x - w;
        placed.push_back(Line{line, wxPoint(x, y)});
        y += lineHeight;
    }
    return placed;
}

void StaticText::Render(wxDC& dc, bool enabled) {
    const wxColour parentColour = GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    const wxString text = GetLabel();
    dc.SetPen(wxPen(parentColour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(parentColour, wxBRUSHSTYLE_SOLID));
    const wxSize client = GetClientSize();
    // The plain fill in the parent's colour stands in when the parent's background could not be
    // drawn; pen and brush share that colour, so no frame shows.
    if (!DrawParentBackground(*this, dc))
        dc.DrawRectangle(0, 0, client.x, client.y);
    if (text.empty() || client.x <= 0)
        return;
    // Must be the window's font, as the measuring below uses that one; with another the lines
    // would not fit as computed.
    dc.SetFont(GetFont());
    dc.SetTextForeground(enabled ? GetForegroundColour() : wxColour(63, 63, 63));

    const Measure measure = [this](const wxString& piece) {
        int w = 0, h = 0;
        GetTextExtent(piece, &w, &h);
        return w;
    };
    // The height of one line: line breaks would make the toolkit measure several.
    wxString oneLine = text;
    oneLine.Replace("\r", " ");
    oneLine.Replace("\n", " ");
    int textW = 0, lineHeight = 0;
    GetTextExtent(oneLine, &textW, &lineHeight);

    bool truncated = false;
    for (const Line& line : LayoutLines(text, client, GetWindowStyleFlag(), lineHeight, measure, truncated))
        dc.DrawText(line.text, line.position);

    if (truncated) {
        // Render runs at every paint, so the tip is set only when its text differs. A label that
        // fits loses whatever tip it has, including one set by the owner.
        if (GetToolTipText() != text)
            SetToolTip(text);
    } else if (GetToolTip() != nullptr) {
        UnsetToolTip();
    }
}

void StaticText::OnPaint(wxPaintEvent&) {
    PaintBuffered(*this, [this](wxDC& dc) { Render(dc, IsEnabled()); });
}

// Left empty, and the event not skipped, so that nothing is erased before Render covers the whole
// area, which would flicker.
void StaticText::OnEraseBackground(wxEraseEvent&) {}

void StaticText::OnLeftDClick(wxMouseEvent& event) {
    if (m_Editable)
        new StaticTextEditCtrl(this);
    else
        event.Skip();
}

void StaticText::OnKeyDown(wxKeyEvent& event) {
    // Key events need the focus, which AcceptsFocus grants to editable labels.
    if (m_Editable && event.GetKeyCode() == WXK_F2)
        new StaticTextEditCtrl(this);
    else
        event.Skip();
}

} // namespace VantelGUIFramework::Basics
