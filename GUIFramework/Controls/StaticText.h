#pragma once

#include <functional>
#include <vector>

#include <wx/control.h>
#include <wx/stattext.h>

namespace VantelGUIFramework::Basics {

// The label of the skinned panels, drawn by the program on its parent's skinned background: the label
// wraps over as many lines as fit, the last line is shortened with "..." and the whole label then
// shows as a tool tip. An editable label opens an in-place editor (StaticTextEditCtrl) on a double
// click or F2; a committed edit changes the label and sends wxEVT_TEXT from it. GUI thread only.
class StaticText : public wxControl {
public:
    struct Line {
        wxString text;
        wxPoint position;
    };
    // Width of a text in the label's font.
    using Measure = std::function<int(const wxString& text)>;

    StaticText();
    StaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "StaticText");
    ~StaticText() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "StaticText");

    void SetEditable(bool editable) { m_Editable = editable; }
    bool IsEditable() const { return m_Editable; }
    bool AcceptsFocus() const override { return m_Editable; }
    bool Enable(bool enable = true) override;
    // A label without wxST_NO_AUTORESIZE takes the size of its new text, as the toolkit's does.
    void SetLabel(const wxString& label) override;

    // Draws the label, enabled or not, onto a device context of the client size, and sets the whole
    // label as the tool tip when it had to be shortened (else removes the tool tip).
    void Render(wxDC& dc, bool enabled);

    // The lines of `text` for a width and a number of lines: broken after the last blank that fits,
    // inside a word wider than the label, and at line breaks; the last allowed line shortened with
    // "..." when the text goes on (`truncated` then true).
    static std::vector<wxString> BreakLines(const wxString& text, int width, int maxLines, const Measure& measure,
                                            bool& truncated);
    // The lines placed in a client area by the alignment flags of `style` (wxALIGN_CENTRE_HORIZONTAL,
    // wxALIGN_RIGHT, wxALIGN_CENTRE_VERTICAL), each `lineHeight` high.
    static std::vector<Line> LayoutLines(const wxString& text, const wxSize& client, long style, int lineHeight,
                                         const Measure& measure, bool& truncated);

protected:
    virtual void OnLeftDClick(wxMouseEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnEraseBackground(wxEraseEvent& event);
    virtual void OnPaint(wxPaintEvent& event);

    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    bool m_Editable = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(StaticText);
};

} // namespace VantelGUIFramework::Basics
