// The representations that draw a document's objects in the 2D views of a view list: which views an
// object is drawn in, when its props are built again, and when they go.
#include "TestGraphicObjects.h"

#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectRepresentation.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/ObjectsRepresentationDriver.h"
#include "Visualization/GraphicObjects/Resample.h"
#include "Visualization/GraphicObjects/Segment.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include "ObjectViewTestSupport.h"

#include <vtkCamera.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using ObjectViewTestSupport::TestView;
using K = GraphicObjectKind;
using P = PipelineType;

// A view list of three views of the panoramic pipeline showing a document.
class RepresentationTest : public ::testing::Test {
protected:
    // Clears the kinds' shared states before and after each test, as they belong to no document,
    // and makes three views with indices 0, 1 and 2. Nothing is attached until Show().
    RepresentationTest() {
        ClearTypeStates();
        for (int index = 0; index < 3; ++index)
            views.push_back(std::make_unique<TestView>(index));
    }
    ~RepresentationTest() override { ClearTypeStates(); }

    // Adds a shape to the document and returns a handle sharing its state with the one in the
    // list, so tests can read its build count and the layers it was built in. The view index is
    // set before the shape is added, so the driver meets it with its final value.
    TestShape Put(K kind, int pipelineType = P::PL_PANO, int viewIndex = 0) {
        TestShape shape(kind, pipelineType);
        shape.GetPimpl().viewIndex = viewIndex;
        document.GetCollection(kind).GetList().Append(RefTo(shape));
        return shape;
    }

    // Brings the driver to a drawn state: the document, then the views, then Update(), which
    // builds the props. Representations are counted in some tests without an Update(), but props
    // are checked after one.
    void Show() {
        driver.SetDocument(document);
        for (const auto& view : views)
            driver.AttachView(view.get());
        driver.GetRepresentation().Update();
    }

    // The views whose layer 4 holds props of the object.
    std::vector<int> ViewsDrawing(const GraphicObject& object) const {
        // Indices come out in the order of the views, so a test can compare with a plain list such
        // as {0, 2}.
        std::vector<int> drawing;
        for (const auto& view : views)
            if (object.HasActorsIn(view->layer4))
                drawing.push_back(view->GetIndex());
        return drawing;
    }

    // Counts one for each pair of object and view: one note in three views gives 3.
    std::size_t RepresentationCount() { return driver.GetRepresentation().GetRepresentations().size(); }

    VisuGraphicObjects document;
    ObjectsRepresentationDriver driver{P::PL_PANO, LayoutType::LYT_PANORAMIC};
    // Declared last, so the views are destroyed before the driver and the document.
    std::vector<std::unique_ptr<TestView>> views;
};

