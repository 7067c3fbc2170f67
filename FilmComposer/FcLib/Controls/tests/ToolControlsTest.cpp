// The drop-down lists of the tool bars (single choice and toggle), the pictures of their items and the
// ring-scrolling tool box.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "ControlTesting.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlControl.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlToolBox.h"

using namespace FcLib;
using namespace FcControlTest;

namespace {

class ToolControls : public ArtTest {};

class Checked : public IFunctor {
public:
    explicit Checked(bool checked) : checked(checked) {}
    bool IsEnabled() override { return checked; }
    void Execute() override { ++runs; }
    bool checked;
    int runs = 0;
};

wxImage Filled(int width, int height, unsigned char grey) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), grey, grey, grey);
    return image;
}

// A button of the given size with no command, as a stand-in tool.
CtrlButton* Tool(CtrlFrame* parent, int width, int height = 16) {
    const wxImage image(width, height);
    return new CtrlButton(parent, nullptr, image, image, wxString());
}

std::vector<int> Xs(const CtrlToolBox& box) {
    std::vector<int> xs;
    for (const CtrlFrame* tool : box.GetChildren())
        xs.push_back(tool->GetRect().x);
    return xs;
}

} // namespace

TEST_F(ToolControls, ListWithoutItemsIsTheSameSizeOpenAndClosed) {
    CtrlFrame top(nullptr, nullptr, false);
    CtrlList toggle(&top, wxImage(16, 16));
    EXPECT_EQ(toggle.GetRect().GetSize(), wxSize(16, 16));
    toggle.Activate();
    EXPECT_TRUE(toggle.IsOpen());
    EXPECT_EQ(toggle.GetRect().GetSize(), wxSize(16, 16));
    CtrlList single(&top);
    single.Activate();
    EXPECT_EQ(single.GetRect().GetSize(), wxSize(0, 0));
    EXPECT_EQ(single.GetSize(), wxSize(0, 0));
}

TEST_F(ToolControls, SingleChoiceListShowsTheCheckedOrChosenItemInItsHead) {
    CtrlFrame top(nullptr, nullptr, false);
    CtrlList list(&top);
    auto first = std::make_shared<Checked>(false), second = std::make_shared<Checked>(false);
    list.AddButton(first, Filled(40, 16, 255), Filled(40, 16, 10), Filled(40, 16, 90));
    list.AddButton(second, Filled(40, 16, 255), Filled(40, 16, 20), Filled(40, 16, 90));
    // Nothing checked: the head stays empty.
    EXPECT_EQ(list.GetButton()->GetSize(), wxSize(0, 0));
    EXPECT_EQ(list.GetSize(), wxSize(0, 0));
    // Choosing runs the command, shows the item's second picture in the head and closes the list.
    list.Activate();
    ASSERT_TRUE(list.IsOpen());
    EXPECT_TRUE(list.ChooseItem(1));
    EXPECT_EQ(second->runs, 1);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(list.GetSize(), wxSize(40, 16));
    EXPECT_EQ(list.GetButton()->GetImage().GetRed(3, 3), 20);
    // A checked item is the choice from the moment it is added.
    CtrlList checked(&top);
    checked.AddButton(std::make_shared<Checked>(false), Filled(30, 12, 255), Filled(30, 12, 30), Filled(30, 12, 0));
    checked.AddButton(std::make_shared<Checked>(true), Filled(30, 12, 255), Filled(30, 12, 40), Filled(30, 12, 0));
    EXPECT_EQ(checked.GetButton()->GetImage().GetRed(3, 3), 40);
    EXPECT_THROW(checked.Select(2), std::out_of_range);
}

TEST_F(ToolControls, ListWidthFollowsTheHeadWhileClosedAndTheItemsWhileOpen) {
    CtrlFrame top(nullptr, nullptr, false);
    CtrlList list(&top, wxImage(16, 16));
    const auto add = [&list](int width) {
        list.AddButton(std::make_shared<Checked>(true), wxImage(width, 10), wxImage(width, 10), wxImage(width, 10));
    };
    // Closed: the wider of the item and the head; a wider earlier item does not count.
    add(40);
    EXPECT_EQ(list.GetExpandedWidth(), 40);
    add(30);
    EXPECT_EQ(list.GetExpandedWidth(), 30);
    // Open: the wider of the item and the list as it stands.
    list.Activate();
    EXPECT_EQ(list.GetRect().GetSize(), wxSize(30, 16 + 10 + 10));
    add(20);
    EXPECT_EQ(list.GetExpandedWidth(), 30);
    add(50);
    EXPECT_EQ(list.GetExpandedWidth(), 50);
    // Items stack under the head, flush left.
    EXPECT_EQ(list.GetItem(0)->GetRect(), wxRect(0, 16, 40, 10));
    EXPECT_EQ(list.GetItem(3)->GetRect(), wxRect(0, 46, 50, 10));
}

