/*
 * Checks how layouts behave through the facade, together with two helpers tested on their own: the
 * ordering of images and the text form of a camera. The facade tests create layouts over fake
 * views and cut planes, call an operation on one layout, and compare its view with the twin, the
 * view of the same type in another layout, to see what spreads and what stays. Other tests emit
 * the cut planes' signals and look at which annotations are deleted. Views gather in the factory
 * in creation order, so a view's index depends on the layouts created before it.
 */
#include "FacadeTestSupport.h"

#include "Image/NxImage.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/VisuImageOrdering.h"
#include "Visualization/Documents/CameraText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using F = LayoutFormat;
using O = ObjectType;
using P = PipelineType;

// Builds an image with just the three values the ordering looks at in these tests.
VisuImageContainer Container(int group, int index, bool mainImage) {
    VisuImageContainer image;
    image.SetGroupNumber(group);
    image.SetIndex(index);
    image.SetMainImage(mainImage);
    return image;
}

TEST(ImageOrderingTest, ImagesAreSortedByGroupThenIndexWithMarkedImagesNumberedAfterTheOthers) {
    struct Entry {
        int group;
        int index;
        bool mainImage;
    };
    // A marked image with index 1 becomes 3 beside two others, whether those are 1 and 2 or 5 and
    // 6. Its new number therefore does not follow the largest index, and the sort that comes after
    // can place it before 5.
    const struct {
        const char* name;
        std::vector<Entry> given;
        std::vector<Entry> ordered;
    } rows[] = {
        {"groups then indices",
         {{2, 1, false}, {1, 2, false}, {1, 1, false}},
         {{1, 1, false}, {1, 2, false}, {2, 1, false}}},
        {"marked image last",
         {{0, 1, false}, {0, 2, false}, {0, 1, true}},
         {{0, 1, false}, {0, 2, false}, {0, 3, true}}},
        {"marked image renumbered before larger indices",
         {{0, 5, false}, {0, 6, false}, {0, 1, true}},
         {{0, 3, true}, {0, 5, false}, {0, 6, false}}},
        {"equal keys keep their order", {{1, 1, false}, {1, 1, false}}, {{1, 1, false}, {1, 1, false}}},
    };
    for (const auto& row : rows) {
        VisuImageCollection images;
        for (const Entry& entry : row.given)
            images.push_back(Container(entry.group, entry.index, entry.mainImage));
        // Ordering works in place, so a copy keeps the given sequence for the check on equal keys.
        const VisuImageCollection original = images;
        VisuImageOrdering::Order(images);
        ASSERT_EQ(images.size(), row.ordered.size()) << row.name;
        for (std::size_t i = 0; i < images.size(); ++i) {
            EXPECT_EQ(images[i].GetGroupNumber(), row.ordered[i].group) << row.name << " " << i;
            EXPECT_EQ(images[i].GetIndex(), row.ordered[i].index) << row.name << " " << i;
            EXPECT_EQ(images[i].IsMainImage(), row.ordered[i].mainImage) << row.name << " " << i;
        }
        // The row is found by its name, so renaming it in the table means renaming it here;
        // otherwise the check is skipped.
        if (std::string(row.name) == "equal keys keep their order") {
            EXPECT_EQ(images[0].GetImage(), original[0].GetImage());
            EXPECT_EQ(images[1].GetImage(), original[1].GetImage());
        }
    }
}

TEST(CameraTextTest, CameraIsWrittenAsElevenNumbersWithThreeDigitExponents) {
    View3D::Camera camera;
    camera.position = {{1.5, 2, -3.25}};
    camera.focalPoint = {{0, 0, 0}};
    camera.viewUp = {{0, 0, 1}};
    camera.parallelScale = 100;
    camera.parallelProjection = false;
    // The order is position, focal point, view-up, parallel scale and then the projection flag as
    // 0 or 1: 3 + 3 + 3 + 1 + 1 numbers.
    EXPECT_EQ(CameraText::Write(camera), "1.5 2 -3.25 0 0 0 0 0 1 100 0");

    camera.position = {{0, -500, 0}};
    camera.parallelScale = 120;
    camera.parallelProjection = true;
    EXPECT_EQ(CameraText::Write(camera), "0 -500 0 0 0 0 0 0 1 120 1");

    // Values have six significant digits, so 1234567 becomes 1.23457e+006. The first 30 characters
    // cover the position and the first number of the focal point.
    camera.position = {{1e6, 1.5e-5, 1234567}};
    EXPECT_EQ(CameraText::Write(camera).substr(0, 30), "1e+006 1.5e-005 1.23457e+006 0");
}

