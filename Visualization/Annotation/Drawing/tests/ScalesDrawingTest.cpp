// The grids, the ruler object and the note drawn by the drawing visitor, and the ruler scale itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <wx/control.h>

#include "Annotation/Drawing/DrawingStyles.h"
#include "Annotation/Drawing/Ruler.h"
#include "Annotation/Drawing/wxGraphicProcessor.h"
#include "AnnotationTesting.h"
#include "DrawingTesting.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

const wxColour Red(255, 0, 0);
const wxColour Blue(0, 0, 255);

bool Lit(int r, int g, int b) {
    return r + g + b > 3 * 127;
}

// The rows of a column (the columns of a row) that are more than half lit, as a rectangle.
wxRect LitColumn(const wxImage& image, int x) {
    return BoundsWhere(image.GetSubImage(wxRect(x, 0, 1, image.GetHeight())), Lit);
}

class ScalesDrawing : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        m_Canvas = std::make_unique<Canvas>(520, 120);
    }

    bool Draw(const GraphicObjectBase& object, DrawingInfos settings) {
        wxGraphicProcessor processor(&settings, &m_Canvas->Dc());
        return object.Accept(&processor);
    }
    bool Draw(const GraphicObjectBase& object) { return Draw(object, Settings(520, 120)); }

    Canvas& canvas() { return *m_Canvas; }

    std::unique_ptr<Canvas> m_Canvas;
};

// A straight grid through (50, 60): vertical ticks `step` apart, branches `branch` long.
GraphicObjectGrid StraightGrid(int count, int perUnit, int step, int branch) {
    GraphicObjectGrid grid(GraphicObjectUnitPixel, OpaqueWhite(), 0, 0, perUnit, count, step, branch, 0.0f, false,
                           false);
    grid.SetX(50);
    grid.SetY(60);
    return grid;
}

PointList Vertices(std::initializer_list<std::pair<float, float>> points) {
    PointList list(false);
    for (const auto& p : points)
        list.Add(new GraphicObjectPoint(PointAt(p.first, p.second)));
    return list;
}

} // namespace

TEST_F(ScalesDrawing, AStraightGridCentresAnOddCountOfTicksOnItsPosition) {
    ASSERT_TRUE(Draw(StraightGrid(5, 1, 10, 20)));
    const wxImage image = canvas().Image();
    for (int x = 20; x <= 80; x += 5) {
        SCOPED_TRACE(x);
        const bool tick = x >= 30 && x <= 70 && x % 10 == 0;
        // Each whole tick runs across the grid line, half its branch to each side.
        EXPECT_EQ(LitColumn(image, x), tick ? wxRect(0, 50, 1, 21) : wxRect());
    }
}

TEST_F(ScalesDrawing, AStraightGridWithAnEvenCountOrNoTicksPerUnitDrawsNothing) {
    EXPECT_FALSE(Draw(StraightGrid(4, 1, 10, 20)));
    EXPECT_FALSE(Draw(StraightGrid(5, 0, 10, 20)));
    EXPECT_TRUE(BoundsWhere(canvas().Image(), Lit).IsEmpty());
}

