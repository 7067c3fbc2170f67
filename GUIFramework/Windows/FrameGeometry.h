#pragma once

#include <array>

#include <wx/gdicmn.h>

namespace VantelGUIFramework::Basics {

// What a point of the skinned frame is: the answers the window acts on (a drag of the window, a
// resize from an edge or corner, a caption button, the client area).
enum class FrameHit {
    Nowhere,
    Client,
    Caption,
    SystemMenu,
    CloseButton,
    MaximiseButton,
    MinimiseButton,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// The geometry of the skinned frame in the custom mode, where the frame draws its caption (46 px: 8
// of top border and the 38 px caption; 38 px when maximised or in full screen), its 12 px side
// borders, its bottom band (the 25 px status strip, else 12 px in the normal state) and the curved
// corners itself, inside its own window: where each part lies, where the caption buttons go, and what
// a point is. Window coordinates have their origin at the window's top-left corner, screen
// coordinates are the display's. Holds no window. GUI thread only.
class FrameGeometry {
public:
    enum Button { Icon = 0, Close = 1, LeaveFullScreen = 2, MaximiseRestore = 3, Minimise = 4, ButtonCount = 5 };

    static constexpr int NormalCaptionHeight = 46;
    static constexpr int MaximisedCaptionHeight = 38;
    static constexpr int BorderWidth = 12;
    static constexpr int BottomBandHeight = 12;
    static constexpr int StatusStripHeight = 25;
    static constexpr int ResizeZone = 13;
    static constexpr int ButtonSpacing = 10;
    static constexpr int GaugeWidth = 150;
    static constexpr int GaugeHeight = 18;

    void SetCustomFrame(bool custom) { m_Custom = custom; }
    bool IsCustomFrame() const { return m_Custom; }
    void SetMaximised(bool maximised) { m_Maximised = maximised; }
    bool IsMaximised() const { return m_Maximised; }
    void SetFullScreen(bool fullScreen) { m_FullScreen = fullScreen; }
    bool IsFullScreen() const { return m_FullScreen; }
    void SetRightToLeft(bool rightToLeft) { m_RightToLeft = rightToLeft; }
    bool IsRightToLeft() const { return m_RightToLeft; }
    void SetStatusStripShown(bool shown) { m_StatusStrip = shown; }
    bool IsStatusStripShown() const { return m_StatusStrip; }
    // The window's place on the screen.
    void SetWindowRect(const wxRect& screenRect) { m_Window = screenRect; }
    const wxRect& GetWindowRect() const { return m_Window; }
    // The work area of the monitor the window is on, in screen coordinates; an empty one is unknown.
    void SetWorkArea(const wxRect& screenRect) { m_WorkArea = screenRect; }
    const wxRect& GetWorkArea() const { return m_WorkArea; }
    // The size of a caption button's picture; an empty size is a missing picture, which is neither
    // drawn nor hit.
    void SetButtonPicture(int button, const wxSize& size);
    wxSize GetButtonPicture(int button) const;

    // Whether the button shows: the icon, close, maximise and minimise in the custom mode outside full
    // screen; the leave-full-screen button exactly in full screen. The picture must be there too.
    bool IsButtonShown(int button) const;
    // Where the button is, in window coordinates (the caption bar's in full screen); empty when it
    // does not show.
    wxRect GetButtonRect(int button) const;
    // The first shown button whose rectangle holds the point (window coordinates), -1 for none.
    int ButtonAt(const wxPoint& windowPoint) const;

    // The caption's height: 46, or 38 when maximised or in full screen (where the caption bar has it).
    int CaptionHeight() const;
    int SideBorder() const;
    // The band at the bottom of the client area: the status strip when shown, else the bottom border.
    int BottomBand() const;
    // The caption band, in window coordinates (the caption bar's in full screen).
    wxRect CaptionRect() const;
    // The client area (inside caption and side borders, the bottom band included) in window
    // coordinates; the whole window in the native mode.
    wxRect ClientRect() const;
    // The part of the client area the frame's sizer fills: above the bottom band.
    wxRect SizerRect() const;
    // Where the status strip (or the bottom border band) is painted, in window coordinates.
    wxRect StripRect() const;
    // The gauge's place in the status strip, in window coordinates.
    wxRect GaugeRect() const;
    // The gauge's place in a native status bar of that size.
    static wxRect NativeGaugeRect(const wxSize& statusBar, bool rightToLeft);

    // What the point (screen coordinates) is. The frame answers from the monitor's work area when
    // maximised, from its window otherwise; in full screen all of it is client.
    FrameHit HitTest(const wxPoint& screenPoint) const;

private:
    bool m_Custom = true;
    bool m_Maximised = false;
    bool m_FullScreen = false;
    bool m_RightToLeft = false;
    bool m_StatusStrip = true;
    wxRect m_Window;
    wxRect m_WorkArea;
    std::array<wxSize, ButtonCount> m_Pictures{};
};

} // namespace VantelGUIFramework::Basics
