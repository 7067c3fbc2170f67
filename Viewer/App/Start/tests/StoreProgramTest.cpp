// The real program on the test's own X server, driven with xdotool, as what it stores follows what its
// user did: an open and a close with nothing done store nothing, on a folder that may be written and on
// one that may not, whatever the window's layout at the open; a user's slice and zoom are stored and come
// back; a viewer with nothing of its own closes without asking about another viewer's work, and one whose
// work is stored as another analysis takes its snapshots along; what killed stores and settings writes
// left unlisted goes at the next start.
#include "DataSources/FilePathManager.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/VolumeFolderViewers.h"
#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "NoFileModes.h"
#include "UnreadableFile.h"
#include "UnwritablePath.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"
#include "Win32/StoreRecord.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <wx/filename.h>
#include <wx/mstream.h>

using ViewerTest::ClickAt;
using ViewerTest::Count;
using ViewerTest::PointerAway;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

// The patient's head is lower than it is wide, as the scanners' are: the axial view, zoomed with the
// coronal and the sagittal ones, shows it at a part of its own fit zoom, which the views' size decides.
using Lit = ViewerTest::ShownVolume;


constexpr const char* StoredLength = "objecttype=\"e_Measure2D_Segment\"";

class StoreProgram : public ViewerTest::PatientProgram {
protected:
    void TearDown() override {
        ViewerTest::StopProgram(m_Other);
        ViewerTest::PatientProgram::TearDown();
    }

    Lit Start(const std::string& shotName) {
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName);
    }

    // The one analysis of the volume's folder; empty (with a failure) when there is not exactly one.
    std::string Analysis() {
        const std::vector<std::string> names = OrvaneTest::FileNames(Patient() + "/Analyses");
        EXPECT_EQ(names.size(), 1u) << "one analysis of the volume";
        return names.size() == 1u ? Patient() + "/Analyses/" + names.front() : std::string();
    }

    static bool DrawLength(const Lit& lit) { return ViewerTest::DrawAxialLength(lit, "store-length"); }

    // The gallery opened by the arrow of its bar under the side bar: the frame's picture once the views
    // above it have taken their new size. The bar then stands above the gallery, 157 pixels higher.
    static wxImage ShowGallery(const Lit& lit) {
        const wxRect notebook = lit.geometry.SizerRect();
        const wxImage before = ViewerTest::Settled(lit.frame);
        const wxRect raisedBar(notebook.x + 10, lit.frame.height - 46 - 157 - 6, 150, 12);
        ClickAt(lit.frame, wxPoint(notebook.x + 190, lit.frame.height - 46));
        PointerAway(lit.frame);
        const auto opened = [&](const wxImage& shot) {
            return ViewerTest::DifferingPixels(shot, before, raisedBar, 30) > raisedBar.width * raisedBar.height / 2;
        };
        const wxImage shot = WaitForPicture(lit.frame, opened);
        EXPECT_TRUE(opened(shot)) << "the gallery does not open";
        return ViewerTest::Settled(lit.frame);
    }

    // The volume opened, a length drawn, closed: the analysis holds the length and the views' layout.
    void StoreALength() {
        const Lit lit = Start("store-first");
        ASSERT_FALSE(lit.frame.IsEmpty());
        ASSERT_TRUE(DrawLength(lit));
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
        const std::string analysis = Analysis();
        ASSERT_FALSE(analysis.empty());
        ASSERT_EQ(Count(OrvaneTest::ReadFile(analysis), StoredLength), 1) << "the length is not stored";
    }

    // Clicks the close button of the program started as `child` and expects it to end with status 0
    // within half a minute, asking nothing; the frame's picture kept under the name when it stays.
    static void CloseWithoutAQuestion(const Lit& lit, pid_t& child, const std::string& shotName) {
        ClickAt(ViewerTest::CloseButtonOnScreen(lit.frame, lit.geometry));
        int status = 0;
        const bool ended = ViewerTest::WaitForProgramEnd(child, status, 30);
        if (!ended)
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(lit.frame), shotName);
        ASSERT_TRUE(ended) << "the viewer asks at the close";
        child = -1;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    pid_t m_Other = -1;
};

// How the viewer lays the volume out as it opens: as it starts, or with the gallery shown by its bar.
struct Layout {
    const char* name;
    bool gallery;
};
const Layout Layouts[] = {{"as it starts", false}, {"with the gallery shown", true}};

} // namespace

// A length drawn and stored; then the volume opened and closed with nothing done, once as the viewer
// starts and once with the gallery shown: the analysis stays byte for byte as stored, and the program
// ends with status 0. The views' zoom, fitted anew to the window at each open (0.75 became 0.761561 as
// the gallery had been shown when it was stored), had rewritten the analysis.
TEST_F(StoreProgram, AnOpenAndACloseWithNothingDoneLeaveTheAnalysisAsStored) {
    StoreALength();
    const std::string analysis = Analysis();
    ASSERT_FALSE(analysis.empty());
    // Stored with the gallery shown, as the fault was seen.
    {
        const Lit lit = Start("store-gallery-stored");
        ASSERT_FALSE(lit.frame.IsEmpty());
        ShowGallery(lit);
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        const std::string stored = OrvaneTest::ReadFile(analysis);
        const std::string table = OrvaneTest::ReadFile(Patient() + "/FilesManager.xml");
        const Lit lit = Start(std::string("store-untouched-") + (layout.gallery ? "gallery" : "plain"));
        ASSERT_FALSE(lit.frame.IsEmpty());
        if (layout.gallery)
            OrvaneTest::SaveScreenshot(ShowGallery(lit), "store-untouched-gallery-shown");
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
        EXPECT_EQ(OrvaneTest::ReadFile(analysis), stored) << "an open and a close rewrote the analysis";
        EXPECT_EQ(OrvaneTest::ReadFile(Patient() + "/FilesManager.xml"), table)
            << "an open and a close rewrote the file table";
    }
    EXPECT_EQ(LogText(LogFolder()).find("Unable to save analysis"), std::string::npos);
}

