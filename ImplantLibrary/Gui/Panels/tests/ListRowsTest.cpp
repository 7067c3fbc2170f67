// The rows of the implant library's lists: their columns, cell texts and sorting, for the catalogue
// rows (with and without the favourite star) and the update rows.
#include "Panels/wxImplantDataSetImplantListCtrlItemData.h"
#include "Panels/wxImplantDataSetUpdateListCtrlItemData.h"
#include "Panels/wxImplantListItemEx.h"

#include <gtest/gtest.h>

namespace {

using namespace ImplantLibrary;

// Hands catalogue items made in memory to row objects and asks these for their cell texts,
// columns, order and pictures, with no window or database. The kinds of row number their measures
// differently: column 3 is the catalogue length in a catalogue row but the head length in an
// update row, so the expected values differ by kind. The image base belongs to the row class and
// not to one row, so it is set before the pictures are asked for and stays set afterwards.
ImplantCatalogItem Item(const std::string& manufacturer, const std::string& brand, const std::string& model) {
    ImplantCatalogItem item;
    item.m_Description.m_ManufacturerName = manufacturer;
    item.m_Description.m_BrandName = brand;
    item.m_Description.m_ModelName = model;
    return item;
}

// All items made here have the same names, so only their measures can tell them apart. The body
// length goes into the second catalogue length, the diameter into the upper diameter and the
// apical diameter into the lower one.
ImplantCatalogItem Measured(double head, double body, double catalogue, double diameter, double apical) {
    ImplantCatalogItem item = Item("Maker", "Line", "R1");
    item.m_Description.m_HeadLength = head;
    item.m_Description.m_SecondCatalogueLength = body;
    // The implant's own length, which no length column of these rows shows.
    item.m_Description.m_Length = 77.0;
    item.m_Description.m_CatalogueLength = catalogue;
    item.m_Description.m_UpperDiameter = diameter;
    item.m_Description.m_LowerDiameter = apical;
    return item;
}

TEST(ImplantListRows, LengthsShowWithTwoDecimalsAndAMarkWithoutAValue) {
    // The head length of 0 and the body length of -1 both count as missing, so neither shows as a
    // number.
    const wxImplantDataSetUpdateListCtrlItemData update(Measured(0.0, -1.0, 12.345, 4.1, 3.5));
    EXPECT_EQ("Maker", update.GetText(0));
    EXPECT_EQ("R1", update.GetText(2));
    EXPECT_EQ("(--", update.GetText(3)) << "head length 0";
    EXPECT_EQ("(--", update.GetText(4)) << "body length -1";
    // 12.345 is rounded and not cut off, which would give 12.34.
    EXPECT_EQ("12.35 mm", update.GetText(5));
    // A missing catalogue length shows "--", while the head length, the body length and the
    // diameters show "(--".
    EXPECT_EQ("--", wxImplantDataSetUpdateListCtrlItemData(Measured(1.5, 9.0, -1.0, 4, 3)).GetText(5));
    // A row that read the implant's own length would show 77.00 mm here.
    EXPECT_EQ("9.00 mm", wxImplantDataSetUpdateListCtrlItemData(Measured(1.5, 9.0, -1.0, 4, 3)).GetText(4))
        << "the body length, not the implant's own";
    // The columns run from 0 to 5; one past the last gives an empty text.
    EXPECT_EQ("", update.GetText(6));

    const wxImplantDataSetImplantListCtrlItemData catalogue(Measured(1.5, 9.0, 0.0, 4.1, -1.0));
    EXPECT_EQ("--", catalogue.GetText(3)) << "catalogue length 0";
    EXPECT_EQ("4.10 mm", catalogue.GetText(4));
    EXPECT_EQ("(--", catalogue.GetText(5)) << "apical diameter -1";
    EXPECT_EQ("12.35 mm", wxImplantDataSetImplantListCtrlItemData(Measured(1, 1, 12.345, 1, 1)).GetText(3));
    EXPECT_EQ("(--", wxImplantDataSetImplantListCtrlItemData(Measured(1, 1, 1, -1.0, 1)).GetText(4));
}

TEST(ImplantListRows, ColumnsHaveTheirHeadingsAlignmentsAndWidths) {
    struct Expected {
        const char* heading;
        int format;
        int width;
    };
    // The place in each table is the column number. Names stand to the left and measures to the
    // right, and only the catalogue rows have wide name columns.
    const Expected catalogueColumns[] = {{"Manufacturer", wxLIST_FORMAT_LEFT, 200},
                                         {"Brand", wxLIST_FORMAT_LEFT, 200},
                                         {"Reference", wxLIST_FORMAT_LEFT, 200},
                                         {"Catalog Length", wxLIST_FORMAT_RIGHT, 100},
                                         {"Diameter", wxLIST_FORMAT_RIGHT, 100},
                                         {"Apical Diameter", wxLIST_FORMAT_RIGHT, 100}};
    const Expected updateColumns[] = {{"Manufacturer", wxLIST_FORMAT_LEFT, 100}, {"Brand", wxLIST_FORMAT_LEFT, 100},
                                      {"Reference", wxLIST_FORMAT_LEFT, 100},    {"Head Length", wxLIST_FORMAT_RIGHT, 100},
                                      {"Body Length", wxLIST_FORMAT_RIGHT, 100}, {"Catalog Length", wxLIST_FORMAT_RIGHT, 100}};
    const wxImplantListItemEx star;
    const wxImplantDataSetUpdateListCtrlItemData update;
    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE(column);
        wxString heading;
        // No column has -5 as its format or width, so a call that returned true without filling
        // them in would show. Both are set anew for each column.
        int format = -5;
        int width = -5;
        ASSERT_TRUE(star.GetColumnInfo(column, heading, format, width));
        EXPECT_EQ(catalogueColumns[column].heading, heading);
        EXPECT_EQ(catalogueColumns[column].format, format);
        EXPECT_EQ(catalogueColumns[column].width, width);
        ASSERT_TRUE(update.GetColumnInfo(column, heading, format, width));
        EXPECT_EQ(updateColumns[column].heading, heading);
        EXPECT_EQ(updateColumns[column].format, format);
        EXPECT_EQ(updateColumns[column].width, width);
    }
    EXPECT_EQ(6, star.GetColumnCount());
    // The plain row kind stops after three columns, as many as there are names.
    EXPECT_EQ(3, wxImplantDataSetListCtrlItemData().GetColumnCount());
}

