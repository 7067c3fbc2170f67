// A measure and a note drawn by the representations of a view list into a window rendered off-screen:
// the measured line, its label, the note's leader and caption box land on the expected pixels.
#include "TestGraphicObjects.h"

#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/ObjectsRepresentationDriver.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Preferences/GlobalColorFunctions.h"

#include "ObjectViewTestSupport.h"
#include "RenderingTestSupport.h"

#include <vtkNew.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using namespace TestGraphicObjects;
using namespace RenderingTestSupport;
using ObjectViewTestSupport::TestView;
using K = GraphicObjectKind;
using L = LayoutType;
using P = PipelineType;

constexpr int Size = 200;
const Rgb Background{51, 51, 128};
const Rgb Red{255, 0, 0};
const Rgb Green{0, 255, 0};

class RenderedView {
public:
    RenderedView() {
        view.layer1->SetBackground(Background[0] / 255.0, Background[1] / 255.0, Background[2] / 255.0);
    }

    void Render(const char* screenshot) { view.RenderInto(pixels, screenshot); }

    // Column and row from the lower left corner, as world coordinates at one pixel a unit.
    Rgb At(int column, int row) const { return ObjectViewTestSupport::PixelAt(pixels, Size, column, row); }
    static bool Same(const Rgb& a, const Rgb& b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 3)
                return false;
        return true;
    }
    // Mostly of that channel (0 red, 1 green): the smoothed edges of texts.
    static bool Tinted(const Rgb& pixel, int channel) {
        for (int i = 0; i < 3; ++i)
            if (i == channel ? pixel[i] < 120 : pixel[i] > 100)
                return false;
        return true;
    }
    int CountTinted(double column, double row, int half, int channel) const {
        int count = 0;
        for (int c = int(column) - half; c <= int(column) + half; ++c)
            for (int r = int(row) - half; r <= int(row) + half; ++r)
                if (c >= 0 && c < Size && r >= 0 && r < Size && Tinted(At(c, r), channel))
                    ++count;
        return count;
    }
    // Pixels of that colour in the square of half-width `half` around (column, row).
    int CountNear(double column, double row, int half, const Rgb& colour) const {
        int count = 0;
        const int c0 = static_cast<int>(column);
        const int r0 = static_cast<int>(row);
        for (int c = c0 - half; c <= c0 + half; ++c)
            for (int r = r0 - half; r <= r0 + half; ++r)
                if (c >= 0 && c < Size && r >= 0 && r < Size && Same(At(c, r), colour))
                    ++count;
        return count;
    }

    TestView view{0, Size};
    vtkNew<vtkUnsignedCharArray> pixels;
};