TEST(CameraTextTest, ReadingStopsAtTheFirstMissingOrUnreadableValue) {
    // What is not read stays 0. An unreadable third value gives position 1 2 0 and also loses the
    // readable numbers behind it. Runs of blanks and tabs separate values, and a flag other than
    // 1, such as 2, does not mean parallel.
    const struct {
        const char* text;
        std::array<double, 3> position;
        std::array<double, 3> viewUp;
        double scale;
        bool parallel;
    } rows[] = {
        {"0 -500 0", {{0, -500, 0}}, {{0, 0, 0}}, 0, false},
        {"1 2 3 4 5 6 7 8 9 10 1", {{1, 2, 3}}, {{7, 8, 9}}, 10, true},
        {"1 2 3 4 5 6 7 8 9 10 2", {{1, 2, 3}}, {{7, 8, 9}}, 10, false},
        {"1 2 x 4 5 6 7 8 9 10 1", {{1, 2, 0}}, {{0, 0, 0}}, 0, false},
        {"1e+006  2\t3 0 0 0 0 1 0 5.5 0", {{1e6, 2, 3}}, {{0, 1, 0}}, 5.5, false},
        {"", {{0, 0, 0}}, {{0, 0, 0}}, 0, false},
    };
    for (const auto& row : rows) {
        const View3D::Camera camera = CameraText::Read(row.text);
        EXPECT_EQ(camera.position, row.position) << row.text;
        EXPECT_EQ(camera.viewUp, row.viewUp) << row.text;
        EXPECT_EQ(camera.parallelScale, row.scale) << row.text;
        EXPECT_EQ(camera.parallelProjection, row.parallel) << row.text;
    }
}

using FacadeLayoutTest = FacadeTest;

TEST_F(FacadeLayoutTest, SplittingToTheSameFormatChangesNothingAnywhere) {
    ASSERT_TRUE(Create(1, FourViews()));
    ASSERT_TRUE(Create(2, FourViews()));
    // Each layout of FourViews adds three 2D views, so index 3 is the first view of the second
    // layout.
    FakeView2D& view = *factory.views2D.at(0);
    FakeView2D& twin = *factory.views2D.at(3);
    ASSERT_EQ(twin.GetPipelineType(), view.GetPipelineType());
    // The twin is split directly, in its info and in its grid, because going through the facade
    // could touch the other layout as well.
    twin.GetViewInfo().SetSplitFormat(F::LYT_FMT_3x3);
    twin.Split(3, 3);
    // The thickness serves as a probe: a split that is really carried out sets it back to 1.
    view.SetSlabThickness(4);

    // The view already has this format, so the call succeeds without touching the view or its
    // twin.
    EXPECT_TRUE(Facade().SplitView(1, view.GetViewInfo(), F::LYT_FMT_1x1));
    EXPECT_EQ(view.GetSlabThickness(), 4);
    EXPECT_EQ(twin.GetViewInfo().GetSplitFormat(), F::LYT_FMT_3x3) << "the other layout is left alone";

    // A real change: the view gets 5 rows and loses its thickness, and the twin, which stood at
    // 3x3, goes back to a single image.
    EXPECT_TRUE(Facade().SplitView(1, view.GetViewInfo(), F::LYT_FMT_5x5));
    EXPECT_EQ(view.GetSlabThickness(), 1) << "a split view is not thick";
    EXPECT_EQ(view.rows, 5);
    EXPECT_EQ(twin.GetViewInfo().GetSplitFormat(), F::LYT_FMT_1x1) << "a twin of another format is unsplit";
    EXPECT_EQ(twin.rows, 1);

    FakeView3D& solid = *factory.views3D.at(0);
    VisuViewInfo info3D = solid.GetViewInfo();
    EXPECT_FALSE(Facade().SplitView(1, info3D, F::LYT_FMT_5x5)) << "not a 2D view";
}

