// The sortable list in both of its modes, in a window that is not shown: columns, header clicks, the
// order of rows with and without item data, deleting rows, and its arrow pictures.
#include "Support/wxSortableListCtrl.h"

#include "SkinTest.h"

#include <string>
#include <vector>

#include <wx/frame.h>

using OrvaneTest::PumpEvents;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// A row of two columns: a name and a diameter.
class ImplantRow : public wxSortableListCtrlItemData {
public:
    ImplantRow(const wxString& name, const wxString& diameter) : m_Texts{name, diameter} {}
    int GetColumnCount() const override { return 2; }
    // The heading depends on the static flag, not on the row, so any prototype made after the flag
    // is set gives the new headings.
    bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const override {
        heading = (s_Renamed ? "New " : "") + wxString(column == 0 ? "Name" : "Diameter");
        format = column == 0 ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT;
        width = 80;
        return true;
    }
    wxString GetText(int column) const override {
        return column >= 0 && column < 2 ? m_Texts[column] : wxString();
    }

    // Shared by all rows and kept between tests, which is why SetUp clears it.
    static bool s_Renamed;

private:
    wxString m_Texts[2];
};
bool ImplantRow::s_Renamed = false;

// The parameter picks the mode: true makes a virtual list, false an ordinary one. Each TEST_P
// below runs once in each.
class SortableListTest : public SkinTesting::SkinTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        ImplantRow::s_Renamed = false;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "implants", wxDefaultPosition, wxSize(300, 300));
        // The ordinary case passes wxLC_LIST on purpose of no particular view: the first test
        // expects report view in both modes.
        m_List = new wxSortableListCtrl(m_Frame, 21, wxDefaultPosition, wxSize(280, 280),
                                        GetParam() ? wxLC_VIRTUAL : wxLC_LIST);
        // The prototype is gone when SetUp returns, while the tests go on using the list, so
        // SetupColumns has to take what it needs during the call.
        const ImplantRow prototype("", "");
        m_List->SetupColumns(&prototype);
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        // Destroy only queues a top-level window for deletion. Pumping events lets the frame and
        // its list go before the next test starts.
        PumpEvents(20);
    }

    // The rows are handed over as raw pointers and nothing here deletes them. A failed ASSERT_TRUE
    // leaves only this helper, and the calling test goes on.
    void Add(const std::vector<std::pair<const char*, const char*>>& rows) {
        for (const auto& row : rows)
            ASSERT_TRUE(m_List->AddItem(new ImplantRow(row.first, row.second)));
    }
    // The texts of a column from the top down, as the list shows them.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (long i = 0; i < m_List->GetItemCount(); ++i)
            texts.push_back(m_List->GetItemText(i, column).ToStdString());
        return texts;
    }
    // Sends the event a header click would cause, straight to the list's handlers. ProcessEvent
    // returns after they have run, so the new order can be read at once, and a column that does
    // not exist can be sent as well.
    void ClickHeader(int column) {
        wxListEvent click(wxEVT_LIST_COL_CLICK, m_List->GetId());
        click.SetEventObject(m_List);
        click.m_col = column;
        m_List->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* m_Frame = nullptr;
    wxSortableListCtrl* m_List = nullptr;
};

using Texts = std::vector<std::string>;

} // namespace

TEST_P(SortableListTest, ColumnsComeFromThePrototypeAndARenameKeepsThem) {
    EXPECT_TRUE(m_List->InReportView());
    EXPECT_EQ(m_List->IsVirtual(), GetParam());
    ASSERT_EQ(m_List->GetColumnCount(), 2);
    wxListItem column;
    // GetColumn fills in only the fields named in the mask, so the mask has to be set before the
    // call.
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
    m_List->GetColumn(1, column);
    EXPECT_EQ(column.GetText(), "Diameter");
    EXPECT_EQ(column.GetAlign(), wxLIST_FORMAT_RIGHT);
    ImplantRow::s_Renamed = true;
    const ImplantRow prototype("", "");
    // The second call still returns 2: the existing columns get new headings and no further ones
    // are appended.
    EXPECT_EQ(m_List->SetupColumns(&prototype), 2);
    m_List->GetColumn(1, column);
    EXPECT_EQ(column.GetText(), "New Diameter");
}

