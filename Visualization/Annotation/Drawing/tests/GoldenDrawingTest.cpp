// Whole scenes of text-free annotations against pictures kept in testdata/annotation-drawings/, judged by
// ImageMagick's compare: antialiased edges may differ slightly between library versions, shapes may
// not move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "Annotation/Drawing/wxRenderer.h"
#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "DrawingTesting.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

GraphicObjectColor Colour(unsigned char r, unsigned char g, unsigned char b) {
    return GraphicObjectColor(r, g, b, 255);
}

// Takes float pairs, so a scene can place vertices between pixels, as the polyline's (30.5,
// 110.25) does.
PointList Vertices(std::initializer_list<std::pair<float, float>> points) {
    PointList list(false);
    for (const auto& p : points)
        list.Add(new GraphicObjectPoint(PointAt(p.first, p.second)));
    return list;
}

// Every simple shape once, in a 200 by 150 area.
void AddShapes(GraphicObjectContainerSorted& layer) {
    layer.Add(new GraphicObjectRectangle(10, 10, 50, 30, 0.0f, GraphicObjectUnitPixel, Colour(220, 40, 40), 1,
                                         PenStyleSolid, BrushStyleSolid, 0.0f));
    layer.Add(new GraphicObjectRectangle(80, 40, 40, 20, 6.0f, GraphicObjectUnitPixel, Colour(40, 220, 40), 2,
                                         PenStyleSolid, BrushStyleTransparent, 30.0f));
    layer.Add(new GraphicObjectEllipse(130, 10, 60, 30, GraphicObjectUnitPixel, Colour(40, 40, 220), 1, PenStyleSolid,
                                       BrushStyleFDiagonalHatch, 0.0f));
    layer.Add(new GraphicObjectEllipse(140, 120, 40, 16, GraphicObjectUnitPixel, Colour(220, 220, 40), 1, PenStyleSolid,
                                       BrushStyleTransparent, 45.0f));
    layer.Add(new GraphicObjectArc(40, 100, 70, 100, 40, 70, GraphicObjectUnitPixel, Colour(40, 220, 220), 2,
                                   PenStyleSolid, BrushStyleTransparent));
    layer.Add(new GraphicObjectPolyLine(Vertices({{10, 140}, {30.5f, 110.25f}, {50, 140}, {70.75f, 110}}), 0, 0,
                                        GraphicObjectUnitPixel, Colour(220, 40, 220), 1, PenStyleDot,
                                        BrushStyleTransparent));
    layer.Add(new GraphicObjectPolygon(Vertices({{90, 80}, {130, 80}, {110, 120}}), 0, 0, GraphicObjectUnitPixel,
                                       Colour(240, 140, 40), 1, PenStyleSolid, BrushStyleCrossHatch,
                                       FillingRuleWinding));
    layer.Add(new GraphicObjectSpline(Vertices({{140, 60}, {160, 90}, {180, 60}, {195, 90}}), GraphicObjectUnitPixel,
                                      Colour(255, 255, 255), 1, PenStyleSolid, BrushStyleTransparent));
    layer.Add(new GraphicObjectLine(PointAt(10, 60), PointAt(60, 80), GraphicObjectUnitPixel, Colour(160, 160, 160), 3,
                                    PenStyleLongDash, BrushStyleTransparent));
    // The cross is set through a setter, so the point is kept in a variable until it is complete
    // and then added.
    auto* point = new GraphicObjectPoint(PointAt(75, 130));
    point->SetCrossed(true);
    layer.Add(point);
}

// The scales and a note, without any text, in a 200 by 150 area of 0.25 mm pixels.
void AddScales(GraphicObjectContainerSorted& layer) {
    // The tick count, 9 here, has to be odd: a straight grid with an even count stops the layer
    // walk, Draw answers false and the scene fails before any picture is saved.
    auto* grid =
        new GraphicObjectGrid(GraphicObjectUnitPixel, Colour(40, 220, 40), 0, 0, 4, 9, 8, 16, 0.0f, false, false);
    grid->SetX(60);
    grid->SetY(30);
    layer.Add(grid);
    auto* oriented = new GraphicObjectGridOrient(GraphicObjectUnitPixel, Colour(220, 220, 40), 0, 0, 2, 7, 20, false,
                                                 false, 1, 10.0f, 1.0f, 1.0f, 0.0f, 1.0f);
    oriented->SetX(150);
    oriented->SetY(20);
    layer.Add(oriented);
    layer.Add(new GraphicObjectGridCurved(Vertices({{20, 120}, {40, 100}, {60, 95}, {80, 100}, {100, 120}}), 0, 0,
                                          GraphicObjectUnitPixel, Colour(40, 220, 220), 0, 5, 12, false, false, 1, 1.0f,
                                          1, PenStyleSolid, BrushStyleTransparent));
    // Rulers measure in mm, so their marks depend on the 0.25 mm pixels the scene's settings give:
    // the 200 by 150 area spans 50 by 37.5 mm.
    layer.Add(new GraphicObjectRuler(GraphicObjectUnitPixel, Colour(255, 255, 255), PlacementBottom, false, false,
                                     false, true, true, "mm"));
    layer.Add(new GraphicObjectRuler(GraphicObjectUnitPixel, Colour(255, 255, 255), PlacementLeft, false, false, false,
                                     false, true, "mm"));
    auto* note =
        new GraphicObjectNote(PointAt(120, 70), PointAt(170, 110), true, "", 12, LabelDecorationNone, "",
                              GraphicObjectUnitPixel, Colour(220, 40, 40), 1, PenStyleSolid, BrushStyleTransparent);
    // Keeps the scene free of letters, whose shapes depend on the fonts installed on the machine
    // and would make the stored picture differ from one system to the next.
    note->SetShowLabel(false);
    layer.Add(note);
}

