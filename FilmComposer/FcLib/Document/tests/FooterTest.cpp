// The footer band of an image frame: made with its first item, arranged in a grid, gone with its last.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <map>
#include <vector>

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamText.h"
#include "FcTesting.h"

using namespace FcLib;
using namespace FcTest;

namespace {

// Sets the size without a layout and, when images are asked for, gives the frame a container of 40
// x 30 pictures and lays it out. The frame stays the caller's; the returned pointer is the same
// object.
ParameterFrameImage* FrameOf(ParameterFrameImage& frame, int width, int height, int images = 0) {
    frame.SetRectFields(0, 0, width, height);
    if (images > 0) {
        std::vector<std::shared_ptr<ImageData>> frames;
        for (int i = 0; i < images; ++i)
            frames.push_back(Frame(40, 30, 1, 1));
        frame.SetImageContainer(Container(frames), {});
        frame.Relayout(-1, -1);
    }
    return &frame;
}

// A band of the given size holding `items` text items of types 1, 2, ...
ParameterFrame* BandWithItems(ParameterFrameImage& frame, const wxRect& rect, int items) {
    // The constructor only takes the parent's links, so the band and its items must also be
    // appended. From then on the frame owns the band and the band its items, and no test deletes
    // them.
    auto* band = new ParameterFrame(&frame);
    band->SetRectFields(rect.x, rect.y, rect.width, rect.height);
    frame.AppendChild(band);
    for (int i = 0; i < items; ++i) {
        auto* item = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), band);
        // Types start at 1 and differ, so a test can find an item by its position plus one.
        item->SetTextType(i + 1);
        band->AppendChild(item);
    }
    return band;
}

} // namespace

TEST(Footer, TheFirstItemMakesABandTenHighAtTheBottomOfAFrameOfAtLeast25) {
    ParameterFrameImage low;
    // A height of 24 is one below the limit: the toggle is refused and must leave no half-made
    // band behind.
    FrameOf(low, 100, 24);
    EXPECT_FALSE(low.ToggleFooterItem(TextPatientName));
    EXPECT_EQ(low.GetFooterBand(), nullptr);
    EXPECT_TRUE(low.GetChildren().empty());

    ParameterFrameImage frame;
    FrameOf(frame, 100, 25, 4);
    ASSERT_TRUE(frame.ToggleFooterItem(TextPatientName));
    ParameterFrame* band = frame.GetFooterBand();
    ASSERT_NE(band, nullptr);
    // The band takes the last 10 of 25 units, so it starts at 15 and the pictures keep the 15
    // above it.
    EXPECT_EQ(band->GetRect(), wxRect(0, 15, 100, 10));
    EXPECT_EQ(frame.GetImageArea(), wxRect(0, 0, 100, 15)) << "the images get what the band leaves";
    EXPECT_TRUE(frame.HasFooterItem(TextPatientName));
    EXPECT_FALSE(frame.HasFooterItem(TextKV));
}

TEST(Footer, RemovingTheLastItemRemovesTheBandAndGivesTheImagesTheWholeFrame) {
    ParameterFrameImage frame;
    FrameOf(frame, 100, 60, 2);
    ASSERT_TRUE(frame.ToggleFooterItem(TextKV));
    ASSERT_TRUE(frame.ToggleFooterItem(TextNone));
    // Toggling an item that is present removes it. The band must survive this step because the
    // comment still stands in it.
    EXPECT_TRUE(frame.ToggleFooterItem(TextKV));
    ASSERT_NE(frame.GetFooterBand(), nullptr) << "the comment is left";
    EXPECT_TRUE(frame.ToggleFooterItem(TextNone));
    EXPECT_EQ(frame.GetFooterBand(), nullptr);
    EXPECT_TRUE(frame.GetChildren().empty());
    // With the band gone the pictures get back all 60 units of height.
    EXPECT_EQ(frame.GetImageArea(), wxRect(0, 0, 100, 60));
}

