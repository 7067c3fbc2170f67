// The skinned frame drawn into bitmaps, its status strip and progress gauge, its modes: frames that
// are created but not shown, on the display the test run shares.
#include "Windows/Frame.h"

#include "SkinTest.h"

#include <cstdlib>
#include <memory>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

using VantelGUIFramework::Basics::Frame;
using SkinTesting::FakeClock;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// Checks the skinned frame without putting it on the screen: most tests set a state, have the
// frame draw itself into a bitmap and compare single pixels, dark text or whole button pictures
// with what is expected. Others look at the gauge, the status bar, the system menu or the command
// handling through the frame's getters and events sent by hand. Time for the progress gauge comes
// from a fake clock, so its 100 ms limit can be tested to the millisecond. Frames are noted in a
// list, which TearDown destroys.
class FrameTest : public SkinTesting::SkinTest {
protected:
    void TearDown() override {
        for (Frame* frame : m_Frames)
            frame->Destroy();
        OrvaneTest::PumpEvents(20);
    }

    // Adds the frame to the list at once, so it is cleaned up even if the test fails early. A test
    // may make several, but must not destroy one itself, since the list holds plain pointers.
    Frame* MakeFrame(bool custom = true, const wxSize& size = wxSize(400, 300)) {
        auto* frame = new Frame(nullptr, wxID_ANY, "frame", wxPoint(100, 50), size, wxDEFAULT_FRAME_STYLE,
                                wxFrameNameStr, custom);
        m_Frames.push_back(frame);
        return frame;
    }

    static wxImage Rendered(Frame& frame) {
        const wxSize size = frame.GetSize();
        // As large as the frame is now, so a test that maximises first gets a picture of the
        // maximised size. With 24 bits there is no alpha to blur the colour comparisons.
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        frame.Render(dc);
        // A bitmap should not be read while a DC still has it selected, so it is released before
        // the conversion.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    // Whether any pixel of the rectangle is darker than the strip's grey: text drawn there.
    static bool HasText(const wxImage& image, const wxRect& rect) {
        // GetBottom and GetRight name the last row and column inside the rectangle, and the loops
        // stop before them: (12, 278, 40, 20) covers rows 278 to 296 and columns 12 to 50. The
        // strip's lines of grey 135 at its top and bottom are under the limit of 150 too, so a
        // rectangle touching them would count as text.
        for (int y = rect.y; y < rect.GetBottom(); ++y)
            for (int x = rect.x; x < rect.GetRight(); ++x)
                if (image.GetRed(x, y) < 150)
                    return true;
        return false;
    }

    std::vector<Frame*> m_Frames;
};

wxColour Grey(int level) {
    return wxColour(level, level, level);
}

// How many pixels of the picture show at (x, y) of the drawing, the picture's alpha laid over white.
int PictureMatches(const wxImage& drawn, const char* artId, int x, int y) {
    const wxImage picture = wxArtProvider::GetBitmap(artId, wxART_OTHER).ConvertToImage();
    int same = 0;
    for (int py = 0; py < picture.GetHeight(); ++py)
        for (int px = 0; px < picture.GetWidth(); ++px) {
            const int alpha = picture.HasAlpha() ? picture.GetAlpha(px, py) : 255;
            // Blends one channel over white: a value of 100 at alpha 51 gives (100 * 51 + 255 *
            // 204) / 255 = 224, and alpha 0 gives plain 255. That suits pictures that lie on the
            // white caption.
            auto over = [alpha](int c) { return (c * alpha + 255 * (255 - alpha)) / 255; };
            const wxColour shown = PixelOf(drawn, x + px, y + py);
            // A pixel counts when all three channels are within 2, which absorbs the rounding
            // differences between this blend and the one used for drawing.
            same += std::abs(shown.Red() - over(picture.GetRed(px, py))) <= 2 &&
                            std::abs(shown.Green() - over(picture.GetGreen(px, py))) <= 2 &&
                            std::abs(shown.Blue() - over(picture.GetBlue(px, py))) <= 2
                        ? 1
                        : 0;
        }
    return same;
}

} // namespace

