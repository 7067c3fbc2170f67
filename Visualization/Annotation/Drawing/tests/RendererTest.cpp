// The renderer: when it draws, which layers and objects it draws, in which colours, from which origin,
// and the device context it gives back.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>

#include "Annotation/Drawing/wxCallback.h"
#include "Annotation/Drawing/wxRenderer.h"
#include "Annotation/Scales/GraphicObjectGrid.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "DrawingTesting.h"
#include "ScopedTempDir.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

// Each colour fills one channel and leaves the others at zero, so a near match cannot take one for
// another, nor for the black of an undrawn canvas.
const wxColour Red(255, 0, 0);
const wxColour Green(0, 255, 0);
const wxColour Blue(0, 0, 255);

// Gives the tests a display check and two plain layers whose squares lie apart, so that one pixel
// inside each tells whether its layer was drawn.
class Renderer : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
    }

    // A set that shares the owned set's layers without owning them, as callers hand them over.
    static LayerSet Shared(const LayerSet& owned) {
        // False makes the set a sharing one, the kind SetLayers accepts. The owned set has to
        // outlive each renderer that is given the result.
        LayerSet shared(false);
        for (GraphicObjectContainerSorted* layer : owned.GetObjects())
            shared.Add(layer);
        return shared;
    }

    // Layer 1: a red square at (10, 10); layer 2: a green one at (50, 10); both 20 by 20 pixels.
    OwnedLayers TwoLayers() {
        OwnedLayers layers;
        // release() hands the rectangle over to the layer, which keeps it from here on.
        AddLayer(layers, 1)->Add(FilledRectangle(10, 10, 20, 20, Red).release());
        AddLayer(layers, 2)->Add(FilledRectangle(50, 10, 20, 20, Green).release());
        return layers;
    }
};

// The tolerance of 10 suits the inside of filled shapes; edges and text, which are antialiased,
// are checked with wider tolerances or by counting pixels.
bool Drawn(const wxImage& image, int x, int y, const wxColour& colour) {
    return IsNear(image, x, y, colour, 10);
}

} // namespace

TEST_F(Renderer, DrawsNothingBeforeItHasLayersAndLeavesTheContextAlone) {
    Canvas canvas(100, 50);
    // A scale and an origin other than the defaults, so that a Draw which refuses but has already
    // reset the context would be noticed.
    canvas.Dc().SetUserScale(2.0, 2.0);
    canvas.Dc().SetDeviceOrigin(3, 4);
    wxRenderer renderer(Settings(100, 50));
    EXPECT_FALSE(renderer.IsReady());
    const wxImage before = canvas.Image();
    // Clearing is asked for as well: the refusal has to come before the background is touched,
    // which the byte comparison below checks.
    EXPECT_FALSE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, true));
    double sx = 0, sy = 0;
    canvas.Dc().GetUserScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 2.0);
    EXPECT_EQ(canvas.Dc().GetDeviceOrigin(), wxPoint(3, 4));
    EXPECT_TRUE(SameBytes(canvas.Image(), before));
}

// A width of 0 makes the settings invalid, and then even a sharing set is refused. A refused
// owning set leaves no trace: the same renderer takes the sharing one straight after.
TEST_F(Renderer, RefusesInvalidSettingsAndASetThatOwnsItsLayers) {
    OwnedLayers layers = TwoLayers();
    wxRenderer invalid(Settings(0, 50));
    EXPECT_FALSE(invalid.SetLayers(Shared(layers)));
    EXPECT_FALSE(invalid.IsReady());

    wxRenderer renderer(Settings(100, 50));
    EXPECT_FALSE(renderer.SetLayers(layers));
    EXPECT_FALSE(renderer.IsReady());
    EXPECT_TRUE(renderer.SetLayers(Shared(layers)));
    EXPECT_TRUE(renderer.IsReady());
}