TEST_F(ScalesDrawing, GridsWithMoreTicksThanAnyDrawableGridAreRefusedAtOnce) {
    // Counts a crafted overlay file may hold: drawn one by one they would keep an export busy for hours.
    EXPECT_FALSE(Draw(StraightGrid(2147483647, 1, 10, 20)));
    EXPECT_FALSE(Draw(StraightGrid(16385, 1, 10, 20)));
    const GraphicObjectGridOrient oriented(GraphicObjectUnitPixel, OpaqueWhite(), 0, 0, 1, 2147483647, 32, false,
                                           false, 1, 10.0f, 0.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(Draw(oriented));
    EXPECT_TRUE(BoundsWhere(canvas().Image(), Lit).IsEmpty());
    // A wide spacing times a large count leaves the int range: those ticks are simply off the device.
    EXPECT_TRUE(Draw(StraightGrid(16383, 1, 1 << 20, 20)));
}

TEST_F(ScalesDrawing, StraightGridTicksBetweenUnitsAreAnEighthOrAtHalfUnitsAQuarter) {
    // Branch 32: a whole tick runs from row 76 up to row 44; shorter ones keep its upper end.
    struct Case {
        int perUnit;
        int lengths[5];
    };
    const Case cases[] = {{4, {32, 4, 8, 4, 32}}, {5, {32, 4, 4, 4, 4}}, {1, {32, 32, 32, 32, 32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perUnit);
        Canvas fresh(520, 120);
        DrawingInfos settings = Settings(520, 120);
        wxGraphicProcessor processor(&settings, &fresh.Dc());
        ASSERT_TRUE(StraightGrid(5, c.perUnit, 10, 32).Accept(&processor));
        const wxImage image = fresh.Image();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(LitColumn(image, 30 + 10 * i), wxRect(0, 44, 1, c.lengths[i] + 1)) << i;
    }
}

TEST_F(ScalesDrawing, StraightGridLabelsSitAboveTheirTicks) {
    GraphicObjectGrid grid = StraightGrid(3, 1, 40, 20);
    grid.SetShowLabels(true);
    grid.SetColor(ModelColour(Red));
    ASSERT_TRUE(Draw(grid));
    // The labels 0, 40 and 80 start half their width left of the tick's upper end (row 50).
    wxCoord w = 0;
    wxCoord h = 0;
    canvas().Dc().GetTextExtent("40", &w, &h);
    const wxRect label =
        BoundsWhere(canvas().Image().GetSubImage(wxRect(35, 50, 30, 40)), [](int r, int, int) { return r > 100; });
    ASSERT_FALSE(label.IsEmpty());
    EXPECT_GE(label.x + 35, 50 - w / 2);
    EXPECT_LE(label.GetRight() + 35, 50 - w / 2 + w);
    EXPECT_GE(label.y + 50, 50);
}

TEST_F(ScalesDrawing, AnOrientedGridHasWholeEndTicksAndShortUnitTicks) {
    // Along x from (20, 60), ticks pointing down, 10 apart, branch 32.
    const GraphicObjectGridOrient grid(GraphicObjectUnitPixel, OpaqueWhite(), 0, 0, 1, 5, 32, false, false, 1, 10.0f,
                                       0.0f, 1.0f, 1.0f, 0.0f);
    GraphicObjectGridOrient placed(grid);
    placed.SetX(20);
    placed.SetY(60);
    ASSERT_TRUE(Draw(placed));
    const wxImage image = canvas().Image();
    canvas().Save("oriented-grid");
    // The end ticks are centred on the grid line; the others are an eighth of the branch at its outer
    // ends, on both sides (the grid's default).
    EXPECT_EQ(LitColumn(image, 20), wxRect(0, 44, 1, 33));
    EXPECT_EQ(LitColumn(image, 60), wxRect(0, 44, 1, 33));
    for (const int x : {30, 40, 50}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(CountWhere(image, wxRect(x, 40, 1, 40), Lit), 10);
        EXPECT_EQ(CountWhere(image, wxRect(x, 44, 1, 5), Lit), 5);
        EXPECT_EQ(CountWhere(image, wxRect(x, 72, 1, 5), Lit), 5);
    }
    GraphicObjectGridOrient oneSide(placed);
    oneSide.SetShowLabelsBothSide(false);
    Canvas fresh(100, 100);
    DrawingInfos settings = Settings(100, 100);
    wxGraphicProcessor processor(&settings, &fresh.Dc());
    ASSERT_TRUE(oneSide.Accept(&processor));
    EXPECT_EQ(LitColumn(fresh.Image(), 40), wxRect(0, 72, 1, 5));

    GraphicObjectGridOrient flat(placed);
    flat.SetOrientation(0.0f, 0.0f);
    EXPECT_FALSE(Draw(flat));
    GraphicObjectGridOrient still(placed);
    still.SetDirection(0.0f, 0.0f);
    EXPECT_FALSE(Draw(still));
}

TEST_F(ScalesDrawing, ACurvedGridIsDrawnFinelyAndGivesTheUserScaleBack) {
    GraphicObjectGridCurved grid(Vertices({{20, 60}, {60, 60}, {100, 60}}), 0, 0, GraphicObjectUnitPixel,
                                 ModelColour(Red), 0, 10, 10, false, false, 1, 1.0f, 1, PenStyleSolid,
                                 BrushStyleTransparent);
    ASSERT_GT(grid.GetVersion(), 1.0);
    canvas().Dc().SetUserScale(1.0, 1.0);
    ASSERT_TRUE(Draw(grid));
    double sx = 0, sy = 0;
    canvas().Dc().GetUserScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 1.0);
    EXPECT_DOUBLE_EQ(sy, 1.0);
    const wxImage image = canvas().Image();
    canvas().Save("curved-grid");
    const auto red = [](int r, int, int) { return r >= 100; };
    // The line and its ticks, a hundred times finer: the line on row 60 lights rows 59 and 60 by half.
    EXPECT_TRUE(RectNear(BoundsWhere(image, red), wxRect(20, 50, 81, 21)));
    EXPECT_NEAR(image.GetRed(80, 59), 128, 30);
    EXPECT_NEAR(image.GetRed(80, 60), 128, 30);
    // The end ticks are a whole branch each way, the tick of point 1 a fifth of it.
    for (const int x : {20, 100})
        EXPECT_GT(CountWhere(image, wxRect(x - 1, 50, 3, 5), red), 0) << x;
    EXPECT_GT(CountWhere(image, wxRect(59, 57, 3, 2), red), 0);
    EXPECT_EQ(CountWhere(image, wxRect(55, 50, 10, 6), red), 0);
    EXPECT_EQ(CountWhere(image, wxRect(30, 50, 20, 5), red), 0);
}

TEST_F(ScalesDrawing, ACurvedGridPointWithoutDirectionGetsNoTick) {
    // A lone point, and a middle point whose neighbours coincide: no normal, so no tick there; the rest
    // is drawn.
    const GraphicObjectGridCurved lone(Vertices({{40, 60}}), 0, 0, GraphicObjectUnitPixel, ModelColour(Red), 0, 10, 10,
                                       true, true, 1, 1.0f, 1, PenStyleSolid, BrushStyleTransparent);
    const GraphicObjectGridCurved folded(Vertices({{100, 60}, {140, 60}, {100, 60}}), 0, 0, GraphicObjectUnitPixel,
                                         ModelColour(Red), 0, 10, 10, true, true, 1, 1.0f, 1, PenStyleSolid,
                                         BrushStyleTransparent);
    EXPECT_TRUE(Draw(lone));
    EXPECT_TRUE(Draw(folded));
    const wxImage image = canvas().Image();
    const auto red = [](int r, int, int) { return r >= 100; };
    EXPECT_EQ(CountWhere(image, wxRect(30, 40, 20, 40), red), 0);
    EXPECT_GT(CountWhere(image, wxRect(99, 50, 3, 5), red), 0);
    EXPECT_EQ(CountWhere(image, wxRect(139, 50, 3, 8), red), 0);
}

TEST_F(ScalesDrawing, ACurvedGridWithoutPointsFailsAndGivesTheContextBack) {
    const PointList none;
    const GraphicObjectGridCurved grid(none, 0, 0, GraphicObjectUnitPixel, ModelColour(Red), 0, 10, 10, true, true, 1,
                                       1.0f, 1, PenStyleSolid, BrushStyleTransparent);
    canvas().Dc().SetUserScale(2.0, 2.0);
    const wxFont font = canvas().Dc().GetFont();
    EXPECT_FALSE(Draw(grid));
    double sx = 0, sy = 0;
    canvas().Dc().GetUserScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 2.0);
    EXPECT_EQ(canvas().Dc().GetFont(), font);
}

