#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/slider.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// The framework's slider, drawn by the program on black from four pictures of the art provider: a
// rail of a start cap, a tiled middle piece and an end cap, and a thumb, 8 pixels in from the leading
// edges, the thumb travelling over the length less 27 pixels (the minimum at the left, or at the top
// of a vertical slider). It behaves as the toolkit's slider: dragging the thumb sends
// wxEVT_SCROLL_THUMBTRACK at each change of value, its release wxEVT_SCROLL_THUMBRELEASE; a press on
// the rail beside the thumb moves a page towards the pointer (wxEVT_SCROLL_PAGEUP, _PAGEDOWN); the
// arrow keys move a line (left and up towards the minimum), page up and down a page, home and end to
// the ends (wxEVT_SCROLL_LINEUP, _LINEDOWN, _PAGEUP, _PAGEDOWN, _TOP, _BOTTOM); every change is
// followed by wxEVT_SLIDER with the value, and the end of a press or key by wxEVT_SCROLL_CHANGED.
// SetValue sends nothing. GUI thread only.
class Slider : public wxControl {
public:
    // Fixed numbers of the look, not taken from the pictures.
    static constexpr int Margin = 8;
    static constexpr int TravelShortening = 27;

    Slider();
    Slider(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue,
           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
           long style = wxSL_HORIZONTAL, const wxValidator& validator = wxDefaultValidator,
           const wxString& name = "Slider");
    ~Slider() override;

    bool Create(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxSL_HORIZONTAL, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "Slider");

    int GetValue() const { return m_Value; }
    // Clamped into the range; sends nothing.
    void SetValue(int value);
    int GetMin() const { return m_Min; }
    int GetMax() const { return m_Max; }
    // The value is clamped into the new range. A maximum below the minimum is taken as the minimum.
    void SetRange(int minValue, int maxValue);
    int GetLineSize() const { return m_LineSize; }
    void SetLineSize(int lineSize) { m_LineSize = lineSize > 0 ? lineSize : 1; }
    int GetPageSize() const { return m_PageSize; }
    void SetPageSize(int pageSize) { m_PageSize = pageSize > 0 ? pageSize : 1; }
    bool IsVertical() const { return HasFlag(wxSL_VERTICAL); }

    bool Enable(bool enable = true) override;

    // Pixels from the start of the travel to the thumb for the present value; 0 when the travel is
    // empty or the range holds one value.
    int ThumbOffset() const;
    // The thumb's rectangle in the client area (empty without its picture).
    wxRect ThumbRect() const;
    // Draws the slider onto a device context of the client size.
    void Render(wxDC& dc);

protected:
    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void LoadArt();
    int Travel() const;
    // The value whose thumb starts `offset` pixels into the travel.
    int ValueAt(int offset) const;
    // Moves to the value; when it changed, sends the scroll event of that type and wxEVT_SLIDER.
    void MoveTo(int value, wxEventType type);
    void SendScroll(wxEventType type);
    void EndPress();

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    wxBitmap m_RailStart;
    wxBitmap m_RailMiddle;
    wxBitmap m_RailEnd;
    wxBitmap m_Thumb;
    int m_Value = 0;
    int m_Min = 0;
    int m_Max = 100;
    int m_LineSize = 1;
    int m_PageSize = 10;
    bool m_Pressed = false;
    bool m_Dragging = false;
    int m_DragOffset = 0;
    bool m_KeyMoved = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Slider);
};

} // namespace VantelGUIFramework::Basics
