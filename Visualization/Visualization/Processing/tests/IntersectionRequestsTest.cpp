// The intersection requests (turning around, cutting direction, validity) and the process-wide cache of
// panoramic curves by offset.
#include "Visualization/Processing/IntersectionRequests.h"
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "Visualization/Processing/IntersectorInfoPointsProxy.h"
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"
#include "Visualization/Processing/IntersectorInfo_Curve.h"
#include "Visualization/Processing/IntersectorInfo_Points.h"

#include <vtkDoubleArray.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPoints.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace Visualization::Processing;
using Visualization::Core::CurvedCut;

namespace {

// Runs along positive x, so an offset of the curve shows in y alone.
CurvedCut StraightCurve(double length) {
    CurvedCut curve;
    curve.SetPoints({{0.0, 0.0}, {length, 0.0}});
    return curve;
}

CurvedCut Arch() {
    CurvedCut curve;
    curve.SetPoints({{0.0, 0.0}, {20.0, 30.0}, {40.0, 0.0}});
    return curve;
}

// A curve cache that counts the offset curves it computes.
class CountingProxy : public IntersectorInfoPointsProxy {
public:
    // Keeps a reference, so the counter must outlive the cache. It is atomic because the cache may
    // be asked from several threads.
    explicit CountingProxy(std::atomic<int>& count) : m_Count(count) {}

protected:
    // The cache calls this when it has no stored curve for the offset, so the count equals the
    // number of misses. The result still comes from the real computation, which lets the tests
    // compare geometry too.
    CurvedCut ComputeOffsetCurve(const CurvedCut& base, int offset) const override {
        ++m_Count;
        return IntersectorInfoPointsProxy::ComputeOffsetCurve(base, offset);
    }

private:
    std::atomic<int>& m_Count;
};

// Copied into an array so that a test can compare all three coordinates with one ==.
std::array<double, 3> Normal(const IntersectorInfo_Plane& request) {
    std::array<double, 3> normal;
    request.Plane->GetNormal(normal.data());
    return normal;
}

std::array<double, 3> Origin(const IntersectorInfo_Plane& request) {
    std::array<double, 3> origin;
    request.Plane->GetOrigin(origin.data());
    return origin;
}

} // namespace

TEST(IntersectionRequests, TurningAroundChangesOnlyTheSideOfACurveOrTheNormalOfAPlane) {
    IntersectorInfo_Curve curve;
    // Set to something other than its default, to show that turning round leaves the offset alone.
    curve.CurveOffset = 4;
    FlipIntersectionRequest(&curve);
    EXPECT_EQ(curve.Direction, -1);
    FlipIntersectionRequest(&curve);
    EXPECT_EQ(curve.Direction, 1);
    EXPECT_EQ(curve.CurveOffset, 4);

    vtkNew<vtkPlane> plane;
    plane->SetOrigin(1.0, 2.0, 3.0);
    plane->SetNormal(0.0, 0.6, 0.8);
    IntersectorInfo_BoundedPlane bounded;
    bounded.Plane = plane;
    bounded.Width = 5.0;
    FlipIntersectionRequest(&bounded);
    // Exact comparison works here because flipping only changes signs, and the 0.0 that may become
    // -0.0 still compares equal.
    EXPECT_EQ(Normal(bounded), (std::array<double, 3>{0.0, -0.6, -0.8}));
    EXPECT_EQ(Origin(bounded), (std::array<double, 3>{1.0, 2.0, 3.0}));
    EXPECT_EQ(bounded.Width, 5.0);

    IntersectorInfo_Points points;
    points.CurvePoints = vtkSmartPointer<vtkPoints>::New();
    // A request given by points has no side to turn, and a null request is ignored; neither call
    // may fail.
    FlipIntersectionRequest(&points);
    FlipIntersectionRequest(nullptr);
    EXPECT_EQ(points.CurvePoints->GetNumberOfPoints(), 0);
}

