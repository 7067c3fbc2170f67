// The simple shapes and texts drawn by the drawing visitor, pixel by pixel.
#include <gtest/gtest.h>

#include <memory>

#include "Annotation/Drawing/DrawingStyles.h"
#include "Annotation/Drawing/wxGraphicProcessor.h"
#include "AnnotationTesting.h"
#include "DrawingTesting.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

const wxColour Red(255, 0, 0);
const wxColour Green(0, 255, 0);
const wxColour Blue(0, 0, 255);

class ShapesDrawing : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        m_Canvas = std::make_unique<Canvas>(160, 120);
    }

    // Visits the object with a processor on the canvas and the settings.
    bool Draw(const GraphicObjectBase& object, DrawingInfos settings = Settings(160, 120)) {
        wxGraphicProcessor processor(&settings, &m_Canvas->Dc());
        return object.Accept(&processor);
    }

    Canvas& canvas() { return *m_Canvas; }

    std::unique_ptr<Canvas> m_Canvas;
};

// The pixels of a column (a row) that are more than half lit, between two bounds.
int LitInColumn(const wxImage& image, int x, int from, int to) {
    int lit = 0;
    for (int y = from; y <= to; ++y)
        lit += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) > 3 * 127 ? 1 : 0;
    return lit;
}

int LitInRow(const wxImage& image, int y, int from, int to) {
    int lit = 0;
    for (int x = from; x <= to; ++x)
        lit += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) > 3 * 127 ? 1 : 0;
    return lit;
}

GraphicObjectPoint WhitePoint(float x, float y, int penStyle = PenStyleSolid) {
    return GraphicObjectPoint(x, y, GraphicObjectUnitPixel, OpaqueWhite(), 1, penStyle, BrushStyleTransparent);
}

// A list of vertices to hand to a shape, which then owns them.
PointList Vertices(std::initializer_list<std::pair<float, float>> points) {
    PointList list(false);
    for (const auto& p : points)
        list.Add(new GraphicObjectPoint(WhitePoint(p.first, p.second)));
    return list;
}

} // namespace

TEST_F(ShapesDrawing, ACrossedPointIsAnElevenPixelCrossAndAPlainOneAPixel) {
    GraphicObjectPoint crossed = WhitePoint(40, 50);
    crossed.SetCrossed(true);
    ASSERT_TRUE(Draw(crossed));
    // A point ignores its pen style: even a transparent pen draws it.
    ASSERT_TRUE(Draw(WhitePoint(100, 50, PenStyleTransparent)));
    const wxImage image = canvas().Image();
    canvas().Save("points");
    EXPECT_EQ(LitInColumn(image, 40, 30, 70), 11);
    EXPECT_EQ(LitInRow(image, 50, 20, 60), 11);
    EXPECT_EQ(LitInColumn(image, 40, 30, 44), 0);
    EXPECT_EQ(LitInColumn(image, 40, 56, 70), 0);
    EXPECT_EQ(LitInRow(image, 50, 90, 110), 1);
    EXPECT_EQ(LitInColumn(image, 100, 40, 60), 1);
}

TEST_F(ShapesDrawing, ARectangleAtAngleZeroIsFilledAndATurnedOneOnlyOutlined) {
    const auto straight = FilledRectangle(10, 10, 40, 30, Red);
    auto turned = FilledRectangle(90, 60, 40, 30, Green);
    turned->SetAngle(30.0f);
    ASSERT_TRUE(Draw(*straight));
    ASSERT_TRUE(Draw(*turned));
    const wxImage image = canvas().Image();
    canvas().Save("rectangles");
    EXPECT_EQ(BoundsOf(image, Red, 60), wxRect(10, 10, 40, 30));
    EXPECT_TRUE(IsNear(image, 30, 25, Red));
    // Turned counter-clockwise about its corner (90, 60): the top edge runs up to (125, 41).
    EXPECT_TRUE(IsNear(image, 90, 60, Green, 100));
    EXPECT_TRUE(IsNear(image, 108, 50, Green, 100));
    EXPECT_TRUE(IsNear(image, 125, 41, Green, 100));
    // Inside the turned outline nothing is filled.
    EXPECT_EQ(CountNear(image, wxRect(108, 58, 6, 6), Green, 100), 0);
}

