// The model's pen, brush, filling and font codes as the toolkit's values, and the arithmetic every
// drawing shares: rounding, pen widths and font sizes through the settings, the override colour, turns,
// text origins, note labels and the text quality decision.
#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "Annotation/Drawing/DrawingStyles.h"
#include "Annotation/Drawing/TextQualitySwitch.h"
#include "Annotation/Drawing/wxGraphicProcessor.h"
#include "AnnotationTesting.h"
#include "DrawingTesting.h"
#include "Win32/FontSmoothing.h"

using namespace Annotation;
using namespace AnnotationTest;

TEST(DrawingStyles, PenAndBrushCodesMapThroughTheirTables) {
    struct Case {
        int code;
        wxPenStyle pen;
        wxBrushStyle brush;
    };
    const Case cases[] = {
        {0, wxPENSTYLE_TRANSPARENT, wxBRUSHSTYLE_TRANSPARENT},
        {1, wxPENSTYLE_SOLID, wxBRUSHSTYLE_SOLID},
        {2, wxPENSTYLE_DOT, wxBRUSHSTYLE_BDIAGONAL_HATCH},
        {3, wxPENSTYLE_LONG_DASH, wxBRUSHSTYLE_CROSSDIAG_HATCH},
        {4, wxPENSTYLE_SHORT_DASH, wxBRUSHSTYLE_FDIAGONAL_HATCH},
        {5, wxPENSTYLE_DOT_DASH, wxBRUSHSTYLE_CROSS_HATCH},
        {6, wxPENSTYLE_SOLID, wxBRUSHSTYLE_HORIZONTAL_HATCH},
        {7, wxPENSTYLE_SOLID, wxBRUSHSTYLE_VERTICAL_HATCH},
        {8, wxPENSTYLE_SOLID, wxBRUSHSTYLE_SOLID},
        {-1, wxPENSTYLE_SOLID, wxBRUSHSTYLE_SOLID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ToWxPenStyle(c.code), c.pen);
        EXPECT_EQ(ToWxBrushStyle(c.code), c.brush);
    }
}

TEST(DrawingStyles, FillAndFontCodesMapThroughTheirTables) {
    struct Case {
        int code;
        wxPolygonFillMode fill;
        wxFontFamily family;
        wxFontStyle style;
        int weight;
        wxFontEncoding encoding;
    };
    const Case cases[] = {
        {0, wxODDEVEN_RULE, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, 400, wxFONTENCODING_DEFAULT},
        {1, wxWINDING_RULE, wxFONTFAMILY_DECORATIVE, wxFONTSTYLE_ITALIC, 300, wxFONTENCODING_SYSTEM},
        {2, wxODDEVEN_RULE, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, 700, wxFONTENCODING_DEFAULT},
        {3, wxODDEVEN_RULE, wxFONTFAMILY_SCRIPT, wxFONTSTYLE_NORMAL, 400, wxFONTENCODING_DEFAULT},
        {4, wxODDEVEN_RULE, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, 400, wxFONTENCODING_DEFAULT},
        {5, wxODDEVEN_RULE, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, 400, wxFONTENCODING_DEFAULT},
        {6, wxODDEVEN_RULE, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, 400, wxFONTENCODING_DEFAULT},
        {-3, wxODDEVEN_RULE, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, 400, wxFONTENCODING_DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ToWxFillRule(c.code), c.fill);
        EXPECT_EQ(ToWxFontFamily(c.code), c.family);
        EXPECT_EQ(ToWxFontStyle(c.code), c.style);
        EXPECT_EQ(ToWxFontWeight(c.code), c.weight);
        EXPECT_EQ(ToWxFontEncoding(c.code), c.encoding);
    }
}

TEST(DrawingStyles, FontsTakeTheModelsSizeWeightAndStyle) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    const wxFont bold = MakeFont(14, FontFamilySwiss, FontStyleItalic, FontWeightBold, true, "", FontEncodingDefault);
    ASSERT_TRUE(bold.IsOk());
    EXPECT_EQ(bold.GetPointSize(), 14);
    EXPECT_EQ(bold.GetNumericWeight(), 700);
    EXPECT_EQ(bold.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(bold.GetUnderlined());
    const wxFont light =
        MakeFont(9, FontFamilyDefault, FontStyleNormal, FontWeightLight, false, "", FontEncodingDefault);
    EXPECT_EQ(light.GetNumericWeight(), 300);
    EXPECT_FALSE(light.GetUnderlined());
}