TEST(ImplantListRows, SortingChainsTheNamesIgnoringCaseAndComparesMeasuresAsNumbers) {
    const wxImplantDataSetImplantListCtrlItemData lower(Item("maker", "line", "r1"));
    const wxImplantDataSetImplantListCtrlItemData upper(Item("MAKER", "LINE", "R1"));
    // Each of the three columns must find the rows equal, whichever name its comparison starts
    // from.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(0, lower.Compare(upper, column)) << "names differing in case only, column " << column;

    const wxImplantDataSetImplantListCtrlItemData a(Item("Maker", "Line", "A"));
    const wxImplantDataSetImplantListCtrlItemData b(Item("Maker", "Line", "b"));
    // The manufacturer Alpha comes before Maker but the brand Zeta after Line, so columns 0 and 1
    // must give opposite answers for this row.
    const wxImplantDataSetImplantListCtrlItemData other(Item("Alpha", "Zeta", "Z"));
    // Maker and Line are equal in both rows, so the comparison goes on to the references, where A
    // comes before b.
    EXPECT_EQ(-1, a.Compare(b, 0)) << "same manufacturer and brand: by reference";
    EXPECT_EQ(1, b.Compare(a, 1));
    EXPECT_EQ(1, a.Compare(other, 0)) << "manufacturer first";
    EXPECT_EQ(-1, a.Compare(other, 1)) << "brand first on its column";
    const wxImplantDataSetImplantListCtrlItemData prefix(Item("Make", "Line", "A"));
    EXPECT_EQ(-1, prefix.Compare(a, 0)) << "a name before the longer names it begins";

    // The two rows differ in another way on each measure column: -1 against 8 on column 3, 4
    // against 3.5 on column 4, and 3 against 3 on column 5. The missing length is compared as the
    // number it holds, which puts it first.
    const wxImplantDataSetImplantListCtrlItemData missing(Measured(1, 1, -1.0, 4.0, 3.0));
    const wxImplantDataSetImplantListCtrlItemData given(Measured(1, 1, 8.0, 3.5, 3.0));
    EXPECT_EQ(-1, missing.Compare(given, 3)) << "a missing length before every real one";
    EXPECT_EQ(1, missing.Compare(given, 4));
    EXPECT_EQ(0, missing.Compare(given, 5));

    // Column 3 compares the heads, 1 before 2; column 4 the bodies, 9 after 8; column 5 the
    // catalogue lengths, both 10. A mix-up of two columns would change a sign.
    const wxImplantDataSetUpdateListCtrlItemData shortHead(Measured(1.0, 9.0, 10.0, 4, 3));
    const wxImplantDataSetUpdateListCtrlItemData longHead(Measured(2.0, 8.0, 10.0, 4, 3));
    EXPECT_EQ(-1, shortHead.Compare(longHead, 3));
    EXPECT_EQ(1, shortHead.Compare(longHead, 4));
    EXPECT_EQ(0, shortHead.Compare(longHead, 5));

    // Rows of different kinds do not order each other.
    EXPECT_EQ(0, shortHead.Compare(given, 0));
    EXPECT_EQ(0, given.Compare(shortHead, 0));
}

TEST(ImplantListRows, RowsShowTheirPictureFromTheImageBase) {
    // The base is the number of the plain picture and the next one is the favourite's: with base 2
    // the row shows 2, then 3 once the flag is set.
    wxImplantListItemEx::SetImageBase(2);
    wxImplantListItemEx star(Item("Maker", "Line", "A"));
    EXPECT_EQ(2, star.GetImage());
    // Setting the favourite writes the flag into the row's own item as well as changing its
    // picture.
    star.SetFavorite(true);
    EXPECT_TRUE(star.GetItem().m_Description.m_FirstFlag);
    EXPECT_EQ(3, star.GetColumnImage(0)) << "the favourite star in the first cell";
    // In wxWidgets -1 stands for no picture, so the star appears in the first cell only.
    for (int column = 1; column < 6; ++column)
        EXPECT_EQ(-1, star.GetColumnImage(column)) << column;

    // The update rows have a base of their own: 4 is the unchecked box and 5 the checked one.
    wxImplantDataSetUpdateListCtrlItemData::SetImageBase(4);
    wxImplantDataSetUpdateListCtrlItemData update(Item("Maker", "Line", "A"));
    EXPECT_EQ(4, update.GetImage());
    update.SetChecked(true);
    EXPECT_EQ(5, update.GetImage());
    EXPECT_EQ("A", update.GetText(2)) << "checking changes the picture only";
}

} // namespace
