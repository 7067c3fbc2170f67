// The input tools a 2D view's list gets by its kind, the pixel value they report to the application, the
// interaction state a brightness drag holds the synchronised lists in, and the two requests of the view
// relayed to the slicer manipulators.
#include "Visualization/Layouts/View2DManipulators.h"

#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Layouts/SlicerManipulator2DBox.h"
#include "Visualization/Layouts/View2DSlicerManipulators.h"

#include "TestRecorders.h"
#include "ViewInputTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using D = Visualization::Core::InputEventDispatcher;
using ViewInputTestSupport::RampImage;

// Gives the shared cut planes a volume of 100 samples along each axis for the length of a test.
class ManipulatorSet : public testing::Test {
protected:
    ManipulatorSet() { CutPlanes::Instance().SetVolumeExtent({{0, 99, 0, 99, 0, 99}}, 17); }
    // CutPlanes is a single instance that outlives the test, so the extent and a shared range set
    // by a test are cleared here. Otherwise the next test would start from them.
    ~ManipulatorSet() override {
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
        CutPlanes::Instance().ClearSharedRange();
    }
};

// A list of that kind laid out over a 100 x 50 ramp image, 3 window pixels a pixel.
std::unique_ptr<View2DList> ListWithImage(int kind) {
    // The order matters: the first update creates the item that takes the image, and the second
    // applies the image and the scale. At scale 3 the image covers 300 x 150 of the 400 x 400
    // window pixels.
    auto list = std::make_unique<View2DList>(kind, false, true, nullptr);
    list->SetViewport(0, 0, 400, 400);
    list->Update();
    list->GetItem(0)->SetImage(RampImage(100, 50, 1.0));
    list->SetScale(3.0);
    list->Update();
    return list;
}

// Checks which tools exist for a kind of list, then destroys the list before the tool set. The set
// has to notice this and return null from then on, since its owner may still call it.
TEST_F(ManipulatorSet, EachKindOfListGetsItsToolsAndTheyGoWithTheList) {
    struct Case {
        int kind;
        bool slicerManipulators;
        bool objectsManipulator;
    };
    // The review list is the one here without an objects manipulator; the stack and the two
    // localizer lists are the ones without slicer manipulators.
    const Case cases[] = {
        {View2DList::AxialKind, true, true},         {View2DList::PanoramicKind, true, true},
        {View2DList::Oblique2Kind, true, true},      {View2DList::ReviewKind, true, false},
        {View2DList::StackKind, false, true},        {View2DList::Localizer1Kind, false, true},
        {View2DList::Localizer2Kind, false, true},
    };
    for (const Case& c : cases) {
        auto list = std::make_unique<View2DList>(c.kind, false, true, nullptr);
        View2DManipulators set(list.get(), PipelineType::PL_Z, LayoutType::LYT_3DACS);
        EXPECT_NE(set.GetTransformation(), nullptr) << "kind " << c.kind;
        EXPECT_NE(set.GetPixelInfo(), nullptr) << "kind " << c.kind;
        EXPECT_EQ(set.GetSlicerManipulators() != nullptr, c.slicerManipulators) << "kind " << c.kind;
        EXPECT_EQ(set.GetObjectsManipulator() != nullptr, c.objectsManipulator) << "kind " << c.kind;
        list.reset();
        EXPECT_EQ(set.GetTransformation(), nullptr) << "kind " << c.kind;
        EXPECT_EQ(set.GetSlicerManipulators(), nullptr) << "kind " << c.kind;
        // The requests of a view whose list is gone do nothing.
        set.OnViewActiveChanged(true);
        set.CopySharedRangeToLocalizer();
    }
    // A set built without a list behaves like one whose list has gone: null tools, and requests
    // that do nothing.
    View2DManipulators none(nullptr, PipelineType::PL_Z, LayoutType::LYT_3DACS);
    EXPECT_EQ(none.GetTransformation(), nullptr);
    none.OnViewActiveChanged(true);
    none.CopySharedRangeToLocalizer();
}