TEST_F(Renderer, SharedLayersOutliveTheRendererAndLaterLayersAreIgnored) {
    OwnedLayers layers = TwoLayers();
    OwnedLayers others;
    AddLayer(others, 7)->Add(FilledRectangle(10, 30, 5, 5, Blue).release());
    // Declared outside the block, so the drawing can be examined after the renderer is destroyed.
    Canvas canvas(100, 50);
    {
        wxRenderer renderer(Settings(100, 50));
        ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
        // Once ready, giving or loading layers answers true and changes nothing.
        EXPECT_TRUE(renderer.SetLayers(Shared(others)));
        // The file does not exist, so the answer true shows that a ready renderer does not try to
        // read it.
        EXPECT_TRUE(renderer.LoadLayersFromFile("/nonexistent/layers.xml"));
        ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
    }
    const wxImage image = canvas.Image();
    EXPECT_TRUE(Drawn(image, 20, 20, Red));
    EXPECT_TRUE(Drawn(image, 60, 20, Green));
    // This pixel lies in the blue square of the other set, which covers (10, 30) to (14, 34);
    // black shows that the second SetLayers did not take effect.
    EXPECT_TRUE(Drawn(image, 12, 32, *wxBLACK));
    // The renderer is gone; the layers and their objects are still the set's.
    ASSERT_EQ(layers.Count(), 2);
    // Reads through the layer pointer after the renderer's end, which would fail if the renderer
    // had deleted the layers it shared.
    EXPECT_EQ(layers.GetObjects().front()->Count(), 1);
}

TEST_F(Renderer, GivesTheContextItsScaleLayoutAndTheRestoreOriginBack) {
    OwnedLayers layers = TwoLayers();
    Canvas canvas(200, 100);
    canvas.Dc().SetUserScale(2.0, 2.0);
    canvas.Dc().SetDeviceOrigin(3, 4);
    const wxLayoutDirection layout = canvas.Dc().GetLayoutDirection();
    wxRenderer renderer(Settings(100, 50));
    ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
    // The last two coordinates, (7, 8), are the origin the context is left with; the (3, 4) it
    // came with is not put back.
    ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 7, 8, false));
    double sx = 0, sy = 0;
    canvas.Dc().GetUserScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 2.0);
    EXPECT_DOUBLE_EQ(sy, 2.0);
    EXPECT_EQ(canvas.Dc().GetDeviceOrigin(), wxPoint(7, 8));
    EXPECT_EQ(canvas.Dc().GetLayoutDirection(), layout);
    // The context's zoom of 2 became the settings' scale: the squares are drawn twice as large, in device
    // pixels.
    const wxImage image = canvas.Image();
    // At scale 2 the red square covers 20 to 59 both ways, so these two pixels lie near its
    // opposite corners. They also fix the drawing origin at (0, 0): with (3, 4) still in force the
    // square would begin at (23, 24) and miss (22, 22).
    EXPECT_TRUE(Drawn(image, 22, 22, Red));
    EXPECT_TRUE(Drawn(image, 57, 57, Red));
    EXPECT_TRUE(Drawn(image, 102, 22, Green));
    // The scale taken from the context stays in the renderer's settings after the draw, although
    // the context has its own back.
    EXPECT_FLOAT_EQ(renderer.GetDrawingInfos().GetScaleX(), 2.0f);
}

TEST_F(Renderer, HiddenLayersAreSkippedAndTheOthersDrawn) {
    OwnedLayers layers = TwoLayers();
    struct Case {
        std::list<int> hidden;
        bool red, green;
    };
    // Id 9 belongs to no layer and is accepted without effect. Hiding both layers leaves nothing
    // to draw, yet Draw still answers true.
    const Case cases[] = {{{}, true, true}, {{1}, false, true}, {{2, 9}, true, false}, {{1, 2}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden.size());
        Canvas canvas(100, 50);
        // A new renderer for each case, since the hidden ids are kept in its settings and would
        // carry over to the next one.
        wxRenderer renderer(Settings(100, 50));
        ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
        ASSERT_TRUE(renderer.HideLayers(c.hidden));
        EXPECT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
        const wxImage image = canvas.Image();
        EXPECT_EQ(Drawn(image, 20, 20, Red), c.red);
        EXPECT_EQ(Drawn(image, 60, 20, Green), c.green);
    }
}

