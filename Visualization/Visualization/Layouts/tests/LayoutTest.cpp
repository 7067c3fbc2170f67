/*
 * Checks how a VisuLayout is built from a description and a saved context, and what it writes back
 * and reports afterwards. The description gives the layout type, the groups and the places of the
 * views; the context gives saved settings such as formats, zoom, cameras and the axial position.
 * The fixture's window system, view factory and notification recorder stand in for the real
 * services, so they must exist before Build runs. A test then changes a fake view or a manager and
 * reads the result from GetContext, from the recorded calls or from the views themselves.
 */
#include "LayoutTestSupport.h"

#include "ContextTestSupport.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/LayoutDescription.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "Visualization/Layouts/VisuLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using ContextTestSupport::Attribute;
using P = PipelineType;

// A layout context document with entries of the given view kinds and optional extra elements.
std::string Context(const std::string& type, const std::string& entries, const std::string& extra = "") {
    // The parts go in as raw XML, without escaping. The CamerasInfo element is fixed and empty, so
    // a test that needs stored cameras writes its own document.
    return "<LayoutContext version=\"1.3\"><LayoutType type=\"" + type + "\"/><PipelineLayoutInfo>" +
           entries + "</PipelineLayoutInfo><CamerasInfo/>" + extra + "</LayoutContext>";
}

class LayoutTest : public ::testing::Test {
protected:
    // The image source is shared by the whole process, so it is emptied here; otherwise one test's
    // images would reach the layouts of the next.
    ~LayoutTest() override { LayoutImagesSource::Instance().SetImages({}); }

    std::unique_ptr<VisuLayout> Build(const std::string& description, const std::string& context = "",
                                      const VisuLayoutOptions& options = VisuLayoutOptions()) {
        // The constructor takes the context before the description, the reverse of this helper.
        // Both are strings, so a swap would still compile.
        return std::make_unique<VisuLayout>(options, context, description, &handler);
    }

    FakeView2D& View2DOf(const VisuLayout& layout, int pipelineType) {
        auto* view = dynamic_cast<FakeView2D*>(layout.GetView(pipelineType));
        EXPECT_NE(view, nullptr) << PipelineType::ToString(pipelineType);
        return *view;
    }

    // The handler is built from windows and so must be declared after it. Layouts are locals of
    // the tests and are destroyed before these members.
    QueuedWindowSystem windows;
    FakeViewFactory factory;
    TestRecorders::RecordingNotification notes;
    TestWindows handler{windows, 1000, 800};
};