TEST_F(FrameTest, CustomFrameDrawsCaptionBordersStripAndCorners) {
    Frame* frame = MakeFrame();
    const wxImage drawn = Rendered(*frame);
    struct Probe {
        int x, y;
        wxColour colour;
        const char* what;
    };
    // For a frame of 400 by 300, so the strip begins at row 275. The right border is the left one
    // mirrored by x = 399 - x: column 398 answers to 1, and 388 to 11.
    const Probe probes[] = {
        {0, 0, *wxBLACK, "the top-left mask's outside"},
        {399, 0, *wxBLACK, "the top-right mask's outside"},
        {0, 299, *wxBLACK, "the bottom-left mask's outside"},
        {399, 299, *wxBLACK, "the bottom-right mask's outside"},
        {200, 0, Grey(135), "caption outline"},
        {200, 1, Grey(218), "caption's second line"},
        {200, 2, Grey(245), "caption's third line"},
        {60, 20, *wxWHITE, "caption"},
        {200, 43, Grey(245), "caption's bottom lines"},
        {200, 44, Grey(235), ""},
        {200, 45, Grey(135), ""},
        {8, 44, *wxWHITE, "the caption's white reaches into the border"},
        {200, 46, *wxBLACK, "client area in the background colour"},
        {0, 100, Grey(135), "left border's outer line"},
        {1, 46, Grey(218), "left border's gradient tops"},
        {2, 46, Grey(245), ""},
        {5, 46, *wxWHITE, ""},
        {9, 46, Grey(245), ""},
        {10, 46, Grey(235), ""},
        {11, 100, Grey(135), "left border's inner line"},
        {399, 100, Grey(135), "right border, mirrored"},
        {398, 46, Grey(218), ""},
        {388, 100, Grey(135), ""},
        {200, 275, Grey(135), "strip's top rows"},
        {200, 276, Grey(231), ""},
        {200, 277, Grey(211), ""},
        {200, 280, Grey(170), "strip"},
        {200, 297, Grey(169), "strip's bottom rows"},
        {200, 298, Grey(168), ""},
        {200, 299, Grey(135), "bottom line"},
        {20, 299, Grey(135), ""},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(SameRgb(PixelOf(drawn, p.x, p.y), p.colour))
            << p.what << " at " << p.x << "," << p.y << ": " << PixelOf(drawn, p.x, p.y).GetAsString();
    // The side borders darken downwards.
    EXPECT_LT(PixelOf(drawn, 5, 270).Red(), 255);
    // Only the bounds are fixed here: near the lower end the gradient is darker than its white top
    // at row 46 but no darker than 170.
    EXPECT_GE(PixelOf(drawn, 5, 270).Red(), 170);

    // The caption buttons: close outermost, at 12 px from the right end, 10 px from the top.
    EXPECT_EQ(PictureMatches(drawn, "wxART_FRAMECLOSEN", 364, 10), 24 * 24);
    // The buttons are 34 px apart, 24 for the picture and 10 for the gap: close at 400 - 12 - 24 =
    // 364, then 330, then 296. All 576 pixels of each have to match.
    EXPECT_EQ(PictureMatches(drawn, "wxART_FRAMEMAXIMIZEN", 330, 10), 24 * 24);
    EXPECT_EQ(PictureMatches(drawn, "wxART_FRAMEICONIZEN", 296, 10), 24 * 24);
}

TEST_F(FrameTest, MaximisedFrameDrawsAFlatCaptionWithoutBorders) {
    Frame* frame = MakeFrame();
    frame->Maximize(true);
    ASSERT_TRUE(frame->IsMaximized());
    const wxImage drawn = Rendered(*frame);
    // The maximised size depends on the display the tests run on, so the probes at the right and
    // bottom are counted from the picture's real size.
    const int W = drawn.GetWidth(), H = drawn.GetHeight();
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 0, 0), *wxWHITE)) << "no cut corners";
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 200, 34), *wxWHITE));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 200, 35), Grey(245)));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 200, 36), Grey(235)));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 200, 37), Grey(135)));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 0, 100), *wxBLACK)) << "no side border";
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 0, H - 1), Grey(170))) << "the strip reaches the corner";
    // Row H - 25 is the strip's top line. Unlike the normal frame, which ends in a line of grey
    // 135, the strip's plain grey goes down to the last row.
    EXPECT_TRUE(SameRgb(PixelOf(drawn, W - 1, H - 25), Grey(135)));
    // The restore picture replaces the maximise one.
    const wxRect place = frame->GetGeometry().GetButtonRect(3);
    EXPECT_EQ(PictureMatches(drawn, "wxART_FRAMERESTOREN", place.x, place.y), 24 * 24);
    frame->Maximize(false);
    EXPECT_EQ(frame->GetRect(), wxRect(100, 50, 400, 300)) << "restored to where it was";
}