TEST(IntersectionRequests, DirectionFollowsTheCurveSideOrTheTransformedNormal) {
    IntersectorInfo_Curve curve;
    curve.Direction = -1;
    // For a curve the direction is the z axis times its side, and no matrix is needed.
    EXPECT_EQ(GetIntersectionDirection(&curve, nullptr), (std::array<double, 3>{0.0, 0.0, -1.0}));

    vtkNew<vtkPlane> plane;
    plane->SetNormal(0.0, 0.0, 1.0);
    IntersectorInfo_Plane flat;
    flat.Plane = plane;
    auto matrix = vtkSmartPointer<vtkMatrix4x4>::New();
    // A pure translation by (1, 2, 3), so a normal of (0, 0, 1) comes out as (1, 2, 3 + 1).
    // Treated as a direction it would have come out unchanged.
    matrix->SetElement(0, 3, 1.0);
    matrix->SetElement(1, 3, 2.0);
    matrix->SetElement(2, 3, 3.0);
    // The normal goes through the matrix as a point: the translation counts.
    EXPECT_EQ(GetIntersectionDirection(&flat, matrix), (std::array<double, 3>{1.0, 2.0, 4.0}));
    EXPECT_EQ(GetIntersectionDirection(&flat, nullptr), (std::array<double, 3>{0.0, 0.0, 1.0}));

    IntersectorInfo_Points points;
    // Requests that have no direction, and a null request, answer with the zero vector. Callers
    // must be ready for that before they normalise it.
    EXPECT_EQ(GetIntersectionDirection(&points, matrix), (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(GetIntersectionDirection(nullptr, matrix), (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST(IntersectionRequests, ValidityOfEachKind) {
    vtkNew<vtkPlane> plane;
    // Builds a request that is valid unless an argument spoils it, so that each bounded row in the
    // table differs from the valid one in a single respect.
    const auto bounded = [&](const Vector3d& u, const Vector3d& v, double width, double height) {
        auto request = std::make_shared<IntersectorInfo_BoundedPlane>();
        request->Plane = plane;
        request->AxisU = u;
        request->AxisV = v;
        request->Width = width;
        request->Height = height;
        return request;
    };
    // The arrays are created without any content, and the row with both of them is still valid:
    // validity asks whether they exist, not how many points they hold.
    const auto points = [](bool withPoints, bool withNormals) {
        auto request = std::make_shared<IntersectorInfo_Points>();
        if (withPoints)
            request->CurvePoints = vtkSmartPointer<vtkPoints>::New();
        if (withNormals)
            request->CurveNormals = vtkSmartPointer<vtkDoubleArray>::New();
        return request;
    };
    auto planeRequest = std::make_shared<IntersectorInfo_Plane>();
    // Starts out as the valid request and then loses its plane, so the missing plane is the only
    // reason for the refusal.
    auto unboundedWithoutPlane = bounded({1, 0, 0}, {0, 1, 0}, 2, 3);
    unboundedWithoutPlane->Plane = nullptr;

    const struct {
        const char* name;
        std::shared_ptr<IntersectorInfo> request;
        bool valid;
    } rows[] = {
        {"the base", std::make_shared<IntersectorInfo>(), false},
        {"a curve", std::make_shared<IntersectorInfo_Curve>(), true},
        {"a plane request without a plane", planeRequest, false},
        {"a bounded plane", bounded({1, 0, 0}, {0, 1, 0}, 2, 3), true},
        {"a bounded plane without a plane", unboundedWithoutPlane, false},
        {"a bounded plane of width 0", bounded({1, 0, 0}, {0, 1, 0}, 0, 3), false},
        {"a bounded plane of height 0", bounded({1, 0, 0}, {0, 1, 0}, 2, 0), false},
        {"a bounded plane without a first axis", bounded({0, 0, 0}, {0, 1, 0}, 2, 3), false},
        {"a bounded plane without a second axis", bounded({1, 0, 0}, {0, 0, 0}, 2, 3), false},
        {"points without normals", points(true, false), false},
        {"normals without points", points(false, true), false},
        {"points with normals", points(true, true), true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.request->IsValid(), row.valid) << row.name;
    // The same object turns valid once it gets a plane, so the answer reflects the current fields
    // and is not fixed when the request is made.
    planeRequest->Plane = plane;
    EXPECT_TRUE(planeRequest->IsValid());
}

TEST(IntersectionRequests, AnOwningPlaneRequestReleasesItsPlaneAndAnotherLeavesItAlive) {
    vtkNew<vtkPlane> plane;
    {
        IntersectorInfo_Plane borrowing;
        borrowing.Plane = plane;
    }
    // One reference is left, the one held by vtkNew: a request that does not own its plane leaves
    // the count as it found it.
    EXPECT_EQ(plane->GetReferenceCount(), 1);
    // Adds the reference that the owning request will give back. Setting OwnsPlane takes none by
    // itself, so whoever sets it must hand one over.
    plane->Register(nullptr);
    {
        IntersectorInfo_Plane owning;
        owning.Plane = plane;
        owning.OwnsPlane = true;
        IntersectorInfo_Plane copy(owning);
        // One reference from vtkNew, one handed to the owner and one taken by the copy. If the
        // copy took none, the two destructors would bring the count from 2 to 0 and destroy the
        // plane while vtkNew still points to it.
        EXPECT_EQ(plane->GetReferenceCount(), 3);
    }
    EXPECT_EQ(plane->GetReferenceCount(), 1);
}

TEST(PanoramicCurveCache, KeepsOffsetsForAnEqualCurveAndForgetsThemForAnother) {
    IntersectorInfoPointsProxy cache;
    cache.SetCurvedCut(Arch());
    CurvedCut out;
    ASSERT_TRUE(cache.GetCurvedCut(3, out));
    ASSERT_TRUE(cache.GetCurvedCut(-2, out));
    // A different object with the same points. The cache compares curves by content, so setting it
    // again does not throw the two offsets away.
    cache.SetCurvedCut(Arch());
    EXPECT_EQ(cache.GetOffsetCount(), 2);
    cache.RemoveOffset(3);
    EXPECT_EQ(cache.GetOffsetCount(), 1);
    // A curve of another shape makes the stored offset outdated, so nothing may be left.
    cache.SetCurvedCut(StraightCurve(30.0));
    EXPECT_EQ(cache.GetOffsetCount(), 0);
}

TEST(PanoramicCurveCache, ComputesAnOffsetOnceAndHandsOutIndependentCopies) {
    std::atomic<int> computed{0};
    CountingProxy cache(computed);
    cache.SetCurvedCut(StraightCurve(30.0));
    CurvedCut first, second;
    ASSERT_TRUE(cache.GetCurvedCut(2, first));
    ASSERT_TRUE(cache.GetCurvedCut(2, second));
    // The second request for offset 2 was served from the stored curve.
    EXPECT_EQ(computed, 1);

    CurvedCut expected = StraightCurve(30.0);
    expected.Offset(2.0);
    ASSERT_TRUE(first.Equals(expected));
    // The samples moved two units along the normal, to the right of the direction of travel.
    EXPECT_DOUBLE_EQ(first.GetSample(0).y, -2.0);

    // Changing the curve that was handed out must not reach the stored one; the next request shows
    // that it has not, and without another computation.
    first.SetPoints({{5.0, 5.0}, {6.0, 9.0}});
    CurvedCut third;
    ASSERT_TRUE(cache.GetCurvedCut(2, third));
    EXPECT_TRUE(third.Equals(expected));
    EXPECT_EQ(computed, 1);
}

TEST(PanoramicCurveCache, AnswersFalseWithoutACurveAndLeavesTheOutputAlone) {
    IntersectorInfoPointsProxy cache;
    // Filled beforehand, so that a failed request that cleared or replaced the output would be
    // noticed.
    CurvedCut out = StraightCurve(10.0);
    EXPECT_FALSE(cache.GetCurvedCut(1, out));
    EXPECT_TRUE(out.Equals(StraightCurve(10.0)));
    cache.SetCurvedCut(Arch());
    // An empty curve counts as having none, so setting it takes the earlier arch out of use.
    cache.SetCurvedCut(CurvedCut());
    EXPECT_FALSE(cache.GetCurvedCut(1, out));
    EXPECT_EQ(cache.GetOffsetCount(), 0);
}

TEST(PanoramicCurveCache, TwoThreadsAskingOneOffsetComputeItOnce) {
    std::atomic<int> computed{0};
    // The wrapper takes ownership of the counting cache, and the counter declared before it
    // outlives both.
    IntersectorInfoPointsThreadSafe cache(std::make_unique<CountingProxy>(computed));
    cache.SetCurvedCut(Arch());
    // Holds both threads back until they exist, so that their requests overlap. Started one by
    // one, the first might finish before the second begins and the test would show little.
    std::atomic<bool> go{false};
    std::vector<CurvedCut> results(2);
    // Each thread writes its own element. That is sound for an array of bool, but would not be for
    // std::vector<bool>, whose elements share bytes.
    std::array<bool, 2> answers{};
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it. The other locals are
    // captured by reference, which works as the threads are joined before those go away.
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            answers[t] = cache.GetCurvedCut(7, results[t]);
        });
    go = true;
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(computed, 1);
    EXPECT_TRUE(answers[0] && answers[1]);
    EXPECT_TRUE(results[0].Equals(results[1]));
    // Equals compares the geometry, whereas == tells two separate curves apart even when their
    // points agree.
    EXPECT_FALSE(results[0] == results[1]) << "each thread gets a curve of its own";
}

TEST(PanoramicCurveCache, TheProcessCacheIsOneForEveryCaller) {
    // The addresses are compared, so returning equal but separate caches would not be enough.
    EXPECT_EQ(&GetIntersectorInfoPoints(), &GetIntersectorInfoPoints());
}