TEST(LayoutDescriptionTest, ReadsTypeGroupsAndPlacesWithDefaults) {
    const LayoutDescription description(
        "<?xml version=\"1.0\"?><LayoutDescription version=\"1.000000\"><LayoutType type=\"LYT_OBLIQUE\"/>"
        "<Group><View type=\"PL_O1\" posX=\"0,25\" posY=\"0.5\" sizeX=\"0.75\"/><View/></Group><Group/>"
        "<Group><View type=\"PL_BOGUS\" sizeY=\"x\" posX=\"1e300\"/></Group></LayoutDescription>");
    // LYT_OBLIQUE is read as another name for LYT_ORIENTED.
    EXPECT_EQ(description.GetLayoutType(), LayoutType::LYT_ORIENTED);
    // Empty groups count as groups but add no views: 2 + 0 + 1 gives three views in three groups.
    ASSERT_EQ(description.GetGroups().size(), 3u);
    ASSERT_EQ(description.GetViewCount(), 3u);
    const LayoutDescription::ViewEntry& first = description.GetGroups()[0][0];
    EXPECT_EQ(first.pipelineType, P::PL_O1);
    // A decimal comma is read like a point, so 0,25 gives 0.25.
    EXPECT_FLOAT_EQ(first.positionX, 0.25f);
    EXPECT_FLOAT_EQ(first.positionY, 0.5f);
    EXPECT_FLOAT_EQ(first.sizeX, 0.75f);
    // sizeY was not written, and a missing size means the full 1.0.
    EXPECT_FLOAT_EQ(first.sizeY, 1.0f);
    const LayoutDescription::ViewEntry& bare = description.GetGroups()[0][1];
    EXPECT_EQ(bare.pipelineType, P::PL_NONE);
    EXPECT_FLOAT_EQ(bare.positionX, 0.0f);
    EXPECT_FLOAT_EQ(bare.sizeX, 1.0f);
    EXPECT_TRUE(description.GetGroups()[1].empty());
    const LayoutDescription::ViewEntry& odd = description.GetGroups()[2][0];
    EXPECT_EQ(odd.pipelineType, P::PL_NONE);
    // A size that is written but is no number gives 0.0, unlike a missing one, which gives 1.0.
    EXPECT_FLOAT_EQ(odd.sizeY, 0.0f);
    // 1e300 is too large for a float and must not come out as infinity.
    EXPECT_TRUE(std::isfinite(odd.positionX));

    // No text, text that is not XML and a wrong root element all give an empty description rather
    // than an exception.
    for (const char* text : {"", "not xml", "<Other><LayoutType type=\"LYT_3DACS\"/></Other>"}) {
        const LayoutDescription empty(text);
        EXPECT_EQ(empty.GetLayoutType(), LayoutType::LYT_NONE) << text;
        EXPECT_TRUE(empty.GetGroups().empty()) << text;
    }
}

class InvalidLayoutType : public LayoutTest, public ::testing::WithParamInterface<std::string> {};

// The views in the description are valid, so the type alone causes the failure. Empty factory
// lists show that the type is checked before the first view is made.
TEST_P(InvalidLayoutType, FailsWithInvalidLayoutTypeBeforeAnyView) {
    const std::string description = Description(GetParam(), {{{"PL_X"}, {"PL_3D"}}});
    try {
        Build(description);
        // Reached only when Build did not throw.
        FAIL() << "built a layout of type " << GetParam();
    } catch (const Visualization::CustomException& failure) {
        EXPECT_STREQ(failure.what(), "Invalid layout type");
    }
    EXPECT_TRUE(factory.views2D.empty());
    EXPECT_TRUE(factory.views3D.empty());
}

// LYT_PANO fails although LYT_PANORAMIC is accepted, so a name must match as a whole.
INSTANTIATE_TEST_SUITE_P(SubTypesAndUnknownNames, InvalidLayoutType,
                         ::testing::Values("LYT_3DACS_1", "LYT_PANO", "LYT_3DACS_NO3D", "LYT_NONE",
                                           "LYT_USER", "LYT_BOGUS", ""));

TEST_F(LayoutTest, MalformedDescriptionFailsAsALayoutWithoutType) {
    // The type can be read in this text, but the document breaks off, and it then counts as having
    // no type.
    EXPECT_THROW(Build("<LayoutDescription><LayoutType type=\"LYT_3DACS\"><Group"), Visualization::Exception);
    EXPECT_THROW(Build("\x01\x02 not a document"), Visualization::CustomException);
}

TEST_F(LayoutTest, DescriptionDecidesTheTypeWhateverTheContextSays) {
    const std::map<std::string, int> accepted = {
        {"LYT_3DACS", LayoutType::LYT_3DACS},       {"LYT_OBLIQUE", LayoutType::LYT_ORIENTED},
        {"LYT_ORIENTED", LayoutType::LYT_ORIENTED}, {"LYT_PANORAMIC", LayoutType::LYT_PANORAMIC},
        {"LYT_SEGMENT", LayoutType::LYT_SEGMENT},   {"LYT_REVIEW", LayoutType::LYT_REVIEW}};
    for (const auto& [name, type] : accepted) {
        // The context names LYT_PANORAMIC in each round, yet the written context carries the
        // description's type. LYT_OBLIQUE comes back under the one name that ToString gives for
        // its value.
        const auto layout = Build(Description(name, {{{"PL_Z"}}}), Context("LYT_PANORAMIC", ""));
        EXPECT_EQ(layout->GetLayoutType(), type) << name;
        EXPECT_EQ(layout->IsReviewLayout(), type == LayoutType::LYT_REVIEW) << name;
        EXPECT_EQ(Attribute(layout->GetContext(), "/LayoutContext/LayoutType", "type"),
                  LayoutType::ToString(type))
            << name;
    }
}