namespace {

// The zoom of every view of the pipeline type the analysis' layouts hold, as written, in their order.
std::vector<std::string> StoredZooms(const std::string& analysis, const std::string& pipeline) {
    std::vector<std::string> zooms;
    const std::string element = "<PLInfo pipeline=\"" + pipeline + "\"";
    for (std::size_t at = analysis.find(element); at != std::string::npos; at = analysis.find(element, at + 1)) {
        const std::size_t end = analysis.find('>', at);
        const std::size_t zoom = analysis.find(" zoom=\"", at);
        if (zoom == std::string::npos || zoom > end)
            continue;
        const std::size_t value = zoom + 7;
        zooms.push_back(analysis.substr(value, analysis.find('"', value) - value));
    }
    return zooms;
}

} // namespace

// A length and a snapshot stored; the volume opened, a click on the status bar, the gallery shown by its
// bar's arrow, the viewer closed: the analysis stays byte for byte as stored, and the next open shows the
// 2D views as that one did. With the gallery shown, a wheel step zooming into the axial view is stored
// still: the axial view's zoom in the analysis grows. The coronal and sagittal views, wider than tall and
// fitted anew to the height the gallery left them, had stored their new zoom (0.825188 became 0.75).
TEST_F(StoreProgram, TheGalleryShownIsNoChangeOfTheUsersButAZoomMadeWithItIs) {
    // The wheel zooms the 2D views (the three buttons' modes are read together).
    Put(true, "Tessaly/MouseMode/Left", "Default");
    Put(true, "Tessaly/MouseMode/Right", "Pan");
    Put(true, "Tessaly/MouseMode/Wheel", "Zoom");
    // An analysis with a length and a snapshot, which the gallery then shows.
    {
        const Lit lit = Start("store-gallery-first");
        ASSERT_FALSE(lit.frame.IsEmpty());
        ASSERT_TRUE(DrawLength(lit));
        ASSERT_FALSE(ViewerTest::TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Patient() + "/Captures").empty())
            << "no snapshot";
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    const std::string analysis = Analysis();
    ASSERT_FALSE(analysis.empty());
    const std::string stored = OrvaneTest::ReadFile(analysis);
    wxImage opened;
    {
        const Lit lit = Start("store-gallery-untouched");
        ASSERT_FALSE(lit.frame.IsEmpty());
        opened = ViewerTest::Settled(lit.frame);
        // A click on the status bar under the views, which changes nothing, first.
        ClickAt(lit.frame, wxPoint(lit.frame.width / 2, lit.frame.height - 8));
        OrvaneTest::SaveScreenshot(ShowGallery(lit), "store-gallery-untouched-shown");
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
        EXPECT_EQ(OrvaneTest::ReadFile(analysis), stored) << "showing the gallery rewrote the analysis";
    }

    const Lit lit = Start("store-gallery-zoom");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxImage reopened = ViewerTest::Settled(lit.frame);
    for (const auto& [column, row] : {std::make_pair(0, 0), std::make_pair(0, 1), std::make_pair(1, 1)}) {
        const wxRect view = ViewAreas::View(lit.areas.Quarter(column, row));
        EXPECT_LT(ViewerTest::DifferingShare(reopened, opened, view), 0.02)
            << "the 2D view of the quarter " << column << ", " << row << " is not shown as at the last open";
    }
    const wxImage shown = ShowGallery(lit);
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const wxRect inner(axial.x + axial.width / 4, axial.y + axial.height / 4, axial.width / 2, axial.height / 4);
    ViewerTest::PointerTo(lit.frame, wxPoint(axial.x + axial.width / 2, axial.y + axial.height / 3));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDoTool({"click", "5"});
    PointerAway(lit.frame);
    const auto zoomed = [&](const wxImage& shot) { return ViewerTest::DifferingPixels(shot, shown, inner, 60) > 20; };
    WaitForPicture(lit.frame, zoomed);
    const wxImage left = ViewerTest::Settled(lit.frame);
    OrvaneTest::SaveScreenshot(left, "store-gallery-zoomed");
    ASSERT_TRUE(zoomed(left)) << "the wheel does not zoom the axial view";
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    const std::string after = OrvaneTest::ReadFile(analysis);
    EXPECT_EQ(Count(after, StoredLength), 1);
    const std::vector<std::string> before = StoredZooms(stored, "PL_Z"), now = StoredZooms(after, "PL_Z");
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(now.size(), before.size());
    bool grown = false;
    std::string told;
    for (std::size_t i = 0; i < now.size(); ++i) {
        grown = grown || std::stod(now[i]) > std::stod(before[i]) * 1.01;
        told += " " + before[i] + " -> " + now[i];
    }
    EXPECT_TRUE(grown) << "the zoom is not stored:" << told;
}

