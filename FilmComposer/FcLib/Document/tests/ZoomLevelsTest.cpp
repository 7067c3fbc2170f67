// The zoom of an image frame: the levels it offers, the zoom of its images and its change stamp.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FcLib/Document/ParamImage.h"
#include "FcTesting.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;
using namespace FcTest;

namespace {

// A frame whose image fits its cell at a zoom the test chooses.
class FittedFrame : public ParameterFrameImage {
public:
    double fit = 1.0;
    double GetFitZoom(int) const override { return fit; }
};

} // namespace

TEST(ZoomLevels, HalvingBelowAFitUnderOneAndCountingUpAboveIt) {
    struct Case {
        double fit;
        std::set<double> levels;
    };
    const Case cases[] = {
        {0.3, {0.1875, 0.25, 0.3, 0.375, 0.5, 0.75, 1, 1.5, 2, 3}},
        {2.5, {1, 2, 2.5, 3, 4, 5, 6, 7, 8, 9}},
        {1.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fit);
        FittedFrame frame;
        frame.fit = c.fit;
        frame.BuildZoomLevels(1.0);
        // The first build offers no level 0.
        EXPECT_EQ(frame.GetZoomTable(), c.levels);
        EXPECT_DOUBLE_EQ(frame.GetFitZoomValue(), c.fit);
        EXPECT_DOUBLE_EQ(frame.GetStoredZoom(), 1.0);
    }
}

TEST(ZoomLevels, TheUserZoomIsOfferedAndAZoomOfNothingNever) {
    FittedFrame frame;
    frame.fit = 2.5;
    frame.BuildZoomLevels(1.25);
    EXPECT_EQ(frame.GetZoomTable(), (std::set<double>{1, 1.25, 2, 2.5, 3, 4, 5, 6, 7, 8}));
    FittedFrame empty;
    empty.fit = 0.0;
    empty.BuildZoomLevels(0.0);
    EXPECT_EQ(empty.GetZoomTable().count(0.0), 0u);
    EXPECT_GT(*empty.GetZoomTable().begin(), 0.0);
    EXPECT_EQ(empty.GetZoomTable().size(), 10u);
}

TEST(ZoomLevels, APreviousOuterLevelStaysWhenItLiesBeyondTheNewOnes) {
    FittedFrame frame;
    frame.fit = 2.5;
    frame.BuildZoomLevels(1.0); // 1 to 9
    frame.fit = 0.3;
    frame.BuildZoomLevels(1.0); // 0.1875 to 3, and 9 kept
    EXPECT_EQ(frame.GetZoomTable(), (std::set<double>{0.1875, 0.25, 0.3, 0.375, 0.5, 0.75, 1, 1.5, 2, 3, 9}));
    // The previous smallest level, cut to a whole number, is 0: not kept.
    frame.fit = 2.5;
    frame.BuildZoomLevels(1.0);
    EXPECT_EQ(frame.GetZoomTable(), (std::set<double>{1, 2, 2.5, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ZoomLevels, AZoomThatIsNoLevelMovesToTheNearestOne) {
    struct Case {
        double zoom, expected;
    };
    // Levels 1, 2, 2.5, 3 ... 9: 2.25 lies as near to 2 as to 2.5 and takes the smaller.
    const Case cases[] = {{1.7, 2.0}, {2.25, 2.0}, {2.4, 2.5}, {0.2, 1.0}, {12.0, 9.0}, {4.0, 4.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        const auto frames =
            std::vector<std::shared_ptr<ImageData>>{Frame(10, 10, 1, 1, c.zoom), Frame(10, 10, 1, 1, c.zoom)};
        FittedFrame frame;
        frame.fit = 2.5;
        frame.SetImageContainer(Container(frames), {});
        frame.BuildZoomLevels(1.0);
        EXPECT_DOUBLE_EQ(frame.GetZoom(), c.expected);
        EXPECT_DOUBLE_EQ(frames[1]->GetInfo().m_Zoom, c.expected);
    }
}

TEST(ZoomLevels, TheFitZoomFitsTheFirstImageInACellKeepingItsProportions) {
    ParameterFrameImage frame;
    EXPECT_DOUBLE_EQ(frame.GetFitZoom(0), 1.0);
    // 200 by 100 pixels of 0.5 mm (100 mm wide) in a cell of 50 by 50: 50 mm wide, zoom 0.5.
    frame.SetImageContainer(Container({Frame(200, 100, 0.5, 0.5)}), {});
    frame.SetCellWidth(50);
    frame.SetCellHeight(50);
    EXPECT_DOUBLE_EQ(frame.GetFitZoom(0), 0.5);
    // A cell of 400 by 100: the height limits, 200 mm wide, zoom 2.
    frame.SetCellWidth(400);
    frame.SetCellHeight(100);
    EXPECT_DOUBLE_EQ(frame.GetFitZoom(0), 2.0);
    EXPECT_DOUBLE_EQ(frame.GetFitZoom(3), 1.0);
}

TEST(ZoomLevels, ZoomingWithoutImagesIsLoggedAndChangesNothing) {
    ParameterFrameImage frame;
    std::vector<std::string> warnings;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&warnings, TraceLog::LevelWarning)));
    frame.ApplyZoom(3.0);
    TraceLog::RemoveOutputters();
    EXPECT_EQ(warnings, std::vector<std::string>{"SetZoom called on a ParamImage with an empty image"});
    EXPECT_DOUBLE_EQ(frame.GetZoom(), 1.0);

    const auto frames = std::vector<std::shared_ptr<ImageData>>{Frame(1, 1, 1, 1), Frame(1, 1, 1, 1)};
    frame.SetImageContainer(Container(frames), {1});
    frame.ApplyZoom(3.0);
    // Every frame of the source gets the zoom, shown or not.
    EXPECT_DOUBLE_EQ(frames[0]->GetInfo().m_Zoom, 3.0);
    EXPECT_DOUBLE_EQ(frame.GetZoom(), 3.0);
}

TEST(ZoomLevels, TheFramesStampIsTheLaterOfItsOwnAndItsImages) {
    ParameterFrameImage frame;
    const auto image = Frame(1, 1, 1, 1);
    frame.SetImageContainer(Container({image}), {});
    frame.Touch();
    EXPECT_EQ(frame.GetTimeStamp(), frame.ParameterFrame::GetTimeStamp());
    frame.GetImageContainer()->SetFrameOrigin(0, 0.5, 0.5);
    EXPECT_EQ(frame.GetTimeStamp(), image->GetTimeStamp());
    EXPECT_GT(frame.GetTimeStamp(), frame.ParameterFrame::GetTimeStamp());
}