TEST_F(LayoutTest, BareViewIsAFullWindow2DViewWithoutType) {
    // The view element has no attributes at all: a type of PL_NONE still makes a 2D view, and the
    // missing places become 0, 0, 1, 1.
    const auto layout = Build("<LayoutDescription><LayoutType type=\"LYT_3DACS\"/><Group><View/></Group>"
                              "</LayoutDescription>");
    ASSERT_EQ(layout->GetViews().size(), 1u);
    ASSERT_EQ(factory.views2D.size(), 1u);
    const VisuViewInfo info = factory.views2D[0]->GetViewInfo();
    EXPECT_EQ(info.GetPipelineType(), P::PL_NONE);
    EXPECT_EQ(info.GetLayoutType(), LayoutType::LYT_3DACS);
    EXPECT_EQ(info.GetPositionX(), 0.0f);
    EXPECT_EQ(info.GetPositionY(), 0.0f);
    EXPECT_EQ(info.GetSizeX(), 1.0f);
    EXPECT_EQ(info.GetSizeY(), 1.0f);
    EXPECT_EQ(handler.created, 1);
    EXPECT_NE(info.GetWindowHandle(), nullptr);
    EXPECT_EQ(info.GetView(), factory.views2D[0]);
}

TEST_F(LayoutTest, ViewsOfAGroupShareItsNumberAndAnEmptyGroupStillCounts) {
    const auto layout = Build(Description("LYT_3DACS", {{{"PL_X"}, {"PL_Y"}}, {}, {{"PL_3D"}}, {{"PL_Z"}}}));
    std::vector<std::pair<int, int>> groups;
    for (const View* view : layout->GetViews())
        groups.emplace_back(view->GetPipelineType(), view->GetIndex());
    // GetIndex is the group's position in the description. Group 1 is empty but keeps its number,
    // so PL_3D gets 2 and not 1.
    const std::vector<std::pair<int, int>> expected = {
        {P::PL_X, 0}, {P::PL_Y, 0}, {P::PL_3D, 2}, {P::PL_Z, 3}};
    EXPECT_EQ(groups, expected);
    EXPECT_EQ(factory.views3D.size(), 1u);
    EXPECT_TRUE(layout->HasView(factory.views3D[0]));
    EXPECT_EQ(layout->GetView(P::PL_3D), factory.views3D[0]);
    EXPECT_EQ(layout->GetView(P::PL_O1), nullptr);
}

TEST_F(LayoutTest, ViewThatCannotBeMadeIsSkipped) {
    // The views are made inside the constructor, so the refusal has to be set before Build.
    factory.refused = {P::PL_Y};
    const auto layout = Build(FourViews());
    EXPECT_EQ(layout->GetViews().size(), 3u);
    EXPECT_EQ(layout->GetView(P::PL_Y), nullptr);
    EXPECT_EQ(handler.created, 4) << "every view gets its window before it is made";
}