// The stored analysis on a folder the user may not write (the volume's folder, its analyses' folder and
// the analysis itself): an open and a close with nothing done ask nothing and end with status 0, the
// analysis as it was. The close had said "Unable to save analysis ... Write access denied", and closing
// without storing had ended with status 1.
TEST_F(StoreProgram, OnAFolderTheUserMayNotWriteAnOpenAndACloseAskNothingAndEndWithZero) {
    StoreALength();
    const std::string analysis = Analysis();
    ASSERT_FALSE(analysis.empty());
    const std::string stored = OrvaneTest::ReadFile(analysis);
    std::vector<std::unique_ptr<OrvaneTest::UnwritablePath>> locked;
    for (const std::string& path : {analysis, Patient() + "/FilesManager.xml", Patient() + "/Analyses", Patient()}) {
        locked.push_back(std::make_unique<OrvaneTest::UnwritablePath>(path));
        if (!locked.back()->IsSet())
            GTEST_SKIP() << locked.back()->Failure();
    }
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        const Lit lit = Start(std::string("store-unwritable-") + (layout.gallery ? "gallery" : "plain"));
        ASSERT_FALSE(lit.frame.IsEmpty());
        if (layout.gallery)
            ShowGallery(lit);
        CloseWithoutAQuestion(lit, m_Child, "store-unwritable-asked");
        if (HasFatalFailure())
            return;
        EXPECT_EQ(OrvaneTest::ReadFile(analysis), stored);
    }
    EXPECT_EQ(LogText(LogFolder()).find("Unable to save analysis"), std::string::npos);
}

namespace {

// A change of the user's to a view of the 4 Views tab (its quarter's column and row), made on the frame,
// and the part of the view it shows in.
struct ViewChange {
    const char* name;
    int column, row;
    void (*make)(const wxRect& frame, const wxRect& view);
    wxRect (*shownIn)(const wxRect& view);
};

// The wheel turned down over the middle of the view, four steps.
void Wheel(const wxRect& frame, const wxRect& view) {
    ViewerTest::PointerTo(frame, wxPoint(view.x + view.width / 2, view.y + view.height / 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDoTool({"click", "--repeat", "4", "--delay", "300", "5"});
}

const ViewChange ViewChanges[] = {
    {"the axial view's slice, by the wheel: its height in the view's corner", 0, 0, Wheel,
     [](const wxRect& view) { return wxRect(view.x, view.y, 120, 24); }},
    {"the 3D view's zoom, by the wheel", 1, 0, Wheel, [](const wxRect& view) { return view; }},
};

} // namespace

// What the user changes of a view is still stored: the axial view's slice or the 3D view's zoom (the
// wheel over each), then a close: the analysis holds the change, the volume opened again shows the view
// as it was left, and a close of that open with nothing done keeps it. A slice chosen by the wheel had
// been kept in the view's layout only, and the next open's close stored it once more.
TEST_F(StoreProgram, WhatTheUserChangedInAViewIsStoredAndShownAgainAtTheNextOpen) {
    StoreALength();
    const std::string analysis = Analysis();
    ASSERT_FALSE(analysis.empty());
    for (const ViewChange& change : ViewChanges) {
        SCOPED_TRACE(change.name);
        const std::string stored = OrvaneTest::ReadFile(analysis);
        const Lit lit = Start("store-change-start");
        ASSERT_FALSE(lit.frame.IsEmpty());
        const wxRect view = ViewAreas::View(lit.areas.Quarter(change.column, change.row));
        const wxRect shownIn = change.shownIn(view);
        const wxImage before = ViewerTest::Settled(lit.frame);
        change.make(lit.frame, view);
        PointerAway(lit.frame);
        const auto changed = [&](const wxImage& shot) { return ViewerTest::DifferingPixels(shot, before, shownIn, 90) > 20; };
        WaitForPicture(lit.frame, changed);
        const wxImage left = ViewerTest::Settled(lit.frame);
        OrvaneTest::SaveScreenshot(left, "store-change-left-" + std::to_string(&change - ViewChanges));
        ASSERT_TRUE(changed(left)) << "the view shows no change";
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
        const std::string after = OrvaneTest::ReadFile(analysis);
        EXPECT_NE(after, stored) << "the change is not stored";
        EXPECT_EQ(Count(after, StoredLength), 1);

        const Lit again = Start("store-change-again");
        ASSERT_FALSE(again.frame.IsEmpty());
        const wxImage shown = ViewerTest::Settled(again.frame);
        OrvaneTest::SaveScreenshot(shown, "store-change-reopened-" + std::to_string(&change - ViewChanges));
        EXPECT_LT(ViewerTest::DifferingPixels(shown, left, shownIn, 90), 5) << "the view is not shown as it was left";
        EXPECT_LT(ViewerTest::DifferingShare(shown, left, view), 0.02) << "the view is not shown as it was left";
        ViewerTest::CloseAndExpectStatusZero(again, m_Child);
        EXPECT_EQ(OrvaneTest::ReadFile(analysis), after) << "a reopen and a close with nothing done rewrote it";
    }
}

namespace {

// What the second viewer did on the folder before the first, which drew a length, closed: nothing, or
// only a snapshot (stored at once).
struct SecondViewerWork {
    const char* name;
    bool snapshot;
};
const SecondViewerWork SecondViewerWorks[] = {{"nothing", false}, {"only a snapshot", true}};


// Every plain file below the folder, with its bytes (the viewers' marks and the stores' records left out).
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.rfind(".Viewer.", 0) != 0 && name.rfind(".Store.", 0) != 0)
            files[entry.path().string()] = OrvaneTest::ReadFile(entry.path().string());
    }
    return files;
}