TEST_F(FrameTest, StripShowsVersionAtTheLeftAndMessageBeforeTheGauge) {
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        // Set before the frame is made, so that each frame is created under the direction being
        // tested.
        OrvaneTest::SetAppLayoutDirection(rtl ? wxLayout_RightToLeft : wxLayout_LeftToRight);
        Frame* frame = MakeFrame();
        frame->SetVersion(3, 5, 7, 0);
        frame->SetStatusMessage("Ready");
        const wxImage drawn = Rendered(*frame);
        // The strip lies at (12, 275, 376, 25); the message ends 160 px before the strip's end.
        const wxRect start(12, 278, 40, 20), middle(80, 278, 70, 20), end(388 - 160 - 30, 278, 30, 20),
            gaugeSide(388 - 150, 278, 150, 20);
        // Mirrored within 400 px by x = 400 - x - width. The message's end at 198 with width 30
        // goes to 172, which is 12 + 160, and the version's 40 px from 12 to 348.
        const wxRect mirroredEnd(12 + 160, 278, 30, 20), mirroredStart(388 - 40, 278, 40, 20);
        EXPECT_TRUE(HasText(drawn, rtl ? mirroredStart : start)) << "version";
        EXPECT_TRUE(HasText(drawn, rtl ? mirroredEnd : end)) << "message";
        EXPECT_FALSE(HasText(drawn, rtl ? wxRect(12, 278, 150, 20) : gaugeSide)) << "room for the gauge";
        EXPECT_FALSE(HasText(drawn, rtl ? wxRect(388 - 150, 278, 70, 20) : middle));
        // In either direction 10 px stay free between message and gauge: left to right the message
        // ends at 388 - 160 = 228 and the gauge starts at 238.
        EXPECT_EQ(frame->GetGauge()->GetRect(), rtl ? wxRect(12, 279, 150, 18) : wxRect(238, 279, 150, 18));
    }
    // The direction belongs to the application and would carry over to later tests. The checks
    // above are all EXPECT, so a failure does not skip this line; an ASSERT there would.
    OrvaneTest::SetAppLayoutDirection(wxLayout_LeftToRight);
}

TEST_F(FrameTest, VersionTextStopsAtTheFirstNegativeNumber) {
    struct Case {
        int major, minor, release, build;
        const char* text;
    };
    // The first negative number drops everything after it, even valid parts: 3, -1, 7, 0 gives v3
    // and not v3.7.0. Zero is a number like the others and stays in the text.
    const Case cases[] = {
        {3, 5, 7, 0, "v3.5.7.0"}, {3, 5, -1, 0, "v3.5"}, {3, -1, 7, 0, "v3"},
        {3, 5, 7, -2, "v3.5.7"},  {-1, 5, 7, 0, ""},      {0, 0, 0, 0, "v0.0.0.0"},
    };
    Frame* frame = MakeFrame();
    for (const Case& c : cases) {
        frame->SetVersion(c.major, c.minor, c.release, c.build);
        EXPECT_EQ(frame->GetVersionText(), c.text);
    }
    // Drawn with a version first, to show that the check does find text at this place; the empty
    // result after the negative major then means something.
    frame->SetVersion(3, -1, 7, 0);
    EXPECT_TRUE(HasText(Rendered(*frame), wxRect(12, 278, 40, 20)));
    frame->SetVersion(-1, 0, 0, 0);
    EXPECT_FALSE(HasText(Rendered(*frame), wxRect(12, 278, 40, 20))) << "a negative major clears it";
}

