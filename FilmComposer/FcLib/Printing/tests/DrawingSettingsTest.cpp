// The drawing settings of the overlays of a printed image: axis orientation by display convention, the
// line scale from the screen to the printer, white objects on monochrome pages, and the part of the
// image a cell shows.
#include <gtest/gtest.h>

#include <memory>

#include <tinyxml.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "Annotation/Drawing/wxRenderer.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "FcLib/Data/ImageDataInfo.h"
#include "FcLib/Printing/DrawingSettings.h"

using namespace FcLib;

namespace {

ImageDataInfo Info(int treatment, double spacing = 0.25) {
    ImageDataInfo info;
    info.m_PixelSpacingX = info.m_PixelSpacingY = spacing;
    info.m_Treatment = treatment;
    return info;
}

// Draws a thick red line across a black 40 x 40 bitmap with the renderer's settings; the colour of
// its middle pixel.
wxColour DrawRedLine(Annotation::wxRenderer& renderer) {
    TiXmlDocument document;
    document.Parse(R"(<Layers><Layer id="1"><GraphicObjects>)"
                   R"(<GraphicObject type="line" unit="pixel" color="255,0,0" width="5">)"
                   R"(<Point x="0" y="20"/><Point x="40" y="20"/></GraphicObject>)"
                   R"(</GraphicObjects></Layer></Layers>)");
    EXPECT_TRUE(renderer.LoadLayersFromElement(document.RootElement()));
    wxBitmap bitmap(40, 40, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        EXPECT_TRUE(renderer.Draw(dc, 0, 0, 0, 0, false));
    }
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(20, 20), image.GetGreen(20, 20), image.GetBlue(20, 20));
}

} // namespace

TEST(DrawingSettings, TheDisplayConventionGivesTheAxisOrientation) {
    const int size[2] = {100, 80};
    const std::pair<int, int> table[] = {{0, 2}, {1, 0}, {2, 3}, {3, 1}, {7, 2}};
    for (const auto& [treatment, orientation] : table) {
        Annotation::DrawingInfos infos;
        FillDrawingInfosForImage(size, infos, 600, Info(treatment), 1.0f, true);
        EXPECT_EQ(infos.GetAxisOrientation(), orientation) << "treatment " << treatment;
        EXPECT_TRUE(infos.IsValid());
        EXPECT_EQ(infos.GetWidth(), 100);
        EXPECT_EQ(infos.GetHeight(), 80);
        EXPECT_FALSE(infos.GetColour(nullptr)) << "colour pages keep the objects' colours";
    }
}

TEST(DrawingSettings, TheLineScaleGoesFromTheScreenToThePrinterTimesTheFactor) {
    const int screen = wxScreenDC().GetPPI().x;
    const int size[2] = {10, 10};
    Annotation::DrawingInfos infos;
    FillDrawingInfosForImage(size, infos, 600.7, Info(0), 2.0f, true);
    EXPECT_EQ(infos.GetTargetResolution(), 600) << "the target resolution is cut to a whole number";
    EXPECT_EQ(infos.GetSourceResolution(), screen);
    EXPECT_FLOAT_EQ(infos.GetLineScale(), 600.0f / screen * 2.0f);
    // A factor of 0 leaves the resolutions' ratio.
    FillDrawingInfosForImage(size, infos, 600, Info(0), 0.0f, true);
    EXPECT_FLOAT_EQ(infos.GetLineScale(), 600.0f / screen);
}

TEST(DrawingSettings, AnImageWithoutPixelSpacingGivesSettingsThatDrawNothing) {
    const int size[2] = {10, 10};
    Annotation::DrawingInfos infos;
    FillDrawingInfosForImage(size, infos, 600, Info(0, 0.0), 1.0f, true);
    EXPECT_FALSE(infos.IsValid());
    const wxRect cell(0, 0, 50, 50);
    std::unique_ptr<Annotation::wxRenderer> renderer(CreateWindowOverlayRenderer(Info(0, 0.0), size, cell, 600, 1.0, true));
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->GetDrawingInfos().IsValid());
}

TEST(DrawingSettings, MonochromePagesDrawEveryObjectWhite) {
    const int size[2] = {40, 40};
    for (const bool colour : {true, false}) {
        // The screen's own resolution: a line scale of 1.
        const double screen = wxScreenDC().GetPPI().x;
        std::unique_ptr<Annotation::wxRenderer> renderer(
            CreateOverlayRenderer(Info(0, 1.0), size, screen / 25.4, screen, colour));
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(DrawRedLine(*renderer), colour ? wxColour(255, 0, 0) : wxColour(255, 255, 255));
    }
}

TEST(DrawingSettings, TheCellRendererIsUprightAndLimitedToWhatTheCellShows) {
    const int size[2] = {400, 300};
    // A cell of 50 x 30 mm at zoom 2 over pixels of 0.25 mm shows 100 x 60 pixels.
    std::unique_ptr<Annotation::wxRenderer> renderer(
        CreateWindowOverlayRenderer(Info(2), size, wxRect(0, 0, 50, 30), 600, 2.0, true));
    ASSERT_NE(renderer, nullptr);
    const Annotation::DrawingInfos& infos = renderer->GetDrawingInfos();
    EXPECT_EQ(infos.GetAxisOrientation(), 2);
    EXPECT_EQ(infos.GetWidth(), 100);
    EXPECT_EQ(infos.GetHeight(), 60);
    // A cell larger than the image keeps the image's size.
    std::unique_ptr<Annotation::wxRenderer> large(
        CreateWindowOverlayRenderer(Info(2), size, wxRect(0, 0, 500, 500), 600, 1.0, true));
    EXPECT_EQ(large->GetDrawingInfos().GetWidth(), 400);
    EXPECT_EQ(large->GetDrawingInfos().GetHeight(), 300);
}