// A listed analysis with a length and a listed snapshot of it made unreadable (the viewer run as a user
// who may read only what the modes allow): the open asks, naming the analysis and why, whether to open
// with a new analysis, and tells the snapshot once in a box of its own, with its reason; the analysis is
// not told a second time. Opened with a new analysis and closed, every file the folder held is byte for
// byte as it was and still listed; readable again, the volume opens with its analysis and its length.
// The open had replaced the analysis in silence (its entry pointed at a new file), dropped the snapshot
// from the table, and a later open had deleted both as killed stores' leftovers.
TEST_F(StoreProgram, AListedAnalysisAndSnapshotThatCannotBeReadAreToldOnceAndShowAgainOnceTheyRead) {
    const Lit first = Start("unreadable-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    ASSERT_TRUE(DrawLength(first));
    const std::string snapshot =
        ViewerTest::TakeSnapshot(first.frame, first.areas.Quarter(0, 0), Patient() + "/Captures");
    ASSERT_FALSE(snapshot.empty()) << "no snapshot stored";
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);
    const std::string analysis = Analysis();
    ASSERT_FALSE(analysis.empty());
    const std::map<std::string, std::string> before = FilesBelow(Patient());
    {
        const OrvaneTest::UnreadableFile lockedAnalysis(analysis);
        const OrvaneTest::UnreadableFile lockedSnapshot(snapshot);
        ASSERT_TRUE(lockedAnalysis.IsSet()) << lockedAnalysis.Failure();
        ASSERT_TRUE(lockedSnapshot.IsSet()) << lockedSnapshot.Failure();
        std::vector<std::string> command = OrvaneTest::UnreadableFile::ProgramPrefix();
        command.insert(command.end(), {ORVANE_VIEWER_PROGRAM, "-v", m_Phantom});
        m_Child = OrvaneTest::SpawnChild(command, -1, -1);
        ASSERT_GT(m_Child, 0);
        const wxRect dialog = ViewerTest::WaitForWindow("^Patient$", 60, m_Child);
        ASSERT_FALSE(dialog.IsEmpty()) << "no patient dialog";
        const std::string asked = "Unable to read analysis.\n" + analysis + ": Permission denied\n";
        std::string log = LogOnceItHolds(asked);
        EXPECT_NE(log.find(asked + "It stays as it is. Would you like to create a new one?"), std::string::npos)
            << "the open does not ask, naming the analysis and why:\n"
            << log;
        OrvaneTest::PumpEvents(500);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog), "store-unreadable-asked");
        // OK, the second of the two buttons centred in the last row.
        ClickAt(dialog, wxPoint(dialog.width / 2 + 45, dialog.height - 28));
        const std::string told = "The listed file " + snapshot + " cannot be read: Permission denied";
        const wxRect box = ViewerTest::WaitForWindow("^Files that cannot be read$", 60, m_Child);
        ASSERT_FALSE(box.IsEmpty()) << "the snapshot that cannot be read is not told";
        // Once the frame behind it is drawn.
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(box), "store-unreadable-told");
        EXPECT_TRUE(ViewerTest::ClickUntilGone("^Files that cannot be read$", box, wxPoint(box.width - 50, box.height - 25)));
        log = LogOnceItHolds(told);
        EXPECT_NE(log.find(told), std::string::npos) << log;
        EXPECT_EQ(log.find("The listed file " + analysis), std::string::npos) << "the analysis was told twice";
        const Lit opened = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "store-unreadable-open");
        ASSERT_FALSE(opened.frame.IsEmpty());
        ViewerTest::CloseAndExpectStatusZero(opened, m_Child);
    }
    // Every file as it was (a new analysis beside them), each still listed.
    for (const auto& [path, bytes] : before) {
        if (path.size() > 16 && path.compare(path.size() - 16, 16, "FilesManager.xml") == 0)
            continue;
        EXPECT_EQ(OrvaneTest::ReadFile(path), bytes) << path << " changed or went";
    }
    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(m_Phantom)), "Lumetra Imaging", "3.5.7.0");
    for (const std::string& listed : {analysis, snapshot}) {
        wxString uid;
        EXPECT_TRUE(source.GetFileTable().FindUidByPath(wxFileName(wxString::FromUTF8(listed)), uid))
            << listed << " is no longer listed";
    }
    wxString current;
    ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
    wxFileName currentFile;
    source.GetObjectFileName(current, currentFile);
    EXPECT_EQ(currentFile.GetFullPath().utf8_string(), analysis) << "the volume's analysis is another now";

    // Readable again: the analysis opens with its length.
    const Lit again = Start("unreadable-again");
    ASSERT_FALSE(again.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(again.areas.Quarter(0, 0));
    const int row = axial.y + axial.height / 3;
    const wxRect line(axial.x + axial.width * 4 / 10, row - 3, axial.width / 5, 7);
    const auto drawn = [&](const wxImage& shot) { return ViewerTest::MeasureGreenPixels(shot, line) > line.width / 2; };
    const wxImage shot = WaitForPicture(again.frame, drawn);
    OrvaneTest::SaveScreenshot(shot, "store-unreadable-again");
    EXPECT_TRUE(drawn(shot)) << "the analysis readable again does not show its length";
    ViewerTest::CloseAndExpectStatusZero(again, m_Child);
}

