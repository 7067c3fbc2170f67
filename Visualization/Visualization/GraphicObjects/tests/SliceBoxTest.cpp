// Whether a point lies in the box of the slice a 2D view shows: on the slice's image and within the
// half depth of the slice, a slab widening it unless it is cut as one slice; a view without a slicer,
// or whose slicer has no image, answers true.
#include "TestImageVolumes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"

#include <gtest/gtest.h>
#include <vtkImageData.h>

#include <string>

namespace {

using Visualization::GraphicObjects::GraphicObjectPimpl;
using Visualization::GraphicObjects::ObjectViewDescription;

// An axial view of the slice z = 16 of a volume of 40 x 36 x 32 voxels: its image covers x from 0 to
// 40 and y from 0 to 36, one pixel a voxel.
class SliceBox : public ::testing::Test {
protected:
    void SetUp() override {
        SliceImageCache::Instance().Clear();
        plane.SetOrigin(Vector3d(0, 0, 16));
        plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
        plane.SetSize(39.0, 35.0);
        slicer.SetPlane(&plane);
        slicer.SetInput(TestVolumes::ImageVolume(VTK_SHORT, 40, 36, 32, [](int, int, int) { return 100.0; }));
        view.pipelineType = PipelineType::PL_Z;
        view.slicer = &slicer;
        view.slabSliceCount = 1;
    }
    void TearDown() override { SliceImageCache::Instance().Clear(); }

    Visualization::Core::CutPlane plane;
    CutPlaneSlicer slicer;
    ObjectViewDescription view;
};

TEST_F(SliceBox, APointIsInTheBoxOfTheSliceImageAndItsDepthEdgesIncluded) {
    struct Case {
        const char* what;
        Vector3d point;
        int slab;
        int singleSlice;
        bool inside;
    };
    const Case cases[] = {
        {"inside", {20, 18, 16}, 1, 0, true},
        {"on the left face", {0, 18, 16}, 1, 0, true},
        {"on the right face", {40, 18, 16}, 1, 0, true},
        {"on the bottom face", {20, 0, 16}, 1, 0, true},
        {"on the top face", {20, 36, 16}, 1, 0, true},
        {"on the near face", {20, 18, 16.5}, 1, 0, true},
        {"on the far face", {20, 18, 15.5}, 1, 0, true},
        {"left of the image", {-0.01, 18, 16}, 1, 0, false},
        {"right of the image", {40.01, 18, 16}, 1, 0, false},
        {"below the image", {20, -0.01, 16}, 1, 0, false},
        {"above the image", {20, 36.01, 16}, 1, 0, false},
        {"in front of the slice", {20, 18, 16.51}, 1, 0, false},
        {"behind the slice", {20, 18, 15.49}, 1, 0, false},
        // Half the slice count, not rounded: 0.5 + 2.5 either side.
        {"at the edge of a slab of 5", {20, 18, 19}, 5, 0, true},
        {"past a slab of 5", {20, 18, 12.99}, 5, 0, false},
        {"in a slab of 5 cut as one slice", {20, 18, 17}, 5, 1, false},
        {"on a slab of 5 cut as one slice", {20, 18, 16.5}, 5, 1, true},
        {"in a slab of 5 while the list's own tools interact", {20, 18, 19}, 5, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.slabSliceCount = c.slab;
        view.singleSlice = c.singleSlice;
        EXPECT_EQ(GraphicObjectPimpl::IsInSliceBox(c.point, view, 0.5), c.inside);
    }
}

// The slice's coordinates run in the volume's units whatever the pixel size: a coarser image of the same
// slice (fewer pixels, each twice as wide, as while many slices of a list move) covers the same box.
TEST_F(SliceBox, ACoarserImageOfTheSliceCoversTheSameBox) {
    slicer.SetPixelSize(2.0);
    ASSERT_LT(slicer.GetImageWidth(), 30);
    EXPECT_TRUE(GraphicObjectPimpl::IsInSliceBox(Vector3d(35, 30, 16), view, 0.5));
    EXPECT_FALSE(GraphicObjectPimpl::IsInSliceBox(Vector3d(42, 30, 16), view, 0.5));
}

// Nothing tells where the slice of a view without a slicer lies (an image of the review), nor of a
// slicer without an image: every point counts as near, so that what is drawn there can be seen and
// grabbed.
TEST_F(SliceBox, WithoutASlicerOrAnImageEveryPointIsInTheBox) {
    ObjectViewDescription review;
    review.pipelineType = PipelineType::PL_REVIEW;
    EXPECT_TRUE(GraphicObjectPimpl::IsInSliceBox(Vector3d(1e6, -1e6, 1e6), review, 0.5));

    CutPlaneSlicer empty;
    view.slicer = &empty;
    ASSERT_EQ(empty.GetImageWidth(), 0) << "an image of size 0";
    EXPECT_TRUE(GraphicObjectPimpl::IsInSliceBox(Vector3d(1e6, -1e6, 1e6), view, 0.5));
}

} // namespace