TEST(RulerScale, MillimetreTicksAndLabelsAlongTheBottom) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Canvas canvas(10, 10);
    Ruler ruler;
    ruler.SetBounds(0, 0, 500, 60);
    ruler.SetPlacement(3);
    ruler.SetRange(0.0, 50.0);
    ruler.SetUnits("mm");
    ruler.SetShowMinorLabels(true);
    ruler.BuildTicks(canvas.Dc());
    ASSERT_EQ(ruler.GetLength(), 500);
    ASSERT_TRUE(ruler.AreTicksUpToDate());

    const auto& major = ruler.GetMajorTicks();
    ASSERT_EQ(major.size(), 6u);
    for (size_t i = 0; i < major.size(); ++i) {
        EXPECT_EQ(major[i].position, static_cast<int>(100 * i));
        EXPECT_EQ(major[i].length, 16);
        EXPECT_EQ(major[i].label, wxString::Format("%d mm", static_cast<int>(10 * i)));
    }
    // A minor tick every 10 pixels: 12 long at the multiples of 5 mm, 8 otherwise; labelled except at
    // the major ticks.
    const auto& minor = ruler.GetMinorTicks();
    ASSERT_EQ(minor.size(), 51u);
    for (size_t k = 0; k < minor.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(minor[k].position, static_cast<int>(10 * k));
        EXPECT_EQ(minor[k].length, k % 5 == 0 ? 12 : 8);
        EXPECT_EQ(minor[k].label.empty(), k % 10 == 0);
    }
    // The last label would pass the end: it is moved back to end at the last pixel.
    wxCoord w = 0, h = 0;
    canvas.Dc().SetFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Bold());
    canvas.Dc().GetTextExtent("50 mm", &w, &h);
    EXPECT_EQ(major.back().labelX, 500 - w);
    EXPECT_EQ(major.front().labelX, 0);
}

