// The skinned panel in a real window on an X server of the test's own.
#include "Windows/Panel.h"

#include "Controls/Button2.h"
#include "SkinTest.h"

#include <vector>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::Panel;
using VantelGUIFramework::Utils::BackgroundImage;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// 64 x 64 pixels, none like another within a tile.
wxBitmap GradientTile() {
    // Red grows by 4 per column, green by 4 per row, and both stay within a byte (63 * 4 = 252),
    // so a colour read back names its place: pixel (10, 20) is (40, 80, 235).
    wxImage image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.SetRGB(x, y, x * 4, y * 4, 255 - x * 2);
    return wxBitmap(image, 24);
}

// The slices go in by rows, left to right and top to bottom. The centre has no picture and is
// filled with the colour given beside them.
BackgroundImage GreyPanel() {
    const char* ids[] = {"wxART_GREYPANELTOPLEFT",    "wxART_GREYPANELTOPMIDDLE",    "wxART_GREYPANELTOPRIGHT",
                         "wxART_GREYPANELMIDDLELEFT", nullptr,                       "wxART_GREYPANELMIDDLERIGHT",
                         "wxART_GREYPANELBOTTOMLEFT", "wxART_GREYPANELBOTTOMMIDDLE", "wxART_GREYPANELBOTTOMRIGHT"};
    std::vector<wxBitmap> slices;
    // The centre keeps its place as an invalid bitmap. Leaving it out would move every later slice
    // one position forward.
    for (const char* id : ids)
        slices.push_back(id != nullptr ? wxArtProvider::GetBitmap(id, wxART_OTHER) : wxNullBitmap);
    BackgroundImage image;
    image.SetImages(slices, wxColour(58, 58, 58));
    return image;
}

// The panel belongs to the frame and goes with it when the base fixture destroys the frame, so
// nothing here deletes it.
class PanelOnScreen : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the code
        // below would go on to make windows with no display for them.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "panel", wxPoint(0, 0), wxSize(400, 300));
        m_Frame->SetBackgroundColour(wxColour(30, 30, 30));
        m_Panel = new Panel(m_Frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 150));
        // A second child, so that the frame does not stretch the panel over its client area.
        new wxWindow(m_Frame, wxID_ANY, wxPoint(300, 250), wxSize(10, 10));
    }
    // Called after a test has set its background and made its children, so that the size events
    // below come with everything in place.
    void ShowAndSize() {
        m_Frame->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return m_Frame->IsShownOnScreen(); }));
        // The backgrounds follow the panel at its size events.
        m_Panel->SetSize(wxSize(201, 150));
        // Setting a size the panel already has need not bring a size event, so the width goes to
        // 201 and back to 200.
        m_Panel->SetSize(wxSize(200, 150));
        PumpEvents(200);
    }
    // What the panel paints into a child's device context.
    wxImage UnderChild(wxWindow* child) {
        // The child's rectangle is in panel coordinates, while the device context begins at the
        // child's own corner. The black ground makes anything left unpainted show up as black.
        const wxSize size = child->GetSize();
        return SkinTesting::Drawn(size, *wxBLACK, [&](wxDC& dc) { m_Panel->DrawBackground(dc, child->GetRect()); })
            .ConvertToImage();
    }

    Panel* m_Panel = nullptr;
};

} // namespace