TEST(MeasureNoteRendering, AMeasureAndANoteShowTheirLinesLabelAndCaptionBox) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    ClearTypeStates();
    KindTypeState(K::Measure2D).SetVisible(true);
    KindTypeState(K::Note).SetVisible(true);
    CVisuPreferences::Instance().SetVoxelSpacing(1, 1, 1);

    VisuGraphicObjects document;
    Measure2D segment = Measure2D::Create(Measure2D::Segment, P::PL_Z, 0);
    segment.AddPoint(Vector3d(90, 40, 0));
    segment.AddPoint(Vector3d(170, 40, 0));
    segment.SetColor(Visualization::Entities::Color(1, 0, 0));
    segment.GetState().SetVisible(true);
    document.GetMeasures2D().Add(segment);
    Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, L::LYT_3DACS);
    note.SetArrowPoint(60, 100, 0);
    note.SetCaptionPoint(110, 150, 0);
    note.SetColor(Visualization::Entities::Color(0, 1, 0));
    document.GetNotes().Add(note);
    ASSERT_EQ(note.GetLabel(), "1");

    RenderedView scene;
    ObjectsRepresentationDriver driver(P::PL_Z, L::LYT_3DACS);
    driver.SetDocument(document);
    driver.AttachView(&scene.view);
    driver.GetRepresentation().Update();
    scene.Render("MeasureNoteRendering.png");

    EXPECT_GT(scene.CountNear(130, 40, 1, Red), 0) << "the measured line";
    EXPECT_GT(scene.CountNear(91, 40, 1, Red), 0);
    EXPECT_EQ(scene.CountTinted(130, 60, 4, 0), 0) << "nothing above the line";
    // The label "80.0mm" sits left of point 0 and above it.
    EXPECT_GT(scene.CountTinted(65, 48, 8, 0), 10) << "the length label";
    EXPECT_EQ(scene.CountTinted(65, 32, 4, 0), 0) << "not below the line";

    EXPECT_GT(scene.CountNear(85, 125, 1, Green), 0) << "the leader line";
    const Vector3d size = note.GetLabelBoxSize(scene.view.layer4);
    const Vector3d centre = note.GetLabelCentre(scene.view.layer4);
    EXPECT_NEAR(centre.x - size.x / 2.0, 110.0, 1e-9) << "the box's lower left corner on the caption point";
    EXPECT_GT(scene.CountNear(centre.x - size.x / 2.0, centre.y, 1, Green), 0) << "the box's left edge";
    EXPECT_GT(scene.CountNear(centre.x, centre.y - size.y / 2.0, 1, Green), 0) << "the box's lower edge";
    EXPECT_GT(scene.CountNear(centre.x + size.x / 2.0, centre.y + 3, 1, Green), 0) << "the box's right edge";
    EXPECT_GT(scene.CountTinted(centre.x, centre.y, 3, 1), 3) << "the caption number";
    EXPECT_TRUE(RenderedView::Same(scene.At(static_cast<int>(centre.x - size.x / 2.0 + 3),
                                            static_cast<int>(centre.y - size.y / 2.0 + 3)),
                                   Background))
        << "the box is not filled";
    EXPECT_GT(scene.CountNear(63, 109, 3, Green), 0) << "the arrow head beside the tip";
    EXPECT_TRUE(RenderedView::Same(scene.At(180, 180), Background));

    // The note moved by its leader is drawn at its new place at the next update.
    NoteDragRequest drag;
    drag.item = 0;
    drag.position = Vector3d(80, 100, 0);
    drag.offset = note.GetGrabOffset(0, Vector3d(80, 100, 0), scene.view.layer4);
    drag.offset += Vector3d(-20, -20, 0);
    drag.width = drag.height = Size;
    ASSERT_TRUE(note.IsMoveAllowed(drag));
    note.MoveItem(drag);
    driver.GetRepresentation().Update();
    scene.Render("MeasureNoteRenderingMoved.png");
    EXPECT_GT(scene.CountNear(65, 105, 1, Green), 0) << "the leader, moved";
    EXPECT_EQ(scene.CountTinted(centre.x, centre.y, 3, 1), 0) << "the caption left its place";

    ClearTypeStates();
    CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
}

