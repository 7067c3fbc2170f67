// The image panner in a real window: its white ground with the black outline, the drawer's picture
// centred inside the margin (a larger one cropped from a negative origin), and drags with the real
// mouse through the X server: the steps the drawer gets add up to the pointer's way, with the button
// that drives them, and neither both buttons nor none reach it.
#include "FcLib/Windows/ImagePanner.h"
#include "FcLib/Windows/MiscDrawer.h"

#include "WindowsTesting.h"

#include <wx/sizer.h>
#include <wx/uiaction.h>

using FcLib::ImagePanner;
using OrvaneTest::PumpEvents;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// Draws a picture of one colour and a fixed size, and records the drag steps it gets.
class RecordingDrawer : public FcLib::MiscDrawer {
public:
    // Picture size and colour are fixed per drawer, so a test can make the picture smaller or
    // larger than the panel and work out where it has to stand.
    RecordingDrawer(const wxSize& size, const wxColour& colour) : m_Size(size), m_Colour(colour) {}
    wxImage Draw(int panelWidth, int panelHeight) override {
        // SetDrawer, a resize and a drag step each show up as a rise of this count, so tests can
        // tell that the panner rendered without looking at the screen.
        ++draws;
        panel = wxSize(panelWidth, panelHeight);
        wxImage image(m_Size);
        image.SetRGB(wxRect(m_Size), m_Colour.Red(), m_Colour.Green(), m_Colour.Blue());
        return image;
    }
    // Nothing is drawn here: any render that follows a step comes from the panner calling Draw
    // itself.
    void Drag(int dx, int dy, int panelWidth, int panelHeight, bool leftButton) override {
        steps.push_back({dx, dy, leftButton});
        panel = wxSize(panelWidth, panelHeight);
    }
    struct Step {
        int dx, dy;
        bool left;
    };
    // Adds up the steps, so a test need not know how many there were: five of (2, 1) and one of
    // (10, 5) both give (10, 5). Without steps it is (0, 0).
    wxPoint Sum() const {
        wxPoint sum;
        for (const Step& step : steps)
            sum += wxPoint(step.dx, step.dy);
        return sum;
    }
    std::vector<Step> steps;
    int draws = 0;
    // Holds the size from the latest call of either Draw or Drag; both are given the panel's size.
    wxSize panel;

private:
    wxSize m_Size;
    wxColour m_Colour;
};

class Panner : public FcWindowsTesting::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked for here
        // before a window is made.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "panner", wxPoint(20, 20), wxSize(340, 260));
        // The frame owns the panner as its child window, so this raw pointer is good only while
        // the frame lives.
        panner = new ImagePanner(m_Frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // Proportion 1 with wxEXPAND makes the panner fill the frame's client area; the resize of
        // the frame in the picture test reaches the panner through this.
        sizer->Add(panner, 1, wxEXPAND);
        m_Frame->SetSizer(sizer);
        ShowFrame();
    }
    // Presses a button at the panel's (40, 40), moves the pointer by (10, 5) in five steps and lets go.
    void DragWith(wxMouseButton button) {
        wxUIActionSimulator input;
        // The simulator takes screen coordinates, so the panel's own position has to be added.
        const wxPoint start = panner->GetScreenPosition() + wxPoint(40, 40);
        input.MouseMove(start);
        // The move is handled before the press is sent, so the drag starts from this point and not
        // from wherever the pointer was.
        PumpEvents(80);
        input.MouseDown(button);
        PumpEvents(80);
        for (int i = 1; i <= 5; ++i) {
            // Each position is counted from the start, not from the last one: (2, 1), (4, 2) and
            // so on up to (10, 5).
            input.MouseMove(start + wxPoint(2 * i, i));
            PumpEvents(40);
        }
        input.MouseUp(button);
        // The release has to be handled before the caller asks HasCapture.
        PumpEvents(120);
    }

    ImagePanner* panner = nullptr;
};

TEST_F(Panner, WithoutADrawerItShowsAWhiteGroundInABlackOutlineAndDragsChangeNothing) {
    EXPECT_EQ(panner->GetImageRect(), wxRect()) << "no picture yet";
    const wxImage shot = FcWindowsTesting::ScreenshotOf(panner, "panner-empty");
    const wxSize size = shot.GetSize();
    EXPECT_TRUE(SameRgb(PixelOf(shot, 0, 0), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(shot, size.x - 1, size.y / 2), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(shot, size.x / 2, size.y - 1), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(shot, size.x / 2, size.y / 2), *wxWHITE));
    // One pixel in from the corner is already ground, so the outline is one pixel thick.
    EXPECT_TRUE(SameRgb(PixelOf(shot, 1, 1), *wxWHITE));
    DragWith(wxMOUSE_BTN_LEFT);
    EXPECT_EQ(panner->GetImageRect(), wxRect());
    EXPECT_FALSE(panner->HasCapture()) << "the release gives the mouse back";
}