TEST(Footer, ItemsFillOneRowWhileTheyFitTheWidth) {
    ParameterFrameImage frame;
    FrameOf(frame, 100, 100);
    ParameterFrame* band = BandWithItems(frame, wxRect(0, 80, 39, 20), 4);
    ASSERT_TRUE(frame.ArrangeFooterItems());
    int k = 0;
    // Four items share a width of 39: 39 / 4 is cut to 9, so they stand at 0, 9, 18 and 27, and
    // the last 3 units stay empty. Each takes the full height of the band.
    for (ParameterFrame* item : band->GetChildren())
        EXPECT_EQ(item->GetRect(), wxRect(9 * k++, 0, 9, 20));
}

TEST(Footer, ABandRefusesMoreItemsThanItsCellsAndChangesNothing) {
    struct Case {
        wxRect band;
        int items;
        bool accepted;
    } cases[] = {
        {wxRect(0, 90, 12, 9), 0, true},  // one cell at least, however small
        {wxRect(0, 90, 12, 9), 1, false}, // ... but only one
        {wxRect(0, 80, 39, 20), 5, true},
        {wxRect(0, 80, 39, 20), 6, false}, // 3 x 2 cells
    };
    // The cases come in pairs on both sides of a limit. A band of 12 x 9 takes its first item and
    // refuses a second; one of 39 x 20 takes a sixth and refuses a seventh.
    for (const Case& c : cases) {
        ParameterFrameImage frame;
        FrameOf(frame, 100, 100);
        ParameterFrame* band = BandWithItems(frame, c.band, c.items);
        EXPECT_EQ(frame.AutoArrangeFooter(false, nullptr, TextPageNumber), c.accepted) << c.items;
        // An accepted call adds exactly one item; a refused one must leave the count as it was.
        EXPECT_EQ(band->GetChildren().size(), static_cast<size_t>(c.items + (c.accepted ? 1 : 0))) << c.items;
    }
}

TEST(Footer, AddingAPresentItemOrRemovingAMissingOneIsRefused) {
    ParameterFrameImage frame;
    FrameOf(frame, 100, 100);
    ParameterFrame* band = BandWithItems(frame, wxRect(0, 90, 100, 10), 1);
    auto* item = frame.FindFooterItem(1);
    ASSERT_NE(item, nullptr);
    // The first argument chooses between adding (false) and removing (true). Type 1 is already in
    // the band and type 2 is not, so both calls contradict what is there.
    EXPECT_FALSE(frame.AutoArrangeFooter(false, item, 1));
    EXPECT_FALSE(frame.AutoArrangeFooter(true, nullptr, 2));
    EXPECT_EQ(band->GetChildren().size(), 1u);
}

TEST(Footer, NewItemsTakeTheColoursOfTheFirstItemOrContrastWithTheBand) {
    // The choice turns on the sum of red, green and blue: 3 x 130 = 390 gives black, and one less
    // gives white.
    EXPECT_EQ(ContrastColour(wxColour(130, 130, 130)), *wxBLACK); // 390
    EXPECT_EQ(ContrastColour(wxColour(130, 130, 129)), *wxWHITE); // 389
    ParameterFrameImage frame;
    FrameOf(frame, 100, 100);
    frame.SetBackgroundColour(wxColour(20, 20, 20));
    ASSERT_TRUE(frame.ToggleFooterItem(TextPatientName));
    ParameterFrameText* first = frame.FindFooterItem(TextPatientName);
    ASSERT_NE(first, nullptr);
    // The background sums to 3 x 20 = 60, far below 390, so the first item's text is white.
    EXPECT_EQ(first->GetTextColour(), *wxWHITE);
    EXPECT_FALSE(first->IsModeEditable()) << "only the comment stays editable";
    // Both colours are changed to values the contrast rule does not produce, so the next item can
    // only have them by copying from the first.
    first->SetTextColour(wxColour(255, 0, 0));
    first->SetBackgroundColour(wxColour(0, 0, 255));
    ASSERT_TRUE(frame.ToggleFooterItem(TextNone));
    ParameterFrameText* comment = frame.FindFooterItem(TextNone);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->GetTextColour(), wxColour(255, 0, 0));
    EXPECT_EQ(comment->GetBackgroundColour(), wxColour(0, 0, 255));
    EXPECT_TRUE(comment->IsModeEditable());
}