// A narrow image (a cross-section printed at true size): the label of its first unit, centred over its
// tick, runs into the middle of the edge, where the orientation letter of that edge begins. Kept clear,
// the label ends before the middle; the tick stays where it is.
TEST(RulerScale, ALabelKeptOffTheMiddleEndsBeforeItWhereTheOrientationLetterBegins) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Canvas canvas(10, 10);
    const auto firstUnit = [&canvas](bool clear) {
        Ruler ruler;
        ruler.SetBounds(0, 0, 220, 60);
        ruler.SetPlacement(3);
        ruler.SetRange(0.0, 22.0);
        ruler.SetUnits("mm");
        ruler.SetMiddleKeptClear(clear);
        ruler.BuildTicks(canvas.Dc());
        return ruler.GetMajorTicks().at(1);
    };
    wxCoord w = 0, h = 0;
    canvas.Dc().SetFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Bold());
    canvas.Dc().GetTextExtent("10 mm", &w, &h);
    const Ruler::Tick centred = firstUnit(false);
    ASSERT_EQ(centred.position, 100);
    ASSERT_GT(centred.labelX + w, 110) << "the centred label reaches the middle";
    const Ruler::Tick kept = firstUnit(true);
    EXPECT_EQ(kept.position, 100);
    EXPECT_EQ(kept.label, "10 mm");
    EXPECT_LT(kept.labelX + w, 110);
    EXPECT_GE(kept.labelX, 0);
    EXPECT_EQ(kept.labelY, centred.labelY);
}

