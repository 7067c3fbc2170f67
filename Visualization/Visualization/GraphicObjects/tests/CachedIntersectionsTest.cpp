// The cached intersections of graphic objects: keys, reuse, requests that only share a key, the quick
// test of bounded planes and the refusal of other requests.
#include "Visualization/GraphicObjects/CachedIntersections.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"
#include "Visualization/Processing/IntersectorInfo_Curve.h"

#include <vtkCubeSource.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>

#include <gtest/gtest.h>

#include <cstdint>

using namespace Visualization;
using Processing::IntersectorInfo_BoundedPlane;
using Processing::IntersectorInfo_Curve;
using Processing::IntersectorInfo_Plane;

namespace {

constexpr int ObjectId = 4101;

// The intersection caches outlive a single test. Removing the entries of the id before and after
// each test keeps a stored outline from answering the request of another test.
class CachedIntersections : public ::testing::Test {
protected:
    void SetUp() override { RemoveFromIntersectionCaches(ObjectId); }
    void TearDown() override { RemoveFromIntersectionCaches(ObjectId); }
};

// The box [x0, x0 + width] x ... as a surface pipeline.
vtkSmartPointer<vtkCubeSource> Box(const std::array<double, 6>& bounds) {
    auto box = vtkSmartPointer<vtkCubeSource>::New();
    box->SetBounds(bounds.data());
    return box;
}

// Changes the caller's plane and puts that same plane into the request, so requests that are to
// differ need a plane each.
IntersectorInfo_Plane PlaneRequest(vtkPlane* plane, const std::array<double, 3>& origin,
                                   const std::array<double, 3>& normal, int method = 0) {
    plane->SetOrigin(origin.data());
    plane->SetNormal(normal.data());
    IntersectorInfo_Plane request;
    request.Plane = plane;
    request.Method = method;
    return request;
}

// The x position of the cut. Equal lower and upper x bounds show that the outline is flat across
// x, so one number describes it.
double CutX(vtkPolyDataMapper* mapper) {
    auto* cut = vtkPolyData::SafeDownCast(mapper->GetInput());
    EXPECT_NE(cut, nullptr);
    EXPECT_GT(cut->GetNumberOfPoints(), 0);
    double bounds[6];
    cut->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[0], bounds[1]);
    return bounds[0];
}

} // namespace

TEST_F(CachedIntersections, APlaneKeyMultipliesHundredthsWithZerosReplaced) {
    vtkNew<vtkPlane> plane;
    int key = 0;
    const IntersectorInfo_Plane unmixed = PlaneRequest(plane, {0, 0, 0}, {0, 0, 1}, 2);
    // Method 2 gives the key without the last mixing step, so its factors can be checked directly.
    ASSERT_TRUE(ComputeIntersectionKey(&unmixed, key));
    // The three zeros of the origin enter as 1000000, 1000001 and 1000002; the 1 in the normal
    // enters as 100 hundredths. The products wrap at 32 bits, which is why the test computes them
    // unsigned.
    const std::uint32_t origin = 1000000u * 1000001u * 1000002u;
    const std::uint32_t normal = 1000000u * 1000001u * 100u;
    EXPECT_EQ(static_cast<std::uint32_t>(key), 0xFFFFFFFFu ^ origin ^ normal);
    int mixed = 0;
    const IntersectorInfo_Plane methodZero = PlaneRequest(plane, {0, 0, 0}, {0, 0, 1}, 0);
    ASSERT_TRUE(ComputeIntersectionKey(&methodZero, mixed));
    // Method 0 combines the key with its own square by exclusive or, again wrapping at 32 bits. A
    // key of 3 would become 3 ^ 9 = 10.
    EXPECT_EQ(static_cast<std::uint32_t>(mixed),
              static_cast<std::uint32_t>(key) ^
                  (static_cast<std::uint32_t>(key) * static_cast<std::uint32_t>(key)));
}

