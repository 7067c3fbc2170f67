// The viewer's look: its own splitter sash.
#include "App/Look/Arts.h"
#include "App/Look/Renderer.h"
#include "Art/ArtProvider.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/splitter.h>
#include <wx/wx.h>
#include <wx/popupwin.h>
#include <wx/tglbtn.h>
#include <wx/vlbox.h>

namespace {

bool IsSashColour(const wxImage& image, int x, int y) {
    const int r = image.GetRed(x, y);
    return r >= 54 && r <= 168 && image.GetGreen(x, y) == r && image.GetBlue(x, y) == r;
}

class Look : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        m_Art = new VantelGUIFramework::Managers::ArtProvider();
        wxArtProvider::Push(m_Art);
    }
    void TearDown() override {
        if (!g_GuiAvailable)
            return;
        VeloDesign::Arts::DestroyInstance();
        wxArtProvider::Delete(m_Art);
    }
    wxArtProvider* m_Art = nullptr;
};

TEST_F(Look, AVerticalSashIsAGreyGradientOverItsWholeWidthAndHeight) {
    wxFrame frame(nullptr, wxID_ANY, "sash", wxDefaultPosition, wxSize(400, 300));
    VeloDesign::Renderer renderer;
    const int width = renderer.GetSplitterParams(&frame).widthSash;
    ASSERT_GT(width, 0);
    wxBitmap bitmap(300, 300, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLUE_BRUSH);
        dc.Clear();
        renderer.DrawSplitterSash(&frame, dc, wxSize(300, 300), 100, wxVERTICAL);
    }
    const wxImage image = bitmap.ConvertToImage();
    for (const int y : {0, 150, 299}) {
        EXPECT_FALSE(IsSashColour(image, 99, y)) << y;
        for (int x = 100; x < 100 + width; ++x)
            EXPECT_TRUE(IsSashColour(image, x, y)) << x << "," << y;
        EXPECT_FALSE(IsSashColour(image, 100 + width, y)) << y;
    }
    EXPECT_LT(image.GetRed(100, 150), image.GetRed(100 + width - 1, 150)) << "dark on the left, light on the right";
}

} // namespace