TEST(Footer, TheLabelTableKnowsTheSixteenItemsAndTellsWhetherTheBandHoldsOne) {
    ParameterFrameImage frame;
    FrameOf(frame, 100, 100);
    std::map<wxString, int> labels;
    // The table is filled even when the answer is false; the return value tells only whether the
    // band holds items.
    EXPECT_FALSE(frame.GetFooterLabels(labels)) << "no band";
    EXPECT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels.at("Comment"), 0);
    EXPECT_EQ(labels.at("Zoom %"), 14);
    EXPECT_EQ(labels.at("Page number"), 15);
    ASSERT_TRUE(frame.ToggleFooterItem(TextKV));
    EXPECT_TRUE(frame.GetFooterLabels(labels));
}

TEST(Footer, ABandAtTheBottomStaysThereWhenTheFrameIsResized) {
    ParameterFrameImage frame;
    FrameOf(frame, 100, 100, 3);
    ASSERT_TRUE(frame.ToggleFooterItem(TextKV));
    ASSERT_TRUE(frame.ToggleFooterItem(TextMs));
    frame.SetRect(wxRect(10, 10, 60, 80));
    ParameterFrame* band = frame.GetFooterBand();
    ASSERT_NE(band, nullptr);
    // The band is relative to the frame, so the frame's own place at (10, 10) does not appear in
    // it: 80 - 10 = 70 from the top, over the new width of 60.
    EXPECT_EQ(band->GetRect(), wxRect(0, 70, 60, 10));
    // Two items share 60 units, so the second starts at 30.
    EXPECT_EQ(frame.FindFooterItem(TextMs)->GetRect(), wxRect(30, 0, 30, 10)) << "arranged for the new width";
    EXPECT_EQ(frame.GetRect(), wxRect(10, 10, 60, 80));
    EXPECT_EQ(frame.GetImageArea().height, 70);
}

// The band of a template's frame keeps the places the template gives its items, the words of the
// zoom right-aligned up to 150 and the zoom from 152, as the frame is made and laid out at its own size;
// they are arranged again once its width changes. The frame, laid out at the size it was read with, had
// cut the band into two cells of one width: the words ended where the zoom began.
TEST(Footer, ATemplatesBandKeepsItsItemsWhereItPutsThemUntilTheFrameChangesItsWidth) {
    // The band's element gives no x, y or width, so these come from its frame: width 190 and,
    // aligned to the bottom, y 198 - 6 = 192. The items take 150 and 38 of it with a gap of 2, a
    // division that equal cells would not produce.
    TiXmlDocument document;
    document.Parse("<Frame index=\"10\" type=\"multi-image\" x=\"10\" y=\"84\" w=\"190\" h=\"198\">"
                   "<ImageProp scale=\"bestFit\"/><Frame h=\"6\" alignment=\"bottom\">"
                   "<Frame index=\"20\" type=\"text\" x=\"0\" y=\"0\" w=\"150\" h=\"6\"><TextProp "
                   "TextAlignment=\"right\" TextValue=\"Zoom of the slices, not at true size:\"/></Frame>"
                   "<Frame index=\"21\" type=\"text\" x=\"152\" y=\"0\" w=\"38\" h=\"6\"><TextProp "
                   "TextType=\"ImageZoom\" TextAlignment=\"left\"/></Frame></Frame></Frame>");
    ASSERT_NE(document.RootElement(), nullptr);
    ParameterFrameImage frame(document.RootElement(), nullptr, nullptr, wxSize(210, 297), true);
    const ParameterFrame* band = frame.GetFooterBand();
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->GetChildren().size(), 2u);
    // Reads the children anew through the same band pointer at each call, so the test also depends
    // on SetRect keeping the band object.
    const auto places = [&band] {
        std::vector<wxRect> rects;
        for (const ParameterFrame* item : band->GetChildren())
            rects.push_back(item->GetRect());
        return rects;
    };
    const std::vector<wxRect> read = {wxRect(0, 0, 150, 6), wxRect(152, 0, 38, 6)};
    EXPECT_EQ(places(), read) << "as read from the template";
    // The same rectangle again means the same width, and that must not set off a new arrangement.
    frame.SetRect(frame.GetRect());
    EXPECT_EQ(places(), read) << "laid out again at its size";
    frame.SetRect(wxRect(10, 84, 100, 198));
    // At width 100 the template's places give way to two equal cells of 50, and the gap between
    // the items disappears.
    EXPECT_EQ(places(), (std::vector<wxRect>{wxRect(0, 0, 50, 6), wxRect(50, 0, 50, 6)}))
        << "arranged for the new width";
}