TEST_F(CachedIntersections, TwoPlanesSharingAKeyGetTheirOwnOutlines) {
    auto box = Box({0, 3, -1, 4, 4, 6});
    vtkNew<vtkPlane> first, second;
    // The product does not depend on the order of its factors: 100 * 200 * 500 and 200 * 100 * 500
    // are both 10000000. With the same normal and method the keys are equal although the planes
    // lie at x = 1 and x = 2.
    const IntersectorInfo_Plane atOne = PlaneRequest(first, {1, 2, 5}, {1, 0, 0});
    const IntersectorInfo_Plane atTwo = PlaneRequest(second, {2, 1, 5}, {1, 0, 0});
    int keyOne = 0, keyTwo = 0;
    ASSERT_TRUE(ComputeIntersectionKey(&atOne, keyOne));
    ASSERT_TRUE(ComputeIntersectionKey(&atTwo, keyTwo));
    ASSERT_EQ(keyOne, keyTwo) << "the two requests must share a key for this test to mean anything";

    vtkNew<vtkPolyDataMapper> one, two;
    ASSERT_TRUE(IntersectCached(&atOne, box->GetOutputPort(), ObjectId, one));
    EXPECT_TRUE(IsIntersectionCached(&atOne, ObjectId));
    // An equal key is not enough for a hit; the stored request has to match as well.
    EXPECT_FALSE(IsIntersectionCached(&atTwo, ObjectId));
    ASSERT_TRUE(IntersectCached(&atTwo, box->GetOutputPort(), ObjectId, two));
    // Read only after the second request, so this also shows that the second outline did not
    // replace the one in the first mapper.
    EXPECT_NEAR(CutX(one), 1.0, 1e-6);
    EXPECT_NEAR(CutX(two), 2.0, 1e-6);
}

TEST_F(CachedIntersections, APlaneWithinAHundredthReusesTheStoredOutline) {
    auto box = Box({0, 3, -1, 4, 4, 6});
    vtkNew<vtkPlane> first, second;
    // 1.001 and 1.004 are 100.1 and 100.4 hundredths and count as the same position.
    const IntersectorInfo_Plane request = PlaneRequest(first, {1.001, 2, 5}, {1, 0, 0});
    const IntersectorInfo_Plane near = PlaneRequest(second, {1.004, 2, 5}, {1, 0, 0});
    vtkNew<vtkPolyDataMapper> mapper, again;
    ASSERT_TRUE(IntersectCached(&request, box->GetOutputPort(), ObjectId, mapper));
    EXPECT_TRUE(IsIntersectionCached(&near, ObjectId));
    ASSERT_TRUE(IntersectCached(&near, box->GetOutputPort(), ObjectId, again));
    // The cut lies at the position of the first request, not at 1.004. The tolerance of 1e-6 is
    // fine enough to tell reuse from a new cut.
    EXPECT_NEAR(CutX(again), 1.001, 1e-6);
    EXPECT_NE(again->GetInput(), mapper->GetInput()) << "each call gets a poly data of its own";
}

TEST_F(CachedIntersections, ABoundedPlaneOfDepthBelowTwoIsTestedAsAHundredthThick) {
    // The box starts 0.02 above the plane.
    auto box = Box({0, 10, 0, 10, 0.52, 3});
    vtkNew<vtkPlane> plane;
    plane->SetOrigin(0, 0, 0.5);
    plane->SetNormal(0, 0, 1);
    const struct {
        std::uint32_t depth;
        bool touches;
    } rows[] = {{1, false}, {0, false}, {3, true}};
    // The gap between plane and box is 0.02. A depth of 1 taken literally would bridge it even if
    // only half lay above the plane, but a hundredth does not; a depth of 3 is used as given and
    // reaches the box. Width and height overlap the box, so the thickness alone decides.
    for (const auto& row : rows) {
        IntersectorInfo_BoundedPlane request;
        request.Plane = plane;
        request.AxisU = Vector3d(1, 0, 0);
        request.AxisV = Vector3d(0, 1, 0);
        request.Width = 10;
        request.Height = 10;
        request.Depth = row.depth;
        EXPECT_EQ(BoundedPlaneMayIntersect(&request, box->GetOutputPort()), row.touches)
            << "depth " << row.depth;
    }
}

TEST_F(CachedIntersections, CurveRequestsAreRefusedByAllThree) {
    auto box = Box({0, 3, -1, 4, 4, 6});
    IntersectorInfo_Curve curve;
    vtkNew<vtkPolyData> before;
    vtkNew<vtkPolyDataMapper> mapper;
    // The mapper gets an input first, so the test can tell a mapper left alone from one that was
    // emptied.
    mapper->SetInputData(before);
    EXPECT_FALSE(IntersectCached(&curve, box->GetOutputPort(), ObjectId, mapper));
    EXPECT_EQ(mapper->GetInput(), before.GetPointer());
    EXPECT_FALSE(IsIntersectionCached(&curve, ObjectId));
    EXPECT_FALSE(BoundedPlaneMayIntersect(&curve, box->GetOutputPort()));
    int key = 0;
    // Without a key there is nothing to store a curve under or to look it up by.
    EXPECT_FALSE(ComputeIntersectionKey(&curve, key));
}
