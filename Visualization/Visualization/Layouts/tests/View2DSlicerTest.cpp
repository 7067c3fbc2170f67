#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DSlicer.h"

#include "Visualization/CutPlanes/CutPlaneSlicer.h"

#include <gtest/gtest.h>

namespace {

struct QualityCase {
    int items, format, state;
    double pixelSize, sampleDistance;
};

TEST(View2DSlicer, CoarsensTheSlicesWhileTheUserInteractsAndRestoresThemAfter) {
    for (const QualityCase c : {QualityCase{9, 1, 1, 2.0, 0.9381443298969072}, QualityCase{8, 1, 2, 1.0, 0.9381443298969072},
                                QualityCase{16, 3, 2, 12.0, 8.0}, QualityCase{16, 3, 0, 1.0, 0.9381443298969072}}) {
        View2DList list(View2DList::AxialKind, false, true, nullptr);
        list.SetViewport(0, 0, 404, 404);
        list.SetLayout(0, 0, c.items);
        list.SetFormat(c.format);
        View2DSlicer slicer(&list);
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
    View2DSlicer slicer(&list);
    list.Update();
    for (int index = 0; index < 3; ++index) {
        View2DListItem* item = list.GetItem(index);
        ASSERT_NE(item, nullptr);
        auto* itemSlicer = dynamic_cast<CutPlaneSlicer*>(item->GetSlicer());
        ASSERT_NE(itemSlicer, nullptr) << index;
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

} // namespace
