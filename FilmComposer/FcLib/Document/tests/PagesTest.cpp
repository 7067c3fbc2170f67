// Print pages: their frames split into header, image cells and footer for editing and put back when
// frozen; the cells the layout editor may remove; turning; removal from the document; handle icons.
#include <gtest/gtest.h>

#include <string>

#include <wx/artprov.h>
#include <wx/image.h>

#include "FcLib/Data/FCException.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Layout/ItemManager.h"
#include "FilmArt.h"
#include "VisuCore/PageLayout/QuibException.h"

using namespace FcLib;

namespace {

// The constructor sets only the page's parent link; AppendChild is what puts it into the root's
// list. Both steps are needed, here and in the helpers below.
ParameterPage* AddPage(ParameterRoot& root) {
    auto* page = new ParameterPage(&root);
    page->SetRectFields(0, 0, 210, 297);
    root.AppendChild(page);
    return page;
}

ParameterFrameText* AddText(ParameterPage* page, const wxRect& rect) {
    // The cast gives the null pointer a type, so that the constructor taking a DataObjectPool is
    // the one selected.
    auto* text = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), page);
    text->SetRectFields(rect.x, rect.y, rect.width, rect.height);
    page->AppendChild(text);
    return text;
}

ParameterFrameImage* AddImage(ParameterPage* page, const wxRect& rect) {
    auto* image = new ParameterFrameImage(page);
    image->SetRectFields(rect.x, rect.y, rect.width, rect.height);
    page->AppendChild(image);
    return image;
}

// Returns the message of the FCException raised by the change of state, or an empty string when
// the state is accepted. Exceptions of other types are not caught and fail the test.
std::string StateError(ParameterPage* page, int state) {
    try {
        page->SetState(state);
    } catch (const FCException& error) {
        return error.what();
    }
    return "";
}

class Pages : public FilmArtTest {};

// The 210 x 297 page: a title line, three image cells side by side, a closing line.
struct ExamplePage {
    ExamplePage() {
        page = AddPage(root);
        title = AddText(page, wxRect(20, 10, 170, 15));
        // The cells start at x 20, 77 and 134. Their widths 57 + 57 + 56 make 170, so they end at
        // 190, flush with the two text lines.
        for (int i = 0; i < 3; ++i)
            cells[i] = AddImage(page, wxRect(20 + 57 * i, 30, i < 2 ? 57 : 56, 180));
        closing = AddText(page, wxRect(20, 260, 170, 15));
    }
    // The root holds the tree; the pointers below only refer into it. They remain usable while the
    // frames are moved into the containers and back, since the frames themselves are not replaced.
    ParameterRoot root;
    ParameterPage* page;
    ParameterFrameText* title;
    ParameterFrameImage* cells[3];
    ParameterFrameText* closing;
};

} // namespace

TEST_F(Pages, AnEditedPageSplitsIntoHeaderBodyCellsAndFooter) {
    ExamplePage example;
    ParameterPage* page = example.page;
    page->SetState(0);
    ASSERT_NE(page->GetHeaderContainer(), nullptr);
    ASSERT_NE(page->GetFooterContainer(), nullptr);
    // The header runs from y 5 down to the top of the cells at 30. The footer starts where the
    // cells end, 30 + 180 = 210, and is 82 high, ending at 292, which is 5 short of the page's
    // 297.
    EXPECT_EQ(page->GetHeaderContainer()->GetRect(), wxRect(20, 5, 170, 25));
    EXPECT_EQ(page->GetFooterContainer()->GetRect(), wxRect(20, 210, 170, 82));
    ASSERT_EQ(page->GetHeaderContainer()->GetChildren().size(), 1u);
    EXPECT_EQ(page->GetHeaderContainer()->GetChildren().front(), example.title);
    EXPECT_EQ(page->GetFooterContainer()->GetChildren().front(), example.closing);
    // The title was at (20, 10) on the page and its container is at (20, 5), which leaves (0, 5).
    EXPECT_EQ(example.title->GetRect(), wxRect(0, 5, 170, 15)) << "relative to its container, same place";
    ASSERT_NE(page->GetItemManager(), nullptr);
    EXPECT_EQ(page->GetItemManager()->GetItems().size(), 5u) << "three cells and the two containers";
    // The heights add up without gaps: 25 for the header, 180 for the cells and 82 for the footer
    // give 287.
    EXPECT_EQ(page->GetRect(), wxRect(20, 5, 170, 287)) << "the cells and both bands";
    // Three cells and two containers; the texts now hang below the containers. Once frozen the
    // count is five again, but then it is three cells and two texts.
    EXPECT_EQ(page->GetChildren().size(), 5u);
    EXPECT_EQ(example.cells[1]->GetState(), 0);

    // Editing the other way passes through the frozen state.
    page->SetState(1);
    // Containers left over from the first state would show here as additional children.
    EXPECT_EQ(page->GetChildren().size(), 5u);
    EXPECT_NE(page->GetHeaderContainer(), nullptr);

    page->SetState(2);
    EXPECT_EQ(page->GetItemManager(), nullptr);
    EXPECT_EQ(page->GetHeaderContainer(), nullptr);
    EXPECT_EQ(page->GetChildren().size(), 5u) << "every frame a direct child again";
    // Thawing and freezing must be exact inverses, or frames would drift a little with every edit.
    // For the title, (0, 5) plus the container's (20, 5) gives (20, 10) again.
    EXPECT_EQ(example.title->GetRect(), wxRect(20, 10, 170, 15));
    EXPECT_EQ(example.closing->GetRect(), wxRect(20, 260, 170, 15));
    EXPECT_EQ(example.closing->GetParent(), page);
}

