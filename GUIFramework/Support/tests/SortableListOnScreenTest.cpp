// The sortable list in a real window on an X server of the test's own: a click on a column header
// (XTest) sorts the rows and the indicator shows in that header; a heading shows whole.
#include "Support/wxSortableListCtrl.h"

#include "SkinTest.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <utility>
#include <vector>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// Two columns of the given headings and widths, for the header's drawing.
class HeadedRow : public wxSortableListCtrlItemData {
public:
    HeadedRow(const wxString& second, int width) : m_Second(second), m_Width(width) {}
    int GetColumnCount() const override { return 2; }
    bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const override {
        heading = column == 0 ? wxString("Name") : m_Second;
        format = column == 0 ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT;
        width = column == 0 ? 120 : m_Width;
        return true;
    }
    wxString GetText(int column) const override { return column == 0 ? "Kappa" : "4.10 mm"; }

private:
    wxString m_Second;
    int m_Width;
};

class NamedRow : public wxSortableListCtrlItemData {
public:
    NamedRow(const wxString& name, const wxString& size) : m_Texts{name, size} {}
    int GetColumnCount() const override { return 2; }
    bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const override {
        heading = column == 0 ? "Name" : "Size";
        format = wxLIST_FORMAT_LEFT;
        width = 120;
        return true;
    }
    wxString GetText(int column) const override { return m_Texts[column]; }

private:
    wxString m_Texts[2];
};

// How many pixels differ between two pictures of the same size.
int Differences(const wxImage& a, const wxImage& b) {
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                ++count;
    return count;
}

// The first and last columns of the rectangle that hold a pixel far from the colour at `background`
// (the header's text), -1 and -1 when none does.
std::pair<int, int> InkColumns(const wxImage& image, const wxRect& rect, const wxPoint& background) {
    const int r0 = image.GetRed(background.x, background.y), g0 = image.GetGreen(background.x, background.y),
              b0 = image.GetBlue(background.x, background.y);
    std::pair<int, int> ink(-1, -1);
    for (int x = rect.x; x <= rect.GetRight(); ++x)
        for (int y = rect.y; y <= rect.GetBottom(); ++y)
            if (std::abs(image.GetRed(x, y) - r0) + std::abs(image.GetGreen(x, y) - g0) +
                    std::abs(image.GetBlue(x, y) - b0) >
                120) {
                if (ink.first < 0)
                    ink.first = x;
                ink.second = x;
                break;
            }
    return ink;
}

class SortableListOnScreen : public SkinTesting::FrameTest {};

} // namespace