TEST_F(FacadeLayoutTest, ThickeningUnsplitsTheViewAndReachesTheUnsplitTwinsOnly) {
    ASSERT_TRUE(Create(1, FourViews()));
    ASSERT_TRUE(Create(2, FourViews()));
    // A layout of scalpel mode 0, whose 2D views begin at index 6.
    ASSERT_TRUE(Create(3, FourViews(), 0));
    FakeView2D& view = *factory.views2D.at(0);
    FakeView2D& twin = *factory.views2D.at(3);
    FakeView2D& clipping = *factory.views2D.at(6);
    // Split beforehand so that thickening has something to undo; the twin stays unsplit and can
    // take the thickness.
    ASSERT_TRUE(Facade().SplitView(1, view.GetViewInfo(), F::LYT_FMT_5x5));

    EXPECT_TRUE(Facade().IntegrateView(1, view.GetViewInfo(), 4, 1));
    EXPECT_EQ(view.GetViewInfo().GetSplitFormat(), F::LYT_FMT_1x1);
    EXPECT_EQ(view.rows, 1);
    EXPECT_EQ(view.GetSlabThickness(), 4);
    EXPECT_EQ(view.GetIntegrationMode(), 1);
    EXPECT_EQ(twin.GetSlabThickness(), 4);
    EXPECT_EQ(twin.GetIntegrationMode(), 1);
    EXPECT_EQ(clipping.GetSlabThickness(), 1) << "layouts of the scalpel keep their slab";
}

TEST_F(FacadeLayoutTest, SplitSpacingOfAnUnsplitViewStaysInThatView) {
    ASSERT_TRUE(Create(1, FourViews()));
    ASSERT_TRUE(Create(2, FourViews()));
    FakeView2D& view = *factory.views2D.at(0);
    FakeView2D& twin = *factory.views2D.at(3);
    // The view is not split yet, so a spacing of 3 changes its own step and the twin keeps 1.
    EXPECT_TRUE(Facade().SetSplitSpacing(1, view.GetViewInfo(), 3));
    EXPECT_EQ(view.GetSliceStep(), 3.0);
    EXPECT_EQ(twin.GetSliceStep(), 1.0);

    // Both views now have the same split format, and from here the spacing given to one reaches
    // the other's step and its view info.
    ASSERT_TRUE(Facade().SplitView(1, view.GetViewInfo(), F::LYT_FMT_5x5));
    ASSERT_TRUE(Facade().SplitView(2, twin.GetViewInfo(), F::LYT_FMT_5x5));
    EXPECT_TRUE(Facade().SetSplitSpacing(1, view.GetViewInfo(), 5));
    EXPECT_EQ(twin.GetSliceStep(), 5.0);
    EXPECT_EQ(twin.GetViewInfo().GetSplitSpacing(), 5);
}

TEST_F(FacadeLayoutTest, PlanePositionIsTheFractionOfTheManagersRange) {
    ASSERT_TRUE(Create(1, FourViews()));
    const struct {
        double lower;
        double upper;
        double fraction;
        // The plane goes to lower + fraction * (upper - lower), rounded: 10 + 0.5 * 100 is 60, and
        // 0.996 gives 109.6 and so 110. A bound of -1 or an empty range such as 50 to 50 leaves
        // the plane where it was.
        int axial;
    } rows[] = {{10, 110, 0.5, 60}, {10, 110, 0.0, 10}, {10, 110, 0.996, 110},
                {-1, 110, 0.5, -5}, {10, -1, 0.5, -5},  {50, 50, 0.5, -5}};
    for (const auto& row : rows) {
        // Set again for each row, as -5 lies outside every range used and so shows that nothing
        // was written.
        cutPlanes.ortho.axial = -5;
        cutPlanes.ortho.lower = row.lower;
        cutPlanes.ortho.upper = row.upper;
        Facade().SetPlanePosition(1, P::PL_Z, row.fraction);
        EXPECT_EQ(cutPlanes.ortho.axial, row.axial)
            << row.lower << ".." << row.upper << " at " << row.fraction;
    }
    // A usable range again, so that only the view type can explain the missing move. The plane
    // still stands at -5 because the last row was a refused one.
    cutPlanes.ortho.lower = 10;
    cutPlanes.ortho.upper = 110;
    Facade().SetPlanePosition(1, P::PL_X, 0.5);
    EXPECT_EQ(cutPlanes.ortho.axial, -5) << "only the axial view";
}