TEST_F(Pages, PagesThatCannotBeLaidOutThrow) {
    // Compared letter for letter with the message thrown, so the spelling here has to follow the
    // one in the library.
    const std::string parsing = "Error encoutered during template parsing";
    {
        ParameterRoot root;
        ParameterPage* page = AddPage(root);
        AddText(page, wxRect(20, 10, 170, 15));
        AddText(page, wxRect(20, 260, 170, 15));
        EXPECT_EQ(StateError(page, 0), parsing) << "no image cell";
    }
    {
        ParameterRoot root;
        ParameterPage* page = AddPage(root);
        // Text and cell both start at y 30, side by side. A row has to be either fixed or
        // editable, since the header and footer bands take whole rows.
        AddText(page, wxRect(20, 30, 80, 15));
        AddImage(page, wxRect(110, 30, 80, 100));
        EXPECT_EQ(StateError(page, 0), "Editable and non-editable control on the same line");
    }
    {
        ParameterRoot root;
        ParameterPage* page = AddPage(root);
        AddImage(page, wxRect(20, 20, 170, 100));
        // The first fixed frame after a cell opens the footer, so the cell that follows at y 150
        // has no place in the body.
        AddText(page, wxRect(20, 130, 170, 15));
        AddImage(page, wxRect(20, 150, 170, 100));
        EXPECT_EQ(StateError(page, 0), parsing) << "a cell below the footer";
    }
    {
        // A picture held by the template stands beside a text as a fixed frame.
        ParameterRoot root;
        ParameterPage* page = AddPage(root);
        AddText(page, wxRect(20, 10, 80, 15));
        // The flag makes this image count as fixed. It may therefore share the row with the text,
        // and both end up in the header.
        AddImage(page, wxRect(110, 10, 80, 15))->SetEmbeddedImage(true);
        AddImage(page, wxRect(20, 30, 170, 200));
        EXPECT_EQ(StateError(page, 0), "");
        ASSERT_NE(page->GetHeaderContainer(), nullptr);
        EXPECT_EQ(page->GetHeaderContainer()->GetChildren().size(), 2u);
    }
}

TEST_F(Pages, AFixedFramePartlyOutsideItsBandStaysOnThePage) {
    ParameterRoot root;
    ParameterPage* page = AddPage(root);
    // The text spans x 10 to 200 while the cell spans 20 to 190, so it sticks out by 10 on both
    // sides. Nothing else is left for a header, and none is made.
    ParameterFrameText* wide = AddText(page, wxRect(10, 10, 190, 15));
    AddImage(page, wxRect(20, 30, 170, 200));
    page->SetState(0);
    EXPECT_EQ(wide->GetParent(), page);
    EXPECT_EQ(page->GetHeaderContainer(), nullptr);
}

