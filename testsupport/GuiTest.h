#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/intl.h>

// Set by the GUI test entry (GuiTestMain.cpp): whether the toolkit came up on an X display. Tests that
// draw skip with a message without one.
extern bool g_GuiAvailable;

namespace OrvaneTest {

// Whether this test process runs on an X server of its own (the test binary asked for one with
// ORVANE_PRIVATE_X_SERVER=1 in its environment): only such tests show windows on screen, take
// screenshots or send input.
bool HasPrivateDisplay();
// Why a test of a program's windows used with real input (its own X server, xdotool) cannot run in
// this process; empty when it can.
std::string MissingForRealInput();

// The layout direction the test application answers (the toolkit's own choice until set).
void SetAppLayoutDirection(wxLayoutDirection direction);

// Runs the toolkit's events until `done` answers true or the time is up; whether `done` came true.
bool PumpEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// Runs the toolkit's events for that long.
void PumpEvents(int milliseconds);

// Counts, while it lives, what the X server tells this process that makes the toolkit paint a window
// again whatever the window's own code does: a part of a window uncovered (another program's window
// closed over it, or a window shown) and a window's new place or size. A test that counts a window's
// paints tells those apart so, on a display other tests' windows share.
class ServerRepaints {
public:
    ServerRepaints();
    ~ServerRepaints();
    ServerRepaints(const ServerRepaints&) = delete;
    ServerRepaints& operator=(const ServerRepaints&) = delete;
    int Count() const { return m_Count; }

private:
    int m_Count = 0;
};

// Puts the text on the X server's clipboard, which this process then offers while it runs the
// toolkit's events (PumpEvents): another program's paste takes it from there. False when the toolkit
// cannot take the clipboard.
bool PutOnClipboard(const std::string& text);

// The screen's pixels in the rectangle as the X server shows them now (outside the screen black).
wxImage GrabScreen(const wxRect& rect);
// Waits, at most `seconds`, until no client holds the pointer (a program that took it for a drag lets
// it go when it handles the release, which may come well after the release was sent): a click sent
// before that goes to the window holding it. False when a grab stays.
bool WaitUntilNoPointerGrab(int seconds);
// Writes the image as PNG into the folder named by ORVANE_SCREENSHOT_DIR (the working folder
// without it), for people to look at; answers the path.
std::string SaveScreenshot(const wxImage& image, const std::string& name);
// The place on the screen of the first shown window whose title matches the pattern, asked of the X
// server (xdotool); false when none shows.
bool FindShownWindow(const std::string& name, wxRect& rect);
// The X ids of the windows shown now, titled or not (xdotool).
std::vector<std::string> ShownWindows();
// The place on the screen of the largest window shown now that is not among `before`, waited for a
// minute at most: a box without a title (the toolkit gives none to a message box of the default
// caption); false when none shows.
bool FindNewShownWindow(const std::vector<std::string>& before, wxRect& rect);

} // namespace OrvaneTest
