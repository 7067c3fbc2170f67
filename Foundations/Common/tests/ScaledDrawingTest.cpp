/*
 * Draws into a 300 by 200 bitmap in memory to check that a device context is set up for scaled
 * drawing and given back afterwards. PrepareScaledDrawing moves the context's zoom into the
 * settings, places the origin and records in a state object what RestoreScaledDrawing later needs,
 * so the two are called as a pair around the drawing. The tests compare the context's properties
 * before, between and after the calls, and read single pixels where the visible result counts.
 */
#include "Common/ScaledDrawing.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "FakeDrawingSettings.h"

using namespace Foundations::Common;

// Defined next to the GUI tests' main, which sets it before any test runs, so these tests must be
// linked with that entry point.
extern bool g_GuiAvailable;

namespace {

class ScaledDrawing : public testing::Test {
protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running, so no test touches the missing
        // device context.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        m_Bitmap = wxBitmap(300, 200, 24);
        m_DcOwner = std::make_unique<wxMemoryDC>(m_Bitmap);
        ASSERT_TRUE(Dc().IsOk());
        Dc().SetBackground(*wxWHITE_BRUSH);
        Dc().Clear();
    }

    void TearDown() override {
        // TearDown runs after a skipped SetUp too, and then there is no device context to release
        // the bitmap from.
        if (m_DcOwner)
            Dc().SelectObject(wxNullBitmap);
    }

    // Colour of one pixel of the bitmap; the bitmap is taken out of the device context for that.
    wxColour PixelAt(int x, int y) {
        Dc().SelectObject(wxNullBitmap);
        const wxImage image = m_Bitmap.ConvertToImage();
        // Selected again so that a test can read further pixels or go on drawing.
        Dc().SelectObject(m_Bitmap);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    // Made only once the toolkit is up: a device context cannot exist without a display.
    wxMemoryDC& Dc() { return *m_DcOwner; }

    // Declared before the device context, so it is destroyed after the context that draws on it.
    wxBitmap m_Bitmap;
    std::unique_ptr<wxMemoryDC> m_DcOwner;
};

void ExpectUserScale(wxDC& dc, double x, double y) {
    double sx = 0, sy = 0;
    dc.GetUserScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, x);
    EXPECT_DOUBLE_EQ(sy, y);
}

} // namespace