TEST_F(FacadeLayoutTest, RotationSlicingTakesItsStepAndCountFromTheSpacing) {
    ASSERT_TRUE(Create(1, FourViews()));
    FakeView2D& view = *factory.views2D.at(2);
    // In mode 3 the count of 99 is not used: a step of 15 gives 12 images, which together span 180
    // degrees.
    Facade().SetSlicedImagesSpacing(1, view.GetViewInfo(), 99, 15.0, 3, true);
    EXPECT_EQ(view.angularStep, 15);
    EXPECT_EQ(view.slicedImageCount, 12);
    EXPECT_EQ(Facade().GetSlicedImagesMode(1, view.GetViewInfo()), 3);
    // A step of 0 gives no images instead of a division by zero. The flag is passed as true a
    // second time, so it must not be announced again.
    Facade().SetSlicedImagesSpacing(1, view.GetViewInfo(), 99, 0.0, 3, true);
    EXPECT_EQ(view.slicedImageCount, 0);
    EXPECT_EQ(view.slicingFlagSignals, 1) << "the flag is announced when it changes only";

    // In mode 1 the count is taken as given, and the spacing is a distance between slices, not an
    // angle.
    Facade().SetSlicedImagesSpacing(1, view.GetViewInfo(), 7, 2.5, 1, false);
    EXPECT_EQ(view.slicedImageCount, 7);
    EXPECT_EQ(view.slicingSpacing, 2.5) << "a volume without spacing has slices of 1";
}

TEST_F(FacadeLayoutTest, CameraOfA3DViewGoesOutAsTextAndScalpelLayoutsStayParallel) {
    ASSERT_TRUE(Create(1, FourViews()));
    ASSERT_TRUE(Create(2, FourViews(), 1));
    Facade().SetCameraParameters(1, P::PL_3D, "0 -500 0 0 0 0 0 0 1 120 0");
    EXPECT_EQ(Facade().GetCameraParameters(1, P::PL_3D), "0 -500 0 0 0 0 0 0 1 120 0");
    // The text asks for no parallel projection, but this layout has a scalpel mode: the last
    // number comes back as 1 and the rest is unchanged.
    Facade().SetCameraParameters(2, P::PL_3D, "0 -500 0 0 0 0 0 0 1 120 0");
    EXPECT_EQ(Facade().GetCameraParameters(2, P::PL_3D), "0 -500 0 0 0 0 0 0 1 120 1");
    // A view that is not 3D and a key without a layout both answer with empty text rather than an
    // error.
    EXPECT_EQ(Facade().GetCameraParameters(1, P::PL_X), "") << "not a 3D view";
    EXPECT_EQ(Facade().GetCameraParameters(9, P::PL_3D), "") << "no layout";

    const std::vector<std::string> reports = notes.CallsOf("OnPosition3D");
    ASSERT_FALSE(reports.empty());
    // The last report belongs to the second layout and carries the flag as applied, not as it was
    // asked for.
    EXPECT_EQ(reports.back(), "OnPosition3D(" + std::to_string(LayoutType::LYT_3DACS) + "," +
                                  std::to_string(P::PL_3D) + ",0 -500 0 0 0 0 0 0 1 120 1)");
}

