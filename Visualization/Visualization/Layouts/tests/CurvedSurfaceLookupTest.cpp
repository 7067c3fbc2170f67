// The answers of the lookup along the panoramic arch that the implant lines ask on every update: where
// a point lands a given distance further along the curve parallel to the arch through it.
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Enums/CutToolType.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutToolObjects.h"
#include "Visualization/CutPlanes/PanoramicCurveCache.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlaneCurvedSurfaceManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Lookup = View2DSlicerManipulatorPlaneCurvedSurfaceManager;

class SilentCurveCache : public PanoramicCurveCache {
public:
    void TakeCurve(const Visualization::Core::CurvedCut&) override {}
    void Clear() override {}
};

class SilentCutToolObjects : public CutToolObjects {
public:
    bool CreateResampleObject(bool) override { return true; }
    void CreateSegmentObject() override {}
    void RemoveResampleObjects() override {}
    void RemoveSegmentObjects() override {}
};

Visualization::Core::CurvedCut Curve(const std::vector<Vector2d>& points) {
    Visualization::Core::CurvedCut curve;
    curve.SetPoints(points);
    return curve;
}

// A panoramic manager over a 300 x 300 x 200 volume with a straight arch of 101 samples along +x at
// y 150.
class ArchLookup : public testing::Test {
protected:
    ArchLookup() {
        manager.SetCurveCache(&cache);
        manager.SetCutToolObjects(&objects);
        manager.SetVolumeExtent({{0, 300, 0, 300, 0, 200}});
        manager.SetCurve(Curve({{100, 150}, {200, 150}}), 100.0, CutToolType::e_Arch);
        Lookup::Instance().Detach();
        Lookup::Instance().Reset();
    }
    ~ArchLookup() override { Lookup::Instance().Detach(); }

    SilentCurveCache cache;
    SilentCutToolObjects objects;
    CutPlanesPanoManager manager;
};

TEST_F(ArchLookup, APointMovesAlongTheParallelCurveThroughItAndStopsAtBothEnds) {
    struct Case {
        double shift;
        double position;
        Vector2d point;
    };
    const Case cases[] = {{5.0, 25.0, {125, 160}}, {-5.0, 15.0, {115, 160}}, {1000.0, 100.0, {200, 160}},
                          {-1000.0, 0.0, {100, 160}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        Vector2d out;
        EXPECT_NEAR(Lookup::Instance().Lookup(&manager, {120, 160}, c.shift, out), c.position, 1e-9);
        EXPECT_NEAR(out.x, c.point.x, 1e-9);
        EXPECT_NEAR(out.y, c.point.y, 1e-9);
    }
    EXPECT_EQ(Lookup::Instance().GetSource(), &manager);
    // The answer may go where the question came from.
    Vector2d point(120, 160);
    Lookup::Instance().Lookup(&manager, point, 5.0, point);
    EXPECT_NEAR(point.x, 125.0, 1e-9);
}

TEST_F(ArchLookup, ShiftsThatDifferByMoreThanTheToleranceAreTwoQuestions) {
    Vector2d out;
    Lookup::Instance().Lookup(&manager, {120, 160}, 1.0, out);
    Lookup::Instance().Lookup(&manager, {120, 160}, 1.0 + 2.220446049250313e-16, out);
    EXPECT_EQ(Lookup::Instance().GetEntryCount(), 1u) << "a shift within the tolerance is the same question";
    Lookup::Instance().Lookup(&manager, {120, 160}, 1.0 + 4.5e-16, out);
    EXPECT_EQ(Lookup::Instance().GetEntryCount(), 2u);
}

TEST_F(ArchLookup, TheEightiethQuestionDropsTheLeastRecentlyUsedAnswer) {
    Vector2d out;
    for (int i = 0; i < 79; ++i)
        Lookup::Instance().Lookup(&manager, {120, 160}, i, out);
    EXPECT_EQ(Lookup::Instance().GetEntryCount(), 79u);
    // Asked again, the oldest answer becomes the most recent; the second oldest is then the one to go.
    Lookup::Instance().Lookup(&manager, {120, 160}, 0.0, out);
    Lookup::Instance().Lookup(&manager, {120, 160}, 79.0, out);
    EXPECT_EQ(Lookup::Instance().GetEntryCount(), 79u);
    EXPECT_TRUE(Lookup::Instance().IsCached({120, 160}, 0.0));
    EXPECT_FALSE(Lookup::Instance().IsCached({120, 160}, 1.0));
    EXPECT_TRUE(Lookup::Instance().IsCached({120, 160}, 79.0));
}

TEST_F(ArchLookup, AChangedCurveIsAskedAgainAndAManagerThatGoesIsForgotten) {
    Vector2d out;
    Lookup::Instance().Lookup(&manager, {120, 160}, 5.0, out);
    ASSERT_NEAR(out.y, 160.0, 1e-9);
    manager.SetCurve(Curve({{110, 100}, {210, 100}}), 100.0, CutToolType::e_Arch);
    EXPECT_EQ(Lookup::Instance().GetEntryCount(), 0u);
    // The new arch starts 10 further right: the same question has another answer, the same point.
    EXPECT_NEAR(Lookup::Instance().Lookup(&manager, {120, 160}, 5.0, out), 15.0, 1e-9);
    EXPECT_NEAR(out.x, 125.0, 1e-9);
    EXPECT_NEAR(out.y, 160.0, 1e-9);
    Lookup::Instance().Lookup(&manager, {120, 130}, 0.0, out);
    EXPECT_NEAR(out.y, 130.0, 1e-9);

    {
        CutPlanesPanoManager other;
        other.SetCurveCache(&cache);
        other.SetCutToolObjects(&objects);
        other.SetVolumeExtent({{0, 300, 0, 300, 0, 200}});
        other.SetCurve(Curve({{50, 50}, {250, 50}}), 100.0, CutToolType::e_Arch);
        Lookup::Instance().Lookup(&other, {60, 70}, 0.0, out);
        EXPECT_EQ(Lookup::Instance().GetSource(), &other);
    }
    EXPECT_EQ(Lookup::Instance().GetSource(), nullptr);
    EXPECT_EQ(Lookup::Instance().GetEntryCount(), 0u);
    Lookup::Instance().Lookup(&manager, {120, 160}, 5.0, out);
    EXPECT_EQ(Lookup::Instance().GetSource(), &manager);
}

} // namespace