TEST_F(Renderer, HidingAndShowingLayersEditsTheHiddenList) {
    OwnedLayers layers = TwoLayers();
    wxRenderer renderer(Settings(100, 50));
    ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
    // Asks the renderer anew at each call, so every expectation sees the list as the latest change
    // left it.
    const auto hidden = [&] { return renderer.GetDrawingInfos().GetHiddenIds(); };
    EXPECT_TRUE(renderer.HideLayer(2));
    // Hiding a layer twice succeeds and leaves a single entry, so one ShowLayer is enough to bring
    // it back.
    EXPECT_TRUE(renderer.HideLayer(2));
    EXPECT_EQ(hidden(), (std::list<int>{2}));
    EXPECT_TRUE(renderer.HideAllLayers());
    // The list held {2} before; adding just the missing id at its end would give {2, 1}. The
    // expected order is that of the layers.
    EXPECT_EQ(hidden(), (std::list<int>{1, 2}));
    EXPECT_TRUE(renderer.ShowLayer(1));
    EXPECT_EQ(hidden(), (std::list<int>{2}));
    EXPECT_TRUE(renderer.ShowAllLayers());
    EXPECT_TRUE(hidden().empty());
}

// Visibility applies to the object alone and is not passed down: the hidden red parent leaves its
// place black while its green child appears.
TEST_F(Renderer, AHiddenObjectIsNotDrawnButItsChildIs) {
    OwnedLayers layers;
    auto parent = FilledRectangle(10, 10, 20, 20, Red);
    auto child = FilledRectangle(50, 10, 20, 20, Green);
    parent->SetVisibility(false);
    parent->SetChild(child.get());
    child->SetParent(parent.get());
    // The child is now held through its parent's link, so the unique_ptr lets go of it. The parent
    // is released last, because both links need its pointer first.
    child.release();
    AddLayer(layers, 1)->Add(parent.release());
    Canvas canvas(100, 50);
    wxRenderer renderer(Settings(100, 50));
    ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
    EXPECT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
    const wxImage image = canvas.Image();
    EXPECT_TRUE(Drawn(image, 20, 20, *wxBLACK));
    EXPECT_TRUE(Drawn(image, 60, 20, Green));
}

TEST_F(Renderer, ObjectGroupsChooseThePixelOrTheDisplayObjects) {
    // A red square in pixels and a green one in percent of the 200 by 100 area: (50 %, 10 %) is (100, 10).
    OwnedLayers layers;
    GraphicObjectContainerSorted* layer = AddLayer(layers, 1);
    layer->Add(FilledRectangle(10, 10, 20, 20, Red).release());
    layer->Add(FilledRectangle(50, 10, 10, 20, Green, GraphicObjectUnitDisplay).release());
    struct Case {
        int groups;
        bool red, green;
    };
    // The group value works as two bits: 1 for objects in pixels, 2 for those in display percent,
    // 3 for both. With 0 nothing is drawn and Draw still succeeds.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        Canvas canvas(200, 100);
        wxRenderer renderer(Settings(200, 100));
        ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
        ASSERT_TRUE(renderer.SetObjectGroups(c.groups));
        EXPECT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
        const wxImage image = canvas.Image();
        EXPECT_EQ(Drawn(image, 20, 20, Red), c.red);
        // The green square's 10 % of 200 and 20 % of 100 are 20 pixels each way, so it covers
        // (100, 10) to (119, 29) with this pixel in its middle.
        EXPECT_EQ(Drawn(image, 110, 20, Green), c.green);
    }
    wxRenderer renderer(Settings(200, 100));
    EXPECT_FALSE(renderer.SetObjectGroups(4));
    EXPECT_FALSE(renderer.SetObjectGroups(-1));
    // The refused values 4 and -1 have not replaced the 3 the settings began with.
    EXPECT_EQ(renderer.GetDrawingInfos().GetElementGroups(), 3);
}

