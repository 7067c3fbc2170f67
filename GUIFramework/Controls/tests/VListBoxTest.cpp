// The dark list of the drop-down controls: measuring, estimating its width, and its rows drawn into
// bitmaps.
#include "Controls/VListBox.h"
#include "Controls/ToolButtonVListBox.h"

#include "SkinTest.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;
using VantelGUIFramework::Basics::VListBox;

namespace {

const wxColour Grey(128, 128, 128);
const wxColour Mark(200, 30, 30);
const wxColour Backdrop(0, 90, 0);

// A 16 x 16 icon of the state grey with a mark in its middle.
wxBitmap GreyIcon() {
    return SkinTesting::Marked(wxSize(16, 16), Grey, wxRect(6, 6, 4, 4), Mark);
}

class VListBoxTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "list");
        m_List = new VListBox(m_Frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // Row `n` drawn by the list into a bitmap of `size` cleared with the backdrop colour.
    wxImage DrawnRow(size_t n, const wxSize& size) const {
        return SkinTesting::Drawn(size, Backdrop, [&](wxDC& dc) { m_List->OnDrawItem(dc, wxRect(size), n); })
            .ConvertToImage();
    }

    void HoverOver(int y) {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(wxPoint(20, y));
        motion.SetEventObject(m_List);
        m_List->GetEventHandler()->ProcessEvent(motion);
    }

    wxFrame* m_Frame = nullptr;
    VListBox* m_List = nullptr;
};

} // namespace

TEST_F(VListBoxTest, ItemWithoutAValidIconIsCountedButDrawnEmpty) {
    EXPECT_EQ(m_List->AddItem("empty", wxNullBitmap), 0);
    EXPECT_EQ(m_List->AddItem("shown", GreyIcon()), 1);
    EXPECT_EQ(m_List->GetItemCount(), 2u);
    EXPECT_EQ(m_List->OnMeasureItem(0), m_List->GetCharHeight() + 6);
    EXPECT_EQ(m_List->OnMeasureItem(1), 16 + 6);

    const wxSize row(120, 22);
    const wxImage empty = DrawnRow(0, row);
    for (int y = 0; y < row.y; ++y)
        for (int x = 0; x < row.x; ++x)
            ASSERT_TRUE(SameRgb(PixelOf(empty, x, y), Backdrop)) << x << "," << y;
    // The row with an icon: the icon 3 pixels in, centred and 3 lower.
    const wxImage shown = DrawnRow(1, row);
    EXPECT_TRUE(SameRgb(PixelOf(shown, 3 + 1, 6 + 1), Grey));
    EXPECT_TRUE(SameRgb(PixelOf(shown, 3 + 7, 6 + 7), Mark));
    EXPECT_TRUE(SameRgb(PixelOf(shown, 1, 1), Backdrop));
}