TEST(DrawingStyles, RoundingAddsAHalfAndTruncatesTowardZero) {
    const std::pair<double, int> cases[] = {{-1.2, 0}, {-1.7, -1}, {2.5, 3}, {2.49, 2}, {0.0, 0}, {99.5, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(Nearest(c.first), c.second) << c.first;
}

TEST(DrawingStyles, PenWidthFollowsTheResolutionsHalved) {
    struct Case {
        int width, source, target, expected;
    };
    const Case cases[] = {
        {3, 96, 96, 3},   // equal resolutions: unchanged
        {3, 300, 600, 3}, // Nearest(6), halved
        {4, 96, 600, 12}, // Nearest(25), halved
        {1, 600, 96, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        DrawingInfos settings = Settings(10, 10);
        settings.SetResolutions(c.source, c.target);
        EXPECT_EQ(ScaledPenWidth(c.width, &settings), c.expected);
    }
    EXPECT_EQ(ScaledPenWidth(5, nullptr), 5);
}

TEST(DrawingStyles, FontSizeUsesTheLineScaleAndAnUnsetOneCountsAsOne) {
    struct Case {
        float ratio;
        int expected;
    };
    // -1 is the settings' "not set": the text keeps its size instead of a negative one.
    const Case cases[] = {{2.5f, 30}, {1.0f, 12}, {0.5f, 6}, {-1.0f, 12}, {0.0f, 12}, {std::nanf(""), 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const DrawingInfos settings(1.0f, 1.0f, 10, 10, 1.0f, 1.0f, 96, 96, 0, nullptr, 3, c.ratio, 0, 0, true);
        EXPECT_EQ(ScaledFontSize(12, &settings), c.expected);
    }
    EXPECT_EQ(ScaledFontSize(12, nullptr), 12);
}

TEST(DrawingStyles, OverrideColourReplacesTheObjectsOwn) {
    const GraphicObjectPoint point(0, 0, GraphicObjectUnitPixel, GraphicObjectColor(10, 20, 30, 255), 1, PenStyleSolid,
                                   BrushStyleTransparent);
    DrawingInfos settings = Settings(10, 10);
    EXPECT_EQ(DrawingColour(point, &settings), wxColour(10, 20, 30, 255));
    ASSERT_TRUE(settings.SetColour(GraphicObjectColor(200, 100, 50, 128)));
    EXPECT_EQ(DrawingColour(point, &settings), wxColour(200, 100, 50, 128));
    EXPECT_EQ(DrawingColour(point, nullptr), wxColour(10, 20, 30, 255));
}

TEST(DrawingStyles, TurnsAreCounterClockwiseOnTheScreen) {
    // y runs down: a quarter turn counter-clockwise takes a point to the right of the centre above it.
    // The offsets are rounded by Nearest, which takes -10 to -9.
    EXPECT_EQ(TurnAbout(110, 100, 100, 100, 90.0f), wxPoint(100, 91));
    EXPECT_EQ(TurnAbout(110, 100, 100, 100, -90.0f), wxPoint(100, 110));
    EXPECT_EQ(TurnAbout(110, 100, 100, 100, 0.0f), wxPoint(110, 100));
    EXPECT_EQ(TurnAbout(120, 100, 100, 100, 30.0f), wxPoint(117, 91));
    EXPECT_EQ(TurnAbout(100, 120, 100, 100, 30.0f), wxPoint(110, 117));
}

TEST(DrawingStyles, TextStartsWhereItsOriginSays) {
    struct Case {
        int origin;
        wxPoint start;
    };
    // A text 40 by 15 anchored at (100, 100).
    const Case cases[] = {{TextOriginTopLeft, {100, 100}},   {TextOriginTopRight, {60, 100}},
                          {TextOriginBottomLeft, {100, 85}}, {TextOriginBottomRight, {60, 85}},
                          {TextOriginCentered, {80, 93}},    {9, {100, 100}}};
    for (const Case& c : cases)
        EXPECT_EQ(TextStart(100, 100, 40, 15, c.origin), c.start) << c.origin;
}

TEST(DrawingStyles, NoteLabelLiesBeyondItsPointWithItsFrame) {
    struct Case {
        wxPoint anchor;
        int decoration;
        wxPoint text;
        wxRect frame;
    };
    // A label 40 by 14 at (100, 100).
    const Case cases[] = {
        // Anchor up-left: the label goes down-right; the rectangle grows by 12 and moves 6 further.
        {{0, 0}, LabelDecorationRectangle, {106, 106}, {100, 100, 52, 26}},
        {{0, 0}, LabelDecorationNone, {100, 100}, {}},
        // The ellipse is the box grown by 6 in height, moved 3 down, times the square root of 2.
        {{0, 0}, LabelDecorationEllipse, {100, 103}, {92, 96, 57, 28}},
        // Anchor down-right: the label goes up-left.
        {{200, 200}, LabelDecorationRectangle, {54, 80}, {48, 74, 52, 26}},
        // Level with the anchor: y counts as downwards; straight above: x counts as leftwards.
        {{0, 100}, LabelDecorationNone, {100, 100}, {}},
        {{100, 0}, LabelDecorationNone, {60, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor.x * 10 + c.decoration);
        const NoteLabelLayout layout = LayoutNoteLabel(c.anchor, wxPoint(100, 100), 40, 14, c.decoration);
        EXPECT_EQ(layout.textStart, c.text);
        EXPECT_EQ(layout.frame, c.frame);
    }
}

// A note's label (a frame 52 by 26 at (100, 100), its text 40 by 14 at (106, 106)) against the boxes of
// words drawn already, within bounds of 300 by 200: left where it is when it touches none, else moved the
// least (up, down, left or right) that keeps it 2 pixels (a sixth of its text's height) off every box and
// inside the bounds; left where it is when no such move is.
TEST(DrawingStyles, ANoteLabelKeepsClearOfTheWordsDrawnBefore) {
    const wxRect bounds(0, 0, 300, 200);
    struct Case {
        const char* name;
        std::vector<wxRect> boxes;
        wxPoint frame;
    };
    const Case cases[] = {
        {"nothing there", {}, {100, 100}},
        {"a box beside", {wxRect(155, 100, 30, 14)}, {100, 100}},
        {"a box under its right end", {wxRect(140, 110, 40, 10)}, {86, 100}},
        {"a box under its top", {wxRect(90, 95, 80, 8)}, {100, 105}},
        {"a move onto another box", {wxRect(140, 110, 40, 10), wxRect(70, 90, 40, 40)}, {100, 132}},
        {"no room inside", {wxRect(0, 0, 300, 200)}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoteLabelLayout layout = LayoutNoteLabel(wxPoint(0, 0), wxPoint(100, 100), 40, 14, LabelDecorationRectangle);
        KeepNoteLabelClear(layout, 40, 14, bounds, c.boxes);
        EXPECT_EQ(layout.frame, wxRect(c.frame, wxSize(52, 26)));
        EXPECT_EQ(layout.textStart, c.frame + wxPoint(6, 6)) << "the text moves with its frame";
    }
}

TEST(TextQuality, LabelsSwitchOnlyWithoutAntialiasingWhileSystemSmoothingIsOn) {
    struct Case {
        bool antialiased, known, on;
        int quality;
        bool expected;
    };
    const Case cases[] = {
        {false, true, true, FontQualityDefault, true},         {true, true, true, FontQualityDefault, false},
        {false, false, true, FontQualityDefault, false},       {false, true, false, FontQualityDefault, false},
        {false, true, true, FontQualityNonAntialiased, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeedsNonAntialiasedLabel(c.antialiased, c.known, c.on, c.quality), c.expected)
            << c.antialiased << c.known << c.on << c.quality;
}

TEST(TextQuality, ThisSystemReportsSmoothingOffSoNoLabelSwitches) {
    bool on = true;
    ASSERT_TRUE(Platform::Win32::GetFontSmoothing(on));
    EXPECT_FALSE(on);
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    Canvas canvas(10, 10);
    for (const bool antialiased : {true, false}) {
        DrawingInfos settings = Settings(10, 10);
        settings.SetTextFlag(antialiased);
        EXPECT_FALSE(TextQualitySwitch(&canvas.Dc(), &settings).IsSwitched());
    }
}