// A note's text is drawn after its caption box, on the side away from the arrow, once it is given
// (the note tells the views to draw it again); a note without text draws nothing there.
TEST(MeasureNoteRendering, ANotesTextIsDrawnBesideItsCaptionBoxAwayFromTheArrow) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    ClearTypeStates();
    KindTypeState(K::Note).SetVisible(true);
    CVisuPreferences::Instance().SetVoxelSpacing(1, 1, 1);

    struct Case {
        const char* name;
        Vector3d arrow, caption;
        bool right; // the text right of the box
    } cases[] = {{"arrow from the lower left", {20, 60, 0}, {50, 100, 0}, true},
                 {"arrow from the lower right", {180, 60, 0}, {150, 100, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VisuGraphicObjects document;
        Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, L::LYT_3DACS);
        note.SetArrowPoint(c.arrow.x, c.arrow.y, c.arrow.z);
        note.SetCaptionPoint(c.caption.x, c.caption.y, c.caption.z);
        note.SetColor(Visualization::Entities::Color(0, 1, 0));
        document.GetNotes().Add(note);

        RenderedView scene;
        ObjectsRepresentationDriver driver(P::PL_Z, L::LYT_3DACS);
        driver.SetDocument(document);
        driver.AttachView(&scene.view);
        int changes = 0;
        struct Counter : VisuObject {
            int* count;
            void OnChanged() { ++*count; }
        } counter;
        counter.count = &changes;
        note.GetSignals().Changed.Connect(&counter, &Counter::OnChanged);
        driver.GetRepresentation().Update();
        scene.Render(c.right ? "NoteWithoutTextRight.png" : "NoteWithoutTextLeft.png");
        const Vector3d size = note.GetLabelBoxSize(scene.view.layer4);
        const Vector3d centre = note.GetLabelCentre(scene.view.layer4);
        // The middle of where the text goes: 30 pixels past the box's far edge.
        const double side = c.right ? 1.0 : -1.0;
        const double textX = centre.x + side * (size.x / 2.0 + 30.0);
        EXPECT_EQ(scene.CountTinted(textX, centre.y, 20, 1), 0) << "no text yet";

        note.SetText("Mesial root");
        EXPECT_EQ(changes, 1) << "the views are told to draw the note again";
        note.SetText("Mesial root");
        EXPECT_EQ(changes, 1) << "the same text again changes nothing";
        driver.GetRepresentation().Update();
        scene.Render(c.right ? "NoteWithTextRight.png" : "NoteWithTextLeft.png");
        EXPECT_GT(scene.CountTinted(textX, centre.y, 20, 1), 20) << "the text beside the box";
        EXPECT_EQ(scene.CountTinted(centre.x - side * (size.x / 2.0 + 30.0), centre.y, 20, 1), 0)
            << "nothing on the arrow's side";
        EXPECT_EQ(scene.CountTinted(textX, centre.y + 30, 8, 1), 0) << "level with the number";
        EXPECT_GT(scene.CountTinted(centre.x, centre.y, 3, 1), 3) << "the number stays in its box";
    }
    ClearTypeStates();
    CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
}

// A note near the right edge of a small view, as a series cell is: its text, which does not fit right of
// the box, goes whole to the box's left; one that fits on neither side keeps its start on the roomier
// side and ends short of the view's edge (in an ellipsis). The text had run out of the view, cut at its
// edge without a sign.
TEST(MeasureNoteRendering, ANotesTextNearTheViewsEdgeShowsWholeOrEndsInAnEllipsis) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    ClearTypeStates();
    KindTypeState(K::Note).SetVisible(true);
    CVisuPreferences::Instance().SetVoxelSpacing(1, 1, 1);
    const struct Case {
        const char* name;
        const char* text;
        bool whole;
    } cases[] = {{"short", "tooth five", true}, {"long", "tooth five, mesial root, upper left molar", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VisuGraphicObjects document;
        Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, L::LYT_3DACS);
        note.SetArrowPoint(100, 60, 0);
        note.SetCaptionPoint(150, 100, 0);
        note.SetColor(Visualization::Entities::Color(0, 1, 0));
        note.SetText(c.text);
        document.GetNotes().Add(note);
        RenderedView scene;
        ObjectsRepresentationDriver driver(P::PL_Z, L::LYT_3DACS);
        driver.SetDocument(document);
        driver.AttachView(&scene.view);
        driver.GetRepresentation().Update();
        scene.Render(c.whole ? "NoteTextAtTheEdgeWhole.png" : "NoteTextAtTheEdgeShortened.png");
        const Vector3d size = note.GetLabelBoxSize(scene.view.layer4);
        const Vector3d centre = note.GetLabelCentre(scene.view.layer4);
        // The text's columns on the number's rows, the box's own left out.
        int first = Size, last = -1;
        for (int column = 0; column < Size; ++column) {
            if (std::abs(column - centre.x) <= size.x / 2.0 + 2.0)
                continue;
            for (int row = static_cast<int>(centre.y) - 6; row <= static_cast<int>(centre.y) + 6; ++row)
                if (RenderedView::Tinted(scene.At(column, row), 1)) {
                    first = std::min(first, column);
                    last = std::max(last, column);
                }
        }
        ASSERT_GE(last, 0) << "no text";
        if (c.whole) {
            EXPECT_LT(last, centre.x) << "the text right of the box, out of the view";
            EXPECT_GE(first, 0);
        } else {
            EXPECT_LT(last, Size - 2) << "the text cut at the view's right edge";
            EXPECT_GT(first, 1) << "the text cut at the view's left edge";
        }
    }
    ClearTypeStates();
    CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
}

