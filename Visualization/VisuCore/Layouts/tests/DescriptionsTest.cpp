/*
 * Exercises two handle types, the view description and the image container, through their public
 * methods. The cases cover how settings are normalised on the way in, what a fresh object answers,
 * and that a change made through one handle is seen through its copies. Zoom and pan are checked
 * against a fake that records what the description forwards. The container's geometry and frame
 * tests and its pixel copy come last, including a copy whose source lies inside the container's
 * own image.
 */
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/ViewZoomPan.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include "Image/NxImage.h"

#include <gtest/gtest.h>

namespace {

// Each row sets one value and reads it back through the matching getter. All rows run on the same
// object, so a rejected value must give the default and not keep what an earlier row stored:
// integration mode 2 reads 0, and split format 9 reads 1. Format 8 is the upper bound and stays.
TEST(VisuViewInfo, SettingsAreNormalised) {
    VisuViewInfo info;
    struct Change {
        void (VisuViewInfo::*set)(int);
        int value;
        int (VisuViewInfo::*get)() const;
        int stored;
    };
    const Change changes[] = {
        {&VisuViewInfo::SetSlabThickness, 0, &VisuViewInfo::GetSlabThickness, 1},
        {&VisuViewInfo::SetSlabThickness, 5, &VisuViewInfo::GetSlabThickness, 5},
        {&VisuViewInfo::SetIntegrationMode, 2, &VisuViewInfo::GetIntegrationMode, 0},
        {&VisuViewInfo::SetIntegrationMode, 1, &VisuViewInfo::GetIntegrationMode, 1},
        {&VisuViewInfo::SetSplitFormat, 9, &VisuViewInfo::GetSplitFormat, 1},
        {&VisuViewInfo::SetSplitFormat, 0, &VisuViewInfo::GetSplitFormat, 1},
        {&VisuViewInfo::SetSplitFormat, 8, &VisuViewInfo::GetSplitFormat, 8},
        {&VisuViewInfo::SetSplitSpacing, -3, &VisuViewInfo::GetSplitSpacing, 1},
        {&VisuViewInfo::SetSplitSpacing, 4, &VisuViewInfo::GetSplitSpacing, 4},
    };
    for (const Change& change : changes) {
        (info.*change.set)(change.value);
        EXPECT_EQ((info.*change.get)(), change.stored) << change.value;
    }
    // The combined setter normalises both arguments, each on its own: thickness -1 gives 1 and
    // mode 7 gives 0.
    info.SetSlabThicknessAndMode(-1, 7);
    EXPECT_EQ(info.GetSlabThickness(), 1);
    EXPECT_EQ(info.GetIntegrationMode(), 0);

    // One bad field does not reject the whole struct: format 12 falls back to 1x1, while thickness
    // 3 and the four list columns are kept.
    VisuViewInfo::Settings settings;
    settings.slabThickness = 3;
    settings.splitFormat = 12;
    settings.listState.columns = 4;
    info.SetSettings(settings);
    EXPECT_EQ(info.GetSplitFormat(), LayoutFormat::LYT_FMT_1x1);
    EXPECT_TRUE(info.IsThick());
    EXPECT_EQ(info.GetListState().columns, 4);
}

// The copies are made before the changes, so the values read through them can only come from a
// shared body.
TEST(VisuViewInfo, CopiesShareOneDescription) {
    VisuViewInfo info(PipelineType::PL_X, LayoutType::LYT_3DACS, true, 0.5f, 0.0f, 0.5f, 0.5f);
    const VisuViewInfo earlier = info;
    VisuViewInfo assigned;
    assigned = info;
    // Self-assignment must leave the handle on its body; the window handle read through it below
    // would otherwise differ.
    assigned = assigned;
    info.SetSplitFormat(LayoutFormat::LYT_FMT_3x3);
    int window = 0;
    info.SetWindowHandle(&window);
    EXPECT_EQ(earlier.GetSplitFormat(), LayoutFormat::LYT_FMT_3x3);
    EXPECT_EQ(assigned.GetWindowHandle(), &window);
    EXPECT_EQ(earlier.GetPipelineType(), PipelineType::PL_X);
    EXPECT_EQ(earlier.GetLayoutType(), LayoutType::LYT_3DACS);
    EXPECT_TRUE(earlier.GetLayoutFlag());
    EXPECT_EQ(earlier.GetPositionX(), 0.5f);
    EXPECT_EQ(earlier.GetSizeY(), 0.5f);

    const VisuViewInfo fresh;
    EXPECT_EQ(fresh.GetSplitFormat(), LayoutFormat::LYT_FMT_1x1);
    EXPECT_EQ(fresh.GetWindowHandle(), nullptr);
    EXPECT_EQ(fresh.GetView(), nullptr);
    EXPECT_FALSE(fresh.IsStateCopied());
    EXPECT_TRUE(fresh.GetListState().virtualSizeAtLeastOne);
}

// IsSplit reads the image count as unsigned, so the negative count of the list format becomes a
// huge number and counts as split, just as the 9 images of 3x3 do.
TEST(VisuViewInfo, SplitFormatsGiveImageCounts) {
    VisuViewInfo info;
    info.SetSplitFormat(LayoutFormat::LYT_FMT_3x3);
    EXPECT_EQ(info.GetImageCount(), 9);
    EXPECT_TRUE(info.IsSplit());
    info.SetSplitFormat(LayoutFormat::LYT_FMT_1x1);
    EXPECT_EQ(info.GetImageCount(), 1);
    EXPECT_FALSE(info.IsSplit());
    EXPECT_FALSE(info.IsThick());
    info.SetSplitFormat(LayoutFormat::LYT_FMT_LIST);
    EXPECT_LT(info.GetImageCount(), 0);
    EXPECT_TRUE(info.IsSplit());
}

// Takes the place of a 2D view's zoom-pan access. Its starting values differ from the neutral 1, 0
// and 0, so a forwarded read can be told from the fallback.
class FakeZoomPan : public ViewZoomPan {
public:
    double GetZoom() const override { return zoom; }
    void SetZoom(double value) override { zoom = value; }
    double GetPanX() const override { return panX; }
    void SetPanX(double value) override { panX = value; }
    double GetPanY() const override { return panY; }
    void SetPanY(double value) override { panY = value; }
    double zoom = 2.0, panX = 0.25, panY = -0.5;
};

// Setting zoom 3 with no view attached is dropped, not kept for a later view: the getter still
// answers 1, and after attaching it answers the fake's own 2.
TEST(VisuViewInfo, ZoomAndPanReachOnlyA2DView) {
    VisuViewInfo info;
    info.SetZoom(3.0);
    info.SetPanX(1.0);
    EXPECT_EQ(info.GetZoom(), 1.0);
    EXPECT_EQ(info.GetPanX(), 0.0);
    EXPECT_EQ(info.GetPanY(), 0.0);

    FakeZoomPan view2D;
    // View is merely declared by the description's header, so no real one can be built here; the
    // test uses this pointer for identity and never dereferences it.
    View* const view = reinterpret_cast<View*>(&view2D);
    info.SetView(view, &view2D);
    EXPECT_EQ(info.GetView(), view);
    EXPECT_EQ(info.GetZoom(), 2.0);
    info.SetPanY(0.75);
    EXPECT_EQ(view2D.panY, 0.75);

    // Clearing the view also cuts off the zoom-pan access, even when one is passed along: the zoom
    // reads 1 again, not the fake's 2.
    info.SetView(nullptr, &view2D);
    EXPECT_EQ(info.GetZoom(), 1.0);
}

// A fresh container already holds an image object, though not a valid one, so callers test IsValid
// and not the pointer.
TEST(VisuImageContainer, DefaultsAndSharedBody) {
    const VisuImageContainer image;
    EXPECT_EQ(image.GetPixelSpacingX(), -1.0);
    EXPECT_EQ(image.GetPixelSpacingY(), -1.0);
    EXPECT_EQ(image.GetWindowWidth(), 4095.0);
    EXPECT_EQ(image.GetWindowLevel(), 2047.0);
    ASSERT_NE(image.GetImage(), nullptr);
    EXPECT_FALSE(image.GetImage()->IsValid());
    EXPECT_EQ(image.GetIndex(), -1);
    EXPECT_EQ(image.GetIntegerA(), 2);
    EXPECT_EQ(image.GetIntegerB(), 10);
    EXPECT_EQ(image.GetIntegerE(), 10);
    EXPECT_EQ(image.GetScale(), 1.0);
    EXPECT_EQ(image.GetGraphicObject(), nullptr);

    // The change goes through the copy and is read through the const original, which shares the
    // body. Passing a null image does not leave the body without one.
    VisuImageContainer copy = image;
    copy.SetWindowLevel(40.0);
    copy.SetImage(nullptr);
    EXPECT_EQ(image.GetWindowLevel(), 40.0);
    EXPECT_EQ(image.GetWindowWidth(), 4095.0);
    EXPECT_NE(image.GetImage(), nullptr);
}

TEST(VisuImageContainer, GeometryAndFrameTests) {
    VisuImageContainer image;
    EXPECT_FALSE(image.HasUnitDirections());
    // The column direction has length 1, as 0.36 + 0.64 = 1. Setting the position alone afterwards
    // must leave the directions as they are.
    image.SetGeometry({1, 2, 3}, {1, 0, 0}, {0, 0.6, 0.8});
    EXPECT_TRUE(image.HasUnitDirections());
    image.SetImagePosition({4, 5, 6});
    EXPECT_EQ(image.GetRowDirection().x, 1.0);
    // A length off by 0.0001 already fails the unit test, so its tolerance is tighter than that.
    // The position set before is kept.
    image.SetDirections({1.0001, 0, 0}, {0, 1, 0});
    EXPECT_FALSE(image.HasUnitDirections());
    EXPECT_EQ(image.GetImagePosition().z, 6.0);

    // A pair counts as a frame of a series when its numbers differ and neither is 0: (1, 12)
    // passes, while (3, 3), (0, 4) and (4, 0) do not.
    const struct {
        int first, second;
        bool series;
    } frames[] = {{3, 3, false}, {1, 12, true}, {0, 4, false}, {4, 0, false}};
    for (const auto& frame : frames) {
        image.SetFramePair(frame.first, frame.second);
        EXPECT_EQ(image.IsFrameOfSeries(), frame.series) << frame.first << "," << frame.second;
    }
}

TEST(VisuImageContainer, CopiesPixelsFromABufferEvenFromItsOwnImage) {
    VisuImageContainer image;
    // An empty buffer is refused with false, not copied as an empty image.
    NxBuffer2D none;
    EXPECT_FALSE(image.CopyImageFrom(none));

    NxImage source;
    ASSERT_TRUE(source.Create(4, 3, 1, 8));
    ASSERT_TRUE(source.Fill(7));
    ASSERT_TRUE(image.CopyImageFrom(source));
    EXPECT_EQ(image.GetImage()->width, 4);
    EXPECT_TRUE(image.GetImage()->IsFilledWith(7));

    // A view into the container's own pixels must survive the copy.
    NxBuffer2D corner;
    // The 2x2 corner refers to the pixels of the image that the copy replaces, so these must stay
    // alive until they have been read.
    ASSERT_TRUE(image.GetImage()->SubBuffer(corner, 1, 1, 2, 2));
    ASSERT_TRUE(image.CopyImageFrom(corner));
    EXPECT_EQ(image.GetImage()->width, 2);
    EXPECT_TRUE(image.GetImage()->IsFilledWith(7));
}

} // namespace