// Measures and overlays appear in the one view with their index. A grid appears in all views of
// its pipeline, although this one has index 1, and a note or implant in all views, even the note
// made for PL_Z.
TEST_F(RepresentationTest, EachKindIsDrawnInTheViewsItBelongsIn) {
    const TestShape measure = Put(K::Measure2D, P::PL_PANO, 2);
    const TestShape otherMeasure = Put(K::Measure2D, P::PL_Z, 2);
    const TestShape overlay = Put(K::Overlay, P::PL_PANO, 1);
    const TestShape grid = Put(K::Grid, P::PL_PANO, 1);
    const TestShape otherGrid = Put(K::Grid, P::PL_X);
    const TestShape note = Put(K::Note, P::PL_Z);
    const TestShape implant = Put(K::Implant);
    Show();
    EXPECT_EQ(ViewsDrawing(measure), std::vector<int>{2});
    EXPECT_TRUE(ViewsDrawing(otherMeasure).empty());
    EXPECT_EQ(ViewsDrawing(overlay), std::vector<int>{1});
    EXPECT_EQ(ViewsDrawing(grid), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(ViewsDrawing(otherGrid).empty());
    EXPECT_EQ(ViewsDrawing(note), (std::vector<int>{0, 1, 2})) << "a note belongs in every view of its list";
    EXPECT_EQ(ViewsDrawing(implant), (std::vector<int>{0, 1, 2}));
}

TEST_F(RepresentationTest, ResamplesAndSegmentsAreNotDrawn) {
    Put(K::Implant);
    Show();
    // The implant gives a count above zero to compare with, so the test cannot pass merely because
    // the driver follows nothing.
    const std::size_t drawn = RepresentationCount();
    const GraphicObjectRef segment(new Segment(Segment::Create(1)));
    const GraphicObjectRef resample(new Resample(Resample::Create(0)));
    document.GetCollection(K::Segment).GetList().Append(segment);
    document.GetCollection(K::Resample).GetList().Append(resample);
    GraphicObjectsSignals& signals = document.GetSignals();
    // The signal is emitted by hand, so the driver is told of both objects and has to leave them
    // out by their kind.
    signals.ObjectAdded.Emit(&signals, segment);
    signals.ObjectAdded.Emit(&signals, resample);
    EXPECT_EQ(RepresentationCount(), drawn);
    driver.GetRepresentation().Update();
    EXPECT_EQ(RepresentationCount(), drawn);
}

TEST_F(RepresentationTest, ObjectsAddedLaterAndTheObjectBeingMadeAreDrawnToo) {
    Show();
    // This shape is in no collection: being the current object is its one tie to the document, and
    // it has to be enough for drawing.
    const TestShape added(K::Note);
    document.SetCurrentObject(RefTo(added));
    driver.GetRepresentation().Update();
    EXPECT_EQ(ViewsDrawing(added), (std::vector<int>{0, 1, 2}));

    TestView late(3);
    driver.AttachView(&late);
    driver.GetRepresentation().Update();
    EXPECT_TRUE(added.HasActorsIn(late.layer4)) << "a view attached later gets the current object";
}

TEST_F(RepresentationTest, ReleasingTheLastHandleRemovesTheObjectsPropsFromEveryView) {
    {
        // Declared inside the block so that its end releases the last handle. Deleting the object
        // from the document before that does not remove the props.
        const TestShape note = Put(K::Note);
        Show();
        ASSERT_EQ(ViewsDrawing(note).size(), 3u);
        document.DeleteObject(note.GetId());
        EXPECT_EQ(ViewsDrawing(note).size(), 3u) << "the test's handle still holds it";
    }
    // The shape is gone by now, so the layers are counted instead of asking it where it has props.
    for (const auto& view : views)
        EXPECT_EQ(view->layer4->GetViewProps()->GetNumberOfItems(), 0) << view->GetIndex();
    EXPECT_EQ(RepresentationCount(), 0u);
}

TEST_F(RepresentationTest, SettingTheDocumentHeldAddsNothing) {
    Put(K::Note);
    Show();
    ASSERT_EQ(RepresentationCount(), 3u);
    driver.SetDocument(document);
    EXPECT_EQ(RepresentationCount(), 3u);
    const TestShape added(K::Implant);
    document.SetCurrentObject(RefTo(added));
    // Three for the note and three for the implant. A document connected a second time would
    // deliver the new object twice and could bring this to 9.
    EXPECT_EQ(RepresentationCount(), 6u) << "the document's new objects are followed once";
}

TEST_F(RepresentationTest, AnotherDocumentReplacesTheObjectsFollowed) {
    Show();
    VisuGraphicObjects other;
    TestShape shape(K::Note);
    other.GetCollection(K::Note).GetList().Append(RefTo(shape));
    driver.SetDocument(other);
    // One note of the new document in three views, counted without an Update().
    EXPECT_EQ(RepresentationCount(), 3u);
    // Adds to the old document, which is still alive: the count must stay, because the driver is
    // no longer connected to it.
    document.SetCurrentObject(RefTo(TestShape(K::Note)));
    EXPECT_EQ(RepresentationCount(), 3u) << "the previous document is no longer followed";
}

TEST_F(RepresentationTest, AnUnchangedSlabCountRebuildsNothingAndAnotherRebuilds) {
    const TestShape note = Put(K::Note);
    Show();
    GraphicObjectsRepresentation& list = driver.GetRepresentation();
    const int builds = note.GetPimpl().builds;
    // One build for each view.
    EXPECT_EQ(builds, 3);
    // Zero is the count the list already has, so neither a removal nor a rebuild may follow.
    driver.SetListSlabSliceCount(0);
    list.Update();
    EXPECT_EQ(note.GetPimpl().builds, builds);
    EXPECT_EQ(ViewsDrawing(note).size(), 3u);

    driver.SetListSlabSliceCount(5);
    EXPECT_TRUE(ViewsDrawing(note).empty()) << "the props go at once";
    list.Update();
    EXPECT_EQ(note.GetPimpl().builds, builds + 3);
    EXPECT_EQ(ViewsDrawing(note).size(), 3u);
    ObjectViewDescription description;
    // A view's description is found by its layer 1, while the objects' props are put on its layer
    // 4.
    ASSERT_TRUE(list.GetViewDescription(views[1]->layer1, description));
    EXPECT_EQ(description.slabSliceCount, 5);
    for (const GraphicObjectRepresentation* representation : list.GetRepresentations())
        EXPECT_EQ(representation->GetView().slabSliceCount, 5);
}

// Props are expensive to rebuild at each step of a drag, so Update() builds nothing until mode 0
// returns, and then builds once for each view.
TEST_F(RepresentationTest, MovingCutPlanesRebuildOnlyWhenTheListIsIdleAgain) {
    const TestShape note = Put(K::Note);
    Show();
    const int builds = note.GetPimpl().builds;
    driver.SetListInteractionMode(2);
    driver.GetRepresentation().Update();
    EXPECT_EQ(note.GetPimpl().builds, builds);
    for (const GraphicObjectRepresentation* representation : driver.GetRepresentation().GetRepresentations())
        EXPECT_EQ(representation->GetView().singleSlice, 1) << "cut as one slice while the planes move";
    driver.SetListInteractionMode(0);
    driver.GetRepresentation().Update();
    EXPECT_EQ(note.GetPimpl().builds, builds + 3);

    TestView late(3);
    driver.SetListInteractionMode(1);
    driver.AttachView(&late);
    ObjectViewDescription description;
    // The two numbers cross: interaction mode 2 gave a singleSlice of 1 above, and mode 1 gives 2
    // here. The late view must get its value on attaching, as the mode was set before it came.
    ASSERT_TRUE(driver.GetRepresentation().GetViewDescription(late.layer1, description));
    EXPECT_EQ(description.singleSlice, 2) << "a view attached meanwhile starts as the signal would have it";
}

// Notes stand for the kinds that depend on the zoom and grids for those that do not. The same
// number of builds for the grid shows that the rebuild is chosen by kind.
TEST_F(RepresentationTest, ZoomRebuildsMeasuresAndNotesOnly) {
    const TestShape note = Put(K::Note);
    const TestShape grid = Put(K::Grid);
    Show();
    const int noteBuilds = note.GetPimpl().builds;
    const int gridBuilds = grid.GetPimpl().builds;
    driver.OnListZoomChanged();
    driver.GetRepresentation().Update();
    EXPECT_EQ(note.GetPimpl().builds, noteBuilds + 3);
    EXPECT_EQ(grid.GetPimpl().builds, gridBuilds);
}

TEST_F(RepresentationTest, ACameraChangeGivesTheLabelScaleAndRebuilds) {
    const TestShape note = Put(K::Note);
    Show();
    const int builds = note.GetPimpl().builds;
    views[0]->layer1->GetActiveCamera()->SetParallelScale(50.0);
    // The camera is changed directly, so the view's signal is emitted by hand to tell the driver.
    // One view reports the change, yet the note is built again in all three.
    views[0]->CameraChanged.Emit(views[0].get());
    EXPECT_FLOAT_EQ(driver.GetRepresentation().GetLabelScale(), 0.6f);
    driver.GetRepresentation().Update();
    EXPECT_EQ(note.GetPimpl().builds, builds + 3);
}

// A view that shows another slice (a wheel step, a plane dragged or centred elsewhere) has each object
// cut again and told what lies near the new slice; the other views of the list keep their props. The
// cuts of the slice left had stayed drawn until something else rebuilt the view.
TEST_F(RepresentationTest, AViewsNewSliceRebuildsTheObjectsOfThatViewOnly) {
    const TestShape note = Put(K::Note);
    const TestShape canal = Put(K::RootCanal);
    Show();
    const int noteBuilds = note.GetPimpl().builds;
    const int canalBuilds = canal.GetPimpl().builds;
    // The third view alone reports a new slice, so each object is built once more and not three
    // times.
    views[2]->SliceChanged.Emit(views[2].get());
    driver.GetRepresentation().Update();
    EXPECT_EQ(note.GetPimpl().builds, noteBuilds + 1);
    EXPECT_EQ(canal.GetPimpl().builds, canalBuilds + 1);
    for (const TestShape* shape : {&note, &canal})
        EXPECT_EQ(shape->GetPimpl().builtIn.back(), views[2]->layer4.Get())
            << "built again in the view that moved";
}

TEST_F(RepresentationTest, AViewThatGoesTakesItsRepresentationsAndTheirProps) {
    const TestShape note = Put(K::Note);
    Show();
    // The view leaves the list but the test still owns it, so its layer can be examined
    // afterwards.
    views[1]->Remove();
    EXPECT_EQ(ViewsDrawing(note), (std::vector<int>{0, 2}));
    EXPECT_EQ(RepresentationCount(), 2u);
    ObjectViewDescription description;
    EXPECT_FALSE(driver.GetRepresentation().GetViewDescription(views[1]->layer1, description));
    document.SetCurrentObject(RefTo(TestShape(K::Note)));
    // Two for the first note and two for the new one, in the views 0 and 2 that remain.
    EXPECT_EQ(RepresentationCount(), 4u) << "nothing more for the view gone";
}

TEST_F(RepresentationTest, OnlyTheActiveClipSurfaceIsDrawnAndOnlyWhereTheListDrawsClipSurfaces) {
    const TestShape first = Put(K::ClipSurface);
    const TestShape second = Put(K::ClipSurface);
    document.SetActiveClipSurface(first.GetId());
    Show();
    EXPECT_TRUE(ViewsDrawing(first).empty()) << "the list does not draw clip surfaces";

    driver.GetRepresentation().SetClipSurfaceFlag(true);
    // The flag is set first and the active surface changed after it, so the change is met by a
    // list that draws clip surfaces.
    document.SetActiveClipSurface(second.GetId());
    driver.GetRepresentation().Update();
    EXPECT_TRUE(ViewsDrawing(first).empty());
    EXPECT_EQ(ViewsDrawing(second).size(), 3u);

    document.SetActiveClipSurface(first.GetId());
    driver.GetRepresentation().Update();
    EXPECT_TRUE(ViewsDrawing(second).empty()) << "the previous surface's representations went";
    EXPECT_EQ(ViewsDrawing(first).size(), 3u);
    // Two surfaces in three views would give 6; the 3 shows that the inactive one has no
    // representations at all, rather than hidden ones.
    EXPECT_EQ(RepresentationCount(), 3u);
}

TEST_F(RepresentationTest, TheListRepresentationTakesItsPropsWithIt) {
    const TestShape note = Put(K::Note);
    {
        // A second driver beside the fixture's, which stays without a document here. The block
        // ends it while the note and the view live on, so the props can go only through the
        // driver's own clean-up.
        ObjectsRepresentationDriver shortLived(P::PL_PANO, LayoutType::LYT_PANORAMIC);
        shortLived.SetDocument(document);
        shortLived.AttachView(views[0].get());
        shortLived.GetRepresentation().Update();
        ASSERT_TRUE(note.HasActorsIn(views[0]->layer4));
    }
    EXPECT_FALSE(note.HasActorsIn(views[0]->layer4));
}

} // namespace
