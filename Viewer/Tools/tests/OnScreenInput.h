#pragma once

// What the tools' tests on an X server of their own share: showing a window and waiting until the
// server shows it, and clicking a control with real input.
#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>
#include <wx/window.h>

namespace ToolsTest {

inline wxPoint CentreOf(const wxWindow& window) {
    const wxRect rect = window.GetScreenRect();
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// Lays the window out, shows it and waits until it is on screen; false when it never shows.
inline bool ShowOnScreen(wxWindow* window, int settleMs = 200) {
    window->Layout();
    window->Show();
    if (!OrvaneTest::PumpEventsUntil([window] { return window->IsShownOnScreen(); }))
        return false;
    OrvaneTest::PumpEvents(settleMs);
    return true;
}

inline void ClickOn(wxUIActionSimulator& input, wxWindow* window) {
    ASSERT_NE(window, nullptr);
    input.MouseMove(CentreOf(*window));
    OrvaneTest::PumpEvents(80);
    input.MouseClick();
    OrvaneTest::PumpEvents(200);
}

} // namespace ToolsTest
