#pragma once

// What the tests of the film composer's editing windows share: real windows on an X server of the
// test's own, with the suite's and the film composer's art pushed as the program pushes them, the
// display conventions set, and real pointer and key input through XTest.
#include <functional>
#include <string>

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "SkinTest.h"

namespace FcWindowTest {

class WindowTest : public SkinTesting::FrameTest {
protected:
    void SetUp() override;

    // Moves the pointer to the window's middle and clicks the left button there, then lets the events
    // run.
    void ClickOn(wxWindow* window);
    // Presses (true) or releases a key such as WXK_CONTROL, then lets the events run.
    void Key(int keyCode, bool press);
    // The window as the X server shows it now.
    static wxImage Shot(wxWindow* window);

    wxUIActionSimulator m_Input;

private:
    wxDateTime m_LastClick;
};

// Red, green and blue within the tolerance of the colour.
bool Near(const wxColour& actual, const wxColour& expected, int tolerance = 12);
// The smallest rectangle of pixels within the tolerance of the colour (empty when none is).
wxRect BoundsOf(const wxImage& image, const wxColour& colour, int tolerance = 12);
// The number of pixels of the rectangle within the tolerance of the colour.
int CountOf(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance = 12);

} // namespace FcWindowTest
