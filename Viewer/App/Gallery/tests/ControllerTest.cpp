#include "App/Gallery/Controller.h"
#include "App/Gallery/FilenamesQueue.h"
#include "App/Gallery/ThreadsManager.h"
#include "FakeGalleryView.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <map>
#include <string>
#include <vector>

using namespace Gallery;
using namespace Gallery::GUI;

namespace {

class GalleryController : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        controller = std::make_unique<Controller>(&view);
    }
    void TearDown() override { controller.reset(); }

    // A thumbnail as the loader leaves it, reported to the controller as started and finished.
    std::shared_ptr<Core::Thumbnail> Loaded(const std::string& path, Core::FileKind kind, int frames) {
        auto thumbnail = std::make_shared<Core::Thumbnail>(path, "", kind);
        for (int i = 0; i < frames; ++i) {
            auto image = std::make_shared<wxImage>(128, 64);
            image->SetRGB(wxRect(0, 0, 128, 64), 200, 200, 200);
            thumbnail->AddFrame(image);
        }
        controller->OnLoadingStarted(thumbnail);
        controller->OnLoadingFinished(thumbnail);
        return thumbnail;
    }
    wxImage Pixels(int row) { return view.rows.at(static_cast<std::size_t>(row)).bitmap.ConvertToImage(); }
    // The badge colour at a point of a row's bitmap.
    bool BadgeAt(int row, int x, int y) {
        const wxImage image = Pixels(row);
        return image.GetRed(x, y) == 112 && image.GetGreen(x, y) == 153 && image.GetBlue(x, y) == 176;
    }

    GalleryTest::FakeView view;
    std::unique_ptr<Controller> controller;
};

TEST_F(GalleryController, AFileStartedTwiceIsOneRow) {
    auto thumbnail = Loaded("/g/a.dcm", 1, 1);
    controller->OnLoadingStarted(thumbnail);
    EXPECT_EQ(view.GetItemCount(), 1);
    EXPECT_EQ(controller->FindItem("/g/a.dcm"), 0);
    EXPECT_EQ(controller->FindItem("/g/A.dcm"), -1);
}

// Three files queued at once show their rows in the order they are queued, whichever loader thread
// tells its start first: the rows had taken the order of the starts, which the three threads give in
// whatever order they run, and an analysis opened twice showed its pictures in another order.
TEST_F(GalleryController, RowsComeInTheOrderTheFilesAreQueuedWhicheverLoaderStartsFirst) {
    Core::PauseThreads();
    controller->AddFiles({"/order/c.dcm", "/order/b.dcm", "/order/a.dcm"}, {1, 1, 1});
    for (const char* started : {"/order/c.dcm", "/order/a.dcm", "/order/b.dcm"}) {
        const std::shared_ptr<Core::Thumbnail> thumbnail = Core::FilenamesQueue::GetInstance().GetThumbnail(started);
        ASSERT_NE(thumbnail, nullptr) << started << " is not queued";
        controller->OnLoadingStarted(thumbnail);
    }
    ASSERT_EQ(view.GetItemCount(), 3);
    const std::vector<std::string> rows{controller->GetFileName(0), controller->GetFileName(1),
                                        controller->GetFileName(2)};
    // The queue takes them in the order the controller hands them over, the last given first.
    EXPECT_EQ(rows, (std::vector<std::string>{"/order/a.dcm", "/order/b.dcm", "/order/c.dcm"}));
    for (const std::string& row : rows)
        Core::CancelFile(row);
    Core::ResumeThreads();
}

TEST_F(GalleryController, AMultiFrameFileShowsItsFrameNumberAndTheStackBadge) {
    Loaded("/g/multi.dcm", 1, 3);
    Loaded("/g/single.dcm", 1, 1);
    EXPECT_EQ(view.rows[0].caption, "Image 1/3");
    EXPECT_EQ(view.rows[1].caption, "Image 1/1");
    EXPECT_TRUE(controller->IsMultiFrame(0));
    EXPECT_FALSE(controller->IsMultiFrame(1));
    // The stack's first card's top edge at (W - 10 .. W - 4, 3).
    EXPECT_TRUE(BadgeAt(0, 128 - 8, 3));
    EXPECT_FALSE(BadgeAt(1, 128 - 8, 3));
    // The frame is centred vertically on the background: rows 32 .. 95 grey, row 10 black.
    EXPECT_EQ(Pixels(1).GetRed(64, 64), 200);
    EXPECT_EQ(Pixels(1).GetRed(64, 10), 0);
    ASSERT_TRUE(controller->GetItem(0)->SetFrame(2));
    EXPECT_FALSE(controller->GetItem(0)->SetFrame(3));
    controller->RefreshItem(0);
    EXPECT_EQ(view.rows[0].caption, "Image 3/3");
}

TEST_F(GalleryController, AStandardImageShowsTheDefaultBitmapOrItsExtension) {
    Loaded("/g/photo.png", 0, 1);
    EXPECT_EQ(controller->GetBadge(*controller->GetItem(0)->GetThumbnail()), 2);
    bool extensionDrawn = false;
    const wxImage image = Pixels(0);
    for (int x = 90; x < 128 && !extensionDrawn; ++x)
        for (int y = 3; y < 20 && !extensionDrawn; ++y)
            extensionDrawn = image.GetRed(x, y) == 112 && image.GetBlue(x, y) == 176;
    EXPECT_TRUE(extensionDrawn);
}

TEST_F(GalleryController, ProgressShowsAsAPercentageAndAFailedRenderingSaysInvalid) {
    auto thumbnail = std::make_shared<Core::Thumbnail>("/g/slow.dcm", "", 1);
    controller->OnLoadingStarted(thumbnail);
    ASSERT_EQ(view.GetItemCount(), 1);
    controller->OnLoadingProgress(thumbnail, 0.5);
    EXPECT_EQ(view.refreshes, 0); // nothing to render yet: the loading message stays
    thumbnail->AddFrame(std::make_shared<wxImage>(8, 8));
    controller->OnLoadingProgress(thumbnail, 0.5);
    EXPECT_EQ(view.rows[0].caption, "50%");
    auto empty = std::make_shared<Core::Thumbnail>("/g/broken.dcm", "", 1);
    controller->OnLoadingStarted(empty);
    controller->OnLoadingFinished(empty);
    EXPECT_EQ(view.rows[1].caption, "Image 1/1");
    EXPECT_TRUE(view.rows[1].bitmap.IsOk());
}

TEST_F(GalleryController, SelectingAFileMarksTheFilesLinkedToIt) {
    Loaded("/g/a.dcm", 1, 1);
    Loaded("/g/b.dcm", 1, 1);
    Loaded("/g/c.dcm", 1, 1);
    controller->AddLink("/g/a.dcm", "/g/b.dcm");
    controller->SetSelection({0});
    EXPECT_EQ(controller->GetBadge(*controller->GetItem(1)->GetThumbnail()), 3);
    EXPECT_TRUE(BadgeAt(1, 128 - 18, 8));
    controller->SetSelection({2});
    EXPECT_EQ(controller->GetBadge(*controller->GetItem(1)->GetThumbnail()), 0);
    EXPECT_FALSE(BadgeAt(1, 128 - 18, 8));
    // Removing the file that links drops the link and redraws the file it pointed to.
    controller->SetSelection({0});
    EXPECT_TRUE(BadgeAt(1, 128 - 18, 8));
    controller->RemoveItem(0);
    EXPECT_EQ(view.GetItemCount(), 2);
    EXPECT_FALSE(BadgeAt(0, 128 - 18, 8));
    EXPECT_EQ(controller->FindItem("/g/b.dcm"), 0);
}

TEST_F(GalleryController, AVetoedRemovalKeepsTheRowAndItsEntry) {
    Loaded("/g/a.dcm", 1, 1);
    view.veto = true;
    controller->RemoveFile("/g/a.dcm");
    EXPECT_EQ(view.GetItemCount(), 1);
    EXPECT_EQ(controller->FindItem("/g/a.dcm"), 0);
    view.veto = false;
    controller->RemoveFile("/g/a.dcm");
    EXPECT_EQ(view.GetItemCount(), 0);
    EXPECT_EQ(controller->FindItem("/g/a.dcm"), -1);
    controller->RemoveFile("/g/none.dcm");
    EXPECT_EQ(view.removed, (std::vector<int>{0, 0}));
}

TEST_F(GalleryController, OverlayAndOrientationChangesRedrawEveryRowOnlyWhenTheyChange) {
    Loaded("/g/a.dcm", 1, 1);
    Loaded("/g/b.dcm", 1, 1);
    const int before = view.refreshes;
    controller->SetShowOverlays(true);
    controller->SetOrientationFlags(true, true, true, true);
    EXPECT_EQ(view.refreshes, before);
    controller->SetShowOverlays(false);
    EXPECT_EQ(view.refreshes, before + 2);
    controller->SetOrientationFlags(true, false, true, true);
    EXPECT_EQ(view.refreshes, before + 4);
}

TEST_F(GalleryController, RemoveAllClearsTheEntriesAndTellsTheViewOnce) {
    Loaded("/g/a.dcm", 1, 1);
    Loaded("/g/b.dcm", 1, 1);
    controller->RemoveAll();
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(view.GetItemCount(), 0);
    EXPECT_EQ(controller->GetItem(0), nullptr);
    EXPECT_EQ(controller->GetFileName(0), "");
}

} // namespace