TEST_F(FrameTest, GaugeShowsOnlyForRunsOf100msAndFillsBeforeHiding) {
    auto clock = std::make_shared<FakeClock>();
    Frame* frame = MakeFrame();
    frame->SetClock(clock);
    wxGauge* gauge = frame->GetGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(frame->GetProgressRange(), 100);

    // A short run.
    EXPECT_TRUE(frame->ShowProgress(true));
    // Values arrive 30, 60 and 90 ms after the announcement, all before the limit of 100.
    for (int value : {10, 50, 90}) {
        clock->Advance(30);
        frame->SetProgressValue(value);
        EXPECT_FALSE(gauge->IsShown()) << value;
    }
    // Returns whether a visible gauge was hidden. With none on show the announcement stays in
    // force, and the next run relies on that.
    EXPECT_FALSE(frame->ShowProgress(false)) << "nothing shown, nothing to hide";
    EXPECT_FALSE(gauge->IsShown());

    // The next run: its first value shows the gauge, the first announcement being old enough.
    EXPECT_FALSE(frame->ShowProgress(true)) << "still announced";
    // 90 + 20 = 110 ms since the first announcement, which the second call did not restart, so
    // this value is the first to come after the limit.
    clock->Advance(20);
    frame->SetProgressValue(40);
    EXPECT_TRUE(gauge->IsShown());
    EXPECT_EQ(frame->GetProgressValue(), 40);
    EXPECT_FALSE(frame->ShowProgress(true)) << "already shown";
    // This time there is a gauge to hide, and hiding it also ends the announcement. That is why
    // the next ShowProgress(true) returns true again and counts from zero.
    EXPECT_TRUE(frame->ShowProgress(false));
    EXPECT_EQ(frame->GetProgressValue(), 100) << "filled before it hides";
    EXPECT_FALSE(gauge->IsShown());

    // A fresh run waits its 100 ms again.
    EXPECT_TRUE(frame->ShowProgress(true));
    clock->Advance(99);
    frame->SetProgressValue(1);
    EXPECT_FALSE(gauge->IsShown());
    // Exactly 100 ms is enough, as the limit itself is included; at 99 the gauge stayed hidden.
    clock->Advance(1);
    frame->SetProgressValue(2);
    EXPECT_TRUE(gauge->IsShown());
    frame->SetProgressValue(250);
    EXPECT_EQ(frame->GetProgressValue(), 100) << "kept within the range";
}

TEST_F(FrameTest, HiddenStripStoresTextsAndShowsThemLater) {
    auto clock = std::make_shared<FakeClock>();
    Frame* frame = MakeFrame();
    frame->SetClock(clock);
    frame->ShowStatusBar(false);
    EXPECT_FALSE(frame->IsStatusBarShown());
    frame->SetVersion(2, 1, -1, -1);
    frame->SetStatusMessage("Creating volume");
    frame->ShowProgress(true);
    // Past the 100 ms, so the hidden strip is the one thing left that keeps the gauge from
    // showing.
    clock->Advance(150);
    frame->SetProgressValue(30);
    EXPECT_FALSE(frame->GetGauge()->IsShown()) << "no gauge while the strip is hidden";
    wxImage drawn = Rendered(*frame);
    // Starts at row 289 because row 288 is the band's top line, whose grey 135 would be taken for
    // text. Without the strip the bottom band is 12 px high: 300 - 12 = 288.
    EXPECT_FALSE(HasText(drawn, wxRect(12, 289, 376, 10)));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 200, 288), Grey(135))) << "the bottom border band remains";
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 200, 287), *wxBLACK)) << "the client area reaches down to it";

    frame->ShowStatusBar(true);
    EXPECT_EQ(frame->GetStatusMessage(), "Creating volume");
    EXPECT_EQ(frame->GetVersionText(), "v2.1");
    // The gauge appears with the strip, without a new progress value, since the run was already
    // old enough while the strip was hidden.
    EXPECT_TRUE(frame->GetGauge()->IsShown()) << "the run goes on";
    drawn = Rendered(*frame);
    EXPECT_TRUE(HasText(drawn, wxRect(12, 278, 40, 20)));
    EXPECT_TRUE(HasText(drawn, wxRect(388 - 160 - 30, 278, 30, 20)));
}

TEST_F(FrameTest, NativeModeCarriesTheStripInAStatusBarAndTitlesTheWindow) {
    Frame* frame = MakeFrame(false);
    frame->SetBranding("Velo", wxArtProvider::GetBitmap("wxART_VANTELLOGOMAINFRAME", wxART_OTHER));
    frame->SetCaptionTitle("Patient");
    EXPECT_FALSE(frame->IsCustomFrame());
    EXPECT_EQ(frame->GetTitle(), "Velo - Patient");
    wxStatusBar* bar = frame->GetNativeStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->GetStatusBar(), bar);
    EXPECT_EQ(bar->GetFieldsCount(), 3);
    EXPECT_EQ(bar->GetName(), "StatusBar2");
    // The gauge is moved between parents as the mode changes. As wx destroys a window's children
    // along with it, the gauge has to be out of the status bar before that bar goes.
    EXPECT_EQ(frame->GetGauge()->GetParent(), bar);
    EXPECT_FALSE(frame->HasFlag(wxFRAME_SHAPED));

    frame->SetCustomFrame(true);
    // Custom mode draws the caption title itself and leaves just the brand in the window title;
    // native mode joins the two.
    EXPECT_EQ(frame->GetTitle(), "Velo");
    EXPECT_EQ(frame->GetNativeStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetGauge()->GetParent(), frame);
    EXPECT_TRUE(frame->HasFlag(wxFRAME_SHAPED));

    frame->SetCustomFrame(false);
    // Hiding the strip in native mode removes the status bar entirely, and the gauge goes back to
    // the frame although the mode has not changed.
    frame->ShowStatusBar(false);
    EXPECT_EQ(frame->GetNativeStatusBar(), nullptr) << "no status bar while the strip is hidden";
    EXPECT_EQ(frame->GetGauge()->GetParent(), frame);
}

