#pragma once

#include "Controls/RepeatPacing.h"

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/scrolbar.h>
#include <wx/timer.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// The scroll bar of the dark skin, drawn by the program: two arrow buttons and a three-part thumb from
// the art provider. The user drags the thumb, steps with the arrows (held down, they repeat after
// 500 ms every 50 ms while the pointer stays on them) and with the arrow keys; the page area between
// thumb and arrows does nothing. Every change is reported as the toolkit's scroll bar reports it, a
// wxScrollEvent with the bar's id and orientation that travels to the parent:
// wxEVT_SCROLL_LINEUP and _LINEDOWN for steps, wxEVT_SCROLL_THUMBTRACK while a drag changes the
// position the thumb's pixels stand for, wxEVT_SCROLL_THUMBRELEASE at the drag's end, and
// wxEVT_SCROLL_CHANGED at the end of every press (also when the mouse is taken away meanwhile) and
// every key release. A drag does not move the stored position: the owner follows the tracking with
// SetThumbPosition. Vertical with wxSB_VERTICAL, else horizontal. GUI thread only.
class ScrollBar : public wxControl {
public:
    enum PartState { Normal = 0, Active = 1, Disabled = 2 };
    enum DragMode { ThumbDrag = 0, FirstArrowHeld = 1, SecondArrowHeld = 2, NoDrag = 3 };
    // The thumb is never shorter.
    static constexpr int MinThumbLength = 17;

    ScrollBar();
    ScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxSB_HORIZONTAL,
              const wxValidator& validator = wxDefaultValidator, const wxString& name = "ScrollBar");
    ~ScrollBar() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSB_HORIZONTAL,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "ScrollBar");

    // In the toolkit scroll bar's meaning (not the window's, whose first argument is an orientation):
    // the range, then the position (clamped with the thumb size held before), then the thumb size;
    // the page size is not used. Repaints when asked.
    void SetScrollbar(int position, int thumbSize, int range, int pageSize, bool refresh = true) override;
    // Ignored when not above 0 or unchanged.
    void SetRange(int range);
    // Clamped into 0 to the range.
    void SetThumbSize(int thumbSize);
    // 0 for anything below 1, range less thumb size for anything from the range on; sends nothing.
    void SetThumbPosition(int position);
    int GetThumbPosition() const { return m_Position; }
    int GetThumbSize() const { return m_ThumbSize; }
    int GetRange() const { return m_Range; }

    bool Enable(bool enable = true) override;
    bool IsVertical() const { return HasFlag(wxSB_VERTICAL); }

    // A step towards the start or the end, with its event; nothing at the end already.
    void LineUp();
    void LineDown();

    // The clock the auto-repeat is paced on.
    void SetClock(std::shared_ptr<const Utils::Clock> clock) { m_Repeat.SetClock(std::move(clock)); }

    // The geometry for the present client size.
    wxRect GetThumbRect() const { return m_ThumbRect; }
    wxRect GetFirstArrowRect() const { return m_FirstArrow; }
    wxRect GetSecondArrowRect() const { return m_SecondArrow; }
    int GetDragMode() const { return m_DragMode; }
    // Pixels along the bar over which the thumb can move.
    int FreeTrack() const;
    // Where the thumb of a position starts along the bar, and the position the thumb's start stands
    // for; both safe when the thumb cannot move.
    int PositionToPixel(int position) const;
    int PixelToPosition(int pixel) const;

    // Draws the bar onto a device context of the client size.
    void Render(wxDC& dc);

protected:
    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnEraseBackground(wxEraseEvent& event);
    virtual void OnLeftUp(wxMouseEvent& event);
    virtual void OnMotion(wxMouseEvent& event);
    virtual void OnLeftDown(wxMouseEvent& event);
    virtual void OnTimer(wxTimerEvent& event);
    virtual void OnSysColourChanged(wxSysColourChangedEvent& event);
    virtual void OnKeyUp(wxKeyEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void ComputeLayout(const wxSize& client);
    int Length(const wxSize& client) const;
    int Breadth(const wxSize& client) const;
    int ThumbStart() const;
    void SetThumbStart(int start);
    int ClampThumb(int start) const;
    void Send(wxEventType type, int position);
    void SetCaptured(bool captured);
    void EndPress();
    void Step();

    int m_State = Normal;
    std::map<int, wxBitmap> m_ThumbEnds;
    std::map<int, wxBitmap> m_ThumbCentres;
    std::map<int, wxBitmap> m_Arrows;
    int m_Range = 3;
    int m_Position = 0;
    int m_ThumbSize = 0;
    bool m_Captured = false;
    wxRect m_ThumbRect;
    wxRect m_FirstArrow;
    wxRect m_SecondArrow;
    wxPoint m_DragOffset;
    wxTimer m_Timer;
    int m_DragMode = NoDrag;
    bool m_RepeatActive = false;
    RepeatPacing m_Repeat;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScrollBar);
};

} // namespace VantelGUIFramework::Basics