TEST_F(VListBoxTest, WidthOfLongListsIsEstimatedFromItsStartMiddleAndEnd) {
    // Every icon 10 wide but one of 200; the estimate counts the wide one only where it looks.
    struct Case {
        int count;
        int wide;
        bool counted;
    };
    const Case cases[] = {
        {29, 14, true},  {29, 28, true},                                   // below 30 items, all of them
        {40, 0, true},   {40, 9, true},  {40, 10, false}, {40, 14, false}, // first ten: 0-9
        {40, 15, true},  {40, 24, true}, {40, 25, false}, {40, 29, false}, // middle ten: 15-24
        {40, 30, true},  {40, 39, true},                                   // last ten: 30-39
        {30, 10, true},  {30, 19, true}, {30, 9, true},   {30, 20, true},  // they overlap at 30
        {31, 20, false}, {31, 10, true}, {31, 21, true},  {31, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items, wide item " << c.wide);
        auto* list = new VListBox(m_Frame, wxID_ANY);
        for (int i = 0; i < c.count; ++i)
            list->AddItem(wxEmptyString, Solid(wxSize(i == c.wide ? 200 : 10, 16), Grey));
        const int narrow = list->GetItemWidth(c.wide == 0 ? 1 : 0);
        const int wide = list->GetItemWidth(c.wide);
        EXPECT_EQ(wide - narrow, 190);
        EXPECT_EQ(list->EstimateMaxWidth(), c.counted ? wide : narrow);
        EXPECT_EQ(list->GetMaxWidth(0, c.count), wide);
        EXPECT_EQ(list->GetMaxWidth(c.count, 0), -wide) << "a reversed range answers the negative";
        EXPECT_EQ(list->GetMaxWidth(3, 3), 0);
        EXPECT_EQ(list->GetBestSize().x, list->EstimateMaxWidth());
        list->Destroy();
    }
}

TEST_F(VListBoxTest, ItemWidthIsIconTextAndMargins) {
    // Without a size of its own: a given size is also the least best size.
    m_List = new VListBox(m_Frame, wxID_ANY);
    m_List->AddItem("Panoramic", Solid(wxSize(24, 16), Grey));
    m_List->AddItem(wxEmptyString, wxNullBitmap);
    int textW = 0, textH = 0;
    m_List->GetTextExtent("Panoramic", &textW, &textH);
    EXPECT_EQ(m_List->GetItemWidth(0), 24 + textW + 9);
    EXPECT_EQ(m_List->GetItemWidth(1), 9);
    // Three rows of 16 + 6 and 3 more.
    m_List->AddItem("x", Solid(wxSize(10, 16), Grey));
    m_List->AddItem("y", Solid(wxSize(10, 16), Grey));
    const int rows = 22 + (m_List->GetCharHeight() + 6) + 22 + 22;
    EXPECT_EQ(m_List->GetBestSize().y, rows + 3);
}

TEST_F(VListBoxTest, GreyIconPixelsTakeTheStateColour) {
    struct Case {
        const char* name;
        bool selected;
        bool useColours;
        bool backgrounds;
        wxColour grey;
    };
    const wxColour selectedText(10, 120, 220), hoverText(220, 200, 20);
    const Case cases[] = {
        {"selected, fixed colours", true, false, false, *wxWHITE},
        {"selected, own colours", true, true, false, selectedText},
        {"selected over its background", true, false, true, Grey},
        {"hovered, fixed colours", false, false, false, wxColour(102, 102, 102)},
        {"hovered, own colours", false, true, false, hoverText},
        {"hovered over its background", false, true, true, Grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = new VListBox(m_Frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
        m_List = list;
        list->AddItem("first", GreyIcon());
        list->AddItem("second", GreyIcon());
        list->SetColours(wxColour(85, 85, 85), hoverText, selectedText, c.useColours);
        const wxColour selectedBackground(0, 0, 160), hoverBackground(160, 0, 160);
        if (c.backgrounds)
            list->SetBackgroundBitmaps(Solid(wxSize(30, 30), *wxBLACK),
                                       Solid(wxSize(30, 30), hoverBackground),
                                       Solid(wxSize(30, 30), selectedBackground), wxNullBitmap);
        if (c.selected)
            list->SetSelection(1);
        else
            HoverOver(22 + 5);
        ASSERT_EQ(list->GetHoverItem(), c.selected ? -1 : 1);

        const wxImage row = DrawnRow(1, wxSize(120, 22));
        EXPECT_TRUE(SameRgb(PixelOf(row, 3 + 1, 6 + 1), c.grey));
        EXPECT_TRUE(SameRgb(PixelOf(row, 3 + 7, 6 + 7), Mark)) << "other colours stay";
        if (c.backgrounds) {
            // The background picture shows beside the icon.
            EXPECT_TRUE(
                SameRgb(PixelOf(row, 3 + 20, 6 + 2), c.selected ? selectedBackground : hoverBackground));
        }
        // The other row stays as it is.
        const wxImage other = DrawnRow(0, wxSize(120, 22));
        EXPECT_TRUE(SameRgb(PixelOf(other, 3 + 1, 6 + 1), Grey));
        list->Destroy();
    }
}

TEST_F(VListBoxTest, PointerBelowTheLastItemKeepsTheLastHoveredItem) {
    m_List->AddItem("first", GreyIcon());
    m_List->AddItem("second", GreyIcon());
    EXPECT_EQ(m_List->GetHoverItem(), -1);
    HoverOver(22 + 3);
    EXPECT_EQ(m_List->GetHoverItem(), 1);
    HoverOver(150);
    EXPECT_EQ(m_List->GetHoverItem(), 1);
    HoverOver(2);
    EXPECT_EQ(m_List->GetHoverItem(), 0);
}

TEST_F(VListBoxTest, IndicesOutsideTheItemsAnswerNothingAndChangeNothing) {
    const wxBitmap icon = GreyIcon();
    m_List->AddItem("only", icon);
    for (const int index : {-1, 1, 7}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(m_List->GetItemText(index), wxEmptyString);
        EXPECT_FALSE(m_List->GetItemBitmap(index).IsOk());
        m_List->SetItemBitmap(index, Solid(wxSize(40, 40), Mark));
        EXPECT_EQ(m_List->GetItemCount(), 1u);
        EXPECT_EQ(m_List->GetItemBitmap(0).GetWidth(), 16);
        EXPECT_EQ(m_List->GetItemText(0), "only");
    }
    m_List->SetItemBitmap(0, Solid(wxSize(40, 40), Mark));
    EXPECT_EQ(m_List->GetItemBitmap(0).GetWidth(), 40);
}

TEST_F(VListBoxTest, StartsWithItsLookAndTakesNewBackgroundsWhole) {
    EXPECT_TRUE(SameRgb(m_List->GetBackgroundColour(), *wxBLACK));
    EXPECT_TRUE(SameRgb(m_List->GetNormalTextColour(), wxColour(85, 85, 85)));
    EXPECT_TRUE(SameRgb(m_List->GetHoverTextColour(), wxColour(102, 102, 102)));
    EXPECT_TRUE(SameRgb(m_List->GetSelectedTextColour(), wxColour(96, 143, 183)));
    EXPECT_FALSE(m_List->GetUseColours());
    for (int state = 0; state < 4; ++state)
        EXPECT_FALSE(m_List->GetBackgroundBitmap(state).IsOk());
    m_List->SetBackgroundBitmaps(Solid(wxSize(4, 4), Mark), wxNullBitmap, Solid(wxSize(4, 4), Mark),
                                 Solid(wxSize(4, 4), Mark));
    EXPECT_TRUE(m_List->GetBackgroundBitmap(VListBox::NormalBackground).IsOk());
    EXPECT_FALSE(m_List->GetBackgroundBitmap(VListBox::HoverBackground).IsOk());
    EXPECT_TRUE(m_List->GetBackgroundBitmap(VListBox::DisabledBackground).IsOk());
}