TEST(MeasureNoteRendering, ADraggedLabelIsJoinedToItsMeasureByADashedLeader) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    ClearTypeStates();
    KindTypeState(K::Measure2D).SetVisible(true);
    KindTypeState(K::Measure2D).SetEditing(true);
    const Visualization::Entities::Color itemColor = Visualization::GetDefaultItemColor();
    Visualization::SetDefaultItemColor(Visualization::Entities::Color(0, 1, 0));

    VisuGraphicObjects document;
    Measure2D segment = Measure2D::Create(Measure2D::Segment, P::PL_Z, 0);
    segment.AddPoint(Vector3d(20, 40, 0));
    segment.AddPoint(Vector3d(180, 40, 0));
    segment.SetColor(Visualization::Entities::Color(1, 0, 0));
    segment.GetState().SetVisible(true);
    document.GetMeasures2D().Add(segment);
    RenderedView scene;
    ObjectsRepresentationDriver driver(P::PL_Z, L::LYT_3DACS);
    driver.SetDocument(document);
    driver.AttachView(&scene.view);
    driver.GetRepresentation().Update();

    // The label is dragged straight above the quarter point (60, 40) and let go there.
    segment.MoveItem(4, Vector3d(60, 150, 0), 2);
    vtkProp* box = nullptr;
    for (vtkProp* prop : segment.GetPimpl().CollectOwnProps(scene.view.layer4))
        if (segment.GetPimpl().GetPropItemType(prop) == 2)
            box = prop;
    ASSERT_NE(box, nullptr);
    segment.ReleaseLabel(box, scene.view.layer4, &scene.view);
    driver.GetRepresentation().Update();
    scene.Render("MeasureLabelLeader.png");

    EXPECT_GT(scene.CountTinted(60, 150, 6, 0), 10) << "the label at its new place";
    // Along the leader, from the quarter point up to the label's nearest corner (right of it, the label
    // being straight above): dashes and gaps, row by row.
    int dashes = 0;
    int gaps = 0;
    for (int row = 46; row < 130; ++row) {
        bool lit = false;
        for (int column = 55; column < 95 && !lit; ++column)
            lit = RenderedView::Tinted(scene.At(column, row), 1);
        (lit ? dashes : gaps) += 1;
    }
    EXPECT_GT(dashes, 20) << "the leader is drawn";
    EXPECT_GT(gaps, 20) << "the leader is dashed";

    Visualization::SetDefaultItemColor(itemColor);
    ClearTypeStates();
}

TEST(MeasureNoteRendering, TheRubberBandOfAMeasureBeingMadeRunsInWorldCoordinates) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    ClearTypeStates();
    KindTypeState(K::Measure2D).SetVisible(true);
    KindTypeState(K::Measure2D).SetCreating(true);
    VisuGraphicObjects document;
    Measure2D segment = Measure2D::Create(Measure2D::Segment, P::PL_Z, 0);
    segment.AddPoint(Vector3d(10, 50, 0));
    segment.SetRubberBandEnd(Vector3d(90, 50, 0));
    segment.GetState().SetVisible(true);
    document.SetCurrentObject(GraphicObjectRef(new Measure2D(segment)));

    // Two pixels a unit: the band from (10, 50) to (90, 50) covers pixels 20 to 180 of row 100.
    RenderedView scene;
    TestView zoomed(0, Size, 2.0);
    zoomed.layer1->SetBackground(Background[0] / 255.0, Background[1] / 255.0, Background[2] / 255.0);
    ObjectsRepresentationDriver driver(P::PL_Z, L::LYT_3DACS);
    driver.SetDocument(document);
    driver.AttachView(&zoomed);
    driver.GetRepresentation().Update();
    zoomed.RenderInto(scene.pixels);
    const Rgb White{255, 255, 255};
    EXPECT_GT(scene.CountNear(150, 100, 1, White), 0) << "the band, white";
    EXPECT_EQ(scene.CountNear(70, 50, 3, White), 0) << "not at the points' values taken as pixels";
    ClearTypeStates();
}

} // namespace
