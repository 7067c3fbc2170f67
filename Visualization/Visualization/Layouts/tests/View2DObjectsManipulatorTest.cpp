// The creation and editing of graphic objects in a 2D view list, through the list's dispatcher with
// synthetic events: clicks beside and on the image, Escape during a creation, the closing of a clip
// contour by a double click, hovering and dragging an object in edit mode, a label dragged by its text.
#include "Visualization/Layouts/View2DObjectsManipulator.h"

#include "RenderingTestSupport.h"
#include "TestRecorders.h"
#include "ViewInputTestSupport.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/PropTags.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <gtest/gtest.h>
#include <vtkActor2D.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkCoordinate.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace Visualization::GraphicObjects;
using D = Visualization::Core::InputEventDispatcher;

constexpr signed char EscapeKey = 27;

// A list of one item in a 400 x 400 view showing a 200 x 100 image: at the fit zoom the image fills the
// width and leaves a band of the cell above and below it. The manipulator works on a document of the
// test's own, made the current one; it is built by Start, once the test has put what it needs in the
// document.
class ObjectsInput : public testing::Test {
protected:
    explicit ObjectsInput(int kind = View2DList::AxialKind, int pipelineType = PipelineType::PL_Z)
        : list(kind, false, true, nullptr), m_PipelineType(pipelineType) {
        GraphicObjectsSource::Instance().SetGraphicObjects(document);
        list.SetViewport(0, 0, 400, 400);
        list.Update();
        item = list.GetItem(0);
        EXPECT_NE(item, nullptr);
        if (item != nullptr)
            item->SetImage(ViewInputTestSupport::RampImage(200, 100, 1.0));
        list.Update();
    }
    ~ObjectsInput() override {
        manipulator.reset();
        GraphicObjectsSource::Instance().SetGraphicObjects(VisuGraphicObjects());
    }

    void Start() {
        manipulator =
            std::make_unique<View2DObjectsManipulator>(&list, m_PipelineType, LayoutType::LYT_3DACS);
        list.Update();
        list.Render();
        RenderingTestSupport::PinGraphicsDriver();
    }

    D& Events() { return *list.GetPimpl(); }
    // The window pixel of a point of the image (slice coordinates).
    void OnScreen(double sliceX, double sliceY, int& x, int& y) {
        double displayX, displayY;
        item->Convert(1, 3, sliceX, sliceY, 0.0, &displayX, &displayY, nullptr);
        x = static_cast<int>(std::lround(displayX));
        y = static_cast<int>(std::lround(displayY));
    }
    bool MoveTo(int x, int y) {
        Events().PointerEvent(D::PointerMove, x, y);
        return Events().IsEventConsumed();
    }
    // Moves there, presses and releases the button; whether the press was consumed.
    bool ClickAt(int x, int y, int button = D::LeftButton) {
        MoveTo(x, y);
        Events().ButtonEvent(D::ButtonDown, button, x, y);
        const bool consumed = Events().IsEventConsumed();
        Events().ButtonEvent(D::ButtonUp, button, x, y);
        return consumed;
    }
    bool ClickOnImage(double sliceX, double sliceY) {
        int x, y;
        OnScreen(sliceX, sliceY, x, y);
        return ClickAt(x, y);
    }

    VisuGraphicObjects document;
    View2DList list;
    View2DListItem* item = nullptr;
    std::unique_ptr<View2DObjectsManipulator> manipulator;

private:
    int m_PipelineType;
};

TEST_F(ObjectsInput, ACreateModeClickBesideTheImageAddsNothing) {
    Events().PointerEvent(D::PointerEnter, 200, 200);
    document.SetModeAndMask(2, MaskBitsOf(GraphicObjectKind::Measure2D));
    document.SetMeasureVariant(Measure2D::Segment);
    Start();
    int besideX, besideY;
    OnScreen(100.0, -30.0, besideX, besideY);
    ASSERT_EQ(list.GetItemAtPoint(besideX, besideY), item) << "inside the item's cell";

    EXPECT_FALSE(ClickAt(besideX, besideY)) << "beside the image";
    EXPECT_FALSE(document.HasCurrentObject()) << "no measure is started";

    EXPECT_TRUE(ClickOnImage(40.0, 20.0));
    ASSERT_TRUE(document.HasCurrentObject());
    const auto* measure = dynamic_cast<const Measure2D*>(&document.GetCurrentObject().Get());
    ASSERT_NE(measure, nullptr);
    ASSERT_EQ(measure->GetPoints().size(), 1u) << "the first point where the click was";
    EXPECT_NEAR(measure->GetPoints()[0].x, 40.0, 0.5);
    EXPECT_NEAR(measure->GetPoints()[0].y, 20.0, 0.5);

    EXPECT_FALSE(ClickAt(besideX, besideY));
    EXPECT_EQ(measure->GetPoints().size(), 1u) << "nothing added from beside the image";

    EXPECT_TRUE(ClickOnImage(140.0, 20.0));
    EXPECT_FALSE(document.HasCurrentObject()) << "a segment ends with its second point";
    const Measure2DCollection measures = document.GetMeasures2D();
    ASSERT_EQ(measures.GetCount(), 1u);
    EXPECT_EQ(measures.GetAt(0).GetPoints().size(), 2u);
    EXPECT_EQ(measures.GetAt(0).GetPipelineType(), PipelineType::PL_Z);
}

