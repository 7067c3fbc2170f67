#pragma once

#include "Windows/Clock.h"
#include "Windows/DisplayAreas.h"
#include "Windows/FrameGeometry.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/frame.h>

class wxGauge;
class wxMenu;
class wxStatusBar;

namespace VantelGUIFramework::Basics {

class FramePrivate;

// The top-level frame of the suite: the base of the viewer's main window and of its floating view
// frames. In the custom mode it is a borderless shaped window that draws its own caption (white, a
// grey title, the application icon and its picture buttons), light-grey side borders, a status strip
// at the bottom and curved corners, all inside its own window; presses on the caption drag the window,
// presses on the 13 outermost pixels resize it, a double click on the caption maximises it and a right
// click opens the system menu. In the native mode it is an ordinary decorated frame with a status bar
// carrying the same strip. Maximising fills the work area of the monitor the window is on (the frame
// sets its own geometry: without a window manager nobody else would); full screen covers the whole
// monitor, with a caption bar that slides down from the top edge when the mouse rests there.
//
// In the custom mode the frame's window is all of it: its client area for the content lies inside the
// caption and borders (GetFrameClientRect), and the frame's sizer is given that area above the bottom
// band. GUI thread only.
class Frame : public wxFrame {
public:
    Frame();
    // `style` is read for wxFRAME_FLOAT_ON_PARENT only; `customFrame` chooses the mode.
    Frame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
          const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE,
          const wxString& name = wxFrameNameStr, bool customFrame = false);
    ~Frame() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE,
                const wxString& name = wxFrameNameStr, bool customFrame = false);

    void SetCustomFrame(bool custom);
    bool IsCustomFrame() const;
    // The text drawn in the caption (in the native mode the window title's second part).
    void SetCaptionTitle(const wxString& title);
    wxString GetCaptionTitle() const;
    // The application's name (the window title) and its icon (the window icon and the caption's).
    void SetBranding(const wxString& applicationName, const wxBitmap& icon);
    wxString GetApplicationName() const;
    wxBitmap GetIconBitmap() const;
    bool Layout() override;

    // The status strip: the version text at the left, the status message at the right, the progress
    // gauge at the far right (mirrored right to left).
    void ShowStatusBar(bool show);
    bool IsStatusBarShown() const;
    // "v" and the numbers up to the first negative one; empty for a negative major.
    void SetVersion(int major, int minor, int release, int build);
    wxString GetVersionText() const;
    void SetStatusMessage(const wxString& message);
    wxString GetStatusMessage() const;
    // A progress run: announced with ShowProgress(true), values through SetProgressValue, ended with
    // ShowProgress(false). The gauge shows only for runs that last 100 ms or more.
    void SetProgressValue(int value);
    bool ShowProgress(bool show);
    void SetImmediateUpdate(bool immediate);
    bool GetImmediateUpdate() const;
    int GetProgressRange() const;
    int GetProgressValue() const;
    wxGauge* GetGauge() const;
    // The native mode's status bar; null in the custom mode or while the strip is hidden.
    wxStatusBar* GetNativeStatusBar() const;

    // Full screen on the monitor the window is on. The style is not used; the result is always true.
    bool ShowFullScreen(bool show, long style = wxFULLSCREEN_ALL) override;
    bool IsFullScreen() const override;
    // The caption bar of the full screen, null outside it.
    wxFrame* GetFullScreenBar() const;

    void Maximize(bool maximize = true) override;
    bool IsMaximized() const override;

    // Where the content goes, in the frame's window coordinates (the bottom band included).
    wxRect GetFrameClientRect() const;
    const FrameGeometry& GetGeometry() const;
    // Draws the window as it shows in the custom mode (caption, borders, strip, corners, the client
    // area in the background colour) onto a device context of the window's size.
    void Render(wxDC& dc);
    // The system menu as it opens now: Restore, Move, Minimise, Maximise and Close, enabled for the
    // frame's state. Its commands act on the frame.
    std::unique_ptr<wxMenu> CreateSystemMenu();

    // The time the gauge and the caption bar are paced on (the monotonic clock by default).
    void SetClock(std::shared_ptr<Utils::Clock> clock);
    // Where every frame reads the monitors from; null restores the toolkit's. Answers the previous one.
    static std::shared_ptr<Utils::IDisplayAreas> SetDisplayAreas(std::shared_ptr<Utils::IDisplayAreas> areas);

private:
    friend class FramePrivate;
    FramePrivate* m_Private;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Frame);
};

} // namespace VantelGUIFramework::Basics