TEST(RulerScale, ARangeAcrossZeroAddsATickAtZero) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Canvas canvas(10, 10);
    Ruler ruler;
    ruler.SetBounds(0, 0, 500, 60);
    ruler.SetPlacement(3);
    ruler.SetRange(-20.0, 30.0);
    ruler.BuildTicks(canvas.Dc());
    const auto& major = ruler.GetMajorTicks();
    ASSERT_EQ(major.size(), 7u);
    EXPECT_EQ(major[0].position, 200);
    EXPECT_EQ(major[0].label, "0");
    // The walk finds 0 at pixel 200 as well.
    EXPECT_EQ(major[1].position, 0);
    EXPECT_EQ(major[1].label, "-20");
    EXPECT_EQ(major[3].position, 200);
    EXPECT_EQ(major[3].label, "0");
    EXPECT_EQ(ruler.FormatLabel(-0.25), "0");
    EXPECT_EQ(ruler.FormatLabel(-1.5), "-1");
}

TEST(RulerScale, SettingWhatItHasKeepsTheTicks) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Canvas canvas(10, 10);
    Ruler ruler;
    ruler.SetBounds(0, 0, 200, 40);
    ruler.SetPlacement(0);
    ruler.SetRange(0.0, 20.0);
    ruler.BuildTicks(canvas.Dc());
    ruler.SetBounds(0, 0, 200, 40);
    ruler.SetPlacement(0);
    ruler.SetRange(0.0, 20.0);
    EXPECT_TRUE(ruler.AreTicksUpToDate());
    EXPECT_EQ(ruler.GetLength(), 40);
    ruler.SetRange(0.0, 10.0);
    EXPECT_FALSE(ruler.AreTicksUpToDate());
    EXPECT_FALSE(ruler.SetPlacement(4));
    EXPECT_FALSE(ruler.SetTickLength(0));
    EXPECT_EQ(ruler.GetPlacement(), 0);
}

TEST_F(ScalesDrawing, TheRulerObjectDrawsMillimetresAlongTheImagesBottom) {
    // A 500-pixel-wide image of 0.1 mm pixels: 50 mm. Its own unit text does not count: labels are in mm.
    const GraphicObjectRuler object(GraphicObjectUnitPixel, OpaqueWhite(), PlacementBottom, false, true, false, false,
                                    true, "cm");
    DrawingInfos settings(1.0f, 1.0f, 500, 120, 0.1f, 0.1f, 96, 96, 0, nullptr, 3, 1.0f, 0, 0, true);
    canvas().Dc().SetDeviceOrigin(5, 6);
    ASSERT_TRUE(Draw(object, settings));
    // The device origin of the mode is set again afterwards.
    EXPECT_EQ(canvas().Dc().GetDeviceOrigin(), wxPoint(0, 0));
    const wxImage image = canvas().Image();
    // Ticks hang from the bottom edge: 16 long every 10 mm, 12 at 5 mm, 8 at each millimetre.
    EXPECT_EQ(LitColumn(image, 100), wxRect(0, 104, 1, 16));
    EXPECT_EQ(LitColumn(image, 50), wxRect(0, 108, 1, 12));
    EXPECT_EQ(LitColumn(image, 30), wxRect(0, 112, 1, 8));

    // With labels, "10 mm" is centred over its tick, above it.
    GraphicObjectRuler labelled(object);
    labelled.SetShowLabels(true);
    Canvas fresh(520, 120);
    wxGraphicProcessor processor(&settings, &fresh.Dc());
    ASSERT_TRUE(labelled.Accept(&processor));
    fresh.Save("ruler");
    const wxRect label = BoundsWhere(fresh.Image().GetSubImage(wxRect(70, 60, 60, 44)), Lit);
    ASSERT_FALSE(label.IsEmpty());
    EXPECT_NEAR(label.x + 70 + label.width / 2, 100, 3);

    DrawingInfos badMode(settings);
    badMode.SetAxisOrientation(7);
    EXPECT_FALSE(Draw(object, badMode));
}