TEST_F(SortableListOnScreen, HeaderClickSortsAndShowsTheIndicatorThere) {
    for (const bool virtualMode : {false, true}) {
        SCOPED_TRACE(virtualMode);
        m_Frame = new wxFrame(nullptr, wxID_ANY, "sorting", wxPoint(0, 0), wxSize(300, 200));
        auto* list = new wxSortableListCtrl(m_Frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            virtualMode ? wxLC_VIRTUAL : 0);
        const NamedRow prototype("", "");
        list->SetupColumns(&prototype);
        list->AddItem(new NamedRow("Kappa", "4.1"));
        list->AddItem(new NamedRow("Alpha", "3.5"));
        list->AddItem(new NamedRow("Beta", "5.0"));
        ASSERT_NO_FATAL_FAILURE(ShowFrame(300));

        // The header lies above the first row.
        wxRect first;
        ASSERT_TRUE(list->GetItemRect(0, first));
        const wxPoint origin = list->GetScreenPosition();
        const int headerHeight = first.y;
        ASSERT_GT(headerHeight, 5);
        const wxRect nameHeader(origin.x, origin.y, 120, headerHeight);
        const wxRect sizeHeader(origin.x + 120, origin.y, 120, headerHeight);
        const wxImage nameBefore = OrvaneTest::GrabScreen(nameHeader);
        const wxImage sizeBefore = OrvaneTest::GrabScreen(sizeHeader);

        wxUIActionSimulator input;
        input.MouseMove(nameHeader.GetPosition() + wxPoint(30, headerHeight / 2));
        PumpEvents(50);
        input.MouseClick();
        ASSERT_TRUE(PumpEventsUntil([&] { return list->GetSortColumn() == 0; }));
        PumpEvents(300);
        EXPECT_EQ(list->GetItemText(0, 0), "Alpha");
        EXPECT_EQ(list->GetItemText(2, 0), "Kappa");
        const wxImage nameAfter = OrvaneTest::GrabScreen(nameHeader);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(list->GetScreenRect()),
                                   virtualMode ? "sortable-list-virtual" : "sortable-list");
        EXPECT_GT(Differences(nameBefore, nameAfter), 10) << "the indicator shows in the sorted header";
        EXPECT_EQ(Differences(sizeBefore, OrvaneTest::GrabScreen(sizeHeader)), 0);

        // The other header: the indicator moves.
        input.MouseMove(sizeHeader.GetPosition() + wxPoint(30, headerHeight / 2));
        PumpEvents(50);
        input.MouseClick();
        ASSERT_TRUE(PumpEventsUntil([&] { return list->GetSortColumn() == 1; }));
        PumpEvents(300);
        EXPECT_EQ(Differences(nameBefore, OrvaneTest::GrabScreen(nameHeader)), 0);
        EXPECT_GT(Differences(sizeBefore, OrvaneTest::GrabScreen(sizeHeader)), 10);
        EXPECT_EQ(list->GetItemText(0, 0), "Alpha");
        EXPECT_EQ(list->GetItemText(2, 0), "Beta");

        m_Frame->Destroy();
        m_Frame = nullptr;
        PumpEvents(100);
    }
}

// A column given less room than its heading needs (the implant catalogue's "Apical Diameter" had read
// "Apic") is widened to its heading, which then shows whole, as wide as in a column of ample room;
// a column given more keeps its width.
TEST_F(SortableListOnScreen, AColumnIsAtLeastAsWideAsItsHeading) {
    const wxString heading = "Apical Diameter";
    std::vector<int> inkWidths;
    for (const int width : {300, 40}) {
        SCOPED_TRACE(width);
        m_Frame = new wxFrame(nullptr, wxID_ANY, "headings", wxPoint(0, 0), wxSize(500, 160));
        auto* list = new wxSortableListCtrl(m_Frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
        const HeadedRow prototype(heading, width);
        list->SetupColumns(&prototype);
        list->AddItem(new HeadedRow(heading, width));
        ASSERT_NO_FATAL_FAILURE(ShowFrame(300));
        EXPECT_EQ(list->GetColumnWidth(0), 120);
        const int second = list->GetColumnWidth(1);
        EXPECT_GE(second, width);
        EXPECT_GT(second, list->GetTextExtent(heading).x) << "the heading has no room";

        wxRect first;
        ASSERT_TRUE(list->GetItemRect(0, first));
        const int headerHeight = first.y;
        ASSERT_GT(headerHeight, 8);
        const wxImage shot = OrvaneTest::GrabScreen(list->GetScreenRect());
        OrvaneTest::SaveScreenshot(shot, width == 40 ? "sortable-list-narrow-heading"
                                                     : "sortable-list-wide-heading");
        // Inside the second heading, clear of its borders; the header's own colour past the columns.
        const wxRect inside(120 + 3, 3, second - 6, headerHeight - 6);
        const std::pair<int, int> ink =
            InkColumns(shot, inside, wxPoint(120 + second + 20, headerHeight / 2));
        ASSERT_GE(ink.first, 0) << "no heading drawn";
        inkWidths.push_back(ink.second - ink.first);

        m_Frame->Destroy();
        m_Frame = nullptr;
        PumpEvents(100);
    }
    EXPECT_EQ(inkWidths[1], inkWidths[0]) << "the heading is cut";
}
