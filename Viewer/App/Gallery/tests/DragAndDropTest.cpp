/*
 * Takes files into the gallery and out of it by drag and drop: SortDroppedFiles pairs images with
 * overlay files, DnDFile passes a drop on to the controller, and DragFiles lists what an outgoing
 * drag carries. Dropped files are real ones in a scratch directory, because the pairing depends on
 * their contents. A FakeView replaces the window, and the test that queues a drop has to pump
 * events until the loaded file reaches that view.
 */
#include "FakeGalleryView.h"
#include "GalleryDicomFixtures.h"

#include "App/Gallery/Controller.h"
#include "App/Gallery/DnDFile.h"
#include "App/Gallery/FilenamesQueue.h"

#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <sys/stat.h>

using namespace Gallery;
using namespace Gallery::GUI;

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The smallest overlay file with one overlay in it; `reference` decides which DICOM file it
// belongs to.
std::string SideFile(const std::string& reference) {
    return "<?xml version=\"1.0\"?>\n<velooverlays><overlays reference=\"" + reference +
           "\"><overlay uid=\"1.0\"><a/></overlay></overlays></velooverlays>\n";
}

class GalleryDragAndDrop : public GalleryTest::GalleryFileTest {
protected:
    wxArrayString Names(const std::vector<std::string>& paths) {
        wxArrayString names;
        for (const std::string& p : paths)
            names.Add(wxString(p.c_str(), wxConvUTF8));
        return names;
    }
};

TEST_F(GalleryDragAndDrop, ADroppedDicomFileIsPairedWithTheOverlayFileThatRefersToIt) {
    const std::string dicom = File("image", GalleryTest::CtDump(1, "ANGULAR", "AXIAL"));
    // This reference is the Series Instance UID that CtDump writes. other.xml refers to 9.9.9,
    // which no dropped image has, so it is left out of the result.
    OrvaneTest::WriteFile(dir.File("image.xml"), SideFile(GalleryTest::SeriesUid));
    OrvaneTest::WriteFile(dir.File("other.xml"), SideFile("9.9.9"));
    OrvaneTest::WriteFile(dir.File("notes.txt"), "plain text");
    wxImage(8, 8).SaveFile(wxString(dir.File("photo.png").c_str(), wxConvUTF8), wxBITMAP_TYPE_PNG);
    const DroppedFiles dropped =
        SortDroppedFiles(Names({dir.File("image.xml"), dicom, dir.File("notes.txt"), dir.File("other.xml"), dir.File("photo.png")}));
    // The three lists run in parallel: index 0 is the picture with no overlay and kind 0, index 1
    // the DICOM file with image.xml and kind 1. The picture comes first although it was dropped
    // last.
    EXPECT_EQ(dropped.files, (std::vector<std::string>{dir.File("photo.png"), dicom}));
    EXPECT_EQ(dropped.overlays, (std::vector<std::string>{"", dir.File("image.xml")}));
    EXPECT_EQ(dropped.kinds, (std::vector<Core::FileKind>{0, 1}));
    // An overlay file alone, or a text file, adds nothing.
    EXPECT_TRUE(SortDroppedFiles(Names({dir.File("image.xml")})).files.empty());
    EXPECT_TRUE(SortDroppedFiles(Names({dir.File("notes.txt")})).files.empty());
}

TEST_F(GalleryDragAndDrop, ADropQueuesTheFilesWithTheirOverlaysAndIsAlwaysAccepted) {
    GalleryTest::FakeView view;
    Controller controller(&view);
    DnDFile target(&controller);
    const std::string dicom = File("dropped", GalleryTest::CtDump(1, "ANGULAR", "AXIAL"));
    OrvaneTest::WriteFile(dir.File("dropped.xml"), SideFile(GalleryTest::SeriesUid));
    OrvaneTest::WriteFile(dir.File("notes.txt"), "plain text");
    // A drop with nothing to add still returns true.
    EXPECT_TRUE(target.OnDropFiles(0, 0, Names({dir.File("notes.txt")})));
    EXPECT_TRUE(target.OnDropFiles(0, 0, Names({dicom, dir.File("dropped.xml")})));
    // Loading runs on other threads, and a row is added before it is redrawn, so the wait asks for
    // a redraw as well as the row.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&]() { return view.GetItemCount() == 1 && view.refreshes > 0; }));
    Core::LoadState state = 0;
    // False means that the queue has no entry for the text file; `state` is only there to receive
    // a value.
    EXPECT_FALSE(Core::FilenamesQueue::GetInstance().GetState(dir.File("notes.txt"), state));
    std::string overlay;
    EXPECT_EQ(controller.GetFileNames(0, overlay), dicom);
    EXPECT_EQ(overlay, dir.File("dropped.xml"));
    EXPECT_EQ(controller.GetItem(0)->GetThumbnail()->GetOverlays().size(), 1u);
}

TEST_F(GalleryDragAndDrop, ADraggedSnapshotCarriesItsOverlayAsAPrivateFileThatGoesAfterTheDrag) {
    GalleryTest::FakeView view;
    Controller controller(&view);
    // The second argument takes three forms here: overlay XML itself, nothing, and the path of an
    // overlay file. Only the first has to be written to a file for the drag.
    auto snapshot = std::make_shared<Core::Thumbnail>("/s/Snapshot 1.dcm", SideFile("1.2"), 1);
    auto plain = std::make_shared<Core::Thumbnail>("/s/plain.dcm", "", 1);
    auto withFile = std::make_shared<Core::Thumbnail>("/s/kept.dcm", "/s/kept.xml", 1);
    for (const auto& t : {snapshot, plain, withFile})
        controller.OnLoadingStarted(t);
    ASSERT_EQ(view.GetItemCount(), 3);
    std::string temporary;
    {
        // The inner block ends the life of `drag` before the last check, since its destruction is
        // what removes the temporary file.
        DragFiles drag(controller, {0, 1, 2});
        // Two names for the snapshot, one for the plain image and two for the image with a file
        // make five, each overlay right after its image.
        ASSERT_EQ(drag.GetFiles().size(), 5u);
        EXPECT_EQ(drag.GetFiles()[0], "/s/Snapshot 1.dcm");
        temporary = drag.GetFiles()[1];
        EXPECT_EQ(temporary, DragFolder() + "/Snapshot 1.xml");
        EXPECT_EQ(temporary.rfind("/tmp/Snapshot", 0), std::string::npos) << "not in the shared folder";
        EXPECT_EQ(OrvaneTest::ReadFile(temporary), SideFile("1.2"));
        EXPECT_EQ(drag.GetFiles()[2], "/s/plain.dcm");
        EXPECT_EQ(drag.GetFiles()[3], "/s/kept.dcm");
        EXPECT_EQ(drag.GetFiles()[4], "/s/kept.xml");
        EXPECT_EQ(drag.GetDataObject().GetFilenames().size(), 5u);
    }
    EXPECT_FALSE(Exists(temporary));
}

} // namespace