// The volume's folder on a drive that keeps no modes (chmod answers ENOSYS, as on a FAT drive through
// FUSE): a snapshot is stored and listed, the close stores the analysis with its length, and a second
// viewer is told of the first. Every snapshot and every close had failed there with "Function not
// implemented", and the first viewer's mark had not been made.
TEST_F(StoreProgram, AFolderOnADriveWithoutModesTakesStoresAndMarks) {
    const OrvaneTest::NoFileModes noModes(Patient());
    const Lit first = Start("no-modes-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    const pid_t firstChild = m_Child;
    const std::string snapshot =
        ViewerTest::TakeSnapshot(first.frame, first.areas.Quarter(0, 0), Patient() + "/Captures");
    EXPECT_FALSE(snapshot.empty()) << "no snapshot stored";
    ASSERT_TRUE(DrawLength(first));
    const Lit second = ViewerTest::StartAlongsideAsAnotherUser(m_Phantom, File("second"), m_Other, "no-modes-second");
    ASSERT_FALSE(second.frame.IsEmpty());
    ViewerTest::RaiseFrameOf(firstChild);
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);
    ViewerTest::StopProgram(m_Other);
    const std::string analysis = Analysis();
    ASSERT_FALSE(analysis.empty());
    EXPECT_EQ(Count(OrvaneTest::ReadFile(analysis), StoredLength), 1) << "the length is not stored";
    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(m_Phantom)), "Lumetra Imaging", "3.5.7.0");
    wxString uid;
    EXPECT_TRUE(source.GetFileTable().FindUidByPath(wxFileName(wxString::FromUTF8(snapshot)), uid))
        << "the snapshot is not listed";
}

} // namespace

// Two viewers (two users' homes) on one volume folder; the first draws a length and closes, storing it;
// the second, which did nothing of its own (or took only a snapshot, already stored), closes without
// asking and leaves the first's analysis as stored, its length kept (and the snapshot listed under the
// analysis). It had asked "Analysis changed in another viewer", and Replace had wiped the length.
TEST_F(StoreProgram, ASecondViewerWithNothingOfItsOwnClosesWithoutAskingAndKeepsTheOthersWork) {
    for (const SecondViewerWork& work : SecondViewerWorks) {
        SCOPED_TRACE(work.name);
        const Lit first = Start("store-two-first");
        ASSERT_FALSE(first.frame.IsEmpty());
        const pid_t firstChild = m_Child;
        const Lit second = ViewerTest::StartAlongsideAsAnotherUser(
            m_Phantom, File(std::string("second-") + (work.snapshot ? "snapshot" : "plain")), m_Other, "store-two-second");
        ASSERT_FALSE(second.frame.IsEmpty());
        std::string snapshot;
        if (work.snapshot) {
            snapshot = ViewerTest::TakeSnapshot(second.frame, second.areas.Quarter(0, 0), Patient() + "/Captures");
            ASSERT_FALSE(snapshot.empty()) << "no snapshot of the second viewer's";
        }

        ViewerTest::RaiseFrameOf(firstChild);
        ASSERT_TRUE(DrawLength(first));
        ViewerTest::CloseAndExpectStatusZero(first, m_Child);
        const std::string analysis = Analysis();
        ASSERT_FALSE(analysis.empty());
        const std::string stored = OrvaneTest::ReadFile(analysis);
        // One length more than the earlier rounds stored.
        ASSERT_EQ(Count(stored, StoredLength), &work - SecondViewerWorks + 1) << "the first viewer's length is not stored";

        CloseWithoutAQuestion(second, m_Other, "store-two-asked");
        if (HasFatalFailure())
            return;
        EXPECT_EQ(OrvaneTest::ReadFile(analysis), stored) << "the second viewer's close rewrote the first's analysis";
        EXPECT_EQ(Analysis(), analysis);

        if (work.snapshot) {
            IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(m_Phantom)), "Lumetra Imaging", "3.5.7.0");
            wxString uid;
            ASSERT_TRUE(source.GetDefaultAnalysis3D(uid));
            IOWrapper::UidList below;
            source.GetSnapshotUIDList(uid, below);
            source.GetCrossSectionUIDList(uid, below);
            std::vector<std::string> listed;
            for (const wxString& picture : below) {
                wxFileName image;
                if (source.GetObjectFileName(picture, image))
                    listed.push_back(image.GetFullPath().utf8_string());
            }
            EXPECT_NE(std::find(listed.begin(), listed.end(), snapshot), listed.end())
                << "the second viewer's snapshot is not listed under the analysis";
        }
    }
}

