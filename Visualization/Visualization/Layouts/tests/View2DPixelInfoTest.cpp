#include "Visualization/Layouts/View2DPixelInfo.h"

#include "ViewInputTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using D = Visualization::Core::InputEventDispatcher;

// Every report of the pixel info as text: the value, or "none".
class Reports : public VisuObject {
public:
    void Value(double value) { seen.push_back(std::to_string(static_cast<int>(value))); }
    void None() { seen.push_back("none"); }
    std::vector<std::string> seen;
};

class PixelInfo : public ViewInputTestSupport::ListWithImage {
protected:
    PixelInfo() : ListWithImage(400, 400, 20, 10) {
        // 15 window pixels per image pixel: a 20 x 10 image of 300 x 150 pixels in the view.
        list.SetScale(15.0);
        list.Update();
        info.ValueShown.Connect(&reports, &Reports::Value);
        info.NoValue.Connect(&reports, &Reports::None);
        Events().PointerEvent(D::PointerEnter, 0, 0);
        list.Update();
        reports.seen.clear();
    }

    // Moves the pointer onto the window pixel nearest to that point of the slice and lets the list
    // update.
    void MoveTo(double sliceX, double sliceY) {
        double x, y;
        item->Convert(1, 3, sliceX, sliceY, 0.0, &x, &y, nullptr);
        Events().PointerEvent(D::PointerMove, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        list.Update();
    }

    View2DPixelInfo info{&list};
    Reports reports;
};

TEST_F(PixelInfo, ReportsTheNearestPixelUpToTheLastRowAndColumn) {
    MoveTo(3.0, 2.0);
    MoveTo(18.4, 0.0);
    MoveTo(18.6, 0.0);
    MoveTo(19.0, 9.0);
    MoveTo(20.0, 9.0);
    MoveTo(19.0, 10.0);
    // Samples are 1000 + x + 100 y.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"1203", "1018", "1019", "1919", "none"}));
}

TEST_F(PixelInfo, LeavingTheImageReportsNoValueOnce) {
    MoveTo(5.0, 5.0);
    MoveTo(-3.0, 5.0);
    MoveTo(-4.0, 5.0);
    Events().PointerEvent(D::PointerLeave, 0, 0);
    list.Update();
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"1505", "none"}));
}

TEST_F(PixelInfo, SamplesAlsoWhileAnotherHandlerConsumesTheMoves) {
    class Greedy : public Visualization::Core::InputEventHandler {
        bool OnPointerMove(int, int) override { return true; }
    } greedy;
    list.AddInputHandler(&greedy, 200);
    MoveTo(1.0, 1.0);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"1101"}));
}

} // namespace