TEST_F(Panner, ThePictureIsCentredInsideTheMarginAndALargerOneCroppedFromANegativeOrigin) {
    auto drawer = std::make_shared<RecordingDrawer>(wxSize(100, 60), *wxBLUE);
    panner->SetDrawer(drawer);
    // No events are pumped before this check: SetDrawer has to render at once, not on the next
    // paint.
    EXPECT_EQ(drawer->draws, 1) << "set, rendered";
    const wxSize client = panner->GetClientSize();
    EXPECT_EQ(drawer->panel, client);
    const wxRect rect = panner->GetImageRect();
    // The margin is 5 on each side, hence the 10 taken off before halving. In a client area 340
    // wide, x is 5 + (340 - 10 - 100) / 2 = 120.
    EXPECT_EQ(rect, wxRect(5 + (client.x - 10 - 100) / 2, 5 + (client.y - 10 - 60) / 2, 100, 60));
    panner->Refresh();
    const wxImage shot = FcWindowsTesting::ScreenshotOf(panner, "panner-picture");
    EXPECT_TRUE(SameRgb(PixelOf(shot, rect.x, rect.y), *wxBLUE));
    // GetRight and GetBottom are the last column and row inside the rectangle, so the + 1 further
    // down is the first pixel outside it.
    EXPECT_TRUE(SameRgb(PixelOf(shot, rect.GetRight(), rect.GetBottom()), *wxBLUE));
    EXPECT_TRUE(SameRgb(PixelOf(shot, rect.x - 1, rect.y), *wxWHITE));
    EXPECT_TRUE(SameRgb(PixelOf(shot, rect.GetRight() + 1, rect.GetBottom()), *wxWHITE));

    auto large = std::make_shared<RecordingDrawer>(wxSize(client.x + 40, client.y + 30), *wxGREEN);
    panner->SetDrawer(large);
    // The client size cancels out. The picture is 40 wider and 30 higher, so the origin is (5 -
    // 25, 5 - 20) = (-20, -15) and it overhangs equally on opposite sides.
    EXPECT_EQ(panner->GetImageRect().GetPosition(), wxPoint(5 + (-10 - 40) / 2, 5 + (-10 - 30) / 2));
    panner->Refresh();
    const wxImage cropped = FcWindowsTesting::ScreenshotOf(panner, "panner-large-picture");
    EXPECT_TRUE(SameRgb(PixelOf(cropped, 0, 0), *wxGREEN)) << "the picture covers the outline";
    EXPECT_TRUE(SameRgb(PixelOf(cropped, client.x - 1, client.y - 1), *wxGREEN));

    // A resize renders again for the new size.
    const int before = large->draws;
    m_Frame->SetClientSize(client.x + 20, client.y);
    PumpEvents(150);
    // Only a rise is asked for, as one resize can bring more than one size event.
    EXPECT_GT(large->draws, before);
    EXPECT_EQ(large->panel, panner->GetClientSize());
}

TEST_F(Panner, AMouseDragReachesTheDrawerInStepsAddingUpToThePointersWay) {
    auto drawer = std::make_shared<RecordingDrawer>(wxSize(50, 50), *wxBLUE);
    panner->SetDrawer(drawer);
    struct Case {
        wxMouseButton button;
        bool left;
    };
    for (const Case& c : {Case{wxMOUSE_BTN_LEFT, true}, Case{wxMOUSE_BTN_RIGHT, false}}) {
        SCOPED_TRACE(c.left ? "left button" : "right button");
        drawer->steps.clear();
        // Both rounds share one drawer, so the steps are cleared and the renders are counted from
        // here.
        const int draws = drawer->draws;
        DragWith(c.button);
        // With no steps the loop over them would pass without checking a thing.
        ASSERT_FALSE(drawer->steps.empty());
        EXPECT_EQ(drawer->Sum(), wxPoint(10, 5));
        for (const RecordingDrawer::Step& step : drawer->steps)
            EXPECT_EQ(step.left, c.left);
        EXPECT_EQ(drawer->panel, panner->GetClientSize());
        // At least one render per step; renders for other reasons may add to the count.
        EXPECT_GE(drawer->draws - draws, static_cast<int>(drawer->steps.size())) << "rendered after each step";
        EXPECT_FALSE(panner->HasCapture());
    }

    // Moving with no button down, or with both, does not reach the drawer.
    drawer->steps.clear();
    wxUIActionSimulator input;
    const wxPoint start = panner->GetScreenPosition() + wxPoint(60, 60);
    input.MouseMove(start);
    PumpEvents(60);
    input.MouseMove(start + wxPoint(12, 7));
    PumpEvents(60);
    // Both presses go out with no move between them. A move while just one button is down would be
    // a real drag and record a step.
    input.MouseDown(wxMOUSE_BTN_LEFT);
    input.MouseDown(wxMOUSE_BTN_RIGHT);
    PumpEvents(60);
    input.MouseMove(start + wxPoint(20, 15));
    PumpEvents(60);
    input.MouseMove(start + wxPoint(30, 20));
    PumpEvents(60);
    // Both releases follow each other without a move as well, for the same reason.
    input.MouseUp(wxMOUSE_BTN_RIGHT);
    input.MouseUp(wxMOUSE_BTN_LEFT);
    PumpEvents(100);
    EXPECT_TRUE(drawer->steps.empty());
}

} // namespace