namespace {

using Lying = OrvaneTest::StoredFile;

// Every plain file below the folder as it lies, the viewers' marks left out (each viewer refreshes its
// own on its own clock).
std::map<std::string, Lying> FilesAsTheyLie(const std::string& folder) {
    std::map<std::string, Lying> files = OrvaneTest::StoredFilesBelow(folder);
    for (auto file = files.begin(); file != files.end();)
        file = std::filesystem::path(file->first).filename().string().rfind(".Viewer.", 0) == 0 ? files.erase(file)
                                                                                             : std::next(file);
    return files;
}

// The files that lie otherwise after than before (made, written, replaced or gone), one a line.
std::string Differing(const std::map<std::string, Lying>& before, const std::map<std::string, Lying>& after) {
    std::string text;
    for (const auto& [path, file] : after) {
        const auto found = before.find(path);
        if (found == before.end())
            text += "\n  made: " + path;
        else if (!(found->second == file))
            text += "\n  " + std::string(found->second.bytes != file.bytes ? "written: " : "replaced or touched: ") +
                    path;
    }
    for (const auto& [path, file] : before)
        if (after.count(path) == 0)
            text += "\n  gone: " + path;
    return text;
}

// The viewers' marks in the folder, each by its name with its bytes and inode (their time is refreshed by
// each viewer's own clock).
std::map<std::string, std::pair<std::string, ino_t>> MarksIn(const std::string& folder) {
    std::map<std::string, std::pair<std::string, ino_t>> marks;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat status {};
        const std::string name = entry.path().filename().string();
        if (name.rfind(".Viewer.", 0) == 0 && ::lstat(entry.path().c_str(), &status) == 0)
            marks[name] = {OrvaneTest::ReadFile(entry.path().string()), status.st_ino};
    }
    return marks;
}

// A second viewer that does nothing on the volume a first one has open, and closes first: on a volume
// opened for the first time (the first viewer's new analysis) or on a stored analysis, the second viewer
// of another user or of the same one.
struct UntouchedSecondViewer {
    const char* name;
    bool stored;
    bool sameUser;
};
const UntouchedSecondViewer UntouchedSecondViewers[] = {
    {"a new analysis, another user", false, false},
    {"a stored analysis, another user", true, false},
    {"a new analysis, the same user", false, true},
    {"a stored analysis, the same user", true, true},
};

} // namespace

// Two viewers on one volume; the second, which did nothing, closes first: it asks nothing, every file of
// the volume's folder lies as it lay (bytes, time, inode), the first viewer's mark as it was and the
// second's gone. Then the first closes without asking: with a length of its own drawn on the analysis it
// made as it opened the volume, stored with it; having done nothing on a stored analysis, writing
// nothing. The second viewer's close had stored the analysis the first had made, whose views' state it
// lacked and took for a change of its own, so that the first viewer's close asked "Analysis changed in
// another viewer" about its length.
TEST_F(StoreProgram, AnUntouchedSecondViewerClosingFirstWritesNothingAndTheFirstDoesNotAsk) {
    for (const UntouchedSecondViewer& untouched : UntouchedSecondViewers) {
        SCOPED_TRACE(untouched.name);
        const std::string shots = std::string("store-untouched-second-") + std::to_string(&untouched - UntouchedSecondViewers);
        const std::string folder = File(shots);
        m_Phantom = WritePhantom(folder, Side, Side, Slices);
        ASSERT_FALSE(m_Phantom.empty());
        Put(true, "Tessaly/Advance/Unique Instance", untouched.sameUser ? "0" : "1");
        if (untouched.stored) {
            const Lit lit = Start(shots + "-stored");
            ASSERT_FALSE(lit.frame.IsEmpty());
            ASSERT_TRUE(DrawLength(lit));
            ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
        }
        const Lit first = Start(shots + "-first");
        ASSERT_FALSE(first.frame.IsEmpty());
        const pid_t firstChild = m_Child;
        const auto firstMark = MarksIn(folder);
        ASSERT_EQ(firstMark.size(), 1u) << "the first viewer's mark";
        Lit second;
        if (untouched.sameUser) {
            m_Other = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
            ASSERT_GT(m_Other, 0);
            ViewerTest::ExpectShownAndDismiss("^Volume open in another viewer$", wxPoint(-50, -25), shots + "-told",
                                              "the second viewer does not tell of the first", m_Other);
            second = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Other), shots + "-second");
        } else {
            second = ViewerTest::StartAlongsideAsAnotherUser(m_Phantom, File(shots + "-home"), m_Other, shots + "-second");
        }
        ASSERT_FALSE(second.frame.IsEmpty());
        const std::map<std::string, Lying> before = FilesAsTheyLie(folder);
        CloseWithoutAQuestion(second, m_Other, shots + "-second-asked");
        if (HasFatalFailure())
            return;
        const std::map<std::string, Lying> after = FilesAsTheyLie(folder);
        EXPECT_TRUE(after == before) << "the second viewer's untouched close wrote in the volume's folder:"
                                     << Differing(before, after);
        EXPECT_TRUE(MarksIn(folder) == firstMark) << "the second viewer's close left its mark or rewrote the first's";

        ViewerTest::RaiseFrameOf(firstChild);
        if (!untouched.stored) {
            ASSERT_TRUE(DrawLength(first));
        }
        CloseWithoutAQuestion(first, m_Child, shots + "-first-asked");
        if (HasFatalFailure())
            return;
        const std::vector<std::string> analyses = OrvaneTest::FileNames(folder + "/Analyses");
        ASSERT_EQ(analyses.size(), 1u);
        EXPECT_EQ(Count(OrvaneTest::ReadFile(folder + "/Analyses/" + analyses.front()), StoredLength), 1)
            << "the analysis lacks the length";
        if (untouched.stored) {
            EXPECT_TRUE(FilesAsTheyLie(folder) == before)
                << "the first viewer's untouched close wrote over the stored analysis:"
                << Differing(before, FilesAsTheyLie(folder));
        }
    }
    EXPECT_EQ(LogText(LogFolder()).find("stored by another viewer since it was opened here"), std::string::npos)
        << LogText(LogFolder());
}