// The objects between them use a filled brush, a wide pen, plain text and a note with a framed
// label, each in a colour of its own, so a drawing path that misses the override leaves a coloured
// pixel.
TEST_F(Renderer, AnOverrideColourRecoloursEveryPenBrushAndText) {
    OwnedLayers layers;
    GraphicObjectContainerSorted* layer = AddLayer(layers, 1);
    layer->Add(FilledRectangle(10, 10, 30, 20, Red).release());
    layer->Add(new GraphicObjectLine(PointAt(10, 50), PointAt(120, 50), GraphicObjectUnitPixel, ModelColour(Green), 3,
                                     PenStyleSolid, BrushStyleTransparent));
    layer->Add(new GraphicObjectText("Override", 60, 10, 0.0f, GraphicObjectUnitPixel, ModelColour(Blue), 14, 0, 0, 2,
                                     false, "", 0, 0));
    auto note = std::make_unique<GraphicObjectNote>(PointAt(20, 70), PointAt(60, 80), true, "N1", 12,
                                                    LabelDecorationRectangle, "a note", GraphicObjectUnitPixel,
                                                    ModelColour(Red), 1, PenStyleSolid, BrushStyleTransparent);
    // The label's colour differs from the note's red, so the override has to replace two colours
    // within one object.
    note->SetLabelColor(ModelColour(Blue));
    layer->Add(note.release());

    Canvas canvas(200, 120);
    wxRenderer renderer(Settings(200, 120));
    ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
    // A default-constructed wxColour is not a valid colour; it is refused, and no override is set
    // by it.
    EXPECT_FALSE(renderer.SetOverrideColor(wxColour()));
    ASSERT_TRUE(renderer.SetOverrideColor(*wxWHITE));
    wxColour got;
    ASSERT_TRUE(renderer.GetOverrideColor(&got));
    EXPECT_EQ(got, *wxWHITE);
    ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
    canvas.Save("override-colour");

    // White over black, antialiased edges included, gives only greys: no pixel keeps a hue.
    const wxImage image = canvas.Image();
    int coloured = 0;
    int white = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // Grey means equal channels; the margin of 8 allows for small rounding differences
            // when edges are blended.
            if (std::abs(r - g) > 8 || std::abs(g - b) > 8)
                ++coloured;
            if (r > 240 && g > 240 && b > 240)
                ++white;
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(white, 600); // the filled rectangle alone is 600 pixels

    // Without the override the objects keep their own colours.
    EXPECT_TRUE(renderer.ClearOverrideColor());
    // Without an override the answer is false, and a null pointer for the result is accepted.
    EXPECT_FALSE(renderer.GetOverrideColor(nullptr));
    // A fresh canvas, because Draw is told not to clear and would otherwise paint over the white
    // picture.
    Canvas plain(200, 120);
    ASSERT_TRUE(renderer.Draw(plain.Dc(), 0, 0, 0, 0, false));
    const wxImage own = plain.Image();
    EXPECT_TRUE(Drawn(own, 25, 20, Red));
    EXPECT_TRUE(Drawn(own, 60, 50, Green));
    // Thin antialiased letters guarantee no particular pixel, so the bluish ones in the text's
    // area are counted. The area ends above the note, whose label is blue too.
    EXPECT_GT(CountNear(own, wxRect(60, 5, 100, 30), Blue, 60), 0);
}