TEST_F(ToolControls, ListPassingThePagesEdgesIsReportedInsideByExactlyTheOverflow) {
    CtrlControl page(nullptr);
    page.SetSize(wxSize(100, 100));
    CtrlControl strip(&page);
    strip.SetPosition(wxPoint(10, 10));
    CtrlList list(&strip, wxImage(16, 16));
    // On the page at (90, 95) to (105, 110): 11 below its bottom edge (99), 6 right of its right edge.
    list.SetPosition(wxPoint(80, 85));
    EXPECT_EQ(list.GetRect(), wxRect(74, 74, 16, 16));
    // Inside the page: where it is.
    list.SetPosition(wxPoint(74, 74));
    EXPECT_EQ(list.GetRect(), wxRect(74, 74, 16, 16));
    list.SetPosition(wxPoint(75, 40));
    EXPECT_EQ(list.GetRect(), wxRect(74, 40, 16, 16));
}

TEST_F(ToolControls, OpenListIsTransparentBesideItsHead) {
    CtrlControl top(nullptr);
    top.SetSize(wxSize(100, 100));
    CtrlList list(&top, wxImage(16, 16));
    CtrlButton* item = list.AddButton(std::make_shared<Checked>(true), wxImage(40, 10), wxImage(40, 10),
                                      wxImage(40, 10));
    EXPECT_EQ(list.HitTest(wxPoint(30, 5)), nullptr);
    list.Activate();
    EXPECT_EQ(list.HitTest(wxPoint(5, 5)), &list);
    EXPECT_EQ(list.HitTest(wxPoint(30, 5)), nullptr);
    EXPECT_EQ(list.HitTest(wxPoint(30, 20)), item);
    EXPECT_EQ(list.HitTest(wxPoint(45, 20)), nullptr);
}

TEST_F(ToolControls, ToggleItemFlipsItsHighlightEachTimeAndTheListStaysOpen) {
    CtrlFrame top(nullptr, nullptr, false);
    CtrlList list(&top, wxImage(16, 16));
    auto command = std::make_shared<Checked>(true);
    list.AddButton(command, wxImage(40, 10), wxImage(40, 10), wxImage(40, 10));
    list.Activate();
    list.ChooseItem(0);
    EXPECT_TRUE(list.GetItem(0)->IsHighlighted());
    EXPECT_TRUE(list.IsOpen());
    list.ChooseItem(0);
    EXPECT_FALSE(list.GetItem(0)->IsHighlighted());
    EXPECT_EQ(command->runs, 2);
    // The head keeps its own picture.
    EXPECT_EQ(list.GetSize(), wxSize(16, 16));
    list.Deactivate();
    EXPECT_FALSE(list.IsOpen());
}

TEST_F(ToolControls, ItemPicturesShowTheLabelBesideTheTickOnBlack) {
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxColour(1, 2, 3));
    wxImage tick(16, 16), tickOff(16, 16);
    tick.SetRGB(wxRect(0, 0, 16, 16), 0, 200, 0);
    tickOff.SetRGB(wxRect(0, 0, 16, 16), 200, 0, 0);
    const std::vector<wxImage> images = ComposeItemImages(dc, tick, tickOff, 40, "Rulers");
    ASSERT_EQ(images.size(), 3u);
    for (const wxImage& image : images)
        ASSERT_EQ(image.GetSize(), wxSize(16 + 40 + 6, 16));
    // The tick at the right end, the unticked mark in the second, neither in the third.
    EXPECT_EQ(images[0].GetGreen(54, 8), 200);
    EXPECT_EQ(images[1].GetRed(54, 8), 200);
    EXPECT_EQ(images[2].GetRed(54, 8), 0);
    EXPECT_EQ(images[2].GetGreen(54, 8), 0);
    // The rest is black, but for the label: white in the first and third, grey in the second.
    int white = 0, grey = 0, other = 0;
    for (int x = 0; x < 46; ++x)
        for (int y = 0; y < 16; ++y) {
            const unsigned char r = images[0].GetRed(x, y), g = images[1].GetRed(x, y);
            white += r > 200;
            grey += g > 100 && g < 140;
            other += images[0].GetBlue(x, y) != images[0].GetRed(x, y);
        }
    EXPECT_GT(white, 10);
    EXPECT_GT(grey, 3);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(images[0].GetRed(44, 15), 0);
    EXPECT_EQ(images[2].GetRed(44, 15), 0);
    // The context keeps its text colour and has no bitmap any more.
    EXPECT_EQ(dc.GetTextForeground(), wxColour(1, 2, 3));
    EXPECT_FALSE(dc.IsOk() && dc.GetSelectedBitmap().IsOk());
    // Without a tick picture there are no pictures.
    for (const wxImage& image : ComposeItemImages(dc, wxImage(), tickOff, 40, "Rulers"))
        EXPECT_FALSE(image.IsOk());
}