TEST_P(SortableListTest, ThreeHeaderClicksSortAscendingDescendingAscending) {
    Add({{"Kappa", "4.1"}, {"alpha", "3.5"}, {"Beta", "5.0"}, {"Gamma", "3.3"}});
    EXPECT_EQ(Column(0), (Texts{"Kappa", "alpha", "Beta", "Gamma"})) << "rows stay as added";
    struct Click {
        int column;
        Texts names;
        bool ascending;
    };
    // Case-sensitive: capitals first.
    const Click clicks[] = {
        {0, {"Beta", "Gamma", "Kappa", "alpha"}, true},
        {0, {"alpha", "Kappa", "Gamma", "Beta"}, false},
        {0, {"Beta", "Gamma", "Kappa", "alpha"}, true},
        {1, {"Gamma", "alpha", "Kappa", "Beta"}, true},
    };
    for (const Click& click : clicks) {
        ClickHeader(click.column);
        EXPECT_EQ(Column(0), click.names);
        EXPECT_EQ(m_List->GetSortIndicator(), click.column) << "the indicator moves with the sort column";
        EXPECT_EQ(m_List->IsAscendingSortIndicator(), click.ascending);
        EXPECT_EQ(m_List->GetSortDirection(), click.ascending ? 1 : -1);
    }
    // A new row is appended, and the indicator stays.
    Add({{"Delta", "4.0"}});
    // Sorted by diameter, 4.0 would stand third, between 3.5 and 4.1. Standing last shows that
    // adding a row does not sort the list again.
    EXPECT_EQ(Column(0).back(), "Delta");
    EXPECT_EQ(m_List->GetSortIndicator(), 1);
    // Clicks outside the columns change nothing.
    ClickHeader(5);
    EXPECT_EQ(m_List->GetSortColumn(), 1);
    // Delta still being last also shows that the ignored click did not sort the rows.
    EXPECT_EQ(Column(0).back(), "Delta");
}