using OrvaneTest::Ago;
using OrvaneTest::Written;

// What viewers killed in the middle of a store left, made as they leave it: a snapshot's image and
// overlay in Captures/ and an analysis stored as another one in Analyses/, none of them listed in
// FilesManager.xml, each named in the killed viewer's record, and a settings write's temporary file beside
// the user's settings, named in its record: the next start removes them, and nothing else. What the user
// put there stays, however old: a PDF, a note, and files named as the stores name theirs (a DICOM file
// named by its UID, an analysis restored alone from a backup, a picture copied in), which had gone by
// their names and dates. What a viewer still running may be writing stays: a file not yet listed that a
// viewer of another workstation names in its record, and a settings write's temporary file that a running
// viewer names and holds; and so does every listed file.
TEST_F(StoreProgram, TheNextStartRemovesWhatKilledStoresLeftUnlistedAndNothingOfARunningViewer) {
    StoreALength();
    const std::string analysis = Analysis();
    ASSERT_FALSE(analysis.empty());
    const std::string listedAnalysis = OrvaneTest::ReadFile(analysis);
    const std::string captures = Patient() + "/Captures";
    std::filesystem::create_directories(captures);
    const std::string analysisName = std::filesystem::path(analysis).stem().string();
    const std::vector<std::string> left{captures + "/1.2.999.1.7.1234.dcm", captures + "/1.2.999.1.7.1234.xml",
                                        Patient() + "/Analyses/" + analysisName + "#0001.xml"};
    ViewerTest::LeftByAKilledStore(Patient(), "files",
                                   {{left[0], "DICM"}, {left[1], "<overlay/>"}, {left[2], "<vantel/>"}});
    for (const std::string& path : left)
        OrvaneTest::Date(path, Ago(3600));
    // What the user put there, dated two hours back as a copy keeping its date is: no store's.
    const std::map<std::string, std::string> users{
        {Written(captures + "/report for the surgeon.pdf", "%PDF-1.4 report", Ago(7200)), "%PDF-1.4 report"},
        {Written(Patient() + "/Analyses/my notes.txt", "implant 4.1 x 10", Ago(7200)), "implant 4.1 x 10"},
        {Written(captures + "/1.2.999.1.9.42.dcm", "DICM copied in", Ago(7200)), "DICM copied in"},
        {Written(Patient() + "/Analyses/" + analysisName + "#0004.xml", "<vantel>restored</vantel>", Ago(7200)),
         "<vantel>restored</vantel>"},
        {Written(captures + "/ScreenShot_" + analysisName + "#0009.png", "a picture copied in", Ago(7200)),
         "a picture copied in"}};

    // A viewer of another workstation works on the folder since half an hour: what its record names may be
    // its store on the way, listed or not.
    IOWrapper::VolumeFolderViewers::Viewer running;
    running.user = "anna";
    running.host = "desk-2";
    running.process = 4711;
    running.started = Ago(1800);
    const std::string otherMark = Patient() + "/.Viewer.Other1.open";
    OrvaneTest::WriteFile(otherMark, IOWrapper::VolumeFolderViewers::MarkText(running, "other", 5));
    const std::string recent = Written(captures + "/1.2.999.1.7.5678.dcm", "DICM", Ago(600));
    ViewerTest::OtherWorkstationsRecord(Patient(), "files", {recent});

    // The settings' folder: a write killed before its rename, and one whose writer still runs and holds it.
    const char* settings = std::getenv("ORVANE_REGISTRY_USER_DIR");
    ASSERT_NE(settings, nullptr);
    const std::string killedWrite = std::string(settings) + "/.tmp-Kil123";
    ViewerTest::LeftByAKilledStore(settings, "settings", {{killedWrite, "[half"}});
    Platform::Win32::StoreRecord settingsWrites(settings, "settings");
    const std::string heldWrite = std::string(settings) + "/.tmp-Hel456";
    ASSERT_TRUE(settingsWrites.Note(heldWrite));
    Written(heldWrite, "[being written", Ago(3600));
    const int holder = ::open(heldWrite.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    // Records no store of ours writes, in the folder of each sweep of the start and the open (the settings',
    // the volume's, the one above it): a name with a NUL, which the system reads as the folder above. Each
    // is refused whole, told in the log and left as it is. Such a record had removed the patient's folder
    // with everything in it.
    const std::string above = std::filesystem::path(Patient()).parent_path().string();
    const std::vector<std::string> crafted{
        ViewerTest::GoneStoresRecord(settings, "settings", "folder ..%00\n"),
        ViewerTest::GoneStoresRecord(Patient(), "files", "folder ..%00\n"),
        ViewerTest::GoneStoresRecord(above, "volume", "folder patient/..%00\n")};
    std::map<std::string, OrvaneTest::StoredFile> slices;
    for (const auto& [path, file] : OrvaneTest::StoredFilesBelow(Patient()))
        if (std::filesystem::path(path).extension() == ".dcm" && path.find("/Captures/") == std::string::npos)
            slices[path] = file;
    ASSERT_EQ(slices.size(), static_cast<std::size_t>(Slices));

    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    ViewerTest::ExpectShownAndDismiss("^Volume open in another viewer$", wxPoint(-50, -25), "store-leftovers-told",
                                      "the viewer does not tell of the one running on the folder", m_Child);
    const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "store-leftovers-start");
    ::close(holder);
    ASSERT_FALSE(lit.frame.IsEmpty());
    for (const std::string& path : left)
        EXPECT_FALSE(OrvaneTest::FileExists(path)) << "a killed store's unlisted file stays: " << path;
    for (const auto& [path, bytes] : users)
        EXPECT_EQ(OrvaneTest::ReadFile(path), bytes)
            << "a file the user put there was removed or changed: " << path;
    EXPECT_FALSE(OrvaneTest::FileExists(killedWrite)) << "a killed settings write's temporary file stays";
    EXPECT_TRUE(OrvaneTest::FileExists(recent)) << "a file a running viewer may be listing was removed";
    EXPECT_TRUE(OrvaneTest::FileExists(heldWrite)) << "a settings write in progress was removed";
    EXPECT_TRUE(OrvaneTest::FileExists(otherMark));
    EXPECT_EQ(OrvaneTest::ReadFile(analysis), listedAnalysis) << "the listed analysis was touched";
    for (const auto& [path, file] : slices)
        EXPECT_TRUE(OrvaneTest::StoredFileOf(path) == file)
            << "a slice of the volume went or changed: " << path;
    const std::string log = LogText(LogFolder());
    for (const std::string& record : crafted) {
        EXPECT_TRUE(OrvaneTest::FileExists(record)) << "a refused record went: " << record;
        EXPECT_NE(log.find("A store record left as it is, nothing it names removed: " + record +
                           ": line 8 \"folder "),
                  std::string::npos)
            << record << " is not told:\n"
            << log;
    }
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    EXPECT_TRUE(OrvaneTest::FileExists(analysis));
    std::filesystem::remove(heldWrite);
}