TEST_F(Renderer, MirrorModesStartFromTheOppositeEdges) {
    // A 4 by 4 square at (10, 20) of a 100 by 100 area; mirrored corners are negated around the origin
    // of the mode (mode 1 counts from column 100, mode 2 from row 99, mode 3 from (100, 100)), while
    // sizes are not. A negated corner is rounded as every device coordinate is (+0.5, then toward
    // zero): -10 lands on -9.
    OwnedLayers layers;
    AddLayer(layers, 1)->Add(FilledRectangle(10, 20, 4, 4, Red).release());
    struct Case {
        int mode;
        wxPoint pixel;
    };
    // Column 10 becomes -9 and gives 100 - 9 = 91. Row 20 becomes -19 and gives 99 - 19 = 80 in
    // mode 2 but 100 - 19 = 81 in mode 3.
    const Case cases[] = {{0, {10, 20}}, {1, {91, 20}}, {2, {10, 80}}, {3, {91, 81}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Canvas canvas(100, 100);
        wxRenderer renderer(Settings(100, 100, c.mode));
        ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
        ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
        // The bounds check position and size at once: the square still extends right and down from
        // its mirrored corner.
        EXPECT_EQ(BoundsOf(canvas.Image(), Red, 60), wxRect(c.pixel, wxSize(4, 4)));
    }
}

TEST_F(Renderer, ClearsWithTheBackgroundOnlyWhenAsked) {
    OwnedLayers layers = TwoLayers();
    wxRenderer renderer(Settings(100, 50));
    ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
    Canvas canvas(100, 50);
    canvas.Dc().SetPen(*wxBLUE_PEN);
    // The point lies outside both squares, so only clearing can remove it. The first Draw has to
    // keep it, the second to replace it with the context's white background.
    canvas.Dc().DrawPoint(90, 40);
    canvas.Dc().SetBackground(*wxWHITE_BRUSH);
    ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
    EXPECT_TRUE(Drawn(canvas.Image(), 90, 40, Blue));
    ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, true));
    const wxImage image = canvas.Image();
    EXPECT_TRUE(Drawn(image, 90, 40, *wxWHITE));
    // Shows the order within Draw: the background is cleared first and the layers are drawn over
    // it.
    EXPECT_TRUE(Drawn(image, 20, 20, Red));
}