TEST_F(ObjectsInput, EscapeWhileCreatingANoteReportsItDroppedAndLeavesNoNote) {
    Events().PointerEvent(D::PointerEnter, 200, 200);
    document.SetModeAndMask(2, MaskBitsOf(GraphicObjectKind::Note));
    Start();
    TestRecorders::RecordingNotification notes;
    EXPECT_TRUE(ClickOnImage(50.0, 50.0)) << "the click sets the note's arrow point";
    ASSERT_TRUE(document.HasCurrentObject());
    const int noteType = document.GetCurrentObject()->GetObjectInfo().GetContainer()->objectType;

    Events().KeyEvent(D::KeyDown, EscapeKey);
    EXPECT_TRUE(Events().IsEventConsumed());
    const std::vector<std::string> creations = notes.CallsOf("OnCreation");
    ASSERT_FALSE(creations.empty());
    EXPECT_EQ(creations.back(), "OnCreation(1," + std::to_string(noteType) + "," +
                                    std::to_string(document.GetOwnerKey()) + ",0)");
    EXPECT_FALSE(document.HasCurrentObject());
    EXPECT_EQ(document.GetNotes().GetCount(), 0u);

    Events().KeyEvent(D::KeyDown, EscapeKey);
    EXPECT_FALSE(Events().IsEventConsumed()) << "nothing left to drop";
}

// A note's arrow is placed on the image only; its text's box clicked beside the image (above it, and
// under it) goes to the image's edge nearest the click, and the note is made there. The
// click had been ignored without a word, the note left unfinished.
TEST_F(ObjectsInput, ANotesTextPlacedBesideTheImageIsKeptOnItsEdge) {
    const struct {
        const char* name;
        double x, y, keptX, keptY;
    } cases[] = {
        {"above the image", 120.0, -30.0, 120.0, 0.0},
        {"under it, near its right edge", 198.7, 130.0, 198.7, 99.0},
    };
    Events().PointerEvent(D::PointerEnter, 200, 200);
    document.SetModeAndMask(2, MaskBitsOf(GraphicObjectKind::Note));
    Start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        int besideX, besideY;
        OnScreen(cases[i].x, cases[i].y, besideX, besideY);
        ASSERT_EQ(list.GetItemAtPoint(besideX, besideY), item) << "inside the item's cell";
        EXPECT_FALSE(ClickAt(besideX, besideY)) << "no arrow beside the image";
        EXPECT_FALSE(document.HasCurrentObject());
        EXPECT_TRUE(ClickOnImage(50.0, 50.0)) << "the arrow on the image";
        EXPECT_TRUE(ClickAt(besideX, besideY)) << "the text's box beside the image";
        EXPECT_FALSE(document.HasCurrentObject()) << "the note is not made";
        ASSERT_EQ(document.GetNotes().GetCount(), i + 1);
        const Vector3d caption = document.GetNotes().GetAt(i).GetCaptionPoint();
        EXPECT_NEAR(caption.x, cases[i].keptX, 0.5);
        EXPECT_NEAR(caption.y, cases[i].keptY, 0.5);
    }
}

class ClipContours : public ObjectsInput {
protected:
    ClipContours() : ObjectsInput(View2DList::Oblique1Kind, PipelineType::PL_O1) {}
};