TEST_F(LayoutTest, WithoutContextTheManagersAxialPositionIsStoredAndReported) {
    FakeCutPlanes cutPlanes;
    // The reported value is the place within the range: (40 - 10) / (110 - 10) = 0.3. The
    // manager's own position is only read, so axialSets stays 0.
    cutPlanes.ortho.axial = 40;
    cutPlanes.ortho.lower = 10.0;
    cutPlanes.ortho.upper = 110.0;
    const auto layout = Build(FourViews());
    EXPECT_EQ(Attribute(layout->GetContext(), "//AxialPosition", "pos"), "40");
    EXPECT_EQ(notes.CallsOf("OnPlanePosition"), std::vector<std::string>{"OnPlanePosition(7,0.3)"});
    EXPECT_EQ(cutPlanes.ortho.axialSets, 0);

    // The layout keeps listening after construction and stores the new position in its context.
    cutPlanes.ortho.MoveAxial(61);
    EXPECT_EQ(Attribute(layout->GetContext(), "//AxialPosition", "pos"), "61");
}

TEST_F(LayoutTest, SavedContextGivesItsAxialPositionToTheManagerAndReportsNothing) {
    FakeCutPlanes cutPlanes;
    // A panoramic layout works with the pano planes. The saved 25 replaces the manager's 40, and
    // no position is reported for it.
    cutPlanes.pano.axial = 40;
    cutPlanes.pano.lower = 10.0;
    cutPlanes.pano.upper = 110.0;
    const auto layout = Build(Description("LYT_PANORAMIC", {{{"PL_PANO"}}, {{"PL_Z"}}}),
                              Context("LYT_PANORAMIC", "", "<AxialPosition pos=\"25\"/>"));
    EXPECT_EQ(cutPlanes.pano.axial, 25);
    EXPECT_TRUE(notes.CallsOf("OnPlanePosition").empty());
}

TEST_F(LayoutTest, UnsetRangeReportsNoPlanePosition) {
    FakeCutPlanes cutPlanes;
    cutPlanes.segment.axial = 3;
    // A lower bound of -1.0 counts as an unset range here, so there is no fraction to report. The
    // position itself is still stored.
    cutPlanes.segment.lower = -1.0;
    cutPlanes.segment.upper = 50.0;
    const auto layout = Build(SegmentLayout());
    EXPECT_EQ(Attribute(layout->GetContext(), "//AxialPosition", "pos"), "3");
    EXPECT_TRUE(notes.CallsOf("OnPlanePosition").empty());
}

TEST_F(LayoutTest, TwoDViewsTakeTheirSettingsFromTheContextAndReportThem) {
    const auto layout =
        Build(FourViews(), Context("LYT_3DACS", "<PLInfo pipeline=\"PL_X\" format=\"LYT_FMT_3x3\" "
                                                "step=\"3\" thickness=\"5\" thicknessmode=\"MIP\"/>"));
    FakeView2D& x = View2DOf(*layout, P::PL_X);
    EXPECT_EQ(x.rows, 3);
    EXPECT_EQ(x.columns, 3);
    EXPECT_DOUBLE_EQ(x.GetSliceStep(), 3.0);
    EXPECT_EQ(x.GetSlabThickness(), 5);
    EXPECT_EQ(x.GetIntegrationMode(), 1);
    EXPECT_EQ(x.GetViewInfo().GetSplitFormat(), LayoutFormat::LYT_FMT_3x3);
    // Of each kind only the first call is checked, since the other views may report as well. The
    // leading 5 stands for PL_X, and the values after it are the new settings, such as step 3.
    EXPECT_EQ(notes.CallsOf("OnSplitView").front(), "OnSplitView(5,6)");
    EXPECT_EQ(notes.CallsOf("OnPipelineViewStep").front(), "OnPipelineViewStep(5,3)");
    EXPECT_EQ(notes.CallsOf("OnThickness").front(), "OnThickness(5,5,1)");
    // PL_Y has no entry in the context and keeps the defaults: no split, thickness 1.
    FakeView2D& y = View2DOf(*layout, P::PL_Y);
    EXPECT_FALSE(y.IsSplit());
    EXPECT_EQ(y.GetSlabThickness(), 1);

    // The calls from construction are dropped so that the single report of this change can be
    // compared as a whole.
    notes.calls.clear();
    y.SetSlabThickness(4);
    EXPECT_EQ(notes.calls, std::vector<std::string>{"OnThickness(6,4,0)"});
    EXPECT_EQ(Attribute(layout->GetContext(), "//PLInfo[@pipeline='PL_Y']", "thickness"), "4");
}

