// The sortable list in a real window on an X server of the test's own: a click on a column header
// (XTest) sorts the rows and the indicator shows in that header.
#include "Support/wxSortableListCtrl.h"

#include "SkinTest.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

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
