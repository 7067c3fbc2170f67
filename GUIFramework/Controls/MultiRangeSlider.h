#pragma once

#include "Controls/MultiRangeEvent.h"

#include <vector>

#include <wx/colour.h>
#include <wx/control.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// A horizontal slider, drawn by the program, with any number of thumbs on one rail between a minimum
// and a maximum value. The thumbs cut the rail into segments, each painted in the colour of its range
// (the first range left of the first thumb, and so on). Dragging a thumb moves it between its
// neighbours (they may touch, never cross) and sends wxEVT_MULTIRANGE_CHANGING at every step; the end
// of the press sends wxEVT_MULTIRANGE_CHANGED, also when another window takes the mouse meanwhile.
// Tab moves the focus on. GUI thread only.
class MultiRangeSlider : public wxControl {
public:
    struct Range {
        // Not set: the segment shows the background colour.
        wxColour colour;
        // Carried for the caller; not drawn.
        wxString name;
    };

    // The left end of the travel, and the margin the rail and thumbs are drawn with.
    static constexpr int Left = 4;

    MultiRangeSlider();
    MultiRangeSlider(wxWindow* parent, wxWindowID id, const int& minValue, const int& maxValue,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0, const wxValidator& validator = wxDefaultValidator,
                     const wxString& name = "MultiRangeSlider");
    ~MultiRangeSlider() override;

    bool Create(wxWindow* parent, wxWindowID id, const int& minValue, const int& maxValue,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "MultiRangeSlider");

    // An empty sequence changes nothing.
    void SetRanges(const std::vector<Range>& ranges);
    const std::vector<Range>& GetRanges() const { return m_Ranges; }
    // An empty sequence changes nothing; otherwise one thumb per value, sorted, each clamped into the
    // range. Sends nothing.
    void SetValues(const std::vector<int>& values);
    // The thumbs' values in ascending order.
    std::vector<int> GetValues() const;

    int GetMinimum() const { return m_Minimum; }
    int GetMaximum() const { return m_Maximum; }
    // The thumb being dragged, -1 for none.
    int GetSelectedThumb() const { return m_Selected; }
    // The travel's ends in client pixels.
    int GetTravelLeft() const { return m_Left; }
    int GetTravelRight() const { return m_Right; }

    // Conversions between values, positions on the travel (0 to 1) and client pixels.
    double ValueToPosition(int value) const;
    int PositionToValue(double position) const;
    double PixelToPosition(int x) const;
    int PositionToPixel(double position) const;

    // Draws the slider onto a device context of the client size.
    void Render(wxDC& dc);

protected:
    wxSize DoGetBestSize() const override { return wxSize(20, 34); }
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void Initialise();
    void DragStep(int x);
    void EndPress();
    void Send(wxEventType type);
    void FillSegment(wxDC& dc, int x1, int x2, const Range& range, const wxColour& background);
    void DrawThumb(wxDC& dc, int x, bool selected);

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    int m_Selected = -1;
    std::vector<Range> m_Ranges;
    std::vector<double> m_Positions;
    int m_Minimum = 0;
    int m_Maximum = 0;
    int m_Left = 0;
    int m_Right = 0;
    bool m_Pressed = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MultiRangeSlider);
};

} // namespace VantelGUIFramework::Basics
