// Burning an image's overlay document into its bitmap, as the export does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/image.h>

#include "Annotation/Burning/BurnOverlayIntoBitmap.h"
#include "Annotation/Drawing/wxRenderer.h"
#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "DrawingTesting.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "TraceLog/Outputter.h"
#include "TraceLog/TraceLogManager.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

const wxColour Red(255, 0, 0);
const wxColour Green(0, 255, 0);
const wxColour Blue(0, 0, 255);

// The overlay document of the layers, as the writer makes it.
std::string OverlayText(const LayerSet& layers) {
    const auto parent = WriteToElement(layers);
    return PrintNode(*parent->FirstChildElement("Layers"));
}

GraphicObjectLine* Line(float x0, float y0, float x1, float y1, const wxColour& colour) {
    return new GraphicObjectLine(PointAt(x0, y0), PointAt(x1, y1), GraphicObjectUnitPixel, ModelColour(colour), 1,
                                 PenStyleSolid, BrushStyleTransparent);
}

// A text in the middle of the drawing area (50 %, 50 %), centred, on a blue background.
GraphicObjectText* MiddleText() {
    auto* text = new GraphicObjectText("Mid", 50, 50, 0.0f, GraphicObjectUnitDisplay, OpaqueWhite(), 12, 0, 0, 0, false,
                                       "", 0, TextOriginCentered);
    text->SetBackgroundColor(ModelColour(Blue));
    return text;
}

// An image of its own, with something on it already.
wxBitmap Picture(int width, int height) {
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 7), static_cast<unsigned char>(y * 3), 40);
    return wxBitmap(image, 24);
}

class Records : public TraceLog::Outputter {
public:
    explicit Records(std::vector<std::string>* messages) : m_Messages(messages) {}
    bool Output(const TraceLog::Formatter& record) override {
        if (record.GetLevel() == TraceLog::LevelWarning)
            m_Messages->push_back(record.GetMessage());
        return true;
    }
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool IsOpen() override { return true; }
    bool Write(const std::string&) override { return true; }

private:
    std::vector<std::string>* m_Messages;
};

class BurnOverlay : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
    }
};

} // namespace

TEST_F(BurnOverlay, DisplayUnitTextsFollowTheBitmapsSize) {
    OwnedLayers layers;
    AddLayer(layers, 1)->Add(MiddleText());
    const std::string overlay = OverlayText(layers);
    for (const wxSize size : {wxSize(200, 100), wxSize(400, 300)}) {
        SCOPED_TRACE(size.x);
        wxBitmap bitmap(size.x, size.y, 24);
        ASSERT_TRUE(BurnOverlayIntoBitmap(bitmap, overlay, 0));
        const wxRect background = BoundsOf(bitmap.ConvertToImage(), Blue, 30);
        ASSERT_FALSE(background.IsEmpty());
        EXPECT_NEAR(background.x + background.width / 2, size.x / 2, 1);
        EXPECT_NEAR(background.y + background.height / 2, size.y / 2, 1);
    }
}

TEST_F(BurnOverlay, AnnotationsFollowTheImagesMirrorAndTreatmentFreeLayersAreDrawnFlipped) {
    // Layer 1 holds an annotation, a line from (10, 20) to (30, 20); layer 2 a decoration
    // (treatment-free), a line from (10, 30) to (30, 30).
    OwnedLayers layers;
    AddLayer(layers, 1)->Add(Line(10, 20, 30, 20, Red));
    AddLayer(layers, 2, "Decoration", true)->Add(Line(10, 30, 30, 30, Green));
    const std::string overlay = OverlayText(layers);
    struct Case {
        int mode;
        wxPoint red;
    };
    // Whatever the image's mode, the decoration is drawn in mode 2: y counts up from row 99 (row 30 lands
    // on 70, -30 rounding to -29).
    const Case cases[] = {{0, {20, 20}}, {1, {80, 20}}, {2, {20, 80}}, {3, {80, 81}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        wxBitmap bitmap(100, 100, 24);
        ASSERT_TRUE(BurnOverlayIntoBitmap(bitmap, overlay, c.mode));
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_TRUE(IsNear(image, c.red.x, c.red.y, Red, 60));
        EXPECT_TRUE(IsNear(image, 20, 70, Green, 60));
        EXPECT_EQ(CountNear(image, wxRect(0, 0, 100, 60), Green, 60), 0);
    }
}

TEST_F(BurnOverlay, TextThatDoesNotParseLeavesTheBitmapAsItWas) {
    // Elements nested deeper than the XML reader takes are refused before TinyXML reads them, even when
    // well-formed.
    std::string nested = "<Layers>";
    for (int i = 0; i < 300; ++i)
        nested += "<Layer>";
    for (int i = 0; i < 300; ++i)
        nested += "</Layer>";
    nested += "</Layers>";
    for (const std::string& text :
         {std::string("<Layers><Layer id=\"1\">"), std::string("<Layers></Other>"), std::string(), nested}) {
        SCOPED_TRACE(text.substr(0, 20));
        wxBitmap bitmap = Picture(60, 40);
        const wxImage before = bitmap.ConvertToImage();
        EXPECT_FALSE(BurnOverlayIntoBitmap(bitmap, text, 0));
        EXPECT_TRUE(SameBytes(bitmap.ConvertToImage(), before));
    }
    wxBitmap invalid;
    EXPECT_FALSE(BurnOverlayIntoBitmap(invalid, "<Layers/>", 0));
}

TEST_F(BurnOverlay, BurnedTextsKeepTheirOwnSizeWithoutALineScale) {
    // The burning leaves the line scale unset (-1): a text is drawn at its own size, as at a scale of 1.
    OwnedLayers layers;
    AddLayer(layers, 1)->Add(new GraphicObjectText("Size", 10, 10, 0.0f, GraphicObjectUnitPixel, OpaqueWhite(), 20, 0,
                                                   0, 0, false, "", 0, TextOriginTopLeft));
    wxBitmap burned(200, 100, 24);
    ASSERT_TRUE(BurnOverlayIntoBitmap(burned, OverlayText(layers), 0));
    const wxRect text = BoundsOf(burned.ConvertToImage(), *wxWHITE, 100);
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_GT(text.height, 8);

    Canvas canvas(200, 100);
    wxRenderer renderer(Settings(200, 100));
    LayerSet shared(false);
    shared.Add(layers.GetObjects().front());
    ASSERT_TRUE(renderer.SetLayers(shared));
    ASSERT_TRUE(renderer.Draw(canvas.Dc(), 0, 0, 0, 0, false));
    EXPECT_EQ(BoundsOf(canvas.Image(), *wxWHITE, 100), text);
}

TEST_F(BurnOverlay, ABurnedImageIsAValidPng) {
    if (!OrvaneTest::HaveTool("pngcheck"))
        GTEST_SKIP() << "pngcheck is not installed";
    OwnedLayers layers;
    GraphicObjectContainerSorted* layer = AddLayer(layers, 1);
    layer->Add(Line(5, 5, 90, 60, Red));
    layer->Add(MiddleText());
    wxBitmap bitmap = Picture(120, 80);
    ASSERT_TRUE(BurnOverlayIntoBitmap(bitmap, OverlayText(layers), 1));
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("burned.png");
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG));
    const OrvaneTest::ToolResult check = OrvaneTest::RunTool({"pngcheck", path}, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(check.Succeeded()) << check.output;
}

