#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Annotation/Placement/DrawingInfos.h"
#include "Common/DrawingOrigin.h"

using namespace Annotation;

namespace {

DrawingInfos Drawable() {
    const GraphicObjectColor red(255, 0, 0, 255);
    return DrawingInfos(1.0f, 1.0f, 100, 50, 0.2f, 0.2f, 96, 96, 0, &red, 3, 1.0f, 0, 0, true);
}

} // namespace

TEST(DrawingInfos, DefaultsAreNotDrawable) {
    const DrawingInfos infos;
    EXPECT_FALSE(infos.IsValid());
    EXPECT_EQ(infos.GetScaledWidth(), 0);
    EXPECT_EQ(infos.GetScaledHeight(), 0);
    EXPECT_FLOAT_EQ(infos.GetLineScale(), -1.0f);
    EXPECT_EQ(infos.GetSourceResolution(), 96);
    EXPECT_EQ(infos.GetElementGroups(), 3);
    EXPECT_TRUE(infos.GetTextFlag());
    EXPECT_FALSE(infos.GetColour(nullptr));
    EXPECT_TRUE(Drawable().IsValid());
}

TEST(DrawingInfos, ScaledSizesRoundHalfUp) {
    DrawingInfos infos;
    infos.SetWidth(101);
    infos.SetHeight(3);
    infos.SetScale(0.5f);
    EXPECT_EQ(infos.GetScaledWidth(), 51);
    EXPECT_EQ(infos.GetScaledHeight(), 2);
}

TEST(DrawingInfos, RangedSettersRefuseAndKeepTheirValue) {
    DrawingInfos infos = Drawable();
    EXPECT_FALSE(infos.SetElementGroups(4));
    EXPECT_FALSE(infos.SetElementGroups(-1));
    EXPECT_EQ(infos.GetElementGroups(), 3);
    EXPECT_TRUE(infos.SetElementGroups(1));

    for (const float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(infos.SetLineScale(bad));
    EXPECT_FLOAT_EQ(infos.GetLineScale(), 1.0f);

    EXPECT_FALSE(infos.SetColour(GraphicObjectColor()));
    GraphicObjectColor colour;
    ASSERT_TRUE(infos.GetColour(colour));
    EXPECT_EQ(colour, GraphicObjectColor(255, 0, 0, 255));
    EXPECT_TRUE(infos.ResetColour());
    EXPECT_FALSE(infos.GetColour(colour));

    infos.SetAxisOrientation(4);
    EXPECT_EQ(infos.GetAxisOrientation(), 4);
    EXPECT_FALSE(infos.IsValid());
}

TEST(DrawingInfos, ResolutionsGiveTheLineScaleUnlessItWouldBeZeroOrInfinite) {
    DrawingInfos infos;
    infos.SetSourceResolution(96);
    infos.SetTargetResolution(600);
    EXPECT_FLOAT_EQ(infos.GetLineScale(), 6.25f);
    infos.SetTargetResolution(0);
    EXPECT_FLOAT_EQ(infos.GetLineScale(), 6.25f);
    infos.SetResolutions(0, 300);
    EXPECT_FLOAT_EQ(infos.GetLineScale(), 6.25f);
    infos.SetResolutions(100, 300);
    EXPECT_FLOAT_EQ(infos.GetLineScale(), 3.0f);
}

TEST(DrawingInfos, ComparesEveryValueButTheTextFlag) {
    DrawingInfos first = Drawable();
    DrawingInfos second = Drawable();
    second.SetTextFlag(false);
    EXPECT_TRUE(first == second);
    second.SetOrigin(1, 0);
    EXPECT_FALSE(first == second);
    second.SetOrigin(0, 0);
    second.ResetColour();
    EXPECT_FALSE(first == second);
    first.ResetColour();
    EXPECT_TRUE(first == second);
    second.GetHiddenIds().push_back(4);
    EXPECT_FALSE(first == second);
}

TEST(DrawingInfos, ACopyEqualsItsSourceAndOwnsAColourOfItsOwn) {
    auto source = std::make_unique<DrawingInfos>(Drawable());
    source->SetHiddenIds({1, 2});
    source->SetTextFlag(false);
    const DrawingInfos copy(*source);
    EXPECT_TRUE(copy == *source);
    EXPECT_FALSE(copy.GetTextFlag());
    source->SetColour(GraphicObjectColor(0, 0, 255, 255));
    source.reset();
    GraphicObjectColor colour;
    ASSERT_TRUE(copy.GetColour(&colour));
    EXPECT_EQ(colour, GraphicObjectColor(255, 0, 0, 255));
    EXPECT_EQ(copy.GetHiddenIds(), (std::list<int>{1, 2}));

    // Values the setters would refuse are copied as they stand.
    const DrawingInfos unset;
    DrawingInfos assigned = Drawable();
    assigned = unset;
    EXPECT_TRUE(assigned == unset);
    EXPECT_FLOAT_EQ(assigned.GetLineScale(), -1.0f);
    EXPECT_FALSE(assigned.GetColour(nullptr));
    const DrawingInfos unchecked(1.0f, 1.0f, 1, 1, 1.0f, 1.0f, 96, 96, 0, nullptr, 7, 0.0f, 0, 0, true);
    assigned = unchecked;
    EXPECT_EQ(assigned.GetElementGroups(), 7);
    EXPECT_FALSE(assigned.IsValid());
}

TEST(DrawingInfos, ServesTheScaledDrawingSetUp) {
    DrawingInfos infos = Drawable();
    Foundations::Common::ScaledDrawingSettings& settings = infos;
    settings.SetScale(2.0f, 3.0f);
    settings.SetOffset(10, 20);
    EXPECT_FLOAT_EQ(infos.GetScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(infos.GetScaleY(), 3.0f);
    EXPECT_EQ(infos.GetOriginX(), 10);
    EXPECT_EQ(infos.GetOriginY(), 20);
    struct Case {
        int orientation, x, y;
    };
    const Case cases[] = {{0, 10, 20}, {1, 210, 20}, {2, 10, 169}, {3, 210, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        infos.SetAxisOrientation(c.orientation);
        EXPECT_EQ(settings.GetOrientationMode(), c.orientation);
        int x = 0, y = 0;
        ASSERT_TRUE(Foundations::Common::ComputeDrawingOrigin(settings, x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}
