// The overlay composer: what the composed image holds (background, picture, layer-1 overlays clipped
// to the picture) and what drawing adds (the layer-0 overlays), read back from memory bitmaps.
#include <gtest/gtest.h>

#include <memory>

#include <wx/brush.h>

#include "Annotation/Drawing/wxRenderer.h"
#include "AnnotationXmlTesting.h"
#include "DrawingTesting.h"
#include "FcLib/Windows/OverlayComposer.h"

using Annotation::wxRenderer;
using AnnotationTest::Canvas;
using AnnotationTest::IsNear;
using FcLib::OverlayComposer;

namespace {

const wxColour Red(255, 0, 0);
const wxColour Green(0, 255, 0);
const wxColour White(255, 255, 255);

// A renderer of one layer holding a filled rectangle, sharing the layers the fixture keeps.
class OverlayComposition : public testing::Test {
protected:
    // A skip raised here keeps googletest from running the test body, so the tests themselves need
    // no display check.
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
    }
    // The same layer pointers go into two sets: the OwnedLayers, which the fixture keeps, and a
    // LayerSet built with false, which the renderer is given. The returned pointer is owned by
    // m_Renderers. It stays valid when a later call grows the vector, because only the unique_ptr
    // moves, not the renderer.
    wxRenderer* Renderer(int x, int y, int width, int height, const wxColour& colour) {
        auto layers = std::make_unique<AnnotationTest::OwnedLayers>();
        AnnotationTest::AddLayer(*layers, 1)
            ->Add(AnnotationTest::FilledRectangle(x, y, width, height, colour).release());
        Annotation::LayerSet shared(false);
        for (auto* layer : layers->GetObjects())
            shared.Add(layer);
        auto renderer = std::make_unique<wxRenderer>(AnnotationTest::Settings(200, 200));
        EXPECT_TRUE(renderer->SetLayers(shared));
        m_Layers.push_back(std::move(layers));
        m_Renderers.push_back(std::move(renderer));
        return m_Renderers.back().get();
    }
    // The order of these two members matters. Members are destroyed in reverse, so the renderers
    // go before the layers they were given.
    std::vector<std::unique_ptr<AnnotationTest::OwnedLayers>> m_Layers;
    std::vector<std::unique_ptr<wxRenderer>> m_Renderers;
};

} // namespace

TEST_F(OverlayComposition, WithoutPictureTheBackgroundCarriesTheLayerOneOverlays) {
    OverlayComposer composer(*wxBLUE_BRUSH);
    // Red covers x and y 10 to 29, so the pixel at (20, 20) lies inside it. Green covers x 40 to
    // 49 and y 10 to 19, so (45, 15) would be green if layer 0 were composed too.
    composer.AddRenderer(Renderer(10, 10, 20, 20, Red), 1);
    composer.AddRenderer(Renderer(40, 10, 10, 10, Green), 0);
    composer.Compose(wxSize(60, 40), wxPoint(0, 0), 1.0f);
    const wxImage composed = composer.GetComposedImage();
    ASSERT_EQ(composed.GetSize(), wxSize(60, 40));
    EXPECT_TRUE(IsNear(composed, 20, 20, Red, 10));
    EXPECT_TRUE(IsNear(composed, 55, 35, *wxBLUE, 10));
    // The layer-0 overlay is not baked in.
    EXPECT_TRUE(IsNear(composed, 45, 15, *wxBLUE, 10));
}

