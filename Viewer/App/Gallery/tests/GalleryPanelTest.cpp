/*
 * Runs the real gallery panel in a frame and checks erasing, frame stepping and the pixels that
 * reach the screen. The fixture logs the panel's events as short strings, so one vector shows both
 * their content and their order, and message boxes are answered by a preset value. Most tests hand
 * finished thumbnails straight to the controller; one adds files and waits for the real load. The
 * tests that read the screen skip unless they have an X server of their own.
 */
#include "App/Gallery/Controller.h"
#include "App/Gallery/ListPanelGallery.h"
#include "App/Gallery/wxGalleryEvent.h"

#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "Windows/PanelList.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/filename.h>
#include <wx/image.h>

using namespace Gallery;
using namespace Gallery::GUI;

namespace {

// The gallery with its message boxes answered by the test.
class AnsweredGallery : public ListPanelGallery {
public:
    using ListPanelGallery::ListPanelGallery;
    // Returns at once, where a modal box would wait for a user; the text is kept for the test to
    // check.
    int ShowMessage(const wxString& message, const wxString&, long) override {
        messages.push_back(message);
        return answer;
    }
    std::vector<wxString> messages;
    int answer = wxID_YES;
};

class GalleryPanel : public ::testing::Test {
protected:
    // A skip leaves here with `frame` and `gallery` still null, and TearDown runs all the same,
    // hence its null check.
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        frame = new wxFrame(nullptr, wxID_ANY, "Gallery", wxPoint(0, 0), wxSize(800, 220));
        // The frame is the parent and destroys the gallery with itself, so the fixture never
        // deletes it.
        gallery = new AnsweredGallery(wxSize(128, 128), frame);
        gallery->SetBackgroundColour(*wxBLACK);
        gallery->Bind(wxEVT_GALLERY_DELETE_ITEM, [this](wxGalleryEvent& e) {
            events.push_back("delete " + std::to_string(e.GetIndex()) + " " +
                             std::string(e.GetFileName().GetFullName().utf8_str()) + " " +
                             std::to_string(e.GetSelectedCount()));
        });
        gallery->Bind(wxEVT_GALLERY_DELETE_ALL_ITEMS, [this](wxGalleryEvent&) { events.push_back("delete all"); });
        gallery->Bind(wxEVT_GALLERY_ITEM_ADDED,
                      [this](wxGalleryEvent& e) { events.push_back("added " + std::to_string(e.GetIndex())); });
        frame->Show();
    }
    void TearDown() override {
        if (frame != nullptr)
            frame->Destroy();
        // Destroy only schedules a top-level window for deletion; pumping events lets that happen
        // before the next test.
        OrvaneTest::PumpEvents(50);
    }
    // A loaded file of `frames` frames, each half red, half blue, reported to the controller.
    void AddLoaded(const std::string& path, Core::FileKind kind, int frames, const Core::DicomInfo& info = {}) {
        auto thumbnail = std::make_shared<Core::Thumbnail>(path, "", kind);
        for (int i = 0; i < frames; ++i) {
            auto image = std::make_shared<wxImage>(128, 128);
            // The two halves differ so that a mirrored frame can be told from a plain one.
            image->SetRGB(wxRect(0, 0, 64, 128), 220, 0, 0);
            image->SetRGB(wxRect(64, 0, 64, 128), 0, 0, 220);
            thumbnail->AddFrame(image);
        }
        // Set before the thumbnail is reported, so that the row is drawn with this information.
        thumbnail->SetDicomInfo(info);
        gallery->GetController()->OnLoadingStarted(thumbnail);
        gallery->GetController()->OnLoadingFinished(thumbnail);
    }
    void AddFive() {
        for (int i = 0; i < 5; ++i)
            AddLoaded("/p/file" + std::to_string(i) + ".dcm", 1, 1);
        // Handles events still pending, so that none of the additions lands in the log after a
        // test has cleared it.
        OrvaneTest::PumpEvents(50);
    }

    wxFrame* frame = nullptr;
    AnsweredGallery* gallery = nullptr;
    std::vector<std::string> events;
};

TEST_F(GalleryPanel, EraseWithNothingSelectedSaysSoAndRemovesNothing) {
    AddFive();
    gallery->DeleteSelection();
    ASSERT_EQ(gallery->messages.size(), 1u);
    EXPECT_EQ(gallery->messages[0], "Nothing to delete.");
    EXPECT_EQ(gallery->GetItemCount(), 5);
}

TEST_F(GalleryPanel, ErasingRowsOneAndThreeOfFiveGoesFromTheLastDown) {
    AddFive();
    EXPECT_EQ(events.front(), "added 0");
    EXPECT_EQ(events.back(), "added 4");
    events.clear();
    gallery->GetList()->SetItemSelected(1, true);
    gallery->GetList()->SetItemSelected(3, true);
    gallery->DeleteSelection();
    // The last row goes first: removing row 1 first would move file3 to index 2. The final number
    // is the count of selected rows, 2 and then 1, since row 3 is gone by the second event.
    EXPECT_EQ(events, (std::vector<std::string>{"delete 3 file3.dcm 2", "delete 1 file1.dcm 1"}));
    EXPECT_EQ(gallery->GetItemCount(), 3);
    // file0, file2 and file4 remain, so index 1 is now file2.
    EXPECT_EQ(gallery->GetController()->GetFileName(1), "/p/file2.dcm");
}

TEST_F(GalleryPanel, ErasingEveryRowIsOneDeleteAllAndNoAnswerKeepsThem) {
    AddFive();
    events.clear();
    for (int i = 0; i < 5; ++i)
        gallery->GetList()->SetItemSelected(i, true);
    gallery->answer = wxID_NO;
    gallery->DeleteSelection();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(gallery->GetItemCount(), 5);
    // The selection survives the refusal, so the second call needs no new selecting.
    gallery->answer = wxID_YES;
    gallery->DeleteSelection();
    EXPECT_EQ(events, (std::vector<std::string>{"delete all"}));
    EXPECT_EQ(gallery->GetItemCount(), 0);
    EXPECT_EQ(gallery->GetController()->GetItem(0), nullptr);
}

TEST_F(GalleryPanel, AVetoedDeleteKeepsTheRow) {
    AddFive();
    // Handlers bound later run first in wxWidgets, and this one does not skip the event, so the
    // fixture's logging handler is not reached.
    gallery->Bind(wxEVT_GALLERY_DELETE_ITEM, [](wxGalleryEvent& e) { e.Veto(); });
    gallery->GetList()->SetItemSelected(2, true);
    gallery->DeleteSelection();
    EXPECT_EQ(gallery->GetItemCount(), 5);
    EXPECT_EQ(gallery->GetController()->FindItem("/p/file2.dcm"), 2);
}

TEST_F(GalleryPanel, TheWheelStepsOnlyThroughTheFramesAFileHas) {
    AddLoaded("/p/multi.dcm", 1, 3);
    AddLoaded("/p/single.dcm", 1, 1);
    // From frame 0 two steps reach frame 2, the last of three.
    EXPECT_TRUE(gallery->StepFrame(0, 2));
    EXPECT_EQ(gallery->GetController()->GetItem(0)->GetFrame(), 2);
    // Steps past either end are refused, not cut to the nearest frame: 2 + 1 = 3 is too high and 2
    // - 3 = -1 too low. A single frame has nowhere to go, and a step of 0 counts as no change.
    EXPECT_FALSE(gallery->StepFrame(0, 1));
    EXPECT_FALSE(gallery->StepFrame(0, -3));
    EXPECT_FALSE(gallery->StepFrame(1, 1));
    EXPECT_FALSE(gallery->StepFrame(0, 0));
}

// A picture cut to nothing, and one gone, added beside one that shows: once their loads end, their rows
// on the screen say so ("Invalid Image..." in white on the row's black), as a picture that cannot be
// rendered does, and the third shows its picture. They had read "Loading Image..." for good.
TEST_F(GalleryPanel, ARowOfAPictureThatCannotBeLoadedSaysSoOnTheScreen) {
    // The test reads pixels off the screen, where on a shared display another window could cover
    // the frame.
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of its own";
    wxInitAllImageHandlers();
    OrvaneTest::ScopedTempDir dir;
    const std::string empty = dir.File("empty.png"), gone = dir.File("gone.png"), shown = dir.File("shown.png");
    OrvaneTest::WriteFile(empty, "");
    wxImage picture(128, 128);
    picture.SetRGB(wxRect(0, 0, 128, 128), 220, 0, 0);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(shown), wxBITMAP_TYPE_PNG));
    for (const std::string& file : {empty, gone, shown})
        gallery->AddFile(wxFileName(wxString::FromUTF8(file)));
    Controller& controller = *gallery->GetController();
    wxBitmap loading, invalid;
    // Drawn by the controller's own method, so the comparison does not depend on the fonts of the
    // machine.
    ASSERT_TRUE(controller.DrawMessage(loading, *wxBLACK, "Loading Image..."));
    ASSERT_TRUE(controller.DrawMessage(invalid, *wxBLACK, "Invalid Image..."));
    const wxImage loadingPixels = loading.ConvertToImage(), invalidPixels = invalid.ConvertToImage();
    // The white text's pixels of a row's thumbnail on the screen, and how many of them are the
    // message's.
    const auto rowOnScreen = [&](int index) {
        frame->Layout();
        frame->Refresh();
        OrvaneTest::PumpEvents(100);
        wxWindow* row = gallery->GetList()->GetItem(index);
        return OrvaneTest::GrabScreen(wxRect(row->GetScreenPosition() + wxPoint(1, 1), wxSize(128, 128)));
    };
    // True when at least nine tenths of the message's bright pixels are bright on the screen too:
    // 200 text pixels need 180. Testing red and green together keeps the red picture (220, 0, 0)
    // from passing as white, and a message without bright pixels never matches.
    const auto sameWhite = [](const wxImage& screen, const wxImage& drawn) {
        int white = 0, same = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const bool onScreen = screen.GetRed(x, y) > 128 && screen.GetGreen(x, y) > 128;
                const bool inDrawn = drawn.GetRed(x, y) > 128 && drawn.GetGreen(x, y) > 128;
                white += inDrawn ? 1 : 0;
                same += onScreen && inDrawn ? 1 : 0;
            }
        return white > 0 && same * 10 >= white * 9;
    };
    // Loads end in their own time, so the rows are grabbed again until they match. The count comes
    // first because FindItem gives -1 for a file without a row, and GetItem needs a real index.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] {
        return gallery->GetItemCount() == 3 && sameWhite(rowOnScreen(controller.FindItem(empty)), invalidPixels) &&
               sameWhite(rowOnScreen(controller.FindItem(gone)), invalidPixels);
    }, 20000)) << "the rows do not say the pictures cannot be shown";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), "gallery-panel-invalid");
    for (const std::string& file : {empty, gone}) {
        SCOPED_TRACE(file);
        // Both messages contain "Image...", so a match with one could be partly the other; this
        // rules that out.
        EXPECT_FALSE(sameWhite(rowOnScreen(controller.FindItem(file)), loadingPixels));
    }
    const wxImage shownRow = rowOnScreen(controller.FindItem(shown));
    // White text would pass this check as well, so the next one makes sure that it is not the
    // message.
    EXPECT_GT(shownRow.GetRed(64, 64), 150) << "the picture that loads does not show";
    EXPECT_FALSE(sameWhite(shownRow, invalidPixels));
}

TEST_F(GalleryPanel, AMirroredThumbnailIsDrawnOnScreenReversed) {
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of its own";
    // A lateral view of the right side: shown as if LeftToRight were off, which mirrors this frame.
    Core::DicomInfo lateral;
    lateral.columns = lateral.rows = 128;
    lateral.frameCount = 1;
    Core::OrientationVector v;
    // Rows run along +y, towards the back of the patient, and columns along -z, towards the feet.
    v.values = {0, 1, 0, 0, 0, -1};
    lateral.orientations.push_back(v);
    lateral.viewKind = 6;
    lateral.isRight = true;
    // A standard picture with default information, as the unmirrored reference for the same
    // pixels.
    AddLoaded("/p/plain.png", 0, 1);
    AddLoaded("/p/lateral.dcm", 1, 1, lateral);
    frame->Layout();
    OrvaneTest::PumpEvents(300);
    ASSERT_EQ(gallery->GetItemCount(), 2);
    wxWindow* plainRow = gallery->GetList()->GetItem(0);
    wxWindow* lateralRow = gallery->GetList()->GetItem(1);
    const wxImage screen = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(screen, "gallery-panel");
    const wxPoint origin = frame->GetScreenPosition();
    // The grab starts at the frame's corner, so screen positions are made relative to it. x and y
    // count from the row's own corner, border included: 33 is 1 + 32 and 97 is 1 + 96.
    const auto at = [&](wxWindow* row, int x, int y) {
        const wxPoint p = row->GetScreenPosition() - origin + wxPoint(x, y);
        return wxColour(screen.GetRed(p.x, p.y), screen.GetGreen(p.x, p.y), screen.GetBlue(p.x, p.y));
    };
    // Rows: 1 pixel border, then the 128 x 128 thumbnail; sample the middle of each half.
    EXPECT_GT(at(plainRow, 33, 100).Red(), 150);
    EXPECT_GT(at(plainRow, 97, 100).Blue(), 150);
    // The source frame is the same as the plain row's, so blue on the left can come only from the
    // mirroring.
    EXPECT_GT(at(lateralRow, 33, 100).Blue(), 150);
    EXPECT_GT(at(lateralRow, 97, 100).Red(), 150);
}

} // namespace