TEST_F(BurnOverlay, ADrawingThatStopsIsLoggedWithItsLayerAndObject) {
    // A straight grid with an even tick count stops the walk of its layer.
    OwnedLayers layers;
    AddLayer(layers, 3, "Grids")
        ->Add(new GraphicObjectGrid(GraphicObjectUnitPixel, OpaqueWhite(), 0, 0, 1, 4, 10, 10, 0.0f, false, false));
    std::vector<std::string> warnings;
    ASSERT_TRUE(TraceLog::AddOutputter(new Records(&warnings)));
    wxBitmap bitmap(50, 50, 24);
    // The answer stays that of the parsing.
    EXPECT_TRUE(BurnOverlayIntoBitmap(bitmap, OverlayText(layers), 0));
    TraceLog::RemoveOutputters();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("layer 3 \"Grids\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("\"GRID\""), std::string::npos) << warnings[0];
}

// A measure's value laid left of a line that starts at the image's left edge, burned into a thumbnail as
// the gallery burns a picture's overlay (the picture's pixels scaled to the thumbnail, mirrored or not):
// the value shows whole, as wide as the same value burned in the middle, inside the thumbnail. Its
// leading digits had been cut at the edge, "45.5mm" showing as "5mm".
TEST_F(BurnOverlay, AValueBeyondTheEdgeOfAThumbnailShowsWhole) {
    const auto burned = [](float x, int mode) {
        OwnedLayers layers;
        // The line runs into the picture from the value's point.
        const float along = x > 128 ? -60.0f : 60.0f;
        auto* value = new GraphicObjectNote(PointAt(x + along, 100), PointAt(x, 100), true, "45.5mm", 12,
                                            LabelDecorationNone, "", GraphicObjectUnitPixel, ModelColour(Red), 1,
                                            PenStyleSolid, BrushStyleTransparent);
        value->SetLabelColor(ModelColour(Blue));
        AddLayer(layers, 1)->Add(value);
        // A picture of 256 by 200 pixels on a thumbnail of 128 by 100.
        wxBitmap bitmap(128, 100, 24);
        const DrawingInfos settings(0.5f, 0.5f, 256, 200, 1.0f, 1.0f, 96, 96, mode, nullptr, 3, -1.0f, 0, 0, true);
        EXPECT_TRUE(BurnOverlayIntoBitmap(bitmap, OverlayText(layers), settings, 0.5));
        return BoundsWhere(bitmap.ConvertToImage(), [](int r, int, int b) { return b > 100 && r < 80; });
    };
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const wxRect middle = burned(128, mode);
        ASSERT_FALSE(middle.IsEmpty()) << "no value in the middle";
        // Mirrored across, the picture's right edge is the thumbnail's left.
        const wxRect edge = burned(mode == 1 ? 255 : 0, mode);
        ASSERT_FALSE(edge.IsEmpty()) << "no value at the edge";
        EXPECT_GE(edge.width, middle.width - 1) << "the value cut at the edge";
        EXPECT_TRUE(wxRect(0, 0, 128, 100).Contains(edge));
    }
}
