/*
 * Checks the stage that gives each item of a 2D view list its own cut plane slicer and sets how
 * finely the slices are sampled. The first two tests need only a list and its stage; the others
 * use a small uniform volume published through the shared visualization manager. There the path
 * runs from an orthogonal cut plane through the stage to the item slicers, whose output and normal
 * are read back. The manager and the cut planes are singletons, so the fixture sets them up before
 * its stage and resets them afterwards.
 */
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DSlicer.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Volume/CVolumeBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The first three fields are the input, the last two the values expected of the slicer stage.
struct QualityCase {
    int items, format, state;
    double pixelSize, sampleDistance;
};

TEST(View2DSlicer, CoarsensTheSlicesWhileTheUserInteractsAndRestoresThemAfter) {
    // Nine items in state 1 double the pixel size, while eight in state 2 keep it at 1. The last
    // two cases share items and format, so they show the same list coarse during the interaction
    // and fine again after it.
    for (const QualityCase c : {QualityCase{9, 1, 1, 2.0, 0.9381443298969072}, QualityCase{8, 1, 2, 1.0, 0.9381443298969072},
                                QualityCase{16, 3, 2, 12.0, 8.0}, QualityCase{16, 3, 0, 1.0, 0.9381443298969072}}) {
        View2DList list(View2DList::AxialKind, false, true, nullptr);
        list.SetViewport(0, 0, 404, 404);
        list.SetLayout(0, 0, c.items);
        list.SetFormat(c.format);
        View2DSlicer slicer(&list);
        // State 0 is reached by way of state 1, so that case tests the way back from an
        // interaction and not merely the initial values.
        list.SetInteractionState(c.state == 0 ? 1 : c.state);
        if (c.state == 0)
            list.SetInteractionState(0);
        EXPECT_DOUBLE_EQ(slicer.GetPixelSize(), c.pixelSize) << c.items << " items, state " << c.state;
        EXPECT_DOUBLE_EQ(slicer.GetSampleDistance(), c.sampleDistance) << c.items << " items, state " << c.state;
    }
}

TEST(View2DSlicer, GivesEveryShownItemASlicerOfItsOwnAndDropsItWithTheItem) {
    View2DList list(View2DList::AxialKind, false, true, nullptr);
    list.SetViewport(0, 0, 303, 101);
    list.SetLayout(1, 3, 3);
    // Built before the first Update, so the stage is already in place when the list lays out its
    // items. The fixture below takes the other order, with an update on both sides.
    View2DSlicer slicer(&list);
    list.Update();
    for (int index = 0; index < 3; ++index) {
        View2DListItem* item = list.GetItem(index);
        ASSERT_NE(item, nullptr);
        auto* itemSlicer = dynamic_cast<CutPlaneSlicer*>(item->GetSlicer());
        ASSERT_NE(itemSlicer, nullptr) << index;
        // The offsets run -1, 0, 1: the middle item shows the current slice and the outer ones its
        // neighbours.
        EXPECT_EQ(itemSlicer->GetSliceOffset(), index - 1);
    }
    EXPECT_NE(list.GetItem(0)->GetSlicer(), list.GetItem(1)->GetSlicer());
    EXPECT_EQ(list.GetCutPlanesManager() != nullptr, true);
    EXPECT_EQ(list.GetPlaneId(), 2);
    // A smaller list releases the items that went, and their slicers with them.
    list.SetLayout(1, 1, 1);
    list.Update();
    ASSERT_NE(list.GetItem(0), nullptr);
    EXPECT_NE(dynamic_cast<CutPlaneSlicer*>(list.GetItem(0)->GetSlicer()), nullptr);
}