TEST_F(ShapesDrawing, PenWidthsFollowTheRatioOfTheResolutionsHalved) {
    struct Case {
        int source, target, width;
    };
    const Case cases[] = {{96, 96, 3}, {300, 600, 3}, {96, 384, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Canvas fresh(160, 120);
        DrawingInfos settings = Settings(160, 120);
        settings.SetResolutions(c.source, c.target);
        const GraphicObjectLine line(WhitePoint(50, 20), WhitePoint(50, 100), GraphicObjectUnitPixel, OpaqueWhite(), 3,
                                     PenStyleSolid, BrushStyleTransparent);
        wxGraphicProcessor processor(&settings, &fresh.Dc());
        ASSERT_TRUE(line.Accept(&processor));
        EXPECT_EQ(LitInRow(fresh.Image(), 60, 30, 70), c.width);
    }
}

TEST_F(ShapesDrawing, ACentredTextStartsHalfItsExtentBeforeItsAnchor) {
    GraphicObjectText text("Centre", 100, 60, 0.0f, GraphicObjectUnitPixel, OpaqueWhite(), 12, FontFamilySwiss, 0, 0,
                           false, "", 0, TextOriginCentered);
    text.SetBackgroundColor(ModelColour(Blue));
    ASSERT_TRUE(Draw(text));
    // The font stays on the context: the text's extent is measured with it.
    wxCoord w = 0;
    wxCoord h = 0;
    canvas().Dc().GetTextExtent("Centre", &w, &h);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_EQ(canvas().Dc().GetTextForeground(), *wxWHITE);
    // The text's background fills exactly its extent, from where the text starts.
    EXPECT_EQ(BoundsOf(canvas().Image(), Blue, 30), wxRect(TextStart(100, 60, w, h, TextOriginCentered), wxSize(w, h)));
    EXPECT_EQ(TextStart(100, 60, w, h, TextOriginCentered), wxPoint(100 - w / 2, 60 - h / 2));
}

TEST_F(ShapesDrawing, ShapesThroughVerticesNeedPointsAndOnlyPoints) {
    const PointList none;
    const GraphicObjectPolyLine emptyLine(none, 0, 0, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
    const GraphicObjectPolygon emptyPolygon(none, 0, 0, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 1, 0);
    const GraphicObjectSpline emptySpline(none, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
    EXPECT_FALSE(Draw(emptyLine));
    EXPECT_FALSE(Draw(emptyPolygon));
    EXPECT_FALSE(Draw(emptySpline));

    PointList mixed(false);
    mixed.Add(new GraphicObjectPoint(WhitePoint(10, 10)));
    mixed.Add(new GraphicObjectLine(WhitePoint(0, 0), WhitePoint(5, 5), 0, OpaqueWhite(), 1, 1, 0));
    const GraphicObjectPolyLine withLine(mixed, 0, 0, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
    EXPECT_FALSE(Draw(withLine));

    // One vertex has no line through it: nothing is drawn, and that is no failure.
    const GraphicObjectPolyLine single(Vertices({{30, 30}}), 0, 0, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
    const GraphicObjectPolygon singleCorner(Vertices({{30, 30}}), 0, 0, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 1,
                                            0);
    const GraphicObjectSpline singleKnot(Vertices({{30, 30}}), GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
    EXPECT_TRUE(Draw(single));
    EXPECT_TRUE(Draw(singleCorner));
    EXPECT_TRUE(Draw(singleKnot));
    EXPECT_TRUE(BoundsOf(canvas().Image(), *wxWHITE, 100).IsEmpty());
}

TEST_F(ShapesDrawing, PolyLinesAreDrawnFinelyAndGiveTheUserScaleBack) {
    canvas().Dc().SetUserScale(1.0, 1.0);
    const GraphicObjectPolyLine line(Vertices({{10.25f, 20}, {150.25f, 20}, {150.25f, 100}}), 0, 0,
                                     GraphicObjectUnitPixel, ModelColour(Red), 1, PenStyleSolid, BrushStyleTransparent);
    ASSERT_TRUE(Draw(line));
    double sx = 0, sy = 0;
    canvas().Dc().GetUserScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 1.0);
    EXPECT_DOUBLE_EQ(sy, 1.0);
    // Vertices keep a quarter of a pixel: the line at y 20 lies between two rows of pixels, each half
    // lit, and the one at x 150.25 lights column 150 three times as much as column 149.
    const wxImage image = canvas().Image();
    const auto red = [](int r, int, int) { return r >= 100; };
    EXPECT_TRUE(RectNear(BoundsWhere(image, red), wxRect(10, 19, 141, 82)));
    EXPECT_EQ(CountWhere(image, wxRect(80, 17, 1, 6), red), 2);
    EXPECT_NEAR(image.GetRed(80, 19), 128, 30);
    EXPECT_NEAR(image.GetRed(80, 20), 128, 30);
    EXPECT_NEAR(image.GetRed(150, 60), 191, 30);
    EXPECT_NEAR(image.GetRed(149, 60), 64, 30);
}

TEST_F(ShapesDrawing, AHatchedPolygonKeepsItsHatchAtTheDevicesScale) {
    const GraphicObjectPolygon square(Vertices({{20, 20}, {100, 20}, {100, 100}, {20, 100}}), 0, 0,
                                      GraphicObjectUnitPixel, ModelColour(Green), 1, PenStyleSolid,
                                      BrushStyleCrossHatch, FillingRuleOddEven);
    ASSERT_TRUE(Draw(square));
    const wxImage image = canvas().Image();
    canvas().Save("hatched-polygon");
    // Inside lie lit hatch lines with black between them; a hatch laid out at a hundredth of the scale
    // would be a dark green blur without either.
    const wxRect inside(30, 30, 60, 60);
    const int lit = CountWhere(image, inside, [](int, int g, int) { return g >= 100; });
    const int black = CountWhere(image, inside, [](int, int g, int) { return g <= 16; });
    EXPECT_GT(lit, 300);
    EXPECT_GT(black, 1800);
    // The outline is drawn all round, at the polygon's corners.
    const auto green = [](int r, int g, int b) { return r < 16 && b < 16 && g >= 100; };
    EXPECT_TRUE(RectNear(BoundsWhere(image, green), wxRect(20, 20, 81, 81)));
    EXPECT_GT(CountWhere(image, wxRect(60, 18, 1, 5), green), 0);
    EXPECT_GT(CountWhere(image, wxRect(18, 60, 5, 1), green), 0);
}

TEST_F(ShapesDrawing, EllipsesArcsAndLinesLandWhereTheirPointsSay) {
    const GraphicObjectEllipse ellipse(10, 10, 60, 20, GraphicObjectUnitPixel, ModelColour(Red), 1, PenStyleSolid,
                                       BrushStyleSolid, 0.0f);
    // Turned a quarter counter-clockwise about its corner (120, 100): it stands above that corner.
    const GraphicObjectEllipse turned(120, 100, 60, 20, GraphicObjectUnitPixel, ModelColour(Green), 1, PenStyleSolid,
                                      BrushStyleTransparent, 90.0f);
    // A quarter arc around (40, 80) from (60, 80) to (40, 60), counter-clockwise: the upper-right quarter.
    const GraphicObjectArc arc(40, 80, 60, 80, 40, 60, GraphicObjectUnitPixel, ModelColour(Blue), 1, PenStyleSolid,
                               BrushStyleTransparent);
    ASSERT_TRUE(Draw(ellipse));
    ASSERT_TRUE(Draw(turned));
    ASSERT_TRUE(Draw(arc));
    const wxImage image = canvas().Image();
    canvas().Save("ellipses-arcs");
    EXPECT_TRUE(RectNear(BoundsOf(image, Red, 60), wxRect(10, 10, 60, 20)));
    const wxRect standing = BoundsOf(image, Green, 100);
    EXPECT_NEAR(standing.x, 120, 2);
    EXPECT_NEAR(standing.width, 20, 3);
    EXPECT_NEAR(standing.GetBottom(), 100, 2);
    EXPECT_NEAR(standing.height, 60, 3);
    EXPECT_TRUE(IsNear(image, 54, 66, Blue, 100));
    EXPECT_EQ(CountNear(image, wxRect(20, 82, 18, 18), Blue, 100), 0);
}

TEST_F(ShapesDrawing, DashedPolyLinesAndPolygonsKeepTheirDashes) {
    // The same dashes as a plain line of the style drawn at the device's scale: on and off pixel for pixel.
    for (const int style : {PenStyleDot, PenStyleLongDash, PenStyleShortDash, PenStyleDotDash}) {
        SCOPED_TRACE(style);
        Canvas fresh(160, 120);
        DrawingInfos settings = Settings(160, 120);
        wxGraphicProcessor processor(&settings, &fresh.Dc());
        const GraphicObjectLine reference(WhitePoint(10, 20), WhitePoint(150, 20), GraphicObjectUnitPixel,
                                          OpaqueWhite(), 1, style, BrushStyleTransparent);
        const GraphicObjectPolyLine polyLine(Vertices({{10, 50}, {150, 50}}), 0, 0, GraphicObjectUnitPixel,
                                             OpaqueWhite(), 1, style, BrushStyleTransparent);
        const GraphicObjectPolygon polygon(Vertices({{10, 80}, {150, 80}, {150, 110}}), 0, 0, GraphicObjectUnitPixel,
                                           OpaqueWhite(), 1, style, BrushStyleTransparent, FillingRuleOddEven);
        ASSERT_TRUE(reference.Accept(&processor));
        ASSERT_TRUE(polyLine.Accept(&processor));
        ASSERT_TRUE(polygon.Accept(&processor));
        const wxImage image = fresh.Image();
        std::string dashes, line, edge;
        for (int x = 12; x < 140; ++x) {
            dashes += image.GetRed(x, 20) > 127 ? '-' : ' ';
            line += image.GetRed(x, 50) > 127 ? '-' : ' ';
            edge += image.GetRed(x, 80) > 127 ? '-' : ' ';
        }
        EXPECT_NE(dashes.find(' '), std::string::npos) << dashes;
        EXPECT_EQ(line, dashes);
        EXPECT_EQ(edge, dashes);
    }
}
