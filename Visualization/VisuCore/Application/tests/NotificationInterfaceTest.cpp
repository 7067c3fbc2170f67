/*
 * Checks the layout handler's forwarding through a recording subclass, then the process-wide mouse
 * settings and the scout tool rule. The handler test calls through the base class, as a layout
 * does. The mouse settings outlive a test, so theirs reads the start values first and puts them
 * back at the end.
 */
#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives every view the same made-up window.
class WindowMaker : public CVisuLayoutCallbackHandler {
public:
    bool CreateViewWindow(VisuViewInfo view, int value) override {
        values.push_back(value);
        // The view is a copy, yet the caller's description sees the handle because copies share
        // it.
        view.SetWindowHandle(window);
        return answer;
    }
    VisuUtils::WindowHandle window = reinterpret_cast<VisuUtils::WindowHandle>(0x1234);
    bool answer = true;
    std::vector<int> values;
};

TEST(CVisuLayoutCallbackHandler, ALayoutsRequestReachesTheApplicationsWindowMaker) {
    WindowMaker maker;
    CVisuLayoutCallbackHandler& handler = maker;
    VisuViewInfo view(PipelineType::PL_X, LayoutType::LYT_3DACS, false, 0, 0, 0.5f, 0.5f);
    EXPECT_TRUE(handler.RecreateViewWindow(view));
    EXPECT_EQ(view.GetWindowHandle(), maker.window);
    // The window is still set; only the answer changes, and it must come back unaltered.
    maker.answer = false;
    EXPECT_FALSE(handler.RecreateViewWindow(view));
    // The refused request is recorded too: two calls, each with the 0 that RecreateViewWindow
    // passes.
    EXPECT_EQ(maker.values, (std::vector<int>{0, 0}));
    EXPECT_TRUE(handler.QueryFirst(1));
    EXPECT_FALSE(handler.QuerySecond(1));
}

TEST(GlobalFunctions, MouseSettingsStartWithTheWheelOnSlicesAndTheLeftButtonOff) {
    // These two must precede any setter, since they check the values at process start.
    EXPECT_TRUE(Visualization::IsMouseWheel2DToSlice());
    EXPECT_FALSE(Visualization::IsMouseLeftToLut());
    EXPECT_TRUE(Visualization::SetMouseWheel2DToZoom());
    EXPECT_FALSE(Visualization::IsMouseWheel2DToSlice());
    EXPECT_TRUE(Visualization::SetMouseLeftToLut(true));
    EXPECT_TRUE(Visualization::IsMouseLeftToLut());
    EXPECT_TRUE(Visualization::SetMouseLeftToLut(false));
    EXPECT_FALSE(Visualization::IsMouseLeftToLut());
    EXPECT_TRUE(Visualization::SetMouseWheel2DToSlice());
    EXPECT_TRUE(Visualization::IsMouseWheel2DToSlice());
}

TEST(GlobalFunctions, OnlyPanoramicAndSegmentLayoutsHaveAScoutTool) {
    for (int type = 0; type < LayoutType::Count(); ++type)
        EXPECT_EQ(Visualization::HasScoutTool(type),
                  type == LayoutType::LYT_PANORAMIC || type == LayoutType::LYT_SEGMENT)
            << LayoutType::ToString(type);
}

} // namespace