TEST_F(Renderer, LoadedLayersBelongToTheRenderer) {
    OwnedLayers layers = TwoLayers();
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("layers.xml");
    ASSERT_TRUE(SaveAnnotationLayersToFile(layers, path));
    // Kept in a variable until the end of the test, because the second loader below reads from
    // inside this element.
    const auto element = WriteToElement(layers);
    ASSERT_NE(element, nullptr);

    struct Case {
        const char* name;
        std::function<bool(wxRenderer&)> load;
    };
    const Case cases[] = {
        {"file", [&](wxRenderer& r) { return r.LoadLayersFromFile(path); }},
        {"element", [&](wxRenderer& r) { return r.LoadLayersFromElement(element->FirstChildElement("Layers")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(100, 50);
        // Each way of loading needs its own renderer: one that is ready ignores further loads, and
        // the second case would pass without loading anything.
        wxRenderer renderer(Settings(100, 50));
        ASSERT_TRUE(c.load(renderer));
        ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
        const wxImage image = canvas.Image();
        EXPECT_TRUE(Drawn(image, 20, 20, Red));
        EXPECT_TRUE(Drawn(image, 60, 20, Green));
    }

    wxRenderer renderer(Settings(100, 50));
    EXPECT_FALSE(renderer.LoadLayersFromFile(""));
    EXPECT_FALSE(renderer.LoadLayersFromFile(folder.File("missing.xml")));
    EXPECT_FALSE(renderer.LoadLayersFromElement(nullptr));
    // After three refused loads, from an empty path, a missing file and a null element, the
    // renderer is still not ready.
    EXPECT_FALSE(renderer.IsReady());
    wxRenderer invalid(Settings(100, 0));
    // The file loaded well above; here the height of 0 in the settings is what makes the load
    // fail.
    EXPECT_FALSE(invalid.LoadLayersFromFile(path));
}

TEST_F(Renderer, AWalkThatStopsSaysWhereAndStillGivesTheContextBack) {
    // A straight grid with an even tick count cannot be drawn: the layer walk stops there.
    OwnedLayers layers;
    AddLayer(layers, 1)->Add(FilledRectangle(10, 10, 20, 20, Red).release());
    GraphicObjectContainerSorted* second = AddLayer(layers, 4, "Grids");
    // The tick count is the 4. The grid sits in the middle layer, so there is one layer before the
    // stop and one after it to look at.
    second->Add(
        new GraphicObjectGrid(GraphicObjectUnitPixel, ModelColour(Green), 0, 0, 1, 4, 10, 10, 0.0f, false, false));
    AddLayer(layers, 5)->Add(FilledRectangle(50, 10, 20, 20, Blue).release());
    Canvas canvas(100, 50);
    canvas.Dc().SetUserScale(1.5, 1.5);
    wxRenderer renderer(Settings(100, 50));
    ASSERT_TRUE(renderer.SetLayers(Shared(layers)));
    EXPECT_FALSE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
    // The stop names the layer by id and name and the object by type, enough to find the object
    // that ended the walk.
    const DrawingStop& stop = renderer.GetLastStop();
    EXPECT_TRUE(stop.stopped);
    EXPECT_EQ(stop.layerId, 4);
    EXPECT_EQ(stop.layerName, "Grids");
    EXPECT_EQ(stop.objectType, "GRID");
    double sx = 0, sy = 0;
    canvas.Dc().GetUserScale(&sx, &sy);
    // A failed walk has to restore the scale just as a complete one does.
    EXPECT_DOUBLE_EQ(sx, 1.5);
    const wxImage image = canvas.Image();
    // What was drawn before the stop remains on the canvas; Draw does not undo it.
    EXPECT_TRUE(Drawn(image, 20, 20, Red));
    // At scale 1.5 the blue square of layer 5 would begin at (75, 15) and cover this pixel; black
    // shows that the walk did not go on past the grid.
    EXPECT_TRUE(Drawn(image, 85, 30, *wxBLACK));
}

TEST_F(Renderer, SettingsAndRatiosRefuseValuesOutOfRange) {
    wxRenderer renderer(Settings(100, 50));
    EXPECT_FALSE(renderer.SetFontRatio(0.0f));
    EXPECT_FALSE(renderer.SetFontRatio(-2.0f));
    // A refused ratio leaves the former one in place; zero is refused like a negative value.
    EXPECT_FLOAT_EQ(renderer.GetFontRatio(), 1.0f);
    EXPECT_TRUE(renderer.SetFontRatio(2.5f));
    EXPECT_FLOAT_EQ(renderer.GetFontRatio(), 2.5f);
    EXPECT_FALSE(renderer.SetDrawingInfos(Settings(100, 0)));
    // Refused settings are not taken over in part: the height is still the 50 of the first ones.
    EXPECT_EQ(renderer.GetDrawingInfos().GetHeight(), 50);
    EXPECT_TRUE(renderer.SetDrawingInfos(Settings(30, 40, 2)));
    EXPECT_EQ(renderer.GetDrawingInfos().GetHeight(), 40);
    EXPECT_EQ(renderer.GetDrawingInfos().GetAxisOrientation(), 2);
}

TEST_F(Renderer, TheObjectCallbackDrawsEachObjectOfAWalk) {
    ObjectContainer objects(true);
    objects.Add(FilledRectangle(10, 10, 20, 20, Red).release());
    objects.Add(FilledRectangle(50, 10, 20, 20, Green).release());
    Canvas canvas(100, 50);
    DrawingInfos settings = Settings(100, 50);
    // The callback holds what drawing needs, the context and the settings, while the container
    // supplies the objects one by one. Objects can thus be drawn without a renderer or layers.
    wxCallback callback(&canvas.Dc(), &settings);
    EXPECT_TRUE(objects.ForEach(callback));
    const wxImage image = canvas.Image();
    EXPECT_TRUE(Drawn(image, 20, 20, Red));
    EXPECT_TRUE(Drawn(image, 60, 20, Green));

    wxCallback noContext(nullptr, &settings);
    wxCallback noSettings(&canvas.Dc(), nullptr);
    // A callback lacking its context or its settings answers false, and ForEach passes that
    // failure on to its caller.
    EXPECT_FALSE(objects.ForEach(noContext));
    EXPECT_FALSE(objects.ForEach(noSettings));
    // A null object is refused even when the context and the settings are present.
    EXPECT_FALSE(callback.Call(nullptr));
}