struct RecordingCase {
    // It becomes part of the test's name, so it must be unique and may hold no spaces.
    const char* name;
    VisuLayoutOptions options;
    bool zoomRecorded;
};

class ZoomRecording : public LayoutTest, public ::testing::WithParamInterface<RecordingCase> {};

TEST_P(ZoomRecording, ZoomAndPanAreRecordedOnlyWithoutLayoutOrSliceMakerFlag) {
    const auto layout = Build(FourViews(), "", GetParam().options);
    FakeView2D& z = View2DOf(*layout, P::PL_Z);
    // The recorded zoom is relative to the fitted scale, so fit x 1.5 is written as 1.5.
    z.SetScale(z.GetFitScale() * 1.5);
    z.SetPanX(0.2);
    z.SetSliceStep(2.0);
    const std::string context = layout->GetContext();
    const std::string zoom = Attribute(context, "//PLInfo[@pipeline='PL_Z']", "zoom");
    const std::string pan = Attribute(context, "//PLInfo[@pipeline='PL_Z']", "panX");
    if (GetParam().zoomRecorded) {
        EXPECT_EQ(zoom, "1.5");
        EXPECT_EQ(pan, "0.2");
    } else {
        // The attribute may be absent or hold another value; what counts is that the change did
        // not get in.
        EXPECT_NE(zoom, "1.5");
        EXPECT_NE(pan, "0.2");
    }
    EXPECT_EQ(Attribute(context, "//PLInfo[@pipeline='PL_Z']", "step"), "2")
        << "steps are recorded whatever the flags";
}

VisuLayoutOptions Options(bool layoutFlag, bool sliceMaker, bool copyOnce) {
    VisuLayoutOptions options;
    options.layoutFlag = layoutFlag;
    options.sliceMakerFlag = sliceMaker;
    options.copyOnceFlag = copyOnce;
    return options;
}