// A double click ends the contour as it ends a polyline, wherever it is: its first press put a point
// there, which stays unless it lies within ten pixels of the first point (the contour then closes on the
// first point itself). Closed, the surface is valid and its end is reported. The contour is drawn in the
// list's view while it is traced and once it is closed (the scalpel's lists draw clip surfaces).
TEST_F(ClipContours, ADoubleClickClosesTheContourWhereverItIsAndTheListDrawsIt) {
    for (const int distance : {9, 10, 120}) {
        SCOPED_TRACE(std::to_string(distance) + " pixels from the first point");
        document.ClearCurrentObject();
        manipulator.reset();
        Events().PointerEvent(D::PointerEnter, 200, 200);
        document.SetModeAndMask(2, MaskBitsOf(GraphicObjectKind::ClipSurface));
        list.SetClipDrawing(true);
        Start();
        TestRecorders::RecordingNotification notes;
        for (const auto& [x, y] : {std::pair{100, 170}, {300, 170}, {300, 240}, {100 + distance, 170}})
            EXPECT_TRUE(ClickAt(x, y));
        ASSERT_TRUE(document.HasActiveClipSurface());
        ClipSurface surface = document.GetActiveClipSurface();
        ASSERT_EQ(surface.GetContour(PipelineType::PL_O1).GetNumberOfPoints(), 4);
        EXPECT_EQ(notes.CallsOf("OnObjectInfo").size(), 1u) << "the contour's start is reported once";
        list.Update();
        EXPECT_FALSE(surface.GetPimpl().CollectOwnProps(item->GetLayerRenderer(1)).empty())
            << "the contour being traced is not drawn";

        Events().ButtonEvent(D::DoubleClick, D::LeftButton, 100 + distance, 170);
        EXPECT_TRUE(Events().IsEventConsumed());
        const Visualization::Entities::Line contour = surface.GetContour(PipelineType::PL_O1);
        EXPECT_TRUE(contour.IsClosed());
        EXPECT_EQ(contour.GetNumberOfPoints(), distance < 10 ? 4 : 5)
            << "the corners, then the first point again at the end";
        EXPECT_TRUE(surface.IsValid());
        EXPECT_EQ(notes.CallsOf("OnObjectInfo").back().rfind("OnObjectInfo(1,", 0), 0u);
        list.Update();
        EXPECT_FALSE(surface.GetPimpl().CollectOwnProps(item->GetLayerRenderer(1)).empty())
            << "the closed contour is not drawn";
    }
}

class EditedMeasure : public ObjectsInput {
protected:
    EditedMeasure() : measure(Measure2D::Create(Measure2D::Segment, PipelineType::PL_Z, 0)) {
        measure.AddPoint(Vector3d(40, 50, 0));
        measure.AddPoint(Vector3d(160, 50, 0));
        measure.GetState().SetState(true, true, false);
        document.GetCollection(GraphicObjectKind::Measure2D)
            .GetList()
            .Append(GraphicObjectRef(new Measure2D(measure)));
        document.SetModeAndMask(1, MaskBitsOf(GraphicObjectKind::Measure2D));
        Events().PointerEvent(D::PointerEnter, 200, 200);
        Start();
    }

    // The pointer moved to the point of the image (slice coordinates); whether the move was consumed.
    bool MoveOnImage(double sliceX, double sliceY) {
        int x, y;
        OnScreen(sliceX, sliceY, x, y);
        return MoveTo(x, y);
    }
    // The left button pressed or released at the point of the image; whether the event was consumed.
    bool LeftButtonOnImage(int kind, double sliceX, double sliceY) {
        int x, y;
        OnScreen(sliceX, sliceY, x, y);
        Events().ButtonEvent(kind, D::LeftButton, x, y);
        return Events().IsEventConsumed();
    }

    Measure2D measure;
};

TEST_F(EditedMeasure, HoveringAnEditableObjectShowsTheHandCursor) {
    int x, y;
    OnScreen(40.0, 50.0, x, y);
    EXPECT_TRUE(MoveTo(x, y)) << "over the measure's first point";
    EXPECT_EQ(Events().GetCursorShape(), 9);
    OnScreen(100.0, 90.0, x, y);
    EXPECT_FALSE(MoveTo(x, y)) << "over the image away from the measure";
    EXPECT_EQ(Events().GetCursorShape(), 0);
}

// Each look under the pointer at a move (the measures' layer, then the image's when nothing is there)
// draws the list's window once for all the pixels round the pointer (the toolkit's selection takes two
// frames), whether it finds the measure or nothing there. A pick of its own at each pixel had drawn it
// twice for each of them, 36 frames for a move over nothing, and the views fell behind a moving pointer.
TEST_F(EditedMeasure, ALookUnderThePointerDrawsTheWindowOnceForAllThePixelsRoundIt) {
    int frames = 0;
    auto counter = vtkSmartPointer<vtkCallbackCommand>::New();
    counter->SetClientData(&frames);
    counter->SetCallback([](vtkObject*, unsigned long, void* count, void*) { ++*static_cast<int*>(count); });
    list.GetRenderWindow()->AddObserver(vtkCommand::StartEvent, counter);
    const struct {
        const char* name;
        double x, y;
        bool over;
        int looks;
    } moves[] = {{"over the first point", 40.0, 50.0, true, 1}, {"over nothing", 100.0, 90.0, false, 2}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        frames = 0;
        EXPECT_EQ(MoveOnImage(move.x, move.y), move.over);
        EXPECT_LE(frames, 2 * move.looks);
    }
    list.GetRenderWindow()->RemoveObserver(counter);
}