TEST_F(FacadeLayoutTest, DestroyingTheLastLayoutDisconnectsTheCutPlaneReactions) {
    ASSERT_TRUE(Create(1, Description("LYT_PANORAMIC", {{{"PL_PANO"}}})));
    FakeGraphicObjectSet& objects = VolumeObjects();
    // Puts back one annotation on the panoramic view, one on the path view and one elsewhere, and
    // forgets earlier deletions, so that each signal is judged by itself.
    const auto annotate = [&objects] {
        FakeObject onPano(1, O::e_Measure2D_Segment);
        onPano.view = P::PL_PANO;
        FakeObject onPath(2, O::e_Note);
        onPath.view = P::PL_PATH;
        FakeObject elsewhere(3, O::e_Note);
        elsewhere.view = P::PL_Z;
        objects.objects = {onPano, onPath, elsewhere};
        objects.deleted.clear();
    };
    annotate();
    cutPlanes.pano.changes[2].Emit(&cutPlanes.pano);
    EXPECT_EQ(objects.deleted, std::vector<int>{2}) << "a path change removes the path's annotations";
    annotate();
    // A change of the arch affects both views, so 1 and 2 go; the note on the axial view stays.
    cutPlanes.pano.changes[0].Emit(&cutPlanes.pano);
    EXPECT_EQ(objects.deleted, (std::vector<int>{1, 2})) << "measures first, then notes";
    // A curve shown as it is drawn leaves them: they stand on the arch drawn before until a new one is
    // taken.
    annotate();
    cutPlanes.pano.previewing = true;
    cutPlanes.pano.changes[0].Emit(&cutPlanes.pano);
    // Put back before the final check, which would otherwise stay silent because of the preview
    // and prove nothing about the disconnection.
    cutPlanes.pano.previewing = false;
    EXPECT_TRUE(objects.deleted.empty()) << "a preview of a new arch deleted the measures on the old one";

    // A question about a key without layout leaves no trace that would keep the reactions alive.
    EXPECT_EQ(Facade().GetSynchronizationMode(7), 0);
    Facade().DestroyLayout(1);
    annotate();
    // The same signal deleted two annotations while the layout existed, so silence now means the
    // reaction is disconnected.
    cutPlanes.pano.changes[0].Emit(&cutPlanes.pano);
    EXPECT_TRUE(objects.deleted.empty());
}

TEST_F(FacadeLayoutTest, SegmentSideChangesRemoveTheAnnotationsOfThatSide) {
    ASSERT_TRUE(Create(1, SegmentLayout()));
    FakeGraphicObjectSet& objects = VolumeObjects();
    // The note on views[i] gets id i + 1, so ids 1 and 2 lie on the first side and 3 and 4 on the
    // second. Side 2 matches neither and deletes nothing.
    const int views[] = {P::PL_SEG1, P::PL_PATH1, P::PL_SEG2, P::PL_PATH2};
    const struct {
        int side;
        std::vector<int> deleted;
    } rows[] = {{0, {1, 2}}, {1, {3, 4}}, {2, {}}};
    for (const auto& row : rows) {
        objects.objects.clear();
        objects.deleted.clear();
        for (int i = 0; i < 4; ++i) {
            FakeObject note(i + 1, O::e_Note);
            note.view = views[i];
            objects.objects.push_back(note);
        }
        cutPlanes.segment.segmentChanged.Emit(&cutPlanes.segment, row.side);
        EXPECT_EQ(objects.deleted, row.deleted) << "side " << row.side;
    }
}

TEST_F(FacadeLayoutTest, LayoutImagesAreRenderedWithTheirReferenceViewsAndOrdered) {
    ASSERT_TRUE(Create(1, FourViews()));
    ILayoutCutPlanes::SlicedImage::Description later;
    later.number = 2;
    later.viewType = P::PL_X;
    ILayoutCutPlanes::SlicedImage::Description first;
    first.number = 1;
    first.viewType = P::PL_Y;
    // The X view's image has number 2 and the Y view's has number 1, so the result below has to
    // come from sorting by number, which becomes the group number.
    cutPlanes.rendered[P::PL_X] = {std::make_shared<FakeSlicedImage>(later)};
    cutPlanes.rendered[P::PL_Y] = {std::make_shared<FakeSlicedImage>(first)};
    VisuImageCollection images;
    ASSERT_TRUE(Facade().GetLayoutImages(1, images));
    // All four views are prepared, even though only two of them have an image to give.
    EXPECT_EQ(cutPlanes.prepared, 4u);
    EXPECT_EQ(cutPlanes.referenceCounts, (std::vector<std::size_t>{2, 2, 2, 0}))
        << "the other 2D views; none in 3D";
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].GetViewType(), P::PL_Y);
    EXPECT_EQ(images[1].GetGroupNumber(), 2);
    EXPECT_EQ(images[0].GetThirdName(), "") << "layout images carry no review information";
    EXPECT_EQ(images[0].GetSecondName(), "<Layers/>");

    VisuImageCollection one;
    ASSERT_TRUE(Facade().GetLayoutImage(1, P::PL_X, one));
    ASSERT_EQ(one.size(), 1u);
    // An image asked for by its view carries the review information that the images of a whole
    // layout go without.
    EXPECT_NE(one[0].GetThirdName().find("reviewInfo"), std::string::npos);
    // A view type the layout does not have and a key without a layout are both refused.
    EXPECT_FALSE(Facade().GetLayoutImage(1, P::PL_PANO, one));
    EXPECT_FALSE(Facade().GetLayoutImages(2, images));
}