INSTANTIATE_TEST_SUITE_P(Flags, ZoomRecording,
                         ::testing::Values(RecordingCase{"none", Options(false, false, false), true},
                                           RecordingCase{"layout", Options(true, false, false), false},
                                           RecordingCase{"sliceMaker", Options(false, true, false), false},
                                           RecordingCase{"copyOnce", Options(false, false, true), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, SavedZoomAndPanWaitForTheNextSizeUpdate) {
    const auto layout =
        Build(FourViews(), Context("LYT_3DACS", "<PLInfo pipeline=\"PL_Z\" zoom=\"2\" panX=\"0.25\" "
                                                "panY=\"-0.125\"/>"));
    FakeView2D& z = View2DOf(*layout, P::PL_Z);
    EXPECT_DOUBLE_EQ(z.GetViewInfo().GetZoom(), 1.0) << "construction resets the views";
    // The null means that there is no other layout to copy states from; the pending zoom and pan
    // are applied in this call.
    layout->UpdateSize(nullptr);
    EXPECT_NEAR(z.GetViewInfo().GetZoom(), 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(z.GetPanX(), 0.25);
    EXPECT_DOUBLE_EQ(z.GetPanY(), -0.125);
    EXPECT_NEAR(View2DOf(*layout, P::PL_X).GetViewInfo().GetZoom(), 2.0, 1e-9) << "zoom-linked in its group";

    // The pan is changed by hand first: a second use of the saved values would bring back 0.25.
    z.SetPanX(0.0);
    layout->UpdateSize(nullptr);
    EXPECT_NEAR(z.GetViewInfo().GetZoom(), 2.0, 1e-9) << "an applied value is not applied again";
    EXPECT_DOUBLE_EQ(z.GetPanX(), 0.0);
}

TEST_F(LayoutTest, ThreeDViewTakesTheStoredCameraOrTheDefaultAnglesAndRecordsItsChanges) {
    // The default angles are static and outlive the test. They are set before Build, as the views
    // take them during construction, and are set to zero right after it, ahead of the assertions
    // that could end the test early.
    VisuLayout::SetDefault3DViewAngles(-40.0, 60.0, 290.0);
    const std::string camera = "<CamerasInfo><Camera id=\"0\" active=\"1\" pos0=\"1\" pos1=\"2\" pos2=\"3\" "
                               "focal0=\"0\" focal1=\"0\" focal2=\"0\" vup0=\"0\" vup1=\"0\" vup2=\"1\" "
                               "parallelScale=\"50\" parallelProjection=\"1\"/></CamerasInfo>";
    const std::string context =
        "<LayoutContext version=\"1.3\"><LayoutType type=\"LYT_SEGMENT\"/>" + camera + "</LayoutContext>";
    const auto layout = Build(SegmentLayout(), context);
    VisuLayout::SetDefault3DViewAngles(0.0, 0.0, 0.0);
    ASSERT_EQ(factory.views3D.size(), 2u);
    FakeView3D& first = *factory.views3D[0];
    FakeView3D& second = *factory.views3D[1];
    EXPECT_FALSE(first.anglesSet);
    EXPECT_EQ(first.GetCamera().position, (std::array<double, 3>{1.0, 2.0, 3.0}));
    EXPECT_TRUE(first.GetCamera().parallelProjection);
    ASSERT_TRUE(second.anglesSet) << "PL_3D2 uses camera 1, which the context does not hold";
    EXPECT_EQ(std::vector<double>(second.angles, second.angles + 3),
              (std::vector<double>{-40.0, 60.0, 290.0}));

    // A change to the second view is stored under camera 1, an id the context did not hold before,
    // and marks that camera active.
    View3D::Camera moved;
    moved.position = {7.0, 8.0, 9.0};
    second.SetCamera(moved);
    EXPECT_EQ(Attribute(layout->GetContext(), "//Camera[@id='1']", "pos2"), "9");
    EXPECT_EQ(Attribute(layout->GetContext(), "//Camera[@id='1']", "active"), "1");
}

TEST_F(LayoutTest, VolumeMapperIsReportedAtOnceAndOnEveryChange) {
    const auto layout = Build(FourViews());
    // The whole list is compared, so construction may report the mapper once and no more.
    EXPECT_EQ(notes.CallsOf("OnSelectedVolumeMapper"), std::vector<std::string>{"OnSelectedVolumeMapper(2)"});
    factory.views3D[0]->MapperSelected.Emit(factory.views3D[0], 0);
    EXPECT_EQ(notes.CallsOf("OnSelectedVolumeMapper").back(), "OnSelectedVolumeMapper(0)");
}

TEST_F(LayoutTest, ReviewViewsTakeTheirFormatWhateverTheContextSays) {
    // Three images remain PL_STACK and two become PL_LOCALIZER2; none is PL_LOCALIZER1. The counts
    // expected below rest on this split, and the images must be set before Build.
    VisuImageCollection images(5);
    for (VisuImageContainer& image : images)
        image.SetViewType(P::PL_STACK);
    // The two frames of the joints' lateral localizer.
    images[3].SetViewType(P::PL_LOCALIZER2);
    images[4].SetViewType(P::PL_LOCALIZER2);
    LayoutImagesSource::Instance().SetImages(images);
    const std::string context =
        Context("LYT_REVIEW", "<PLInfo pipeline=\"PL_STACK\" format=\"LYT_FMT_3x3\" columnCount=\"2\"/>"
                              "<PLInfo pipeline=\"PL_LOCALIZER1\" format=\"LYT_FMT_3x3\"/>");
    const auto layout = Build(Description("LYT_REVIEW", {{{"PL_STACK", 0.0, 0.0, 0.67, 1.0}},
                                                         {{"PL_LOCALIZER1", 0.67, 0.0, 0.33, 0.5}},
                                                         {{"PL_LOCALIZER2", 0.67, 0.5, 0.33, 0.5}}}),
                              context);
    FakeView2D& stack = View2DOf(*layout, P::PL_STACK);
    // The saved 3x3 is ignored for a review view, but the saved columnCount of 2 is kept.
    EXPECT_EQ(stack.GetViewInfo().GetSplitFormat(), LayoutFormat::LYT_FMT_LIST);
    EXPECT_EQ(stack.rows, -1);
    EXPECT_EQ(stack.columns, 2);
    EXPECT_EQ(stack.listCount, 3);
    EXPECT_EQ(stack.GetViewInfo().GetListState().shown, 3);
    FakeView2D& localizer = View2DOf(*layout, P::PL_LOCALIZER1);
    EXPECT_EQ(localizer.GetViewInfo().GetSplitFormat(), LayoutFormat::LYT_FMT_1x1);
    EXPECT_FALSE(localizer.IsSplit());
    const std::string written = layout->GetContext();
    EXPECT_EQ(Attribute(written, "//PLInfo[@pipeline='PL_STACK']", "format"), "LYT_FMT_LIST");
    EXPECT_EQ(Attribute(written, "//PLInfo[@pipeline='PL_LOCALIZER1']", "format"), "LYT_FMT_1x1");

    EXPECT_TRUE(layout->ApplyReviewColumns(stack.GetViewInfo(), 9));
    EXPECT_EQ(stack.columns, 3) << "no more columns than images";
    EXPECT_FALSE(layout->ApplyReviewColumns(localizer.GetViewInfo(), 2)) << "no images of that kind";
    // A localizer of two frames shows them side by side, each in a cell of its own, whatever the
    // columns asked: it had shown its first frame alone.
    FakeView2D& lateral = View2DOf(*layout, P::PL_LOCALIZER2);
    EXPECT_TRUE(layout->ApplyReviewColumns(lateral.GetViewInfo(), 1));
    EXPECT_EQ(lateral.columns, 2);
    EXPECT_EQ(lateral.listCount, 2);
}

TEST_F(LayoutTest, ReviewColumnsNeedAReviewLayoutsTwoDView) {
    // The images match PL_Z, so the refusals come from the layout's type and the missing view and
    // not from a lack of images.
    VisuImageCollection images(2);
    for (VisuImageContainer& image : images)
        image.SetViewType(P::PL_Z);
    LayoutImagesSource::Instance().SetImages(images);
    const auto layout = Build(FourViews());
    EXPECT_FALSE(layout->ApplyReviewColumns(layout->GetView(P::PL_Z)->GetViewInfo(), 2));
    EXPECT_FALSE(
        layout->ApplyReviewColumns(VisuViewInfo(P::PL_Z, LayoutType::LYT_REVIEW, false, 0, 0, 1, 1), 2))
        << "a description without a view";
}

TEST_F(LayoutTest, ViewsGoInTheirOrderWithTheLayout) {
    std::vector<int> destroyed;
    FakeView2D::SetDestroyedCallback([&destroyed](int type) { destroyed.push_back(type); });
    // The returned layout is a temporary and is destroyed at the end of this statement, which runs
    // the callback for each view.
    Build(Description("LYT_3DACS", {{{"PL_Z"}, {"PL_X"}}, {{"PL_Y"}}}));
    // The callback refers to the local vector and is stored beyond this layout, so it is cleared
    // before the test ends.
    FakeView2D::SetDestroyedCallback(nullptr);
    EXPECT_EQ(destroyed, (std::vector<int>{P::PL_Z, P::PL_X, P::PL_Y}));
}

TEST_F(LayoutTest, ViewGeometriesOfFourValuesMoveTheirViews) {
    const auto layout = Build(FourViews());
    FakeView2D& x = View2DOf(*layout, P::PL_X);
    FakeView2D& y = View2DOf(*layout, P::PL_Y);
    // Construction has already updated the sizes, so the counts are compared with values taken
    // here.
    const int xUpdates = x.sizeUpdates;
    const int yUpdates = y.sizeUpdates;
    // The four values are position x, position y, width and height.
    layout->SetViewGeometries({{P::PL_X, {0.1f, 0.2f, 0.3f, 0.4f}}, {P::PL_Y, {0.5f, 0.5f, 0.5f}}});
    EXPECT_FLOAT_EQ(x.GetViewInfo().GetPositionX(), 0.1f);
    EXPECT_FLOAT_EQ(x.GetViewInfo().GetSizeY(), 0.4f);
    EXPECT_EQ(x.sizeUpdates, xUpdates + 1);
    EXPECT_FLOAT_EQ(y.GetViewInfo().GetPositionX(), 0.0f) << "three values are no geometry";
    EXPECT_EQ(y.sizeUpdates, yUpdates);

    x.SetScale(x.GetScale() * 2.0);
    EXPECT_DOUBLE_EQ(y.GetScale(), x.GetScale()) << "the links are made again";
}

TEST_F(LayoutTest, ViewStatesAreCopiedIntoPlacedViewsOfTheSameKind) {
    const auto source = Build(FourViews());
    FakeView2D& sourceZ = View2DOf(*source, P::PL_Z);
    sourceZ.SetScale(sourceZ.GetFitScale() * 3.0);
    sourceZ.SetPanY(0.3);

    VisuLayoutOptions once;
    once.copyOnceFlag = true;
    // PL_X gets a size of zero and so has no place in the window; it is there to show that such a
    // view takes no state.
    const auto target =
        Build(Description("LYT_3DACS", {{{"PL_Z", 0.0, 0.0, 1.0, 1.0}}, {{"PL_X", 0, 0, 0, 0}}}), "", once);
    target->CopyViewStatesFrom(*target);
    FakeView2D& targetZ = View2DOf(*target, P::PL_Z);
    EXPECT_DOUBLE_EQ(targetZ.GetViewInfo().GetZoom(), 1.0) << "a layout copies nothing from itself";
    target->CopyViewStatesFrom(*source);
    EXPECT_NEAR(targetZ.GetViewInfo().GetZoom(), 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(targetZ.GetPanY(), 0.3);
    EXPECT_TRUE(targetZ.GetViewInfo().IsStateCopied());
    EXPECT_FALSE(View2DOf(*target, P::PL_X).GetViewInfo().IsStateCopied()) << "a view without a place";

    targetZ.SetPanY(0.0);
    // The source is given again, and its pan of 0.3 would return if the state were copied a second
    // time.
    target->UpdateSize(source.get());
    EXPECT_DOUBLE_EQ(targetZ.GetPanY(), 0.0) << "a copy-once layout copies once";
}

TEST_F(LayoutTest, SliceMakerLayoutCopiesOnlyIntoViewsThatNeverTookAState) {
    const auto source = Build(FourViews());
    FakeView2D& sourceZ = View2DOf(*source, P::PL_Z);
    VisuLayoutOptions sliceMaker;
    sliceMaker.sliceMakerFlag = true;
    const auto target = Build(Description("LYT_3DACS", {{{"PL_Z"}}}), "", sliceMaker);
    FakeView2D& targetZ = View2DOf(*target, P::PL_Z);
    sourceZ.SetPanX(0.1);
    target->CopyViewStatesFrom(*source);
    EXPECT_DOUBLE_EQ(targetZ.GetPanX(), 0.1);
    // The second copy would bring 0.4; the view already took a state, so 0.1 stays.
    sourceZ.SetPanX(0.4);
    target->CopyViewStatesFrom(*source);
    EXPECT_DOUBLE_EQ(targetZ.GetPanX(), 0.1);
}

} // namespace