TEST_F(Pages, TheLastCellCannotBeRemovedNorTheContainersWhileEdited) {
    ParameterRoot root;
    ParameterPage* page = AddPage(root);
    AddText(page, wxRect(20, 10, 170, 15));
    ParameterFrameImage* cell = AddImage(page, wxRect(20, 30, 170, 200));
    AddText(page, wxRect(20, 260, 170, 15));
    page->SetState(1);
    // The header, the cell and the footer. The single cell is what the next check protects, as a
    // page without an image cell cannot be laid out.
    ASSERT_EQ(page->GetChildren().size(), 3u);
    EXPECT_FALSE(page->CanRemove(cell));
    EXPECT_FALSE(page->CanRemove(page->GetHeaderContainer()));
    page->SplitItem(1, cell);
    ASSERT_EQ(page->GetChildren().size(), 4u) << "the split made a second cell";
    // What may be removed depends on the number of cells left: the same cell that was refused
    // before is now allowed. The containers stay refused.
    EXPECT_TRUE(page->CanRemove(cell));
    EXPECT_FALSE(page->CanRemove(page->GetFooterContainer()));
    EXPECT_EQ(page->GetPageCount(), 1);
}

TEST_F(Pages, APageThatCannotTurnKeepsItsSize) {
    ParameterRoot root;
    ParameterPage* tall = AddPage(root);
    // Eighteen rows of 15 and one of 17 fill y 5 to 292. Turned, the page is 210 high, and margins
    // of 5 above and below leave 200, far less than 19 x 15 = 285.
    for (int i = 0; i < 19; ++i)
        AddImage(tall, wxRect(5, 5 + 15 * i, 200, i < 18 ? 15 : 17));
    tall->SetState(0);
    EXPECT_FALSE(tall->Rotate()) << "19 rows of 15 do not fit 200";
    // A refused turn must leave the page as it was, not half changed.
    EXPECT_EQ(tall->GetPageRect(), wxRect(0, 0, 210, 297));

    ParameterPage* plain = AddPage(root);
    AddImage(plain, wxRect(5, 5, 200, 287));
    // The same page is asked twice. Only the state differs between the two calls, so the refusal
    // comes from the page being frozen and not from its layout.
    EXPECT_FALSE(plain->Rotate()) << "a frozen page keeps its size";
    plain->SetState(0);
    EXPECT_TRUE(plain->Rotate());
    EXPECT_EQ(plain->GetPageRect(), wxRect(0, 0, 297, 210));
}

TEST_F(Pages, TheOnlyPageCannotBeRemoved) {
    ParameterRoot root;
    ParameterPage* first = AddPage(root);
    EXPECT_FALSE(first->RemovePage());
    EXPECT_EQ(root.GetChildren().size(), 1u);
    ParameterPage* second = AddPage(root);
    EXPECT_TRUE(second->RemovePage());
    ASSERT_EQ(root.GetChildren().size(), 1u);
    EXPECT_EQ(root.GetChildren().front(), first);
    // A page without a root has no list to be taken from, so the call returns false.
    ParameterPage orphan;
    EXPECT_FALSE(orphan.RemovePage());
    EXPECT_EQ(ParameterPage().GetPageCount(), 1);
}

TEST_F(Pages, HandleIconsAreTheArtTurnedBySide) {
    ParameterPage page;
    const wxImage arrow = wxArtProvider::GetBitmap("wxART_RESIZEARROW", wxART_OTHER).ConvertToImage();
    ASSERT_TRUE(arrow.IsOk());
    const wxImage left = page.GetImage(0, 32);
    // Rotate90(false) turns counter-clockwise, which is how side 0 is expected to look.
    const wxImage expected = arrow.Rotate90(false);
    ASSERT_EQ(left.GetSize(), expected.GetSize());
    // The data holds three bytes per pixel. The sizes were asserted equal just before, so the
    // comparison cannot read past the end of either image.
    EXPECT_EQ(0, memcmp(left.GetData(), expected.GetData(), 3 * left.GetWidth() * left.GetHeight()));
    EXPECT_EQ(page.GetImage(1, 64).GetSize(), wxSize(19, 11)) << "the join arrow turned";
    EXPECT_EQ(page.GetImage(1, 32).GetSize(), wxSize(11, 19));
    // A request it has no icon for is answered with Quib's exception, not with an empty image.
    EXPECT_THROW(page.GetImage(3, 16), Quib::Exception);
}