TEST_P(SortableListTest, SetSortTakesTheSignAndKeepsWhatItIsNotGiven) {
    Add({{"b", "2"}, {"a", "3"}, {"c", "1"}});
    struct Step {
        int column;
        int direction;
        int sortColumn;
        int sortDirection;
        Texts names;
    };
    // The steps run on one list, each starting from the column and direction the one before it
    // left. The first four give the same names, so it is the checks of column and direction that
    // tell them apart. Of a direction only the sign counts: -5 becomes -1 and 3 becomes 1.
    const Step steps[] = {
        {7, 0, 0, 1, {"a", "b", "c"}},   // no column yet: 0; no direction: kept (1)
        {1, -5, 1, -1, {"a", "b", "c"}}, // descending diameters 3, 2, 1
        {-1, 0, 1, -1, {"a", "b", "c"}}, // both kept
        {0, 3, 0, 1, {"a", "b", "c"}},   {0, -1, 0, -1, {"c", "b", "a"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.column << " " << step.direction);
        m_List->SetSort(step.column, step.direction);
        EXPECT_EQ(m_List->GetSortColumn(), step.sortColumn);
        EXPECT_EQ(m_List->GetSortDirection(), step.sortDirection);
        EXPECT_EQ(Column(0), step.names);
    }
    // A direction that is not 1 or -1 removes the indicator and leaves the rows.
    m_List->Sort(0, 0);
    // An indicator of -1 means that no column shows one.
    EXPECT_EQ(m_List->GetSortIndicator(), -1);
    EXPECT_EQ(Column(0), (Texts{"c", "b", "a"}));
}

TEST_P(SortableListTest, DeletingARowSelectsTheOneNowInItsPlace) {
    Add({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    struct Step {
        long row;
        bool deleted;
        Texts left;
        long selected;
    };
    // The steps build on each other. Deleting row 1 of a, b, c, d moves c into its place and
    // selects it. Deleting row 2, then the last, selects row 1 instead. The refused row 5 leaves
    // both the rows and the selection alone.
    const Step steps[] = {
        {1, true, {"a", "c", "d"}, 1}, {2, true, {"a", "c"}, 1}, // the last row: the new last is selected
        {5, false, {"a", "c"}, 1},                               // no such row
        {0, true, {"c"}, 0},           {0, true, {}, -1},        // the only row: nothing left to select
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row);
        EXPECT_EQ(m_List->DeleteRow(step.row), step.deleted);
        EXPECT_EQ(Column(0), step.left);
        EXPECT_EQ(m_List->GetFirstSelected(), step.selected);
        if (step.selected >= 0) {
            // Selecting the neighbour must also clear other selections, so the search for a
            // further selected row finds none.
            EXPECT_EQ(m_List->GetNextSelected(step.selected), -1) << "one row selected";
        }
    }
}

TEST_P(SortableListTest, RowsAreFoundByTheirItemData) {
    // "b" is added before "a" so that the later sort has to swap the two rows.
    auto* b = new ImplantRow("b", "2");
    auto* a = new ImplantRow("a", "1");
    long row = -1;
    EXPECT_FALSE(m_List->AddItem(nullptr, &row));
    // A refused item leaves the caller's row number untouched.
    EXPECT_EQ(row, -1);
    ASSERT_TRUE(m_List->AddItem(b, &row));
    EXPECT_EQ(row, 0);
    ASSERT_TRUE(m_List->AddItem(a, &row));
    EXPECT_EQ(row, 1);
    // The very pointer that was added comes back, not a copy of the row.
    EXPECT_EQ(m_List->GetRowData(0), b);
    EXPECT_EQ(m_List->GetRowData(2), nullptr);
    EXPECT_EQ(m_List->GetRowData(-1), nullptr);
    m_List->SortByColumn(0);
    EXPECT_EQ(m_List->GetRowData(0), a) << "the item data move with their rows";
    EXPECT_EQ(m_List->FindRow(b), 1);
    EXPECT_EQ(m_List->FindRow(nullptr), -1);
    const ImplantRow stranger("x", "9");
    // This row was never given to the list, so looking for it gives -1, as looking for null does.
    EXPECT_EQ(m_List->FindRow(&stranger), -1);
    m_List->DeleteAllRows();
    EXPECT_EQ(m_List->GetItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothModes, SortableListTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The word becomes the end of the test's name, which may hold only
                             // letters, digits and underscores and must differ between the
                             // parameters.
                             return info.param ? "Virtual" : "Ordinary";
                         });

namespace {

// Makes only the frame. The tests that need a list create it themselves, in its default style.
class SortableListFixture : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "implants", wxDefaultPosition, wxSize(300, 300));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(20);
    }
    wxFrame* m_Frame = nullptr;
};

} // namespace

TEST_F(SortableListFixture, RowsWithoutItemDataSortFirstAscendingAndLastDescending) {
    auto* list = new wxSortableListCtrl(m_Frame, wxID_ANY);
    const ImplantRow prototype("", "");
    list->SetupColumns(&prototype);
    list->AddItem(new ImplantRow("b", "2"));
    // Inserted past AddItem, so this row has a text but no item data.
    list->InsertItem(list->GetItemCount(), "plain");
    list->AddItem(new ImplantRow("a", "1"));
    EXPECT_EQ(list->GetRowData(1), nullptr);
    EXPECT_FALSE(list->DeleteRow(1)) << "a row without item data is not the list's to delete";

    // Missing item data counts as less than any row: ascending gives plain, a, b. The second call
    // on the same column turns this round to b, a, plain.
    list->SortByColumn(0);
    EXPECT_EQ(list->GetItemText(0, 0), "plain");
    EXPECT_EQ(list->GetItemText(1, 0), "a");
    list->SortByColumn(0);
    EXPECT_EQ(list->GetItemText(0, 0), "b");
    EXPECT_EQ(list->GetItemText(2, 0), "plain");
}