// One picture to reproduce. The name serves three times: as the stored picture's file name, in the
// name of the saved drawing, and, with its hyphens replaced, as the test's name; it therefore has
// to be unique. The zoom enlarges the canvas and the context's scale together.
struct Scene {
    const char* name;
    std::function<void(GraphicObjectContainerSorted&)> fill;
    int mirrorMode;
    double zoom;
};

// Skipping in SetUp keeps the test body from running, so a machine without a display or without
// ImageMagick reports skipped scenes, not failed ones.
class GoldenDrawing : public testing::TestWithParam<Scene> {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        if (!OrvaneTest::HaveTool("compare"))
            GTEST_SKIP() << "ImageMagick's compare is not installed";
    }
};

// The number of pixels that differ by more than the fuzz, as compare reports it; -1 when it cannot tell.
long DifferingPixels(const std::string& expected, const std::string& actual) {
    // AE counts the pixels that differ, and "null:" discards the difference image. compare prints
    // the count on its error stream, hence the capture of errors into the output parsed below.
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool(
        {"compare", "-metric", "AE", "-fuzz", "12%", expected, actual, "null:"}, OrvaneTest::ToolErrors::Capture);
    // compare exits with 0 for similar pictures and 1 for differing ones; both come with a usable
    // count. Higher codes mean it failed, for instance on an unreadable file.
    if (result.status != 0 && result.status != 1)
        return -1;
    char* end = nullptr;
    // Read as a floating-point number because large counts can be printed with an exponent: an
    // integer parse of "1.2e+06" would stop at 1. If nothing was parsed, end stays at the start of
    // the text and the result is -1.
    const double count = std::strtod(result.output.c_str(), &end);
    return end == result.output.c_str() ? -1 : static_cast<long>(count);
}

} // namespace

// Fills one layer, draws it through the renderer on a canvas of the scene's zoom, saves the result
// and lets compare count the differing pixels.
TEST_P(GoldenDrawing, MatchesItsPicture) {
    const Scene& scene = GetParam();
    OwnedLayers layers;
    scene.fill(*AddLayer(layers, 1));
    // The renderer refuses a set that owns its layers, so it gets a sharing one. The owning set is
    // declared before the renderer and so is destroyed after it.
    LayerSet shared(false);
    shared.Add(layers.GetObjects().front());

    const int width = static_cast<int>(200 * scene.zoom);
    const int height = static_cast<int>(150 * scene.zoom);
    Canvas canvas(width, height);
    // The zoom reaches the renderer through the context's user scale; the settings below keep a
    // scale of 1 and the unzoomed area of 200 by 150.
    canvas.Dc().SetUserScale(scene.zoom, scene.zoom);
    DrawingInfos settings(1.0f, 1.0f, 200, 150, 0.25f, 0.25f, 96, 96, scene.mirrorMode, nullptr, 3, 1.0f, 0, 0, true);
    wxRenderer renderer(settings);
    ASSERT_TRUE(renderer.SetLayers(shared));
    ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
    // Saved before anything is compared, so that each failure message below can name the drawing
    // to look at.
    const std::string actual = canvas.Save(std::string("golden-") + scene.name);

    const std::string expected = OrvaneTest::TestDataDir() + "/annotation-drawings/" + scene.name + ".png";
    ASSERT_TRUE(OrvaneTest::FileExists(expected)) << "no picture to compare with; the drawing is at " << actual;
    const long differing = DifferingPixels(expected, actual);
    // This check has to come before the limit: -1, the answer when compare fails, would pass as
    // being below it.
    ASSERT_GE(differing, 0) << "compare could not judge " << actual;
    // Half a percent of the pixels may differ: 150 of 200 by 150 at zoom 1, 337 of 300 by 225 at
    // 1.5, 600 of 400 by 300 at 2.
    EXPECT_LE(differing, width * height / 200) << actual << " differs from " << expected;
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenDrawing,
                         testing::Values(Scene{"shapes", AddShapes, 0, 1.0},
                                         Scene{"shapes-mirrored", AddShapes, 3, 1.5},
                                         Scene{"scales", AddScales, 0, 1.0},
                                         Scene{"scales-flipped", AddScales, 2, 2.0}),
                         [](const testing::TestParamInfo<Scene>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "shapes-mirrored" becomes "shapes_mirrored". The change
                             // is made on a copy; the scene's own name still has to match its
                             // picture file.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });
