// The document root: pages read from a template, frames by their type, the state of every page, the
// new document and its added pages.
#include <gtest/gtest.h>

#include <string>

#include <tinyxml.h>

#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FilmArt.h"

using namespace FcLib;

namespace {

class Root : public FilmArtTest {
protected:
    // A parse error is recorded without ending the test, and the failure message shows the text
    // that did not parse.
    TiXmlDocument Parse(const std::string& text) {
        TiXmlDocument document;
        document.Parse(text.c_str());
        EXPECT_FALSE(document.Error()) << text;
        return document;
    }
    // Each root gets this pool by address. As a fixture member it outlives the roots, which are
    // locals of the test bodies.
    DataObjectPool m_Pool;
};

// A text frame spans x 20 to 190 above two image frames that meet at x 105, both from y 30 to 230.
// "IMAGE" is in capitals so that the type names are also read in another case.
const char* const TwoCellPage =
    "<Page x=\"0\" y=\"0\" w=\"210\" h=\"297\">"
    "<Frame type=\"text\" x=\"20\" y=\"10\" w=\"170\" h=\"15\"/>"
    "<Frame type=\"IMAGE\" x=\"20\" y=\"30\" w=\"85\" h=\"200\"><ImageProp/></Frame>"
    "<Frame type=\"multi-image\" x=\"105\" y=\"30\" w=\"85\" h=\"200\"><ImageProp/></Frame>"
    "</Page>";

} // namespace

TEST_F(Root, PageElementsOfAnyCaseMakePagesAndFramesComeByTheirType) {
    TiXmlDocument document = Parse(std::string("<?xml version=\"1.0\"?><Layout>") + TwoCellPage +
                                   "<PAGE w=\"210\" h=\"297\"><Frame x=\"1\" y=\"1\" w=\"5\" h=\"5\"/>"
                                   "<Frame type=\"chart\"/></PAGE>"
                                   "<page w=\"210\" h=\"297\"/><Sheet/></Layout>");
    ParameterRoot root(&document, &m_Pool);
    // Page, PAGE and page each make a page. Sheet is passed over without failing the read, so four
    // elements give three pages.
    ASSERT_EQ(root.GetChildren().size(), 3u);
    const ParameterPage* first = root.GetChildren().front();
    ASSERT_EQ(first->GetChildren().size(), 3u);
    EXPECT_NE(dynamic_cast<ParameterFrameText*>(first->GetChildren()[0]), nullptr);
    const auto* single = dynamic_cast<ParameterFrameImage*>(first->GetChildren()[1]);
    const auto* multi = dynamic_cast<ParameterFrameImage*>(first->GetChildren()[2]);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(multi, nullptr);
    // Both type names make the same class; only this flag tells the multi-image frame from the
    // single one.
    EXPECT_FALSE(single->GetMultiFrameRequest());
    EXPECT_TRUE(multi->GetMultiFrameRequest());
    EXPECT_TRUE(root.GetChildren()[1]->GetChildren().empty()) << "an untyped frame or unknown type on a page";
    EXPECT_EQ(root.GetState(), 2);

    // With a null document the root has no pages at all, unlike the constructor that takes the
    // pool first, which starts with one page.
    ParameterRoot empty(nullptr, &m_Pool);
    EXPECT_TRUE(empty.GetChildren().empty());
}

TEST_F(Root, AnUntypedFrameInsideAnImageFrameIsItsFooterBand) {
    TiXmlDocument document =
        Parse("<Layout><page w=\"210\" h=\"297\"><Frame type=\"image\" x=\"5\" y=\"5\" w=\"200\" h=\"100\">"
              "<ImageProp/><Frame x=\"0\" y=\"90\" w=\"200\" h=\"10\"><Frame type=\"text\" x=\"0\" y=\"0\" "
              "w=\"50\" "
              "h=\"10\"/></Frame></Frame></page></Layout>");
    ParameterRoot root(&document, &m_Pool);
    ASSERT_EQ(root.GetChildren().size(), 1u);
    ASSERT_EQ(root.GetChildren().front()->GetChildren().size(), 1u);
    auto* image = dynamic_cast<ParameterFrameImage*>(root.GetChildren().front()->GetChildren().front());
    ASSERT_NE(image, nullptr);
    ParameterFrame* band = image->GetFooterBand();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetChildren().size(), 1u);
    // The band starts at 90 in a frame 100 high and is 10 high itself, so 100 - 10 = 90 remain for
    // the images.
    EXPECT_EQ(image->GetImageArea().height, 90) << "the grid is laid out for what the band leaves";
    EXPECT_LE(image->GetCellHeight() * image->GetRows(), 90);
}

TEST_F(Root, APageThatCannotBeEditedLeavesEveryPageFrozen) {
    TiXmlDocument document =
        Parse(std::string("<Layout>") + TwoCellPage +
              "<page w=\"210\" h=\"297\"><Frame type=\"text\" x=\"20\" y=\"10\" w=\"170\" "
              "h=\"15\"/></page></Layout>");
    ParameterRoot root(&document, &m_Pool);
    ASSERT_EQ(root.GetChildren().size(), 2u);
    // The second page holds a text frame and no image frame. It alone blocks the change, for the
    // same call succeeds once that page is removed.
    EXPECT_FALSE(root.SetState(0));
    EXPECT_EQ(root.GetState(), 2);
    // The change is all or nothing: the first page could take state 0, yet it must keep state 2
    // and get no item manager while another page refuses.
    for (const ParameterPage* page : root.GetChildren()) {
        EXPECT_EQ(page->GetState(), 2);
        EXPECT_EQ(page->GetItemManager(), nullptr);
    }
    ASSERT_TRUE(root.GetChildren()[1]->RemovePage());
    EXPECT_TRUE(root.SetState(0));
    EXPECT_EQ(root.GetState(), 0);
    // The state is passed on from the page to its frames, not just stored at the root.
    for (const ParameterFrame* frame : root.GetChildren().front()->GetChildren())
        EXPECT_EQ(frame->GetState(), 0);
    root.ResetState();
    EXPECT_EQ(root.GetChildren().front()->GetState(), 2);
}

TEST_F(Root, ANewDocumentHasOneA4PageOfOneCellAndAddedPagesFollowTheFirst) {
    ParameterRoot root(&m_Pool, nullptr);
    ASSERT_EQ(root.GetChildren().size(), 1u);
    ParameterPage* first = root.GetChildren().front();
    EXPECT_EQ(first->GetPageRect(), wxRect(0, 0, 210, 297));
    EXPECT_EQ(first->GetBackgroundColour(), *wxWHITE);
    ASSERT_EQ(first->GetChildren().size(), 1u);
    // The cell leaves 5 on every side: 210 - 2 * 5 = 200 and 297 - 2 * 5 = 287. The qualified call
    // reads the base class's rectangle even where the frame's class overrides GetRect.
    EXPECT_EQ(first->GetChildren().front()->ParameterFrame::GetRect(), wxRect(5, 5, 200, 287));
    EXPECT_FALSE(first->RemovePage()) << "the only page";

    // Size and colour are moved away from the defaults first; otherwise a new page copied from the
    // first could not be told from a default A4 page in white.
    first->SetRectFields(0, 0, 297, 210);
    first->SetBackgroundColour(*wxBLACK);
    ASSERT_TRUE(root.SetState(1));
    ParameterPage* added = root.AddPage();
    ASSERT_EQ(root.GetChildren().size(), 2u);
    EXPECT_EQ(added->GetPageRect(), wxRect(0, 0, 297, 210));
    EXPECT_EQ(added->GetBackgroundColour(), *wxBLACK);
    // The root was put in state 1 before the page was added, so the new page has to take over that
    // state and have its item manager at once.
    EXPECT_EQ(added->GetState(), 1);
    EXPECT_NE(added->GetItemManager(), nullptr);
}

TEST_F(Root, TheStampRisesOnlyWhenSomethingBelowChanges) {
    TiXmlDocument document = Parse(std::string("<Layout>") + TwoCellPage + "</Layout>");
    ParameterRoot root(&document, &m_Pool);
    // Two reads in a row must agree, which shows that asking for the stamp does not raise it. The
    // colour is then changed on a frame two levels below the root, so the rise has to be seen
    // through the page.
    const int before = root.GetTimeStamp();
    EXPECT_EQ(root.GetTimeStamp(), before);
    root.GetChildren().front()->GetChildren().front()->SetBackgroundColour(*wxRED);
    EXPECT_GT(root.GetTimeStamp(), before);
}