// Two viewers on one folder, each with work of its own: the second takes a snapshot and draws a length,
// the first draws a length and closes; the second's close asks, and "Store as another analysis" files
// the second's snapshot with the analysis its work was stored as, no longer under the first's, in one
// write of the file table. The snapshot had stayed under the first viewer's analysis, the new analysis's
// gallery empty; then it went in a write of its own after the analysis's.
TEST_F(StoreProgram, StoreAsAnotherAnalysisTakesTheViewersSnapshotsWithIt) {
    const Lit first = Start("store-another-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    const pid_t firstChild = m_Child;
    const Lit second = ViewerTest::StartAlongsideAsAnotherUser(m_Phantom, File("second"), m_Other, "store-another-second");
    ASSERT_FALSE(second.frame.IsEmpty());
    const std::string snapshot =
        ViewerTest::TakeSnapshot(second.frame, second.areas.Quarter(0, 0), Patient() + "/Captures");
    ASSERT_FALSE(snapshot.empty()) << "no snapshot of the second viewer's";
    ASSERT_TRUE(DrawLength(second));

    ViewerTest::RaiseFrameOf(firstChild);
    ASSERT_TRUE(DrawLength(first));
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);

    ClickAt(ViewerTest::CloseButtonOnScreen(second.frame, second.geometry));
    const wxRect asked = ViewerTest::WaitForWindow("^Analysis changed in another viewer$", 60, m_Other);
    ASSERT_FALSE(asked.IsEmpty()) << "the second viewer does not ask about its own work";
    // Each time the file table is put in place from here on: its renames, told apart by the events of
    // the temporary file each is written to (two events alike in a row are told once).
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, Patient().c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO), 0);
    // "Store as another analysis", the first third of the bottom row.
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Analysis changed in another viewer$", asked,
                                           wxPoint(asked.width / 6, asked.height - 16)));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Other, status, 30)) << "the second viewer still runs";
    m_Other = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    int tableWrites = 0;
    alignas(struct inotify_event) char events[64 * 1024];
    for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
            if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 &&
                std::string(event->name) == "FilesManager.xml")
                ++tableWrites;
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
        }
    ::close(watch);
    // A viewer killed between two writes had left the new analysis listed without the snapshot.
    EXPECT_EQ(tableWrites, 1) << "the new analysis and its snapshot reach the table in more than one write";

    // Each analysis by its name, with the pictures filed under it.
    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(m_Phantom)), "Lumetra Imaging", "3.5.7.0");
    IOWrapper::UidList analyses;
    ASSERT_TRUE(source.GetAnalysis3DUIDList(analyses));
    std::map<std::string, std::vector<std::string>> pictures;
    for (const wxString& uid : analyses) {
        wxMemoryOutputStream content;
        IOWrapper::ObjectDescription description;
        ASSERT_TRUE(source.GetAnalysis3DContents(uid, content, description));
        IOWrapper::UidList below;
        source.GetSnapshotUIDList(uid, below);
        source.GetCrossSectionUIDList(uid, below);
        std::vector<std::string>& listed = pictures[description.Name.utf8_string()];
        for (const wxString& picture : below) {
            wxFileName image;
            if (source.GetObjectFileName(picture, image))
                listed.push_back(image.GetFullPath().utf8_string());
        }
    }
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures["Analysis (2)"], std::vector<std::string>{snapshot})
        << "the snapshot is not listed under the analysis the second viewer's work was stored as";
    EXPECT_TRUE(pictures["Analysis"].empty()) << "the second viewer's snapshot stays under the first's analysis";
}