// Two moves over the image report the sample under the pointer with a 1. Two moves outside it
// report zeros a single time, so the second one is silent. Neighbouring samples on the ramp differ
// by one, which shows that the column is hit exactly.
TEST_F(ManipulatorSet, ThePixelValueReachesTheApplicationAndLeavingTheImageSaysSoOnce) {
    // The recorder is created before the tool set, so it is in place for each report and is
    // destroyed after the set.
    TestRecorders::RecordingNotification notes;
    // A stack of the review layout: the value is read in the image lists as in the slice views.
    std::unique_ptr<View2DList> list = ListWithImage(View2DList::StackKind);
    View2DManipulators set(list.get(), PipelineType::PL_STACK, LayoutType::LYT_REVIEW);
    D& events = *list->GetPimpl();
    View2DListItem* item = list->GetItem(0);
    // Turns a slice point into the window pixel the pointer has to visit. Rounding shifts it by at
    // most half a window pixel, a sixth of an image pixel at scale 3, so the intended sample is
    // still the one under the pointer.
    const auto moveToSlicePoint = [&](double x, double y) {
        double dx = 0.0, dy = 0.0;
        item->Convert(1, 3, x, y, 0.0, &dx, &dy, nullptr);
        events.PointerEvent(D::PointerMove, static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
        list->Update();
    };
    events.PointerEvent(D::PointerEnter, 0, 0);
    moveToSlicePoint(10.0, 20.0);
    moveToSlicePoint(11.0, 20.0);
    moveToSlicePoint(-30.0, 20.0);
    moveToSlicePoint(-31.0, 20.0);
    const std::vector<std::string> expected = {"OnManipulation(3010,1)", "OnManipulation(3011,1)",
                                               "OnManipulation(0,0)"};
    EXPECT_EQ(notes.calls, expected);
}

// The tools belong to the stack alone, yet the state has to appear in both lists added to it. The
// right-button drag comes first as a counter-check: it moves the pointer too but must leave the
// three states at 0.
TEST_F(ManipulatorSet, ABrightnessDragHoldsTheSynchronisedListsInInteractionUntilTheRelease) {
    // The review layout's image lists: the stack and its two localizer lists.
    std::unique_ptr<View2DList> stack = ListWithImage(View2DList::StackKind);
    View2DList firstLocalizer(View2DList::Localizer1Kind, false, true, nullptr);
    View2DList secondLocalizer(View2DList::Localizer2Kind, false, true, nullptr);
    stack->AddSyncList(&firstLocalizer);
    stack->AddSyncList(&secondLocalizer);
    View2DManipulators set(stack.get(), PipelineType::PL_STACK, LayoutType::LYT_REVIEW);
    // The window is declared after the stack and therefore destroyed before it. That is why the
    // item is given a null state at the end of the test.
    Visualization::Core::LUTLevelWidth window;
    ASSERT_TRUE(window.Init(stack->GetItem(0)->GetImage(), 1.0, 0.0, 1500.0, 3000.0));
    stack->GetItem(0)->SetLevelWidthState(&window);
    // The meaning of the left button is a global setting, so the old value is saved and written
    // back at the end. The checks in between are EXPECTs, which do not leave the function early,
    // so the restore is reached.
    const bool leftToLut = Visualization::IsMouseLeftToLut();
    Visualization::SetMouseLeftToLut(true);
    D& events = *stack->GetPimpl();
    const auto states = [&] {
        return std::vector<int>{stack->GetInteractionState(), firstLocalizer.GetInteractionState(),
                                secondLocalizer.GetInteractionState()};
    };

    events.PointerEvent(D::PointerEnter, 200, 200);
    events.ButtonEvent(D::ButtonDown, D::RightButton, 200, 200);
    events.PointerEvent(D::PointerMove, 220, 210);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0})) << "a pan drag begins no interaction";
    events.ButtonEvent(D::ButtonUp, D::RightButton, 220, 210);

    // The press alone changes nothing; the first move with the button held begins the interaction,
    // and the release ends it in the three lists together.
    events.ButtonEvent(D::ButtonDown, D::LeftButton, 200, 200);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    events.PointerEvent(D::PointerMove, 180, 190);
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 1}));
    events.ButtonEvent(D::ButtonUp, D::LeftButton, 180, 190);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    Visualization::SetMouseLeftToLut(leftToLut);
    stack->GetItem(0)->SetLevelWidthState(nullptr);
}

// The oblique list owns exactly one crop box, which follows the view's activation. The axial list
// has none, and for it the same two calls merely have to go through.
TEST_F(ManipulatorSet, TheViewsActivationShowsTheCropBoxOfAnObliqueView) {
    for (int kind : {View2DList::Oblique1Kind, View2DList::AxialKind}) {
        View2DList list(kind, false, true, nullptr);
        View2DManipulators set(&list, PipelineType::PL_O1, LayoutType::LYT_ORIENTED);
        std::vector<SlicerManipulator2DBox*> boxes;
        for (SlicerManipulator2D* manipulator : set.GetSlicerManipulators()->GetManipulators())
            if (auto* box = dynamic_cast<SlicerManipulator2DBox*>(manipulator))
                boxes.push_back(box);
        // Without this count the loops below would pass on an empty vector and prove nothing about
        // the oblique view.
        ASSERT_EQ(boxes.size(), kind == View2DList::Oblique1Kind ? 1u : 0u);
        set.OnViewActiveChanged(true);
        for (SlicerManipulator2DBox* box : boxes)
            EXPECT_TRUE(box->IsVisible());
        set.OnViewActiveChanged(false);
        for (SlicerManipulator2DBox* box : boxes)
            EXPECT_FALSE(box->IsVisible());
    }
}

// Both sets get the same request after the shared range is set, but only the review set has
// localizer lines to move. The axial set answers false when asked for a localizer range.
TEST_F(ManipulatorSet, TheScoutResetMovesOnlyAReviewListsLocalizerLinesToTheSharedRange) {
    View2DList review(View2DList::ReviewKind, false, true, nullptr);
    View2DList axial(View2DList::AxialKind, false, true, nullptr);
    View2DManipulators reviewSet(&review, PipelineType::PL_X, LayoutType::LYT_REVIEW);
    View2DManipulators axialSet(&axial, PipelineType::PL_Z, LayoutType::LYT_3DACS);
    CutPlanes::Instance().SetSharedRange(10.0, 40.0);
    reviewSet.CopySharedRangeToLocalizer();
    axialSet.CopySharedRangeToLocalizer();
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(reviewSet.GetSlicerManipulators()->GetLocalizerRange(lower, upper));
    EXPECT_EQ(lower, 10.0);
    EXPECT_EQ(upper, 40.0);
    // The copy only stores the new range and marks the manipulators; the lines themselves move
    // with a later update.
    EXPECT_TRUE(reviewSet.GetSlicerManipulators()->IsUpdatePending()) << "the lines are placed again";
    EXPECT_FALSE(axialSet.GetSlicerManipulators()->GetLocalizerRange(lower, upper));
}

} // namespace