TEST_F(PanelOnScreen, AChildGetsThePanelBackgroundFromItsOwnPosition) {
    m_Panel->SetBackgroundBitmap(GradientTile());
    auto* child = new wxWindow(m_Panel, wxID_ANY, wxPoint(10, 20), wxSize(30, 30));
    ShowAndSize();
    const wxImage tile = GradientTile().ConvertToImage();
    // Child pixel (7, 14) lies at panel pixel (17, 34), so it has to be (68, 136, 221). The last
    // sample, at 28, reaches (38, 48), still inside the first tile.
    const wxImage under = UnderChild(child);
    for (int y = 0; y < 30; y += 7)
        for (int x = 0; x < 30; x += 7)
            EXPECT_EQ(PixelOf(under, x, y), PixelOf(tile, x + 10, y + 20)) << x << "," << y;

    // As shown: the panel's own painting is the tile repeated.
    const wxImage shown = OrvaneTest::GrabScreen(m_Panel->GetScreenRect());
    OrvaneTest::SaveScreenshot(shown, "panel-tiled");
    // Each point lies beyond the first tile in at least one direction: (70, 5) repeats tile pixel
    // (6, 5), (130, 100) repeats (2, 36) and (5, 140) repeats (5, 12).
    for (const wxPoint p : {wxPoint(70, 5), wxPoint(130, 100), wxPoint(5, 140)})
        EXPECT_TRUE(SameRgb(PixelOf(shown, p.x, p.y), PixelOf(tile, p.x % 64, p.y % 64))) << p.x << "," << p.y;
}

TEST_F(PanelOnScreen, ImageModeHandsChildrenTheComposedSkin) {
    m_Panel->SetBackgroundImage(GreyPanel());
    // The child sits in the panel's corner, so its first pixels fall on the top left slice and
    // (15, 15) already on the centre fill.
    auto* child = new wxWindow(m_Panel, wxID_ANY, wxPoint(0, 0), wxSize(20, 20));
    ShowAndSize();
    const wxImage under = UnderChild(child);
    const wxImage corner = wxArtProvider::GetBitmap("wxART_GREYPANELTOPLEFT", wxART_OTHER).ConvertToImage();
    EXPECT_TRUE(SameRgb(PixelOf(under, 0, 0), PixelOf(corner, 0, 0)));
    EXPECT_TRUE(SameRgb(PixelOf(under, 4, 4), PixelOf(corner, 4, 4)));
    EXPECT_TRUE(SameRgb(PixelOf(under, 15, 15), wxColour(58, 58, 58))) << "the filled centre";
    EXPECT_FALSE(m_Panel->GetShape().IsEmpty());
}

TEST_F(PanelOnScreen, WithoutABackgroundChildrenGetACleanedDeviceContext) {
    EXPECT_EQ(m_Panel->GetBackgroundMode(), Panel::NoBackground);
    auto* child = new wxWindow(m_Panel, wxID_ANY, wxPoint(10, 20), wxSize(30, 30));
    ShowAndSize();
    // Drawn clears to black first, so blue can only come from DrawBackground clearing with the
    // brush the context carries. UnderChild leaves no room to set that brush.
    const wxImage under = SkinTesting::Drawn(wxSize(30, 30), *wxBLACK, [&](wxDC& dc) {
                              dc.SetBackground(*wxBLUE_BRUSH);
                              m_Panel->DrawBackground(dc, child->GetRect());
                          }).ConvertToImage();
    EXPECT_TRUE(SameRgb(PixelOf(under, 15, 15), *wxBLUE));
}

TEST_F(PanelOnScreen, APushButtonOnThePanelShowsThePanelAroundItsCaps) {
    m_Panel->SetBackgroundBitmap(GradientTile());
    auto* button = new Button2(m_Panel, wxID_ANY, "", wxPoint(20, 40), wxSize(80, 31));
    ShowAndSize();
    // Paints the button once more now that the panel has its final size, so the grab shows it over
    // that background.
    button->Refresh();
    PumpEvents(200);
    // Button pixel (77, 28) is panel pixel (97, 68), which wraps to tile pixel (33, 4). The other
    // two points stay within the first tile.
    const wxImage shown = OrvaneTest::GrabScreen(button->GetScreenRect());
    OrvaneTest::SaveScreenshot(shown, "push-button-on-panel");
    const wxImage tile = GradientTile().ConvertToImage();
    // The 19-pixel caps leave 6 rows above them, where the panel shows through.
    for (const wxPoint p : {wxPoint(2, 1), wxPoint(40, 3), wxPoint(77, 28)})
        EXPECT_TRUE(SameRgb(PixelOf(shown, p.x, p.y), PixelOf(tile, (p.x + 20) % 64, (p.y + 40) % 64)))
            << p.x << "," << p.y;
}