// A series sliced in a segment layout is placed on the axial view and on a view across which its slices
// lie, which become its two localizers: with both joints laid out, the other joint's view of the same
// kind (and that joint is sliced too, placed the same way); with one joint laid out (as the slicing
// tool's layout of a volume of one side is), that joint's other view. The one-joint series had had its
// axial localizer alone, and the stored series without its second localizer was not reviewed.
TEST_F(FacadeLayoutTest, ASegmentSeriesIsPlacedOnTheAxialViewAndAViewAcrossItsSlicesWithOneJointOrBoth) {
    using Sliced = std::vector<std::pair<int, std::vector<int>>>;
    // One side only: the axial view, the segment view, the path view and the 3D view, without any
    // view of the second side.
    const std::string oneJoint = Description(
        "LYT_SEGMENT", {{{"PL_Z", 0.0, 0.0, 0.33, 0.5}}, {{"PL_SEG1", 0.33, 0.0, 0.67, 0.5}},
                        {{"PL_PATH1", 0.33, 0.5, 0.67, 0.5}}, {{"PL_3D1", 0.0, 0.5, 0.33, 0.5}}});
    // Each entry of `placed` is a view that gets sliced, followed by its reference views in order.
    // With both joints one request slices two views, and each is the other's second reference.
    const struct {
        const char* name;
        std::string layout;
        int sliced;
        Sliced placed;
    } rows[] = {
        {"one joint, its slices' view", oneJoint, P::PL_PATH1, {{P::PL_PATH1, {P::PL_Z, P::PL_SEG1}}}},
        {"one joint, its segment view", oneJoint, P::PL_SEG1, {{P::PL_SEG1, {P::PL_Z, P::PL_PATH1}}}},
        {"both joints",
         SegmentLayout(),
         P::PL_PATH1,
         {{P::PL_PATH1, {P::PL_Z, P::PL_PATH2}}, {P::PL_PATH2, {P::PL_Z, P::PL_PATH1}}}},
    };
    // The sides paired as the segments' plane manager pairs them.
    cutPlanes.segment.pairs = {{P::PL_PATH1, P::PL_PATH2},
                               {P::PL_PATH2, P::PL_PATH1},
                               {P::PL_SEG1, P::PL_SEG2},
                               {P::PL_SEG2, P::PL_SEG1}};
    VisuLayoutKey key = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Views of earlier rows remain in the factory, and a search from the start could find a
        // view of the same type in an older layout.
        const std::size_t before = factory.views2D.size();
        ASSERT_TRUE(Create(key, row.layout));
        FakeView2D* view = nullptr;
        for (std::size_t i = before; i < factory.views2D.size(); ++i)
            if (factory.views2D[i]->GetPipelineType() == row.sliced)
                view = factory.views2D[i];
        ASSERT_NE(view, nullptr);
        // The references pile up over calls, so each row starts from an empty list.
        cutPlanes.slicedReferences.clear();
        VisuImageCollection images;
        EXPECT_TRUE(Facade().CreateSlicedImages(key, view->GetViewInfo(), images));
        EXPECT_EQ(cutPlanes.slicedReferences, row.placed);
        // Earlier layouts are not destroyed, so the next row needs a key of its own.
        ++key;
    }
}

TEST_F(FacadeLayoutTest, CaptureWithoutLayoutAnswersSeven) {
    VisuImageContainer image;
    // The image is an output argument and the result is a number, so a missing layout is told by
    // the return value alone.
    EXPECT_EQ(Facade().CaptureViewImage(5, image, P::PL_X), 7);
    NxImage composed;
    EXPECT_EQ(Facade().CaptureLayoutImage(5, composed), 7);
}

} // namespace
