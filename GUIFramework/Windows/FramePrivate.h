#pragma once

// The state of a Frame and the event sink of the handlers it connects to itself; private to the
// framework.
#include "Windows/CaptionBarSlide.h"
#include "Windows/Frame.h"
#include "Windows/FrameGeometry.h"
#include "Windows/GaugePacing.h"

#include <array>
#include <memory>

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/timer.h>
#include <wx/weakref.h>

class wxGauge;
class wxStatusBar;

namespace VantelGUIFramework::Basics {

class FullScreenBar;

class FramePrivate : public wxEvtHandler {
public:
    explicit FramePrivate(Frame* frame);
    ~FramePrivate() override;

    void ConnectHandlers();
    void DisconnectHandlers();

    // The monitor the frame is on (the first one when it is on none).
    Utils::MonitorArea CurrentMonitor() const;
    // Reads the window's place and the monitor's work area into the geometry.
    void UpdateGeometry();
    void UpdateCaptionButtons();
    void ApplyFrameStyle();
    void UpdateStatusBar();
    void UpdateShape();
    void PlaceNativeGauge();
    // Sets the maximised state and the window's place for it; `remember` keeps the present place as
    // the one a restore goes back to.
    void ApplyMaximised(bool maximised, bool remember);
    void InvalidateCaption();
    void InvalidateStrip();

    // A press and release on caption buttons: acts when both fell on the same button (not the icon)
    // and the left button was meant.
    void ClickButton(bool rightButton);
    void PerformButton(int button);
    void PopupSystemMenu(const wxPoint& windowPoint);
    void SystemCommand(int id);

    void Render(wxDC& dc);
    void DrawCaption(wxDC& dc, const wxRect& rect);
    void DrawBorders(wxDC& dc);
    void DrawStrip(wxDC& dc, const wxRect& rect, bool native);

    // Handlers on the frame.
    void OnEraseBackground(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMaximize(wxMaximizeEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // Handlers on the native status bar.
    void OnStatusBarSize(wxSizeEvent& event);
    void OnStatusBarErase(wxEraseEvent& event);
    void OnStatusBarPaint(wxPaintEvent& event);

    Frame* m_Frame;
    FrameGeometry m_Geometry;
    std::array<wxBitmap, 4> m_Masks;
    // What the last paint drew, drawn over at the next.
    wxBitmap m_PaintBuffer;
    wxString m_ApplicationName;
    wxString m_CaptionTitle;
    std::array<wxBitmap, FrameGeometry::ButtonCount> m_Pictures;
    int m_Hovered = -1;
    int m_Pressed = -1;
    // A press on the caption that becomes a drag of the window once the pointer moves.
    bool m_DragArmed = false;
    wxPoint m_DragStart;
    // The window's place before it was maximised.
    wxRect m_RestoredRect;

    // Status strip and progress.
    wxStatusBar* m_StatusBar = nullptr;
    wxString m_Version;
    wxString m_Message;
    std::shared_ptr<Utils::Clock> m_Clock;
    GaugePacing m_Pacing;
    wxGauge* m_Gauge = nullptr;
    bool m_ImmediateUpdate = true;

    // Full screen: exists exactly while the frame is in full screen.
    struct FullScreenState {
        wxWeakRef<FullScreenBar> bar;
        bool wasMaximised = false;
        wxRect windowRect;
    };
    std::unique_ptr<FullScreenState> m_FullScreen;
};

// The caption bar of the full screen: as wide as the monitor, 38 pixels high, waiting above the top
// edge with one row showing; it slides down when the mouse rests on it and back up when it leaves.
class FullScreenBar : public wxFrame {
public:
    FullScreenBar(FramePrivate& owner, const wxRect& monitor);
    ~FullScreenBar() override;

    // A tick of the slide (the timer's work; tests call it with a clock of their own).
    void Advance();
    const CaptionBarSlide& GetSlide() const { return m_Slide; }
    int GetHiddenY() const { return m_HiddenY; }
    void SetClock(std::shared_ptr<const Utils::Clock> clock) { m_Slide.SetClock(std::move(clock)); }
    void Render(wxDC& dc);

private:
    void Schedule();
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnButtonDown(wxMouseEvent& event);
    void OnButtonUp(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnTimer(wxTimerEvent& event);

    FramePrivate& m_Owner;
    CaptionBarSlide m_Slide;
    wxTimer m_Timer;
    int m_HiddenY;
};

} // namespace VantelGUIFramework::Basics