TEST_F(ScalesDrawing, AVerticalRulerCountsFromTheBottomWhenYIsMirrored) {
    const GraphicObjectRuler object(GraphicObjectUnitPixel, OpaqueWhite(), PlacementLeft, false, false, false, false,
                                    true, "");
    // 120 rows of 0.5 mm: 60 mm; the major tick of 0 mm lands on the bottom row when mirrored.
    DrawingInfos settings(1.0f, 1.0f, 500, 120, 0.5f, 0.5f, 96, 96, 2, nullptr, 3, 1.0f, 0, 0, true);
    ASSERT_TRUE(Draw(object, settings));
    const wxImage image = canvas().Image();
    const wxRect bottomTick = BoundsWhere(image.GetSubImage(wxRect(0, 119, 30, 1)), Lit);
    EXPECT_EQ(bottomTick, wxRect(0, 0, 17, 1));
    const wxRect tenMillimetres = BoundsWhere(image.GetSubImage(wxRect(0, 99, 30, 1)), Lit);
    EXPECT_EQ(tenMillimetres, wxRect(0, 0, 17, 1));
}

// A note without a label text, as a measure's line and its positioner come back from an overlay (with
// the rectangle a note's label takes by default), draws its line alone: a framed empty label had drawn a
// box at the end of every measure's line, which on a thumbnail hid the line.
TEST_F(ScalesDrawing, ANoteWithoutALabelDrawsItsLineAlone) {
    for (const int decoration : {LabelDecorationNone, LabelDecorationRectangle, LabelDecorationEllipse}) {
        SCOPED_TRACE(decoration);
        canvas().Dc().SetBackground(*wxBLACK_BRUSH);
        canvas().Dc().Clear();
        GraphicObjectNote note(PointAt(40, 60), PointAt(200, 60), false, "", 12, decoration, "",
                               GraphicObjectUnitPixel, ModelColour(Red), 1, PenStyleSolid, BrushStyleTransparent);
        ASSERT_TRUE(Draw(note));
        const wxImage image = canvas().Image();
        EXPECT_TRUE(RectNear(BoundsWhere(image, [](int r, int, int) { return r > 100; }), wxRect(40, 60, 160, 1)))
            << "something beside the line";
    }
}

TEST_F(ScalesDrawing, ANoteDrawsItsLeaderArrowFramedLabelAndGivesTheTextColourBack) {
    GraphicObjectNote note(PointAt(40, 30), PointAt(100, 60), true, "Note", 12, LabelDecorationRectangle, "text",
                           GraphicObjectUnitPixel, ModelColour(Red), 1, PenStyleSolid, BrushStyleTransparent);
    note.SetLabelColor(ModelColour(Blue));
    ASSERT_TRUE(Draw(note));
    // The label's own colour was only lent to it: the note's colour is the text colour again.
    EXPECT_EQ(canvas().Dc().GetTextForeground(), Red);
    wxCoord w = 0;
    wxCoord h = 0;
    canvas().Dc().GetTextExtent("Note", &w, &h);
    const NoteLabelLayout layout = LayoutNoteLabel(wxPoint(40, 30), wxPoint(100, 60), w, h, LabelDecorationRectangle);
    EXPECT_EQ(layout.frame.GetSize(), wxSize(w + 12, h + 12));
    const wxImage image = canvas().Image();
    canvas().Save("note");
    // The frame in the note's colour, the label inside it in its own.
    const wxImage beyond = image.GetSubImage(wxRect(100, 55, 120, 60));
    EXPECT_TRUE(RectNear(BoundsWhere(beyond, [](int r, int, int b) { return r > 100 && b < 60; }),
                         wxRect(layout.frame.GetPosition() - wxPoint(100, 55), layout.frame.GetSize())));
    const wxRect label = BoundsWhere(image, [](int r, int, int b) { return b > 100 && r < 60; });
    EXPECT_TRUE(wxRect(layout.textStart, wxSize(w, h)).Contains(label));
    // The leader runs from the anchor to the label point; the arrow head opens at the anchor.
    EXPECT_TRUE(IsNear(image, 70, 45, Red, 80));
    EXPECT_GT(CountWhere(image, wxRect(41, 31, 12, 12), [](int r, int, int) { return r > 100; }), 4);
}

