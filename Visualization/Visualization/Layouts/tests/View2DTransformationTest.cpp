/*
 * Checks the zoom and pan rules of a 2D view list, from the bare steps of the ticker up to wheel
 * and drag events sent through the dispatcher. The fixture attaches a transformation to a list
 * holding an image, at scale 1.0 and with the wheel set to zoom; its tests then drive the list and
 * read back its scale or pan. The wheel mode and the centring preference are shared by the whole
 * program, so the fixture sets both again when a test ends.
 */
#include "Visualization/Layouts/View2DTransformation.h"

#include "ViewInputTestSupport.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "Visualization/Layouts/ZoomTicker.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ViewInputTestSupport::ListWithImage;

struct ZoomStep {
    double fit;
    double zoom;
    bool up;
    double expected;
};

// The rows show steps of 0.05 below 2, 0.1 from 2 and 0.2 from 3, with 4.0 as the top. A zoom
// between grid points goes to the next point, so 1.97 becomes 2.0 and not 2.02.
TEST(ZoomTicker, StepsThroughTheThreeGridsAndStopsOnTheFitZoomOnce) {
    const ZoomStep steps[] = {
        {1.0, 1.0, true, 1.05}, {1.0, 1.0, false, 0.95}, {1.0, 1.97, true, 2.0}, {1.0, 2.0, true, 2.1},
        {1.0, 2.0, false, 1.95}, {1.0, 3.0, true, 3.2},  {1.0, 0.15, true, 0.2},  {1.0, 4.0, true, 4.0},
        // Three steps down from 1.0 with the fit zoom at 0.93: the middle one stops on it.
        {0.93, 1.0, false, 0.95}, {0.93, 0.95, false, 0.93}, {0.93, 0.93, false, 0.90},
    };
    for (const ZoomStep& step : steps) {
        ZoomTicker ticker;
        ticker.SetStopValue(step.fit);
        const double next = step.up ? ticker.NextZoom(step.zoom) : ticker.PreviousZoom(step.zoom);
        EXPECT_NEAR(next, step.expected, 1e-9) << "fit " << step.fit << ", zoom " << step.zoom << (step.up ? " up" : " down");
    }
}

class Transformation : public ListWithImage {
protected:
    // The transformation is already attached to the list when this body runs, as member
    // initialisers come first.
    Transformation() {
        Visualization::SetMouseWheel2DToZoom();
        list.SetDisplayScale(1.0);
        list.SetScale(1.0);
        list.Update();
    }
    ~Transformation() override {
        Visualization::SetMouseWheel2DToSlice();
        CVisuPreferences::Instance().SetCentreWhenFitting(true);
    }
    View2DTransformation transformation{&list};
};

TEST_F(Transformation, AWheelTurnZoomsOneStepEachWayFromTheFitZoom) {
    ASSERT_NEAR(list.GetScale(), 1.0, 1e-9);
    Events().PointerEvent(Visualization::Core::InputEventDispatcher::PointerEnter, 200, 200);
    Events().WheelEvent(200, 200, -1);
    EXPECT_NEAR(list.GetScale(), 1.05, 1e-9) << "a backward turn zooms in";
    EXPECT_TRUE(Events().IsEventConsumed());
    Events().WheelEvent(200, 200, 1);
    Events().WheelEvent(200, 200, 1);
    EXPECT_NEAR(list.GetScale(), 0.95, 1e-9) << "two forward turns, back to 1 and below";
}

TEST_F(Transformation, WhileCapturingAnyZoomStays) {
    list.SetDisplayMode(1);
    for (const double zoom : {0.01, 10.0}) {
        list.SetScale(zoom);
        EXPECT_NEAR(list.GetScale(), zoom, 1e-9);
    }
    list.SetDisplayMode(0);
    // The last scale set was 10.0, so there is something to bring down to the limit.
    transformation.ReapplyZoomLimits();
    EXPECT_NEAR(list.GetScale(), 4.0, 1e-9) << "outside a capture the maximum zoom holds";
}

TEST_F(Transformation, PanningKeepsAMarginOfTheImageInTheView) {
    // Centring is switched off so that an image that fits can be panned at all. An image of 300
    // pixels centred in 400 is out of sight at a pan of 200 + 150 = 350, so the limit of 300
    // leaves 50 pixels showing.
    CVisuPreferences::Instance().SetCentreWhenFitting(false);
    // The image's width on the screen, from its corners, brought to 300 pixels in the 400-pixel view.
    const auto onScreenWidth = [this] {
        double left, right, y;
        item->Convert(1, 3, 0.0, 0.0, 0.0, &left, &y, nullptr);
        item->Convert(1, 3, item->GetPhysicalWidth() - 1.0, 0.0, 0.0, &right, &y, nullptr);
        return std::abs(right - left);
    };
    list.SetScale(list.GetScale() * 300.0 / onScreenWidth());
    list.Update();
    ASSERT_NEAR(onScreenWidth(), 300.0, 1e-6);
    list.SetPan(1000.0, 0.0);
    EXPECT_NEAR(list.GetPanX(), 300.0, 1e-6);
    list.SetPan(-1000.0, 0.0);
    EXPECT_NEAR(list.GetPanX(), -300.0, 1e-6);
    list.SetPan(120.0, 0.0);
    EXPECT_NEAR(list.GetPanX(), 120.0, 1e-6);
}

TEST_F(Transformation, AtTheFitZoomThePanIsCentred) {
    // The request is dropped, not clamped to a margin, hence the exact comparison with 0.
    list.SetPan(30.0, -20.0);
    EXPECT_EQ(list.GetPanX(), 0.0);
    EXPECT_EQ(list.GetPanY(), 0.0);
}

TEST_F(Transformation, ARightDragPansByThePointersTravel) {
    CVisuPreferences::Instance().SetCentreWhenFitting(false);
    list.SetScale(2.0);
    using D = Visualization::Core::InputEventDispatcher;
    Events().PointerEvent(D::PointerEnter, 200, 200);
    Events().ButtonEvent(D::ButtonDown, D::RightButton, 200, 200);
    // The pointer travels by (-10, 15) and the pan is the negative of that.
    Events().PointerEvent(D::PointerMove, 190, 215);
    EXPECT_NEAR(list.GetPanX(), 10.0, 1e-9);
    EXPECT_NEAR(list.GetPanY(), -15.0, 1e-9);
    Events().ButtonEvent(D::ButtonUp, D::RightButton, 190, 215);
    // Were the drag still on, this travel of -90 would bring the horizontal pan to 100.
    Events().PointerEvent(D::PointerMove, 100, 100);
    EXPECT_NEAR(list.GetPanX(), 10.0, 1e-9) << "no pan once the button is up";
}

} // namespace