TEST(Footer, TextChildrenStackUpwardFromTheBandInTheirOrder) {
    ParameterFrameImage frame;
    FrameOf(frame, 100, 100);
    BandWithItems(frame, wxRect(0, 90, 100, 10), 1);
    auto* upper = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), &frame);
    // The places set here are to be overwritten; only the heights 6 and 8 survive the stacking.
    upper->SetRectFields(3, 10, 40, 6);
    frame.AppendChild(upper);
    auto* lower = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), &frame);
    lower->SetRectFields(3, 50, 40, 8);
    frame.AppendChild(lower);
    frame.StackTextChildren();
    // The child appended last stands next to the band: 90 - 8 = 82, and the one before it at 82 -
    // 6 = 76. Both move to x 0 and take the full width of 100.
    EXPECT_EQ(lower->GetRect(), wxRect(0, 82, 100, 8));
    EXPECT_EQ(upper->GetRect(), wxRect(0, 76, 100, 6));
    // Deletes the two text frames, so upper and lower must not be used after this call. The item
    // inside the band is a grandchild and does not count.
    frame.DeleteTextChildren();
    ASSERT_EQ(frame.GetChildren().size(), 1u) << "the band is no text child";
    EXPECT_EQ(frame.GetChildren().front(), frame.GetFooterBand());
}

TEST(ImageAreaWithFooter, TheMaxGridAndVisibleFractionFollowTheImageArea) {
    ParameterFrameImage frame;
    FrameOf(frame, 100, 61, 1);
    EXPECT_EQ(frame.GetMaxGrid(), wxSize(4, 6)); // (rows, columns)
    ASSERT_TRUE(frame.ToggleFooterItem(TextKV));
    // The band takes 10 of the 61 units, and the remaining 51 hold one row less. The width is
    // unchanged, so the six columns stay.
    EXPECT_EQ(frame.GetMaxGrid(), wxSize(3, 6));
    frame.SetZoom(ParameterFrameImage::ScaleUserDefined, 10.0, 0, 0);
    const wxRealPoint visible = frame.GetVisibleFraction(0);
    // At zoom 10 a picture of 40 x 30 measures 400 x 300, and the visible part is the cell's share
    // of that.
    EXPECT_DOUBLE_EQ(visible.x, frame.GetCellWidth() / 400.0);
    EXPECT_DOUBLE_EQ(visible.y, frame.GetCellHeight() / 300.0);
    frame.SetZoom(ParameterFrameImage::ScaleUserDefined, 0.1, 0, 0);
    // At zoom 0.1 the picture measures 4 x 3 and fits into the cell; the fraction is held at 1
    // rather than rising above it.
    EXPECT_EQ(frame.GetVisibleFraction(0), wxRealPoint(1.0, 1.0));
}
