// The real program on the test's own X server, driven with xdotool, as the files its file table lists
// change under it: a listed file cut to nothing is told and shown again once put back, a file gone is
// told once and leaves the table, an analysis that is empty, gone or renamed in the table alone is asked
// about and stays listed with its snapshots, one snapshot's overlay that cannot be read hides that
// snapshot alone, a table stored in another order is not written by an untouched open, and the picture
// a killed "Store as another analysis" took along shows under no analysis that does not hold it.
#include "DataSources/FilePathManager.h"
#include "DataSources/IOFSWrapper.h"

#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "UnreadableFile.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/filename.h>

using ViewerTest::ClickAt;
using ViewerTest::Count;
using ViewerTest::PointerAway;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;

namespace {

namespace fs = std::filesystem;

constexpr int Side = 128;
constexpr int Slices = 96;
using Lit = ViewerTest::ShownVolume;

constexpr const char* StoredLength = "objecttype=\"e_Measure2D_Segment\"";

class ListedFiles : public ViewerTest::ProgramInstallation {
protected:
    void SetUp() override {
        ViewerTest::ProgramInstallation::SetUp();
        if (IsSkipped())
            return;
        m_Phantom = WritePhantom(File("patient"), Side, Side, Slices);
        ASSERT_FALSE(m_Phantom.empty());
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
    }

    std::string Patient() { return File("patient"); }

    Lit Start(const std::string& shotName, const std::vector<std::string>& prefix = {}) {
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName, prefix);
    }

    // The analyses of the volume's folder, by path.
    std::vector<std::string> Analyses() {
        std::vector<std::string> paths;
        for (const std::string& name : OrvaneTest::FileNames(Patient() + "/Analyses"))
            paths.push_back(Patient() + "/Analyses/" + name);
        return paths;
    }

    // The top left corner of the tab page's side bar on the screen.
    static wxPoint SideBar(const Lit& lit) {
        const wxRect notebook = lit.geometry.SizerRect();
        return lit.frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    }

    // Where the length DrawLength draws shows in the axial view.
    static wxRect LengthLine(const Lit& lit) {
        const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
        const int row = axial.y + axial.height / 3;
        return wxRect(axial.x + axial.width * 4 / 10, row - 3, axial.width / 5, 7);
    }

    static bool ShowsTheLength(const wxImage& shot, const Lit& lit) {
        const wxRect line = LengthLine(lit);
        return ViewerTest::MeasureGreenPixels(shot, line) > line.width / 2;
    }

    // A length across the upper part of the axial view, drawn with the Tools panel's tool.
    static bool DrawLength(const Lit& lit) {
        const wxPoint tool = SideBar(lit) + ViewerTest::LengthMeasureTool;
        ClickAt(tool);
        const wxPoint pressed = tool - lit.frame.GetPosition();
        WaitForPicture(lit.frame, [&](const wxImage& shot) { return ViewerTest::ShowsPressed(shot, pressed); });
        const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
        const int row = axial.y + axial.height / 3;
        ViewerTest::ClickThrough(lit.frame, wxPoint(axial.x + axial.width / 2, row),
                                 {wxPoint(axial.x + axial.width * 35 / 100, row),
                                  wxPoint(axial.x + axial.width * 65 / 100, row)},
                                 300);
        const wxImage shot = WaitForPicture(lit.frame, [&](const wxImage& shown) { return ShowsTheLength(shown, lit); });
        EXPECT_TRUE(ShowsTheLength(shot, lit)) << "no length drawn";
        return ShowsTheLength(shot, lit);
    }

    // A screenshot of the frame by the Export panel's camera (the third button of its first row, while
    // the Tools panel lists no object): the picture then stored in the captures' folder, empty (with a
    // failure) when none came within a minute.
    std::string TakeScreenshot(const Lit& lit) {
        const auto stored = [this] {
            std::vector<std::string> files;
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(Patient() + "/Captures", error))
                if (entry.path().filename().string().rfind("ScreenShot_", 0) == 0)
                    files.push_back(entry.path().string());
            return files;
        };
        const std::vector<std::string> before = stored();
        ClickAt(SideBar(lit) + wxPoint(170, 380));
        PointerAway(lit.frame);
        for (int i = 0; i < 600; ++i) {
            for (const std::string& file : stored())
                if (std::find(before.begin(), before.end(), file) == before.end())
                    return file;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "no screenshot stored";
        return std::string();
    }