TEST_F(FrameTest, SystemMenuEnablesRestoreOrMoveByState) {
    struct Case {
        const char* what;
        bool maximise, fullScreen;
        bool restore, move, maximiseItem;
    };
    // Restore is the opposite of Move and Maximise: a frame at its normal place can be moved or
    // maximised, a maximised or full-screen one can only be put back.
    const Case cases[] = {
        {"normal", false, false, false, true, true},
        {"maximised", true, false, true, false, false},
        {"full screen", false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame* frame = MakeFrame();
        frame->Maximize(c.maximise);
        if (c.fullScreen)
            frame->ShowFullScreen(true);
        // The caller owns the menu. It is never popped up here; its state is read and commands are
        // sent to it directly.
        std::unique_ptr<wxMenu> menu = frame->CreateSystemMenu();
        EXPECT_EQ(menu->IsEnabled(wxID_RESTORE_FRAME), c.restore);
        EXPECT_EQ(menu->IsEnabled(wxID_MOVE_FRAME), c.move);
        EXPECT_EQ(menu->IsEnabled(wxID_MAXIMIZE_FRAME), c.maximiseItem);
        EXPECT_TRUE(menu->IsEnabled(wxID_ICONIZE_FRAME));
        EXPECT_TRUE(menu->IsEnabled(wxID_CLOSE_FRAME));
        if (c.fullScreen) {
            // Its Restore leaves the full screen; its Move is ignored there.
            wxCommandEvent move(wxEVT_MENU, wxID_MOVE_FRAME);
            // Processing an event by hand does not ask whether the item is enabled, so the command
            // gets through to the handler although Move is greyed out, and the handler itself has
            // to ignore it.
            menu->ProcessEvent(move);
            EXPECT_TRUE(frame->IsFullScreen());
            wxCommandEvent restore(wxEVT_MENU, wxID_RESTORE_FRAME);
            menu->ProcessEvent(restore);
            EXPECT_FALSE(frame->IsFullScreen());
        } else if (c.maximise) {
            wxCommandEvent restore(wxEVT_MENU, wxID_RESTORE_FRAME);
            // The same Restore command leaves whichever state the frame is in: full screen above,
            // maximised here.
            menu->ProcessEvent(restore);
            EXPECT_FALSE(frame->IsMaximized());
        }
    }
}

TEST_F(FrameTest, FullScreenCommandTogglesAndOtherCommandsPassOn) {
    Frame* frame = MakeFrame();
    int passed = 0;
    // Bound to wxID_OPEN alone, so the two toggles below do not add to the count.
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++passed; }, wxID_OPEN);
    // The frame takes this id as the command to switch full screen on or off, so sending it twice
    // has to end where it began.
    wxCommandEvent toggle(wxEVT_MENU, wxID_HIGHEST);
    frame->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_TRUE(frame->IsFullScreen());
    frame->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_FALSE(frame->IsFullScreen());
    wxCommandEvent other(wxEVT_MENU, wxID_OPEN);
    frame->GetEventHandler()->ProcessEvent(other);
    // The other command must reach its handler exactly once and leave the full-screen state alone.
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(frame->IsFullScreen());
}

TEST_F(FrameTest, IsRegisteredForCreationByName) {
    // Looks the class up by its name in the wx class registry and builds it with its default
    // constructor, so the window itself is made by Create afterwards. An unknown name gives null,
    // and the cast keeps it null for the ASSERT.
    wxObject* object = wxCreateDynamicObject("Frame");
    auto* frame = dynamic_cast<Frame*>(object);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->Create(nullptr, wxID_ANY, "by name", wxDefaultPosition, wxSize(300, 200),
                              wxDEFAULT_FRAME_STYLE, wxFrameNameStr, true));
    EXPECT_TRUE(frame->IsCustomFrame());
    // This frame did not come from MakeFrame, so it has to be added to the list by hand to be
    // destroyed in TearDown.
    m_Frames.push_back(frame);
}