TEST_F(EditedMeasure, DraggingAPointMovesItAndTheReleaseEndsTheDrag) {
    MoveOnImage(160.0, 50.0);
    ASSERT_TRUE(LeftButtonOnImage(D::ButtonDown, 160.0, 50.0)) << "the point is grabbed";
    EXPECT_EQ(Events().GetCursorShape(), 1);
    EXPECT_TRUE(measure.GetState().IsManipulated());
    EXPECT_TRUE(MoveOnImage(170.0, 80.0));
    EXPECT_TRUE(LeftButtonOnImage(D::ButtonUp, 170.0, 80.0));
    EXPECT_FALSE(measure.GetState().IsManipulated());
    EXPECT_EQ(measure.GetState().GetItemId(), -1);
    ASSERT_EQ(measure.GetPoints().size(), 2u);
    EXPECT_NEAR(measure.GetPoints()[1].x, 170.0, 0.5);
    EXPECT_NEAR(measure.GetPoints()[1].y, 80.0, 0.5);
    EXPECT_NEAR(measure.GetPoints()[0].x, 40.0, 1e-9) << "the other point stays";
}

// A measure grabbed by its line and moved in one quick step, far off the line, follows the pointer: a
// step counted only while a prop of an object lay under the pointer, so the object stayed behind (an
// implant grabbed in a 2D view the same way).
TEST_F(EditedMeasure, AMeasureGrabbedByItsLineFollowsAQuickStepOffTheLine) {
    MoveOnImage(100.0, 50.0);
    ASSERT_TRUE(LeftButtonOnImage(D::ButtonDown, 100.0, 50.0)) << "the line is grabbed";
    EXPECT_TRUE(MoveOnImage(100.0, 85.0));
    LeftButtonOnImage(D::ButtonUp, 100.0, 85.0);
    ASSERT_EQ(measure.GetPoints().size(), 2u);
    EXPECT_NEAR(measure.GetPoints()[0].y, 85.0, 0.5) << "the measure stayed where it was grabbed";
    EXPECT_NEAR(measure.GetPoints()[1].y, 85.0, 0.5);
    EXPECT_NEAR(measure.GetPoints()[1].x - measure.GetPoints()[0].x, 120.0, 1e-6) << "the measure changed its length";

    // Released, the pointer moves nothing.
    MoveOnImage(100.0, 20.0);
    EXPECT_NEAR(measure.GetPoints()[0].y, 85.0, 0.5) << "the measure followed the pointer after the release";
}

TEST_F(EditedMeasure, ARightButtonPressOverAnObjectIsLeftToPanning) {
    int x, y;
    OnScreen(40.0, 50.0, x, y);
    EXPECT_FALSE(ClickAt(x, y, D::RightButton));
    EXPECT_FALSE(measure.GetState().IsManipulated());
}

} // namespace

namespace {

// The world place of the segment's length label: the reference point of its text prop's position.
bool LabelCentre(View2DListItem* item, Vector3d& centre) {
    vtkRenderer* renderer = item->GetLayerRenderer(4);
    if (renderer == nullptr)
        return false;
    vtkPropCollection* props = renderer->GetViewProps();
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp()) {
        auto* text = vtkActor2D::SafeDownCast(prop);
        if (text == nullptr || Visualization::Core::GetGraphicItemType(prop) != 1)
            continue;
        vtkCoordinate* reference = text->GetPositionCoordinate()->GetReferenceCoordinate();
        if (reference == nullptr)
            continue;
        const double* value = reference->GetValue();
        centre = Vector3d(value[0], value[1], value[2]);
        return true;
    }
    return false;
}

} // namespace

// A label is grabbed anywhere on its text, not only on the edges of the invisible box around it (the box
// was an outline, which the pointer met only on its one-pixel edges), and stays where it is dropped.
TEST_F(EditedMeasure, ALabelIsGrabbedAnywhereOnItsTextAndStaysWhereItIsDropped) {
    Vector3d centre;
    ASSERT_TRUE(LabelCentre(item, centre)) << "no label drawn";
    int x, y;
    OnScreen(centre.x, centre.y, x, y);
    MoveTo(x, y);
    Events().ButtonEvent(D::ButtonDown, D::LeftButton, x, y);
    ASSERT_TRUE(Events().IsEventConsumed()) << "the label is not grabbed at the middle of its text";
    EXPECT_EQ(measure.GetState().GetItemId() % 2, 0) << "a label box is held";
    for (int step = 1; step <= 5; ++step)
        MoveTo(x, y - 6 * step);
    Events().ButtonEvent(D::ButtonUp, D::LeftButton, x, y - 30);
    EXPECT_TRUE(measure.HasCustomLabelPosition(0)) << "the dropped label went back to its own place";
}
