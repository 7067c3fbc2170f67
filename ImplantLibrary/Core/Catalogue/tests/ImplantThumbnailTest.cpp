// Thumbnails of implant meshes, drawn off-screen on the X server of the test run: the size they are
// drawn at, the colour they are drawn in, and their pictures as PNG files judged by pngcheck (kept in
// the build folder's thumbnails/ to be looked at).
#include "Catalogue/ImplantThumbnail.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "Catalogue/ImplantPartShapes.h"
#include "Database/ImplantMeshText.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "Png/NxImageCodecPng.h"
#include "RenderingTestSupport.h"

namespace {

class Thumbnails : public ::testing::Test {
protected:
    void SetUp() override {
        // The toolkit's render windows need an X server (the test run's, from xvfb-run).
        if (!RenderingTestSupport::HasDisplay()) {
            GTEST_SKIP() << "no X server to render on (run the tests under xvfb-run)";
        }
        NxCodecPngRegister();
        std::filesystem::create_directories("thumbnails");
        // A thumbnail's window closes the display, and the driver with it: pinned while a window is
        // open, the driver keeps what its globals hold reachable for the leak check.
        auto window = vtkSmartPointer<vtkRenderWindow>::New();
        window->SetOffScreenRendering(1);
        window->SetSize(8, 8);
        window->AddRenderer(vtkSmartPointer<vtkRenderer>::New());
        window->Render();
        RenderingTestSupport::PinGraphicsDriver();
    }
};

struct Rgb {
    int r;
    int g;
    int b;
};

Rgb Pixel(const NxImage& image, int x, int y) {
    const RenderingTestSupport::Rgb rgb = RenderingTestSupport::PixelAt(image, x, y);
    return {rgb[0], rgb[1], rgb[2]};
}

TEST(ThumbnailSize, ASmallThumbnailIsDrawnAtTwiceItsSizeUntilOneSideReaches100) {
    const struct {
        int width, height, drawnWidth, drawnHeight;
    } cases[] = {
        {64, 48, 128, 96},
        {120, 100, 120, 100},
        {30, 20, 120, 80},
        {99, 300, 99, 300},
    };
    for (const auto& c : cases) {
        int width = 0;
        int height = 0;
        ImplantLibrary::ThumbnailRenderSize(c.width, c.height, width, height);
        EXPECT_EQ(width, c.drawnWidth) << c.width << " x " << c.height;
        EXPECT_EQ(height, c.drawnHeight) << c.width << " x " << c.height;
    }
}

TEST_F(Thumbnails, ACylinderIsDrawnInItsColourOnBlackAndResizedToTheAskedSize) {
    const double colour[3] = {1.0, 0.5, 0.0};
    NxImage image;
    ASSERT_TRUE(ImplantLibrary::MakeCylinderThumbnail(10.0, 4.0, true, 64, 48, colour, image));
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 48);
    EXPECT_EQ(image.channels, 3u);
    EXPECT_EQ(image.bits, 8u);
    EXPECT_EQ(image.GetPitch(), 64) << "rows follow each other directly";
    // The centre in the asked colour, lit: red strong, green about half of it, no blue.
    const Rgb centre = Pixel(image, 32, 24);
    EXPECT_GT(centre.r, 120);
    EXPECT_NEAR(static_cast<double>(centre.g) / centre.r, 0.5, 0.08);
    EXPECT_LT(centre.b, 10);
    for (const auto& [x, y] : {std::pair<int, int>{0, 0}, {63, 0}, {0, 47}, {63, 47}}) {
        const Rgb corner = Pixel(image, x, y);
        EXPECT_EQ(corner.r + corner.g + corner.b, 0) << "corner " << x << ", " << y;
    }
    ASSERT_TRUE(image.Save("thumbnails/cylinder-64x48.png", 0));
    if (!OrvaneTest::HaveTool("pngcheck")) {
        GTEST_SKIP() << "pngcheck is not installed";
    }
    EXPECT_TRUE(OrvaneTest::RunTool({"pngcheck", "thumbnails/cylinder-64x48.png"}).Succeeded());
}

TEST_F(Thumbnails, AThumbnailOfAtLeast100IsDrawnAtItsOwnSize) {
    const double colour[3] = {0.2, 0.4, 1.0};
    NxImage image;
    ASSERT_TRUE(ImplantLibrary::MakeCylinderThumbnail(12.0, 4.0, true, 120, 100, colour, image));
    EXPECT_EQ(image.width, 120);
    EXPECT_EQ(image.height, 100);
    const Rgb centre = Pixel(image, 60, 50);
    EXPECT_GT(centre.b, 120);
    EXPECT_NEAR(static_cast<double>(centre.r) / centre.b, 0.2, 0.06);
    EXPECT_NEAR(static_cast<double>(centre.g) / centre.b, 0.4, 0.06);
    ASSERT_TRUE(image.Save("thumbnails/cylinder-120x100.png", 0));
}

TEST_F(Thumbnails, AnImplantsPartsAreDrawnFromTheirTexts) {
    // An angled abutment's mesh, a shape of several pieces, drawn in the kit's abutment colour.
    const double centre[3] = {0.0, 0.0, -5.0};
    const auto implant = ImplantLibrary::PartShapes::Cylinder(10.0, 4.0, true, centre, 0.0);
    ImplantLibrary::AbutmentData abutment;
    abutment.mode = 2;
    abutment.baseDiameter = 4.0;
    abutment.baseLength = 2.0;
    abutment.outputAngle = 25.0;
    abutment.outputLength = 4.0;
    abutment.outputDiameter = 2.5;
    std::string text;
    ASSERT_TRUE(ImplantLibrary::MeshToText(text, ImplantLibrary::IdentityPlacement,
                                           ImplantLibrary::PartShapes::Abutment(abutment, implant)));
    const double colour[3] = {0.23, 0.65, 0.95};
    NxImage image;
    ASSERT_TRUE(ImplantLibrary::MakeThumbnail(text, 160, 160, colour, image));
    ASSERT_TRUE(image.Save("thumbnails/angled-abutment.png", 0));
    int lit = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) {
            const Rgb p = Pixel(image, x, y);
            lit += p.b > 40 && p.b >= p.r ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 160 * 160 / 10) << "the abutment fills a good part of the picture";
}

TEST_F(Thumbnails, NothingIsDrawnWithoutASizeOrAMesh) {
    const double colour[3] = {1.0, 1.0, 1.0};
    NxImage image;
    EXPECT_FALSE(ImplantLibrary::MakeCylinderThumbnail(10.0, 4.0, true, 0, 48, colour, image));
    EXPECT_FALSE(ImplantLibrary::MakeCylinderThumbnail(10.0, 4.0, true, 64, 0, colour, image));
    EXPECT_FALSE(ImplantLibrary::MakeCylinderThumbnail(0.0, 4.0, true, 64, 48, colour, image));
    EXPECT_FALSE(ImplantLibrary::MakeThumbnail("", 64, 48, colour, image));
    EXPECT_FALSE(ImplantLibrary::MakeThumbnail("<object3D/>", 64, 48, colour, image));
}

} // namespace