    // The gallery opened by the arrow of its bar: the frame's picture once the thumbnails are drawn
    // (as many as `thumbnails` at most), kept under the name.
    static wxImage ShowGallery(const Lit& lit, int thumbnails, const std::string& shotName) {
        ViewerTest::ClickTheGalleryArrow(lit.frame, lit.geometry.SizerRect());
        PointerAway(lit.frame);
        WaitForPicture(lit.frame, [&](const wxImage& shot) { return Thumbnails(shot, lit) >= thumbnails; });
        const wxImage shot = ViewerTest::Settled(lit.frame);
        OrvaneTest::SaveScreenshot(shot, shotName);
        return shot;
    }

    // The thumbnails the gallery's strip shows: each row of the list is drawn on its grey (38, 38, 38),
    // which shows in a column at each side of its picture, across the strip's lower part where the
    // pictures' margins are black.
    static int Thumbnails(const wxImage& shot, const Lit& lit) {
        const int y = lit.frame.height - 35;
        int edges = 0;
        bool on = false;
        for (int x = 0; x < shot.GetWidth(); ++x) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            const bool edge = r == g && g == b && r >= 30 && r <= 46;
            edges += edge && !on ? 1 : 0;
            on = edge;
        }
        return edges / 2;
    }

    std::string m_Phantom;
};

} // namespace

// Three screenshots of the frame and two snapshots of the axial view with a length stored, the overlay
// of the first snapshot (Captures/<UID>.xml) made unreadable (the viewer run as a user who may read only
// what the modes allow): the open tells that overlay in its box, and the gallery shows the four other
// pictures. The whole gallery had stayed empty but for the other snapshot.
TEST_F(ListedFiles, OneSnapshotsOverlayThatCannotBeReadHidesThatSnapshotAlone) {
    std::vector<std::string> snapshots;
    {
        const Lit lit = Start("listed-overlay-first");
        ASSERT_FALSE(lit.frame.IsEmpty());
        for (int i = 0; i < 3; ++i)
            ASSERT_FALSE(TakeScreenshot(lit).empty()) << "screenshot " << i;
        ASSERT_TRUE(DrawLength(lit));
        for (int i = 0; i < 2; ++i) {
            snapshots.push_back(ViewerTest::TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Patient() + "/Captures"));
            ASSERT_FALSE(snapshots.back().empty()) << "no snapshot " << i;
        }
        const wxImage stored = ShowGallery(lit, 5, "listed-overlay-stored");
        ASSERT_EQ(Thumbnails(stored, lit), 5) << "the gallery does not show the five pictures as they are stored";
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    const std::string overlay = fs::path(snapshots[0]).replace_extension(".xml").string();
    ASSERT_TRUE(OrvaneTest::FileExists(overlay)) << overlay;
    const OrvaneTest::UnreadableFile locked(overlay);
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();
    m_Child = OrvaneTest::SpawnChild(
        [&] {
            std::vector<std::string> command = OrvaneTest::UnreadableFile::ProgramPrefix();
            command.insert(command.end(), {ORVANE_VIEWER_PROGRAM, "-v", m_Phantom});
            return command;
        }(),
        -1, -1);
    ASSERT_GT(m_Child, 0);
    ViewerTest::ExpectShownAndDismiss("^Files that cannot be read$", wxPoint(-50, -25), "listed-overlay-told",
                                      "the overlay that cannot be read is not told", m_Child);
    const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-overlay-open");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxImage shown = ShowGallery(lit, 4, "listed-overlay-gallery");
    EXPECT_EQ(Thumbnails(shown, lit), 4) << "the gallery does not show the four readable pictures";
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
}
