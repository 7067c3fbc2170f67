#pragma once

#include "GuiTest.h"
#include "Windows/Clock.h"

#include <functional>

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/window.h>

// What the tests of the skinned interface share: the toolkit up with its image handlers and the art
// provider pushed, as the program's start-up does, and small pixel helpers.
namespace SkinTesting {

// Registers the image handlers and pushes the suite's art provider once per process, with the flat
// button backgrounds as the viewer has them.
void UseSkin();

// Replaces the suite's provider by another for the object's life (tests of missing art).
class OtherArt {
public:
    explicit OtherArt(wxArtProvider* provider);
    ~OtherArt();
    OtherArt(const OtherArt&) = delete;
    OtherArt& operator=(const OtherArt&) = delete;

private:
    wxArtProvider* m_Provider;
};

// Skips the test without a display; otherwise sets the skin up.
class SkinTest : public testing::Test {
protected:
    void SetUp() override;
};

// Skips the test unless the process has an X server of its own (real windows, screenshots, input).
class WindowTest : public SkinTest {
protected:
    void SetUp() override;
};

// A window test around a frame of its own (m_Frame, made by the fixture or the test): the frame is
// destroyed when the test ends, and the events its destruction posts run.
class FrameTest : public WindowTest {
protected:
    void TearDown() override;
    // Shows the frame and runs the events until the X server shows it, then for `settleMs` more.
    void ShowFrame(int settleMs = 200);

    wxFrame* m_Frame = nullptr;
};

wxColour PixelOf(const wxImage& image, int x, int y);
wxColour PixelOf(const wxBitmap& bitmap, int x, int y);
// A bitmap of that size, cleared with `background`, after `draw` drew on it.
wxBitmap Drawn(const wxSize& size, const wxColour& background, const std::function<void(wxDC&)>& draw);
// A bitmap of that size in `ground` with the rectangle `mark` filled in `markColour`.
wxBitmap Marked(const wxSize& size, const wxColour& ground, const wxRect& mark, const wxColour& markColour);
// A bitmap of one colour.
wxBitmap Solid(const wxSize& size, const wxColour& colour);
// Red, green and blue equal (alpha not compared).
bool SameRgb(const wxColour& a, const wxColour& b);
// The relative luminance of a colour, and the contrast of two as the accessibility guidelines measure
// text against its background: 1 for equal colours, 21 for black on white; large text wants 3.
double Luminance(const wxColour& colour);
double Contrast(const wxColour& a, const wxColour& b);
// How many pixels of the area stand out from the background by the contrast or more.
int PixelsStandingOut(const wxImage& image, const wxRect& area, const wxColour& background, double contrast);
// A font in which the label is `height` pixels high in the window, if the machine's fonts have one.
bool FontOfHeight(wxWindow& window, const wxString& label, int height, wxFont& font);

// A clock the test moves by hand.
class FakeClock : public VantelGUIFramework::Utils::Clock {
public:
    long long NowMs() const override { return m_Now; }
    void Set(long long ms) { m_Now = ms; }
    void Advance(long long ms) { m_Now += ms; }

private:
    long long m_Now = 1000;
};

} // namespace SkinTesting