// A label without a frame (a measure's value) over a white image: its text in its colour on a dark
// ground as large as the text, so that every glyph reads over bright anatomy; a framed label lies on the
// image as it is, and with the settings' colour for every object (a print in one colour) there is no
// ground either. A white value over the teeth had lost its digits there ("6.2mm" read "6. mm").
TEST_F(ScalesDrawing, AFramelessLabelReadsOverABrightImageOnADarkGroundOfItsOwn) {
    const struct Case {
        const char* name;
        int decoration;
        bool overridden;
        bool ground;
    } cases[] = {
        {"frameless", LabelDecorationNone, false, true},
        {"framed", LabelDecorationRectangle, false, false},
        {"in the settings' colour", LabelDecorationNone, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().Dc().SetBackground(*wxWHITE_BRUSH);
        canvas().Dc().Clear();
        GraphicObjectNote note(PointAt(300, 60), PointAt(299, 61), false, "6.2mm", 12, c.decoration, "",
                               GraphicObjectUnitPixel, ModelColour(Red), 1, PenStyleSolid,
                               BrushStyleTransparent);
        note.SetLabelColor(ModelColour(Blue));
        DrawingInfos settings = Settings(520, 120);
        if (c.overridden)
            settings.SetColour(ModelColour(Red));
        ASSERT_TRUE(Draw(note, settings));
        const wxImage image = canvas().Image();
        wxCoord w = 0, h = 0;
        canvas().Dc().GetTextExtent("6.2mm", &w, &h);
        const NoteLabelLayout layout =
            LayoutNoteLabel(wxPoint(300, 60), wxPoint(299, 61), w, h, c.decoration);
        const wxRect text(layout.textStart, wxSize(w, h));
        const int dark = CountWhere(image, text, [](int r, int g, int b) { return r + g + b < 60; });
        if (c.ground) {
            EXPECT_GT(dark, w * h / 2) << "no dark ground under the label";
            EXPECT_GT(CountWhere(image, text, [](int r, int, int b) { return b > 100 && r < 60; }), 10)
                << "the label not in its colour";
        } else {
            EXPECT_LT(dark, w * h / 4) << "a ground under a label that needs none";
        }
        canvas().Save(std::string("note-label-ground-") + (c.ground       ? "dark"
                                                           : c.overridden ? "overridden"
                                                                          : "framed"));
    }
}

// A note's label laid beyond a label point at an edge of the image (a caption moved off the image onto
// its edge, a measure's value left of a line starting at the left edge) is drawn whole, inside the image
// and beside the point: its frame and all its text within the image. It had been drawn beyond the edge,
// cut there, a note's number with it.
TEST_F(ScalesDrawing, ANoteLabelBeyondAnEdgeOfTheImageIsDrawnWholeWithinIt) {
    const struct Case {
        const char* name;
        wxPoint anchor, labelPoint;
        const char* label;
        int decoration;
    } cases[] = {
        {"right edge", {420, 40}, {520, 60}, "1", LabelDecorationRectangle},
        {"bottom right corner", {420, 40}, {520, 120}, "12", LabelDecorationEllipse},
        {"left edge", {100, 60}, {0, 60}, "45.5mm", LabelDecorationNone},
        {"top edge", {300, 80}, {300, 0}, "tooth five", LabelDecorationRectangle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().Dc().SetBackground(*wxBLACK_BRUSH);
        canvas().Dc().Clear();
        GraphicObjectNote note(PointAt(static_cast<float>(c.anchor.x), static_cast<float>(c.anchor.y)),
                               PointAt(static_cast<float>(c.labelPoint.x), static_cast<float>(c.labelPoint.y)), true,
                               c.label, 12, c.decoration, "", GraphicObjectUnitPixel, ModelColour(Red), 1,
                               PenStyleSolid, BrushStyleTransparent);
        note.SetLabelColor(ModelColour(Blue));
        ASSERT_TRUE(Draw(note));
        const wxImage image = canvas().Image();
        wxCoord w = 0, h = 0;
        canvas().Dc().GetTextExtent(wxString::FromUTF8(c.label), &w, &h);
        // The text, whole: its blue as wide as the label measures (within the glyphs' side bearings).
        const wxRect text = BoundsWhere(image, [](int r, int, int b) { return b > 100 && r < 60; });
        ASSERT_FALSE(text.IsEmpty()) << "no label";
        EXPECT_GE(text.width, w - 4) << "the label cut";
        EXPECT_TRUE(wxRect(0, 0, 520, 120).Contains(text));
        // Beside its point: the nearest of its text at most its frame's reach from the label point.
        const int reach = c.decoration == LabelDecorationNone ? h / 2 : 14 + h;
        const int dx = std::max({text.x - c.labelPoint.x, c.labelPoint.x - text.GetRight(), 0});
        const int dy = std::max({text.y - c.labelPoint.y, c.labelPoint.y - text.GetBottom(), 0});
        EXPECT_LE(std::max(dx, dy), reach) << "the label moved away from its point";
        if (c.decoration == LabelDecorationRectangle) {
            // Its frame drawn on all four sides, within the image.
            const wxRect frame = BoundsWhere(image, [](int r, int, int b) { return r > 100 && b < 60; });
            EXPECT_TRUE(frame.Contains(text));
            EXPECT_LE(frame.GetRight(), 519);
            EXPECT_GE(frame.x, 0);
            EXPECT_GE(frame.y, 0);
        }
        canvas().Save(std::string("note-at-edge-") + (c.labelPoint.x == 0 ? "left" : std::to_string(c.labelPoint.y)));
    }
}

// A label wider than the whole image keeps its start and ends in an ellipsis, which the image holds: it
// is drawn as the toolkit's shortening of the text to the image's width draws it. It had been cut at the
// image's edge without a sign, "tooth five" reading "tooth".
TEST_F(ScalesDrawing, ANoteLabelWiderThanTheImageEndsInAnEllipsis) {
    const wxString label = "tooth five, mesial root";
    const int width = 90;
    GraphicObjectNote note(PointAt(10, 100), PointAt(20, 60), true, std::string(label.utf8_str()), 12,
                           LabelDecorationNone, "", GraphicObjectUnitPixel, ModelColour(Red), 1, PenStyleSolid,
                           BrushStyleTransparent);
    note.SetLabelColor(ModelColour(Blue));
    ASSERT_TRUE(Draw(note, Settings(width, 120)));
    const wxImage image = canvas().Image();
    canvas().Save("note-wider-than-the-image");
    const wxRect text = BoundsWhere(image, [](int r, int, int b) { return b > 100 && r < 60; });
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_GE(text.x, 0);
    EXPECT_LT(text.GetRight(), width) << "the text beyond the image";
    // The same text as the toolkit's shortening, drawn at the same place on a canvas of its own.
    Canvas expected(520, 120);
    expected.Dc().SetFont(canvas().Dc().GetFont());
    const wxString shortened = wxControl::Ellipsize(label, expected.Dc(), wxELLIPSIZE_END, width);
    ASSERT_NE(shortened, label);
    ASSERT_TRUE(shortened.StartsWith("tooth"));
    wxCoord sw = 0, sh = 0;
    expected.Dc().GetTextExtent(shortened, &sw, &sh);
    EXPECT_NEAR(text.width, sw, 4) << "not the shortened text";
}