// A 32 x 32 x 32 volume of 100, published with its manager, the orthogonal planes sized to it, and an
// axial list of three slices one voxel apart with its slicer stage.
class SlicerOverVolume : public testing::Test {
protected:
    SlicerOverVolume() {
        CVolumeBuffer* buffer = volume.ResetBuffer();
        // EXPECT is used because the ASSERT macros cannot return from a constructor.
        EXPECT_TRUE(volume.AllocateBuffer(buffer, 32, 32, 32, 2, 12, false));
        for (int z = 0; z < buffer->depth; ++z)
            for (int y = 0; y < buffer->height; ++y) {
                // The row pitch counts bytes, so the offset is added before the cast to 16-bit
                // voxels. Rows are filled one at a time, which leaves any padding behind the width
                // untouched.
                auto* row = reinterpret_cast<std::uint16_t*>(buffer->GetSlicePointer(z) +
                                                             static_cast<std::size_t>(y) * buffer->rowPitch);
                std::fill(row, row + buffer->width, std::uint16_t{100});
            }
        // Published after the fill, so the slicers get finished voxels.
        EXPECT_TRUE(volume.PublishBuffer(buffer));
        CVisuManager::Create(volume, window);
        CutPlanes::Instance().SetVolumeExtent({{0, 31, 0, 31, 0, 31}}, 17);
        list.SetViewport(0, 0, 303, 101);
        list.SetLayout(1, 3, 3);
        list.SetSliceStep(1.0);
        list.Update();
        slicer = std::make_unique<View2DSlicer>(&list);
        list.Update();
    }
    // The stage goes while the list and the manager still exist, and the manager is released
    // before the volume and window it was created with are destroyed as members.
    ~SlicerOverVolume() override {
        slicer.reset();
        CVisuManager::Release();
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
    }

    // Null when the item is missing as well as when its slicer is of another type.
    CutPlaneSlicer* ItemSlicer(int index) {
        View2DListItem* item = list.GetItem(index);
        return item != nullptr ? dynamic_cast<CutPlaneSlicer*>(item->GetSlicer()) : nullptr;
    }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
    View2DList list{View2DList::AxialKind, false, true, nullptr};
    std::unique_ptr<View2DSlicer> slicer;
};

TEST_F(SlicerOverVolume, TheCurrentSliceShowsOutsideTheVolumeAndItsNeighboursDoNot) {
    for (int index = 0; index < 3; ++index) {
        ASSERT_NE(ItemSlicer(index), nullptr);
        EXPECT_NE(ItemSlicer(index)->GetOutput(), nullptr) << index;
    }
    // The axial plane taken far past the volume's top, as only its own setters can.
    Visualization::Core::CutPlane* axial = CutPlanes::Instance().GetOrthoManager().GetPlane(2);
    // A shift of 100 along the normal clears the 32 voxel volume whichever way the normal points.
    // The neighbours, one voxel to either side, are then outside as well.
    axial->SetOrigin(axial->GetOrigin() + 100.0 * axial->GetNormal());
    list.Update();
    EXPECT_NE(ItemSlicer(1)->GetOutput(), nullptr);
    EXPECT_EQ(ItemSlicer(0)->GetOutput(), nullptr);
    EXPECT_EQ(ItemSlicer(2)->GetOutput(), nullptr);
}

TEST_F(SlicerOverVolume, OnlyTheReplacementOfTheViewsOwnPlaneReachesTheItemSlicers) {
    CutPlanesOrthoManager& manager = CutPlanes::Instance().GetOrthoManager();
    // Kept as a copy, to compare with after the signals below.
    const Vector3d axialNormal = manager.GetPlane(2)->GetNormal();
    Visualization::Core::CutPlane* sagittal = manager.GetPlane(0);
    // If both normals were equal, the checks below would pass whether or not a signal got through.
    ASSERT_FALSE(IsEqual(sagittal->GetNormal(), axialNormal));

    // The signal is emitted by hand and the manager keeps its planes, so whatever the item slicers
    // show comes from the plane passed along. Ids 0 and 1 are not this view's plane and must
    // change nothing.
    manager.PlaneReplaced.Emit(&manager, 0, sagittal);
    manager.PlaneReplaced.Emit(&manager, 1, manager.GetPlane(1));
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(IsEqual(ItemSlicer(index)->GetNormal(), axialNormal)) << index;

    // The view's own id with the sagittal plane: the slicers must take the plane from the signal
    // and not look it up in the manager.
    manager.PlaneReplaced.Emit(&manager, 2, sagittal);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(IsEqual(ItemSlicer(index)->GetNormal(), sagittal->GetNormal())) << index;
    // Hands the real axial plane back, so the item slicers end on the plane the manager holds for
    // this view.
    manager.PlaneReplaced.Emit(&manager, 2, manager.GetPlane(2));
}

} // namespace
