/*
 * Edits a private copy of a text frame on a panel. SetFrame builds the copy and a text control on
 * top of it; until then the setters, keys and clicks leave no change. The setters alter the copy
 * and go through Changed, while keys and clicks go to the control, and both end in a Refresh.
 * OnPaint then draws everything again from the copy's current state.
 */
#include "FcLib/Windows/TextEditor.h"

#include <algorithm>

#include <tinyxml.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/CompositionSerializer.h"
#include "FcLib/Printing/PrintProcessor.h"

namespace FcLib {

namespace {

constexpr int SmallestFontSize = 4;
constexpr int LargestFontSize = 96;

} // namespace

// The entries are member pointers, and a pointer to a virtual method calls the override, so a
// subclass that overrides OnChar needs no table entry of its own.
wxBEGIN_EVENT_TABLE(TextEditor, wxPanel)
    EVT_PAINT(TextEditor::OnPaint)
    EVT_SIZE(TextEditor::OnSize)
    EVT_LEFT_UP(TextEditor::OnLeftUp)
    EVT_LEFT_DOWN(TextEditor::OnLeftDown)
    EVT_MOTION(TextEditor::OnMouseMove)
    EVT_ERASE_BACKGROUND(TextEditor::OnEraseBackground)
    EVT_CHAR(TextEditor::OnChar)
wxEND_EVENT_TABLE()

TextEditor::TextEditor(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS, "panel") {
    // The paint handler covers the whole panel.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

TextEditor::~TextEditor() {
    // The control was built on the frame's raw pointer, so it goes first.
    m_Control.reset();
    m_Frame.reset();
}

void TextEditor::SetFrame(ParameterFrameText* frame) {
    m_Control.reset();
    m_Frame.reset();
    if (frame == nullptr)
        return;
    const CompositionSerializer writer(true);
    // Written out to an element and read back from it, the copy shares nothing with the caller's
    // frame through this path, and edits stay here.
    const std::unique_ptr<TiXmlElement> element = writer.WriteTextFrameElement(frame);
    m_Frame = std::make_unique<ParameterFrameText>(element.get(), nullptr);
    const wxRect rect = m_Frame->GetRect();
    m_Frame->SetRectFields(0, 0, rect.width, rect.height);
    m_Control = std::make_unique<CtrlText>(nullptr, m_Frame.get());
    m_Scale = ComputeScale();
}

double TextEditor::ComputeScale() {
    if (m_Frame == nullptr)
        return 1.0;
    // Deflate takes 10 pixels from each side. A 420 x 220 panel leaves 400 x 200; for a 100 x 100
    // frame the ratios are 4 and 2, and 2 is used so that the height still fits.
    const wxRect client = GetClientRect().Deflate(10, 10);
    const wxRect rect = m_Frame->GetRect();
    double scale = 1.0;
    if (rect.width > 0 && rect.height > 0)
        scale = std::min(static_cast<double>(client.width) / rect.width,
                         static_cast<double>(client.height) / rect.height);
    if (m_Control != nullptr)
        m_Control->SetScale(scale, scale);
    return scale;
}

wxPoint TextEditor::GetTextOrigin() const {
    if (m_Control == nullptr)
        return wxPoint(0, 0);
    const wxRect r = m_Control->GetRect();
    const wxRect c = GetClientRect();
    // A 400 x 200 control in a 500 x 300 panel starts at (50, 50).
    wxPoint origin((c.width - r.width) / 2 + c.x, (c.height - r.height) / 2 + c.y);
    if (m_Frame != nullptr && GetBackgroundColour() == m_Frame->GetBackgroundColour())
        origin -= wxPoint(1, 1);
    return origin;
}

// Uses the copy without a test, so each setter returns early when there is none.
void TextEditor::Changed() {
    m_Frame->Touch();
    Refresh();
}

void TextEditor::SetAlignment(int index) {
    if (m_Frame == nullptr)
        return;
    // Index 0 to 2 becomes alignment code 1 to 3; TextMagnifier::LoadFrame maps the codes back.
    m_Frame->SetAlignmentCode(index + 1);
    Changed();
}

void TextEditor::SetMultiLine(bool multiLine) {
    if (m_Frame == nullptr)
        return;
    m_Frame->SetMultiLine(multiLine);
    Changed();
}

void TextEditor::SetBold(bool bold) {
    if (m_Frame == nullptr)
        return;
    // The font is changed in a local object, so it has to be handed back with SetFont to reach the
    // copy.
    wxFont font = m_Frame->GetFont();
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    m_Frame->SetFont(font);
    Changed();
}

void TextEditor::SetItalic(bool italic) {
    if (m_Frame == nullptr)
        return;
    wxFont font = m_Frame->GetFont();
    font.SetStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    m_Frame->SetFont(font);
    Changed();
}

void TextEditor::SetUnderlined(bool underlined) {
    if (m_Frame == nullptr)
        return;
    wxFont font = m_Frame->GetFont();
    font.SetUnderlined(underlined);
    m_Frame->SetFont(font);
    Changed();
}

int TextEditor::ChangeFontSize(int delta) {
    if (m_Frame == nullptr)
        return -1;
    wxFont font = m_Frame->GetFont();
    // The sum is clamped, not the step: 96 + 1 stays 96, and a frame that came with 120 points
    // drops straight to 96 at a delta of -1.
    const int size = std::clamp(font.GetPointSize() + delta, SmallestFontSize, LargestFontSize);
    font.SetPointSize(size);
    m_Frame->SetFont(font);
    Changed();
    return size;
}

void TextEditor::SetColours(const wxColour& text, const wxColour& background) {
    if (m_Frame == nullptr)
        return;
    m_Frame->SetTextColour(text);
    m_Frame->SetBackgroundColour(background);
    Changed();
}

void TextEditor::OnPaint(wxPaintEvent&) {
    // Drawing goes to a buffer that reaches the screen when dc is destroyed, so the filled
    // rectangles do not flicker.
    wxBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBrush(*wxLIGHT_GREY_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    // A black copy gets a white surround, as its edges would vanish on the black one.
    const bool blackCopy = m_Frame != nullptr && m_Frame->GetBackgroundColour() == *wxBLACK;
    dc.SetBrush(blackCopy ? *wxWHITE_BRUSH : *wxBLACK_BRUSH);
    dc.DrawRectangle(5, 5, size.x - 10, size.y - 10);
    if (m_Frame == nullptr || m_Control == nullptr)
        return;
    // The copy drawn the way the page draws its text frames, with the text control's caret and
    // selection; a fresh cache, so that every change shows.
    PrintImageCache cache;
    PrintProcessor processor(&dc, GetTextOrigin(), &cache, true);
    m_Control->Dispatch(processor);
}

void TextEditor::OnSize(wxSizeEvent& event) {
    event.Skip();
}

void TextEditor::OnSkip(wxEvent& event) {
    event.Skip();
}

void TextEditor::OnChar(wxKeyEvent& event) {
    if (m_Control == nullptr)
        return;
    // One bit per key: Alt 1, Control 2, Shift 4, Meta 8, so Control with Shift gives 6.
    int modifiers = 0;
    if (event.AltDown())
        modifiers |= 1;
    if (event.ControlDown())
        modifiers |= 2;
    if (event.ShiftDown())
        modifiers |= 4;
    if (event.MetaDown())
        modifiers |= 8;
    m_Control->OnKey(event.GetKeyCode(), static_cast<int>(event.GetUnicodeKey()), modifiers);
    m_Control->Touch();
    Refresh();
}

void TextEditor::OnLeftUp(wxMouseEvent& event) {
    // Key events go to the focused window, so a click is what lets typing reach OnChar.
    SetFocus();
    if (m_Control != nullptr) {
        // From panel to control coordinates: with the text origin at (50, 40) and the control's
        // rectangle at (0, 0), a click at (60, 45) becomes (10, 5).
        const wxPoint point = event.GetPosition() - GetTextOrigin() + m_Control->GetRect().GetPosition();
        m_Control->OnPointerUp(point);
    }
    Refresh();
}

void TextEditor::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    Refresh();
}

void TextEditor::OnMouseMove(wxMouseEvent& event) {
    Refresh();
    event.Skip();
}

// Left empty so that the background is not erased before OnPaint fills it.
void TextEditor::OnEraseBackground(wxEraseEvent&) {}

} // namespace FcLib
