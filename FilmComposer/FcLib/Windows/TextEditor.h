#pragma once

#include <memory>

#include <wx/colour.h>
#include <wx/panel.h>

namespace FcLib {

class CtrlText;
class ParameterFrameText;

// The panel on which one text frame is edited, enlarged to fill it: it works on a copy of the frame
// (made through the template writer and reader), drawn by a text control of its own that takes the
// panel's keys and clicks. The font, alignment, line and colour setters change the copy only; the
// caller takes the copy's properties back. GUI thread only.
class TextEditor : public wxPanel {
public:
    explicit TextEditor(wxWindow* parent);
    ~TextEditor() override;

    // Copies the frame (placed at the origin) and makes the text control of the copy at the scale
    // that fits the panel.
    void SetFrame(ParameterFrameText* frame);
    // The scale at which the copy fills the panel less 10 pixels on each side (the smaller of the two
    // directions'), given to the text control; 1 without a copy.
    double ComputeScale();
    // Where the text control's rectangle is drawn: centred in the panel, one pixel up and left when
    // the panel's background is the copy's.
    wxPoint GetTextOrigin() const;

    // 0 left, 1 centre, 2 right.
    void SetAlignment(int index);
    void SetMultiLine(bool multiLine);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderlined(bool underlined);
    // The font size changed by delta, kept within 4 to 96 points; the new size, -1 without a copy.
    int ChangeFontSize(int delta);
    void SetColours(const wxColour& text, const wxColour& background);

    // The copy (the editor's), or null.
    ParameterFrameText* GetFrame() const { return m_Frame.get(); }
    CtrlText* GetTextControl() const { return m_Control.get(); }
    double GetScale() const { return m_Scale; }

    virtual void OnSize(wxSizeEvent& event);
    virtual void OnSkip(wxEvent& event);
    virtual void OnChar(wxKeyEvent& event);
    virtual void OnMouseMove(wxMouseEvent& event);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    // The copy changed: its stamp moves and the panel is drawn again.
    void Changed();

    double m_Scale = 1.0;
    std::unique_ptr<ParameterFrameText> m_Frame;
    std::unique_ptr<CtrlText> m_Control;

    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