TEST_F(ToolControls, ToolsThatExactlyFillTheStripStillShowTheArrows) {
    for (const int width : {54, 55}) {
        CtrlFrame top(nullptr, nullptr, false);
        auto* box = new CtrlToolBox(&top, wxRect(0, 0, width, 18), 16);
        top.AppendChild(box);
        box->GetLeftArrow()->SetSize(wxSize(10, 16));
        box->GetRightArrow()->SetSize(wxSize(10, 16));
        for (int i = 0; i < 3; ++i)
            box->AddTool(Tool(box, 16));
        box->Relayout();
        if (width == 55) {
            EXPECT_EQ(Xs(*box), (std::vector<int>{2, 20, 38}));
            EXPECT_TRUE(box->GetHiddenTools().empty());
        } else {
            // Between the arrows there is room for one tool.
            ASSERT_EQ(box->GetChildCount(), 3u);
            EXPECT_EQ(box->GetChild(0), box->GetLeftArrow());
            EXPECT_EQ(box->GetChild(2), box->GetRightArrow());
            EXPECT_EQ(box->GetHiddenTools().size(), 2u);
        }
    }
}

TEST_F(ToolControls, TurningTheRingShowsTheNextToolsAndTurningBackRestoresThem) {
    CtrlFrame top(nullptr, nullptr, false);
    auto* box = new CtrlToolBox(&top, wxRect(0, 0, 60, 16), 16);
    top.AppendChild(box);
    box->GetLeftArrow()->SetSize(wxSize(10, 16));
    box->GetRightArrow()->SetSize(wxSize(10, 16));
    CtrlButton* a = Tool(box, 16);
    CtrlButton* b = Tool(box, 16);
    CtrlButton* c = Tool(box, 16);
    CtrlButton* d = Tool(box, 16);
    for (CtrlButton* tool : {a, b, c, d})
        box->AddTool(tool);
    box->Relayout();
    const std::vector<CtrlFrame*> shown{box->GetLeftArrow(), a, b, box->GetRightArrow()};
    EXPECT_EQ(box->GetChildren(), shown);
    EXPECT_EQ(Xs(*box), (std::vector<int>{2, 14, 32, 50}));
    EXPECT_EQ(box->GetLeftArrow()->GetRect().y, 1);
    // A strip no higher than its tools puts them on its top edge.
    EXPECT_EQ(a->GetRect().y, 0);
    EXPECT_EQ(box->GetHiddenTools(), (std::list<CtrlFrame*>{c, d}));
    // The right arrow's command turns the ring on.
    box->GetRightArrow()->GetCommand()->Execute();
    EXPECT_EQ(box->GetChildren(), (std::vector<CtrlFrame*>{box->GetLeftArrow(), b, c, box->GetRightArrow()}));
    EXPECT_EQ(box->GetHiddenTools(), (std::list<CtrlFrame*>{d, a}));
    EXPECT_EQ(Xs(*box), (std::vector<int>{2, 14, 32, 50}));
    box->GetLeftArrow()->GetCommand()->Execute();
    EXPECT_EQ(box->GetChildren(), shown);
    EXPECT_EQ(box->GetHiddenTools(), (std::list<CtrlFrame*>{c, d}));
    // A hidden tool that goes leaves the ring; the box deletes the others with itself.
    delete d;
    EXPECT_EQ(box->GetHiddenTools(), (std::list<CtrlFrame*>{c}));
    EXPECT_TRUE(box->Contains(c));
    EXPECT_FALSE(box->Contains(d));
}

TEST_F(ToolControls, AllToolsFittingStartAtTheCurrentToolWhichMovesOnWhenItGoes) {
    CtrlFrame top(nullptr, nullptr, false);
    auto* box = new CtrlToolBox(&top, wxRect(0, 0, 200, 18), 16);
    top.AppendChild(box);
    CtrlButton* a = Tool(box, 16);
    CtrlButton* b = Tool(box, 20);
    CtrlButton* c = Tool(box, 16);
    for (CtrlButton* tool : {a, b, c})
        box->AddTool(tool);
    EXPECT_EQ(box->GetCurrentTool(), a);
    // Later tools sit on the strip's bottom edge.
    EXPECT_EQ(b->GetRect(), wxRect(20, 2, 20, 16));
    box->Unlink(a);
    EXPECT_EQ(box->GetCurrentTool(), b);
    box->AddTool(a);
    box->Relayout();
    EXPECT_EQ(box->GetChildren(), (std::vector<CtrlFrame*>{b, c, a}));
    delete a;
    delete c;
    delete b;
    EXPECT_EQ(box->GetCurrentTool(), nullptr);
    EXPECT_TRUE(box->GetChildren().empty());
}