TEST_F(ScaledDrawing, ZoomMovesIntoTheSettingsAndIsGivenBackAfterwards) {
    struct Case {
        int mode, x, y;
    };
    // With zoom 2 the 100 by 50 area covers 200 by 100 device pixels from (10, 20). Mode 1
    // therefore starts at x = 10 + 200 = 210.
    const Case cases[] = {{0, 10, 20}, {1, 210, 20}, {2, 10, 119}, {3, 210, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Dc().SetUserScale(2.0, 2.0);
        // An origin unlike any expected one: the prepared origin must replace it, not be added to
        // it.
        Dc().SetDeviceOrigin(3, 4);
        const wxPoint before = Dc().GetDeviceOrigin();
        const wxLayoutDirection layoutBefore = Dc().GetLayoutDirection();

        FakeDrawingSettings settings(100, 50, c.mode);
        ScaledDrawingState state;
        ASSERT_TRUE(PrepareScaledDrawing(state, Dc(), settings, 10, 20, false));
        EXPECT_EQ(Dc().GetDeviceOrigin(), wxPoint(c.x, c.y));
        // The zoom now lives in the settings; left in the context as well, it would be applied
        // twice.
        ExpectUserScale(Dc(), 1.0, 1.0);
        EXPECT_EQ(Dc().GetLayoutDirection(), wxLayout_LeftToRight);
        EXPECT_FLOAT_EQ(settings.scaleX, 2.0f);
        EXPECT_FLOAT_EQ(settings.scaleY, 2.0f);
        EXPECT_EQ(settings.offsetX, 10);
        EXPECT_EQ(settings.offsetY, 20);
        EXPECT_DOUBLE_EQ(state.userScaleX, 2.0);

        // The origin to return to is passed in by the caller, so it has to be read before
        // preparing.
        RestoreScaledDrawing(state, Dc(), before.x, before.y);
        ExpectUserScale(Dc(), 2.0, 2.0);
        EXPECT_EQ(Dc().GetDeviceOrigin(), before);
        EXPECT_EQ(Dc().GetLayoutDirection(), layoutBefore);
        // The settings keep the zoom they were given.
        EXPECT_FLOAT_EQ(settings.scaleX, 2.0f);
    }
}

TEST_F(ScaledDrawing, ObjectsAreDrawnInDevicePixelsFromTheComputedOrigin) {
    Dc().SetUserScale(2.0, 2.0);
    FakeDrawingSettings settings(100, 50, 0);
    ScaledDrawingState state;
    ASSERT_TRUE(PrepareScaledDrawing(state, Dc(), settings, 10, 20, false));
    // Without an outline the filled square is exactly 4 pixels wide, from 10 to 13 across and 20
    // to 23 down.
    Dc().SetPen(*wxTRANSPARENT_PEN);
    Dc().SetBrush(*wxRED_BRUSH);
    Dc().DrawRectangle(0, 0, 4, 4);
    RestoreScaledDrawing(state, Dc(), 0, 0);

    EXPECT_EQ(PixelAt(10, 20), *wxRED);
    EXPECT_EQ(PixelAt(13, 23), *wxRED);
    // At the caller's zoom of 2 the square would have reached (17, 27).
    EXPECT_EQ(PixelAt(14, 24), *wxWHITE);
    EXPECT_EQ(PixelAt(9, 19), *wxWHITE);
}

TEST_F(ScaledDrawing, RightToLeftContextIsDrawnLeftToRightAndGivenBack) {
    Dc().SetLayoutDirection(wxLayout_RightToLeft);
    // Not every platform can mirror a memory context. Reading the direction back tells whether the
    // request took effect.
    if (Dc().GetLayoutDirection() != wxLayout_RightToLeft)
        GTEST_SKIP() << "this toolkit's memory device context has no right-to-left layout";
    FakeDrawingSettings settings(100, 50, 0);
    ScaledDrawingState state;
    ASSERT_TRUE(PrepareScaledDrawing(state, Dc(), settings, 0, 0, false));
    // The state keeps the direction as a plain number, and 2 is the toolkit's value for right to
    // left.
    EXPECT_EQ(state.layoutDirection, 2);
    EXPECT_EQ(Dc().GetLayoutDirection(), wxLayout_LeftToRight);
    RestoreScaledDrawing(state, Dc(), 0, 0);
    EXPECT_EQ(Dc().GetLayoutDirection(), wxLayout_RightToLeft);
}

TEST_F(ScaledDrawing, ClearsOnlyWhenAsked) {
    Dc().SetPen(*wxRED_PEN);
    Dc().DrawPoint(50, 50);
    // Blue differs from both the white ground and the red point, so a clear cannot be mistaken for
    // either.
    Dc().SetBackground(*wxBLUE_BRUSH);
    FakeDrawingSettings settings(100, 50, 0);
    ScaledDrawingState state;

    ASSERT_TRUE(PrepareScaledDrawing(state, Dc(), settings, 0, 0, false));
    RestoreScaledDrawing(state, Dc(), 0, 0);
    EXPECT_EQ(PixelAt(50, 50), *wxRED);

    ASSERT_TRUE(PrepareScaledDrawing(state, Dc(), settings, 0, 0, true));
    RestoreScaledDrawing(state, Dc(), 0, 0);
    EXPECT_EQ(PixelAt(50, 50), *wxBLUE);
    // The last pixel of the bitmap lies far outside the 100 by 50 area, so clearing covers the
    // whole context and not just the drawn area.
    EXPECT_EQ(PixelAt(299, 199), *wxBLUE);
}

TEST_F(ScaledDrawing, RefusesAnUnusableContextOrInvalidSettingsWithoutChangingThem) {
    Dc().SetUserScale(2.0, 2.0);
    Dc().SetDeviceOrigin(3, 4);

    FakeDrawingSettings invalid(0, 50, 0); // no width
    ScaledDrawingState state;
    // Clearing is requested on purpose: the refusal has to come before the settings or the context
    // are changed.
    EXPECT_FALSE(PrepareScaledDrawing(state, Dc(), invalid, 10, 20, true));
    EXPECT_FLOAT_EQ(invalid.scaleX, 1.0f);
    EXPECT_EQ(invalid.offsetX, 0);
    ExpectUserScale(Dc(), 2.0, 2.0);
    EXPECT_EQ(Dc().GetDeviceOrigin(), wxPoint(3, 4));

    wxMemoryDC unusable; // no bitmap selected
    // Makes sure that the refusal below is due to the context, since the settings used with it are
    // valid.
    ASSERT_FALSE(unusable.IsOk());
    FakeDrawingSettings settings(100, 50, 0);
    EXPECT_FALSE(PrepareScaledDrawing(state, unusable, settings, 10, 20, true));
    EXPECT_FLOAT_EQ(settings.scaleX, 1.0f);
    EXPECT_EQ(settings.offsetX, 0);
    // Both calls shared this state. Had the first one recorded the context's zoom before refusing,
    // the value would be 2.
    EXPECT_DOUBLE_EQ(state.userScaleX, 1.0);
}