TEST_F(SortableListFixture, ComparisonOfRowsAndItsDefaults) {
    const ImplantRow a("a", "1"), capitalB("B", "1"), a2("a", "2");
    struct Case {
        const wxSortableListCtrlItemData* first;
        const wxSortableListCtrlItemData* second;
        int column;
        int direction;
        int order;
    };
    // The result is the sign of the comparison times the direction. "a" comes after "B" because
    // capitals have the lower character codes. Equal texts give 0 even where the other column
    // differs, and a missing row comes before a present one until the direction is reversed.
    const Case cases[] = {
        {&a, &capitalB, 0, 1, 1}, {&a, &capitalB, 0, -1, -1},   {&a, &a2, 0, 1, 0},
        {&a, &a2, 1, 1, -1},      {nullptr, &a, 0, 1, -1},      {nullptr, &a, 0, -1, 1},
        {&a, nullptr, 0, 1, 1},   {nullptr, nullptr, 0, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxSortableListCtrl::CompareRows(c.first, c.second, c.column, c.direction), c.order);

    // What a row gets when it gives nothing of its own.
    struct Bare : wxSortableListCtrlItemData {
        int GetColumnCount() const override { return 1; }
    } bare;
    // The starting values differ from the expected defaults, so GetColumnInfo must have written
    // each of them.
    wxString heading = "x";
    int format = 7, width = 7;
    EXPECT_TRUE(bare.GetColumnInfo(0, heading, format, width));
    EXPECT_EQ(heading, "");
    EXPECT_EQ(format, wxLIST_FORMAT_LEFT);
    EXPECT_EQ(width, wxLIST_AUTOSIZE);
    EXPECT_EQ(bare.MapColumn(3), 3);
    EXPECT_EQ(bare.GetImage(), -1);
    EXPECT_EQ(bare.GetColumnImage(0), -1);
    EXPECT_EQ(bare.GetAttr(0), nullptr);
    EXPECT_EQ(bare.GetText(0), "");
}

TEST_F(SortableListFixture, ImageListHoldsTheTwoArrowsBeforeTheRowImages) {
    auto* list = new wxSortableListCtrl(m_Frame, wxID_ANY);
    EXPECT_EQ(list->GetImageCount(), 2);
    wxImageList* images = list->GetImageList(wxIMAGE_LIST_SMALL);
    ASSERT_NE(images, nullptr);
    const wxColour arrow(172, 168, 153);
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up);
        // Index 0 holds the arrow pointing up and index 1 the one pointing down.
        const wxImage picture = images->GetBitmap(up ? 0 : 1).ConvertToImage();
        ASSERT_EQ(picture.GetSize(), wxSize(16, 16));
        for (int y = 0; y < 16; ++y) {
            // Rows 5 to 9 (up) or 6 to 10 (down), 1 to 9 pixels wide from the point.
            const int step = up ? y - 5 : 10 - y;
            for (int x = 0; x < 16; ++x) {
                const bool inside = step >= 0 && step < 5 && x >= 8 - step && x <= 8 + step;
                const bool masked = picture.HasMask() && picture.GetRed(x, y) == picture.GetMaskRed() &&
                                    picture.GetGreen(x, y) == picture.GetMaskGreen() &&
                                    picture.GetBlue(x, y) == picture.GetMaskBlue();
                // A picture may come back with a mask colour or with an alpha channel, and either
                // counts as transparent.
                const bool transparent = masked || (picture.HasAlpha() && picture.GetAlpha(x, y) == 0);
                // Pixels outside the arrow are checked too, so a stray one fails. The assertion
                // ends the test at the first wrong pixel and names its place.
                ASSERT_EQ(!transparent, inside) << x << "," << y;
                if (inside) {
                    ASSERT_TRUE(SameRgb(PixelOf(picture, x, y), arrow)) << x << "," << y;
                }
            }
        }
    }
    // A null bitmap is refused and takes up no index, so the next picture gets 2, right after the
    // arrows.
    EXPECT_EQ(list->AddImage(wxNullBitmap, *wxWHITE), -1);
    EXPECT_EQ(list->AddImage(SkinTesting::Solid(wxSize(16, 16), *wxBLUE), *wxWHITE), 2);
    EXPECT_EQ(list->GetImageCount(), 3);
}