TEST_F(OverlayComposition, ARendererAddedTwiceIsDrawnOnItsFirstLayerOnly) {
    OverlayComposer composer(*wxBLUE_BRUSH);
    wxRenderer* drawnLive = Renderer(10, 10, 20, 20, Red);
    composer.AddRenderer(drawnLive, 0);
    // The renderer is already on layer 0, so this second call must not move it to layer 1. If it
    // did, (20, 20) would turn red in the composed image.
    composer.AddRenderer(drawnLive, 1);
    composer.Compose(wxSize(60, 40), wxPoint(0, 0), 1.0f);
    EXPECT_TRUE(IsNear(composer.GetComposedImage(), 20, 20, *wxBLUE, 10));

    Canvas canvas(60, 40);
    composer.Draw(canvas.Dc(), wxRect(0, 0, 60, 40));
    const wxImage drawn = canvas.Image();
    EXPECT_TRUE(IsNear(drawn, 55, 35, *wxBLUE, 10));
    // Without a picture the layer-0 overlays have no area to be drawn in.
    EXPECT_TRUE(IsNear(drawn, 20, 20, *wxBLUE, 10));

    // The second composer has a picture as large as the image, so layer 0 now has an area to be
    // drawn in. The bitmap's pixels are never set, which is why the checks read just a point that
    // the rectangles cover.
    OverlayComposer based(*wxBLUE_BRUSH);
    based.SetBitmap(wxBitmap(60, 40, 24));
    wxRenderer* baked = Renderer(10, 10, 20, 20, Green);
    based.AddRenderer(baked, 1);
    based.AddRenderer(baked, 0);
    // The red rectangle covers the same pixels as the green one. The composed image must therefore
    // show green, and the drawn one red.
    based.AddRenderer(drawnLive, 0);
    based.Compose(wxSize(60, 40), wxPoint(0, 0), 1.0f);
    EXPECT_TRUE(IsNear(based.GetComposedImage(), 20, 20, Green, 10));
    Canvas second(60, 40);
    based.Draw(second.Dc(), wxRect(0, 0, 60, 40));
    EXPECT_TRUE(IsNear(second.Image(), 20, 20, Red, 10));
}

TEST_F(OverlayComposition, ThePictureLiesAtTheOriginAndClipsTheOverlays) {
    wxImage picture(30, 20);
    picture.SetRGB(wxRect(0, 0, 30, 20), 0, 255, 0);
    OverlayComposer composer(*wxBLUE_BRUSH);
    composer.SetBitmap(wxBitmap(picture));
    // Both overlays cover the whole image; each is clipped to the picture's area.
    composer.AddRenderer(Renderer(0, 0, 10, 200, Red), 1);
    composer.AddRenderer(Renderer(20, 0, 200, 200, White), 0);
    // The picture covers x 10 to 39 and y 5 to 24, and the overlays move with it. Image point (12,
    // 10) is picture point (2, 5), inside the red strip of x 0 to 9. Point (25, 15) is picture x
    // 15, between the strip and the white overlay, so the picture's green shows.
    composer.Compose(wxSize(60, 40), wxPoint(10, 5), 1.0f);
    const wxImage composed = composer.GetComposedImage();
    EXPECT_TRUE(IsNear(composed, 5, 10, *wxBLUE, 10));
    EXPECT_TRUE(IsNear(composed, 12, 10, Red, 10));
    EXPECT_TRUE(IsNear(composed, 15, 30, *wxBLUE, 10));
    EXPECT_TRUE(IsNear(composed, 25, 15, Green, 10));
    // Picture x 25 lies under the white overlay, which is on layer 0. It is still green here and
    // turns white in the drawn image below.
    EXPECT_TRUE(IsNear(composed, 35, 15, Green, 10));

    Canvas canvas(60, 40);
    composer.Draw(canvas.Dc(), wxRect(0, 0, 60, 40));
    const wxImage drawn = canvas.Image();
    EXPECT_TRUE(IsNear(drawn, 12, 10, Red, 10));
    EXPECT_TRUE(IsNear(drawn, 25, 15, Green, 10));
    EXPECT_TRUE(IsNear(drawn, 35, 15, White, 10));
    // Picture x 35 is within the white rectangle but past the picture's 30 pixels, so the clipping
    // leaves the background. The next check does the same below the picture's last row, 24.
    EXPECT_TRUE(IsNear(drawn, 45, 15, *wxBLUE, 10));
    EXPECT_TRUE(IsNear(drawn, 35, 30, *wxBLUE, 10));
}
