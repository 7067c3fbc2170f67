// The real program on the test's own X server, driven with xdotool, as the files its file table lists
// change under it: a listed file cut to nothing is told and shown again once put back, a file gone is
// told once and leaves the table, an analysis that is empty, gone or renamed in the table alone is asked
// about and stays listed with its snapshots, one snapshot's overlay that cannot be read hides that
// snapshot alone, a folder of pictures gone for a while keeps them listed, a table stored in another
// order is not written by an untouched open, and the snapshot a killed "Store as another analysis" was
// taking along stays listed and shown where it was, what that store did not store told.
#include "DataSources/FilePathManager.h"
#include "DataSources/IOFSWrapper.h"

#include "ExportTestSupport.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "StopAtCopy.h"
#include "StopAtRename.h"
#include "UnreadableFile.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/mstream.h>

using ViewerTest::ClickAt;
using ViewerTest::Count;
using ViewerTest::PointerAway;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;

namespace {

namespace fs = std::filesystem;

using Lit = ViewerTest::ShownVolume;

struct AnalysisDamage;

class ListedFiles : public ViewerTest::PatientProgram {
protected:
    void TearDown() override {
        ViewerTest::StopProgram(m_Other);
        ViewerTest::PatientProgram::TearDown();
    }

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

    static bool ShowsTheLength(const wxImage& shot, const Lit& lit) {
        const wxRect line = ViewerTest::AxialLengthLine(lit);
        return ViewerTest::MeasureGreenPixels(shot, line) > line.width / 2;
    }

    static bool DrawLength(const Lit& lit) { return ViewerTest::DrawAxialLength(lit, "listed-length"); }

    // The volume opened, a length drawn in the axial view, that many snapshots of the view taken, the
    // viewer closed: the snapshots' files, as many as asked for unless a failure was told.
    std::vector<std::string> StoreALengthAndSnapshots(int count, const std::string& shotName) {
        std::vector<std::string> snapshots;
        const Lit lit = Start(shotName);
        if (lit.frame.IsEmpty() || !DrawLength(lit))
            return snapshots;
        for (int i = 0; i < count; ++i) {
            const std::string snapshot =
                ViewerTest::TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Patient() + "/Captures");
            EXPECT_FALSE(snapshot.empty()) << "no snapshot " << i;
            if (snapshot.empty())
                return snapshots;
            snapshots.push_back(snapshot);
        }
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
        return snapshots;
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

    void AnalysisDamagedIsAskedAboutAndStaysListed(const AnalysisDamage& damage);

    // The viewer started on the volume as m_Child: its patient dialog once it asks the question (the log
    // holds it) and is drawn settled, its picture kept under the name; empty, with a failure, when it
    // does not ask.
    wxRect StartAndWaitForTheQuestion(const std::string& asked, const std::string& shotName) {
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
        EXPECT_GT(m_Child, 0);
        const wxRect dialog = ViewerTest::WaitForWindow("^Patient$", 60, m_Child);
        EXPECT_FALSE(dialog.IsEmpty()) << "no patient dialog";
        const std::string log = LogOnceItHolds(asked);
        if (dialog.IsEmpty() || log.find(asked) == std::string::npos) {
            ADD_FAILURE() << "the open does not ask, naming the analysis and why:\n" << log;
            return wxRect();
        }
        OrvaneTest::SaveScreenshot(ViewerTest::Settled(dialog), shotName);
        return dialog;
    }
    // The buttons centred in the patient dialog's last row.
    static void ClickCancel(const wxRect& dialog) {
        ClickAt(dialog, wxPoint(dialog.width / 2 - 45, dialog.height - 28));
    }
    static void ClickOk(const wxRect& dialog) {
        ClickAt(dialog, wxPoint(dialog.width / 2 + 45, dialog.height - 28));
    }

    // The box of that title, shown by the program started as m_Child, once it is drawn (its light
    // face over most of it, no window over it), its picture kept under the name, then dismissed by its
    // button at the lower right; false, with a failure, when none showed.
    bool ToldAndDismissed(const std::string& title, const std::string& shotName) {
        const wxRect box = ViewerTest::WaitForWindow(title, 60, m_Child);
        EXPECT_FALSE(box.IsEmpty()) << "no box \"" << title << "\"";
        if (box.IsEmpty())
            return false;
        const auto drawn = [](const wxImage& shot) {
            return ViewerTest::WhitePixels(shot, wxRect(0, 0, shot.GetWidth(), shot.GetHeight())) * 2 >
                   shot.GetWidth() * shot.GetHeight();
        };
        wxImage shot = OrvaneTest::GrabScreen(box);
        for (int look = 0; look < 300 && !drawn(shot); ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            shot = OrvaneTest::GrabScreen(box);
        }
        OrvaneTest::SaveScreenshot(shot, shotName);
        EXPECT_TRUE(drawn(shot)) << "the box \"" << title << "\" is not drawn";
        EXPECT_TRUE(ViewerTest::ClickUntilGone(title, box, wxPoint(box.width - 50, box.height - 25)));
        return true;
    }

    // A second viewer's, started as another user.
    pid_t m_Other = -1;
};

} // namespace

// Three screenshots of the frame and two snapshots of the axial view with a length stored, the overlay
// of the first snapshot (Captures/<UID>.xml) made unreadable (the viewer run as a user who may read only
// what the modes allow), or cut to nothing: the open tells that overlay in its box, and the gallery
// shows the four other pictures. The whole gallery had stayed empty but for the other snapshot; an
// overlay cut to nothing had been told nowhere and its snapshot shown bare, as if nothing had been
// drawn on it.
class DamagedOverlay : public ListedFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(DamagedOverlay, OneSnapshotsOverlayThatCannotBeReadIsToldAndHidesThatSnapshotAlone) {
    const bool unreadable = GetParam();
    const std::string name = unreadable ? "listed-overlay" : "listed-overlay-empty";
    std::vector<std::string> snapshots;
    {
        const Lit lit = Start(name + "-first");
        ASSERT_FALSE(lit.frame.IsEmpty());
        for (int i = 0; i < 3; ++i)
            ASSERT_FALSE(TakeScreenshot(lit).empty()) << "screenshot " << i;
        ASSERT_TRUE(DrawLength(lit));
        for (int i = 0; i < 2; ++i) {
            snapshots.push_back(ViewerTest::TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Patient() + "/Captures"));
            ASSERT_FALSE(snapshots.back().empty()) << "no snapshot " << i;
        }
        const wxImage stored = ShowGallery(lit, 5, name + "-stored");
        ASSERT_EQ(Thumbnails(stored, lit), 5) << "the gallery does not show the five pictures as they are stored";
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    const std::string overlay = fs::path(snapshots[0]).replace_extension(".xml").string();
    ASSERT_TRUE(OrvaneTest::FileExists(overlay)) << overlay;
    std::optional<OrvaneTest::UnreadableFile> locked;
    if (unreadable) {
        locked.emplace(overlay);
        ASSERT_TRUE(locked->IsSet()) << locked->Failure();
    } else {
        fs::resize_file(overlay, 0);
    }
    const std::uintmax_t damagedSize = fs::file_size(overlay);
    const fs::file_time_type damagedTime = fs::last_write_time(overlay);
    m_Child = OrvaneTest::SpawnChild(
        [&] {
            std::vector<std::string> command =
                unreadable ? OrvaneTest::UnreadableFile::ProgramPrefix() : std::vector<std::string>();
            command.insert(command.end(), {ORVANE_VIEWER_PROGRAM, "-v", m_Phantom});
            return command;
        }(),
        -1, -1);
    ASSERT_GT(m_Child, 0);
    ASSERT_TRUE(ToldAndDismissed("^Files that cannot be read$", name + "-told"));
    const std::string told = LogOnceItHolds("The listed file " + overlay + " cannot be read: ");
    EXPECT_NE(told.find("The listed file " + overlay + " cannot be read: " +
                        (unreadable ? std::string(std::strerror(EACCES)) : std::string("The file is empty"))),
              std::string::npos)
        << told;
    const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), name + "-open");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxImage shown = ShowGallery(lit, 4, name + "-gallery");
    EXPECT_EQ(Thumbnails(shown, lit), 4) << "the gallery does not show the four readable pictures";
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    EXPECT_EQ(fs::file_size(overlay), damagedSize) << "the damaged overlay was written";
    EXPECT_TRUE(fs::last_write_time(overlay) == damagedTime) << "the damaged overlay was written";
}

INSTANTIATE_TEST_SUITE_P(Overlay, DamagedOverlay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Unreadable" : "CutToNothing";
                         });

namespace {

// The pictures listed below each analysis of the folder, by the analysis's file, as a source of the
// folder reads the table.
std::map<std::string, std::vector<std::string>> PicturesByAnalysis(const std::string& volume) {
    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(volume)), "Lumetra Imaging", "3.5.7.0");
    std::map<std::string, std::vector<std::string>> below;
    IOWrapper::UidList analyses;
    source.GetAnalysis3DUIDList(analyses);
    for (const wxString& analysis : analyses) {
        wxFileName file;
        source.GetObjectFileName(analysis, file);
        std::vector<std::string>& pictures = below[file.GetFullPath().utf8_string()];
        IOWrapper::UidList uids;
        source.GetSnapshotUIDList(analysis, uids);
        source.GetCrossSectionUIDList(analysis, uids);
        for (const wxString& uid : uids) {
            wxFileName picture;
            if (source.GetObjectFileName(uid, picture))
                pictures.push_back(picture.GetFullPath().utf8_string());
        }
    }
    return below;
}

// The volume's analysis as the table names it.
std::string DefaultAnalysis(const std::string& volume) {
    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(volume)), "Lumetra Imaging", "3.5.7.0");
    wxString uid;
    wxFileName file;
    return source.GetDefaultAnalysis3D(uid) && source.GetObjectFileName(uid, file) ? file.GetFullPath().utf8_string()
                                                                                    : std::string();
}

// The text with its first `from` made `to`; unchanged (with a failure) when it holds none.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// What became of a listed analysis's file: what is done to the file and the table, and how it is put
// back.
struct AnalysisDamage {
    const char* name;
    // The analysis's file as the table names it after the damage (its path, the table's text).
    std::string (*damage)(const std::string& file, const std::string& table, std::string& damaged);
    void (*back)(const std::string& file, const std::string& bytes, const std::string& tableFile);
    const char* reason;
};

const AnalysisDamage AnalysisDamages[] = {
    {"cut to nothing",
     [](const std::string& file, const std::string& table, std::string& damaged) {
         OrvaneTest::WriteFile(file, "");
         damaged = table;
         return file;
     },
     [](const std::string& file, const std::string& bytes, const std::string&) { OrvaneTest::WriteFile(file, bytes); },
     "The file is empty"},
    {"deleted",
     [](const std::string& file, const std::string& table, std::string& damaged) {
         fs::remove(file);
         damaged = table;
         return file;
     },
     [](const std::string& file, const std::string& bytes, const std::string&) { OrvaneTest::WriteFile(file, bytes); },
     "No such file or directory"},
    {"renamed in the table alone",
     [](const std::string& file, const std::string& table, std::string& damaged) {
         const std::string name = fs::path(file).filename().string();
         damaged = Replaced(table, "Analyses/" + name + "\"", "Analyses/renamed " + name + "\"");
         return (fs::path(file).parent_path() / ("renamed " + name)).string();
     },
     [](const std::string& file, const std::string&, const std::string& tableFile) {
         const std::string name = fs::path(file).filename().string();
         OrvaneTest::WriteFile(tableFile, Replaced(OrvaneTest::ReadFile(tableFile), "Analyses/renamed " + name + "\"",
                                                   "Analyses/" + name + "\""));
     },
     "No such file or directory"},
};

} // namespace

// A listed analysis with a length and a snapshot whose file is cut to nothing, deleted, or renamed in
// the table alone: the open asks, naming the file and why, whether to create a new analysis; Cancel ends
// the viewer with nothing written in the volume's folder; OK opens a new analysis of its own, while the
// old one stays listed, the volume's analysis with its snapshot below it; put back, the analysis opens
// with its length and its snapshot in the gallery. A new empty analysis had taken the old one's UID in
// silence, the snapshot's relation dropped, and the analysis put back was never offered again.
void ListedFiles::AnalysisDamagedIsAskedAboutAndStaysListed(const AnalysisDamage& damage) {
    const std::vector<std::string> snapshots = StoreALengthAndSnapshots(1, "listed-analysis-first");
    ASSERT_EQ(snapshots.size(), 1u);
    const std::string& snapshot = snapshots.front();
    const std::vector<std::string> analyses = Analyses();
    ASSERT_EQ(analyses.size(), 1u);
    const std::string analysis = analyses.front();
    const std::string bytes = OrvaneTest::ReadFile(analysis);
    const std::string tableFile = Patient() + "/FilesManager.xml";
    std::string table;
    const std::string listed = damage.damage(analysis, OrvaneTest::ReadFile(tableFile), table);
    OrvaneTest::WriteFile(tableFile, table);
    const std::string asked = "Unable to read analysis.\n" + listed + ": " + damage.reason +
                              "\nIt stays as it is. Would you like to create a new one?";
    {
        ViewerTest::FolderWrites writes(
            std::vector<std::string>{Patient(), Patient() + "/Analyses", Patient() + "/Captures"});
        ASSERT_TRUE(writes.IsWatching());
        const wxRect dialog = StartAndWaitForTheQuestion(asked, "listed-analysis-asked");
        ASSERT_FALSE(dialog.IsEmpty());
        ClickCancel(dialog);
        int status = 0;
        ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "Cancel does not end the viewer";
        m_Child = -1;
        EXPECT_EQ(writes.Seen(), std::vector<std::string>()) << "Cancel wrote in the volume's folder";
    }
    EXPECT_EQ(OrvaneTest::ReadFile(tableFile), table);
    {
        const wxRect dialog = StartAndWaitForTheQuestion(asked, "listed-analysis-asked-again");
        ASSERT_FALSE(dialog.IsEmpty());
        ClickOk(dialog);
        const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-analysis-new");
        ASSERT_FALSE(lit.frame.IsEmpty());
        EXPECT_FALSE(ShowsTheLength(ViewerTest::Settled(lit.frame), lit)) << "the new analysis shows the old length";
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    std::vector<std::string> made = Analyses();
    made.erase(std::remove(made.begin(), made.end(), analysis), made.end());
    EXPECT_EQ(made.size(), 1u) << "no new analysis of its own";
    EXPECT_EQ(DefaultAnalysis(m_Phantom), listed) << "the volume's analysis is another now";
    EXPECT_EQ(PicturesByAnalysis(m_Phantom)[listed], std::vector<std::string>{snapshot})
        << "the snapshot left the analysis";

    damage.back(analysis, bytes, tableFile);
    const Lit lit = Start("listed-analysis-back");
    ASSERT_FALSE(lit.frame.IsEmpty());
    EXPECT_TRUE(ShowsTheLength(WaitForPicture(lit.frame, [&](const wxImage& shot) { return ShowsTheLength(shot, lit); }),
                               lit))
        << "the analysis put back does not show its length";
    EXPECT_EQ(Thumbnails(ShowGallery(lit, 1, "listed-analysis-back-gallery"), lit), 1)
        << "the analysis put back does not show its snapshot";
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
}

TEST_F(ListedFiles, AnAnalysisCutToNothingIsAskedAboutAndStaysListedWithItsSnapshot) {
    AnalysisDamagedIsAskedAboutAndStaysListed(AnalysisDamages[0]);
}

TEST_F(ListedFiles, AnAnalysisDeletedIsAskedAboutAndStaysListedWithItsSnapshot) {
    AnalysisDamagedIsAskedAboutAndStaysListed(AnalysisDamages[1]);
}

TEST_F(ListedFiles, AnAnalysisRenamedInTheTableAloneIsAskedAboutAndStaysListedWithItsSnapshot) {
    AnalysisDamagedIsAskedAboutAndStaysListed(AnalysisDamages[2]);
}

// A listed analysis with a length and a snapshot whose file is deleted, the viewer started anew and OK
// answered to "Unable to read analysis": a length drawn in the new analysis, then the USB export. It is
// done and says so, naming the analysis it left off, why, and its snapshot; the key holds the volume whole
// and the new analysis with its length, which its table opens on, and nothing of the one left off; the
// patient's folder keeps that one listed with its snapshot. The export had been refused at every try,
// over the analysis whose file is gone, with nothing on the key.
TEST_F(ListedFiles, AnExportAfterANewAnalysisForOneDeletedHoldsTheNewOneAndNamesTheOneLeftOff) {
    const std::string key = File("usb-key");
    const ViewerTest::RemovableDrives drives(key);
    const std::vector<std::string> snapshots = StoreALengthAndSnapshots(1, "listed-export-first");
    ASSERT_EQ(snapshots.size(), 1u);
    ASSERT_EQ(Analyses().size(), 1u);
    const std::string analysis = Analyses().front();
    fs::remove(analysis);
    const wxRect dialog = StartAndWaitForTheQuestion(
        "Unable to read analysis.\n" + analysis +
            ": No such file or directory\nIt stays as it is. Would you like to create a new one?",
        "listed-export-asked");
    ASSERT_FALSE(dialog.IsEmpty());
    ClickOk(dialog);
    const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-export-new");
    ASSERT_FALSE(lit.frame.IsEmpty());
    ASSERT_TRUE(DrawLength(lit));

    EXPECT_EQ(ViewerTest::ExportToTheKey(lit.frame, "listed-export-done",
                                         ViewerTest::UsbButtonWhereThePanelsLie(lit)),
              "Information");
    const std::string told =
        "The USB export is done, without what the folder does not hold: Not on the medium: " + analysis +
        ": No such file or directory, with its 1 snapshot\n";
    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find(told), std::string::npos) << log;
    const std::string onTheKey = key + "/Data/patient";
    std::vector<std::string> slices = OrvaneTest::FileNames(onTheKey);
    slices.erase(std::remove_if(slices.begin(), slices.end(),
                                [](const std::string& name) { return fs::path(name).extension() != ".dcm"; }),
                 slices.end());
    EXPECT_EQ(slices.size(), static_cast<std::size_t>(Slices)) << OrvaneTest::FolderTree(onTheKey);
    const std::string keyVolume = onTheKey + "/" + fs::path(m_Phantom).filename().string();
    const std::map<std::string, std::vector<std::string>> onKey = PicturesByAnalysis(keyVolume);
    ASSERT_EQ(onKey.size(), 1u) << OrvaneTest::FolderTree(onTheKey);
    EXPECT_TRUE(onKey.begin()->second.empty()) << "a snapshot on the key below the new analysis";
    EXPECT_EQ(DefaultAnalysis(keyVolume), onKey.begin()->first) << "the key opens on no analysis it holds";
    EXPECT_EQ(Count(OrvaneTest::ReadFile(onKey.begin()->first), "objecttype=\"e_Measure2D_Segment\""), 1)
        << "the key's analysis lacks the length drawn";
    EXPECT_FALSE(fs::exists(onTheKey + "/Captures")) << OrvaneTest::FolderTree(onTheKey);
    EXPECT_EQ(PicturesByAnalysis(m_Phantom)[analysis], snapshots)
        << "the analysis left off lost its snapshot";
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
}

// A screenshot taken and a length drawn, then the screenshot made unreadable to the viewer, and the USB
// export: it fails in a box saying the export was not made and naming the screenshot's file and why,
// and the key keeps only what it held. The copy had left the screenshot off and said the export was
// done, then told the screenshot as the open volume's data that could not be read.
TEST_F(ListedFiles, AnExportOverAScreenshotThatMayNotBeReadFailsNamingItAndLeavesTheKeyAsItWas) {
    const std::string key = File("usb-key");
    fs::create_directories(key);
    OrvaneTest::WriteFile(key + "/notes.txt", "the key's own");
    const ViewerTest::RemovableDrives drives(key);
    const Lit lit = Start("listed-unreadable-export-start", OrvaneTest::UnreadableFile::ProgramPrefix());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::string screenshot = TakeScreenshot(lit);
    ASSERT_FALSE(screenshot.empty());
    ASSERT_TRUE(DrawLength(lit));
    const OrvaneTest::UnreadableFile locked(screenshot);
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();
    EXPECT_EQ(ViewerTest::ExportToTheKey(lit.frame, "listed-unreadable-export-told",
                                         ViewerTest::UsbButtonWhereThePanelsLie(lit)),
              "Error");
    const std::string told = "The export was not made.\n\nThe screenshot's file " + screenshot +
                             " cannot be read: " + std::strerror(EACCES);
    const std::string log = LogOnceItHolds(told);
    EXPECT_NE(log.find(told), std::string::npos) << log;
    EXPECT_EQ(log.find("Export successfully completed"), std::string::npos) << log;
    EXPECT_EQ(OrvaneTest::FileNames(key), std::vector<std::string>{"notes.txt"}) << OrvaneTest::FolderTree(key);
    EXPECT_EQ(OrvaneTest::ReadFile(key + "/notes.txt"), "the key's own");
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
}

// Two snapshots stored; the first cut to nothing: the open tells it in the box of the files that cannot
// be read ("The file is empty"), the close writes nothing, and put back it shows again, told no more.
// The second deleted: the open tells it once as no longer there, its row leaves the table, and the next
// open tells nothing. The picture cut to nothing had left the table in silence and never shown again,
// and the one deleted had gone without a word.
TEST_F(ListedFiles, APictureCutToNothingIsToldAndShowsAgainAndOneDeletedIsToldOnceAndLeaves) {
    const std::vector<std::string> snapshots = StoreALengthAndSnapshots(2, "listed-picture-first");
    ASSERT_EQ(snapshots.size(), 2u);
    const std::string tableFile = Patient() + "/FilesManager.xml";
    const std::string table = OrvaneTest::ReadFile(tableFile);
    const std::string bytes = OrvaneTest::ReadFile(snapshots[0]);
    OrvaneTest::WriteFile(snapshots[0], "");
    const std::string empty = "The listed file " + snapshots[0] + " cannot be read: The file is empty";
    {
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
        ASSERT_GT(m_Child, 0);
        ASSERT_TRUE(ToldAndDismissed("^Files that cannot be read$", "listed-picture-empty-told"));
        const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-picture-empty");
        ASSERT_FALSE(lit.frame.IsEmpty());
        EXPECT_NE(LogOnceItHolds(empty).find(empty), std::string::npos);
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    EXPECT_EQ(OrvaneTest::ReadFile(tableFile), table) << "the table was written";
    OrvaneTest::WriteFile(snapshots[0], bytes);
    {
        const Lit lit = Start("listed-picture-back");
        ASSERT_FALSE(lit.frame.IsEmpty());
        EXPECT_EQ(Thumbnails(ShowGallery(lit, 2, "listed-picture-back-gallery"), lit), 2)
            << "the picture put back does not show";
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    EXPECT_EQ(Count(LogText(LogFolder()), empty), 1) << "told again once put back";

    fs::remove(snapshots[1]);
    const std::string gone = "The listed file " + snapshots[1] + " is no longer there";
    {
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
        ASSERT_GT(m_Child, 0);
        ASSERT_TRUE(ToldAndDismissed("^Files no longer there$", "listed-picture-gone-told"));
        const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-picture-gone");
        ASSERT_FALSE(lit.frame.IsEmpty());
        EXPECT_NE(LogOnceItHolds(gone).find(gone), std::string::npos);
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    EXPECT_EQ(OrvaneTest::ReadFile(tableFile).find(fs::path(snapshots[1]).filename().string()), std::string::npos)
        << "the row of the picture deleted stays";
    {
        const Lit lit = Start("listed-picture-after");
        ASSERT_FALSE(lit.frame.IsEmpty());
        EXPECT_EQ(Thumbnails(ShowGallery(lit, 1, "listed-picture-after-gallery"), lit), 1);
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    EXPECT_EQ(Count(LogText(LogFolder()), gone), 1) << "the picture deleted is told again";
}

// A table stored with its rows and relations in another order than the viewer writes them (an older
// copy's): an open and a close with nothing done write nothing in the volume's folder's table or
// analysis. The close had rewritten FilesManager.xml (the same size, relations sorted, a new date).
TEST_F(ListedFiles, AnUntouchedOpenOfATableInAnotherOrderWritesNothing) {
    ASSERT_EQ(StoreALengthAndSnapshots(2, "listed-order-first").size(), 2u);
    // Each list's elements in the reverse order, the rest as it was.
    const std::string tableFile = Patient() + "/FilesManager.xml";
    std::string table = OrvaneTest::ReadFile(tableFile);
    for (const char* list : {"Files", "FilesRelations"}) {
        const std::string open = std::string("<") + list + ">", close = std::string("</") + list + ">";
        const std::size_t begin = table.find(open), end = table.find(close);
        ASSERT_NE(begin, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        std::vector<std::string> lines;
        const std::size_t first = table.find('\n', begin) + 1, last = table.rfind('\n', end) + 1;
        for (std::size_t at = first; at < last;) {
            const std::size_t next = table.find('\n', at) + 1;
            lines.push_back(table.substr(at, next - at));
            at = next;
        }
        ASSERT_GT(lines.size(), 2u) << list;
        std::string reversed;
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            reversed += *line;
        table.replace(first, last - first, reversed);
    }
    OrvaneTest::WriteFile(tableFile, table);
    const std::vector<std::string> analyses = Analyses();
    ASSERT_EQ(analyses.size(), 1u);
    const std::string analysis = OrvaneTest::ReadFile(analyses.front());
    ViewerTest::FolderWrites writes(std::vector<std::string>{Patient(), Patient() + "/Analyses"});
    ASSERT_TRUE(writes.IsWatching());
    const Lit lit = Start("listed-order-open");
    ASSERT_FALSE(lit.frame.IsEmpty());
    EXPECT_EQ(Thumbnails(ShowGallery(lit, 2, "listed-order-gallery"), lit), 2);
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    const std::map<std::string, int> written = writes.Written();
    EXPECT_EQ(written.count("FilesManager.xml"), 0u) << "the untouched open rewrote the table";
    EXPECT_EQ(written.count(fs::path(analyses.front()).filename().string()), 0u) << "the analysis was written";
    EXPECT_EQ(OrvaneTest::ReadFile(tableFile), table);
    EXPECT_EQ(OrvaneTest::ReadFile(analyses.front()), analysis);
}

// Two snapshots of the axial view stored with a length; then the captures' folder gone as a whole (moved
// away, as a share away for a moment or a folder not all copied yet shows it): the open tells both in the
// box of the files that cannot be read, the gallery shows neither, and the close writes nothing. The
// folder back, the open tells nothing and the gallery shows both. Then the table naming the first snapshot
// twice: the open tells it in a box of its own, and the gallery shows both still. The open had told the
// snapshots as no longer there, their rows had left the table, and with the folder back the gallery had
// stayed empty for good; a file listed twice had lost its later entry without a word.
TEST_F(ListedFiles, APictureFolderGoneForAWhileKeepsItsPicturesListedAndShownOnceBack) {
    const std::vector<std::string> snapshots = StoreALengthAndSnapshots(2, "listed-folder-first");
    ASSERT_EQ(snapshots.size(), 2u);
    const std::string captures = Patient() + "/Captures";
    const std::string away = File("captures-away");
    const std::string tableFile = Patient() + "/FilesManager.xml";
    const std::string table = OrvaneTest::ReadFile(tableFile);
    std::filesystem::rename(captures, away);
    {
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
        ASSERT_GT(m_Child, 0);
        ASSERT_TRUE(ToldAndDismissed("^Files that cannot be read$", "listed-folder-told"));
        const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-folder-gone");
        ASSERT_FALSE(lit.frame.IsEmpty());
        for (const std::string& snapshot : snapshots) {
            const std::string told = "The listed file " + snapshot + " cannot be read: No such file or directory";
            EXPECT_NE(LogOnceItHolds(told).find(told), std::string::npos);
        }
        EXPECT_EQ(Thumbnails(ShowGallery(lit, 0, "listed-folder-gone-gallery"), lit), 0);
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    EXPECT_EQ(OrvaneTest::ReadFile(tableFile), table) << "the table was written";
    EXPECT_EQ(LogText(LogFolder()).find("is no longer there"), std::string::npos) << "told as gone";

    std::filesystem::rename(away, captures);
    const int toldBefore = Count(LogText(LogFolder()), "cannot be read");
    {
        const Lit lit = Start("listed-folder-back");
        ASSERT_FALSE(lit.frame.IsEmpty());
        EXPECT_EQ(Thumbnails(ShowGallery(lit, 2, "listed-folder-back-gallery"), lit), 2)
            << "the pictures of the folder put back do not show";
        ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    }
    EXPECT_EQ(Count(LogText(LogFolder()), "cannot be read"), toldBefore) << "told again once back";
    EXPECT_EQ(OrvaneTest::ReadFile(tableFile), table);

    // The first snapshot's row once more, under a UID of its own.
    const std::string row = "Path=\"Captures/" + fs::path(snapshots[0]).filename().string() + "\"";
    std::string twice = table;
    ASSERT_NE(twice.find(row), std::string::npos) << twice;
    twice.insert(twice.find("</Files>"), "<File Uid=\"77\" " + row + " Type=\"Snapshot\" />\n");
    OrvaneTest::WriteFile(tableFile, twice);
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    ASSERT_TRUE(ToldAndDismissed("^Files listed twice$", "listed-twice-told"));
    const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-twice");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::string told = "The file " + snapshots[0] + " is listed more than once";
    EXPECT_NE(LogOnceItHolds(told).find(told), std::string::npos);
    EXPECT_EQ(Thumbnails(ShowGallery(lit, 2, "listed-twice-gallery"), lit), 2);
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
}

namespace {

// Which rename of a "Store as another analysis" kills its viewer, from the first on.
class KilledStoreAsAnotherAnalysis : public ListedFiles, public ::testing::WithParamInterface<int> {};

} // namespace

// Two viewers on one folder: the second, another user's, takes a snapshot of the axial view (stored and
// listed below the analysis it opened) and draws a length; the first draws a length and closes; the
// second's close asks, and its "Store as another analysis" is killed at its first rename, and in another
// run at its second. The next open tells in a box that the work stored as another analysis was not
// stored, naming the snapshot and the analysis it stays with; the gallery shows the snapshot, its image
// and overlay byte for byte as stored and listed below that analysis, and nothing of the killed store's
// new analysis is left. That open had said nothing on screen and deleted the snapshot's image and overlay.
TEST_P(KilledStoreAsAnotherAnalysis, TheSnapshotTheStoreTookAlongStaysListedAndShownAndTheLossIsTold) {
    const Lit first = Start("listed-killed-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    const pid_t firstChild = m_Child;
    const std::string armed = File("renames-counted");
    std::string snapshot, theirs;
    std::map<std::string, std::string> stored;
    {
        const OrvaneTest::StopAtRename stop(Patient(), GetParam(), armed);
        const Lit second =
            ViewerTest::StartAlongsideAsAnotherUser(m_Phantom, File("second"), m_Other, "listed-killed-second");
        ASSERT_FALSE(second.frame.IsEmpty());
        snapshot = ViewerTest::TakeSnapshot(second.frame, second.areas.Quarter(0, 0), Patient() + "/Captures");
        ASSERT_FALSE(snapshot.empty()) << "no snapshot of the second viewer's";
        ASSERT_TRUE(DrawLength(second));
        for (const std::string& file : {snapshot, fs::path(snapshot).replace_extension(".xml").string()}) {
            ASSERT_TRUE(OrvaneTest::FileExists(file)) << file;
            stored[file] = OrvaneTest::ReadFile(file);
        }

        ViewerTest::RaiseFrameOf(firstChild);
        ASSERT_TRUE(DrawLength(first));
        ViewerTest::CloseAndExpectStatusZero(first, m_Child);
        ASSERT_EQ(Analyses().size(), 1u);
        theirs = Analyses().front();

        ClickAt(ViewerTest::CloseButtonOnScreen(second.frame, second.geometry));
        const wxRect asked = ViewerTest::WaitForWindow("^Analysis changed in another viewer$", 60, m_Other);
        ASSERT_FALSE(asked.IsEmpty()) << "the second viewer does not ask about its own work";
        ASSERT_TRUE(stop.Arm());
        // "Store as another analysis", the first third of the bottom row.
        ClickAt(asked, wxPoint(asked.width / 6, asked.height - 16));
        ASSERT_TRUE(OrvaneTest::StopAtCopy::WaitUntilStopped(m_Other, 60))
            << "the store did not come to its rename " << GetParam();
        ASSERT_EQ(::kill(m_Other, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(m_Other, &status, 0), m_Other);
        m_Other = -1;
    }
    fs::remove(armed);
    // Its first rename puts its new analysis in place (from a temporary file beside it), its second the
    // table.
    const std::vector<std::string> left = Analyses();
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const std::string& file) { return fs::path(file).extension() == ".xml"; }),
              GetParam())
        << "not killed at the step asked for: " << ::testing::PrintToString(left);
    for (const auto& [file, bytes] : stored)
        EXPECT_EQ(OrvaneTest::ReadFile(file), bytes) << "the killed store changed " << file;

    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    ASSERT_TRUE(ToldAndDismissed("^Work not stored$", "listed-killed-told-" + std::to_string(GetParam())));
    const std::string told = "the picture " + snapshot + " it was taking along stays with the analysis " + theirs;
    EXPECT_NE(LogOnceItHolds(told).find(told), std::string::npos);
    const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "listed-killed-next");
    ASSERT_FALSE(lit.frame.IsEmpty());
    EXPECT_EQ(Thumbnails(ShowGallery(lit, 1, "listed-killed-gallery-" + std::to_string(GetParam())), lit), 1)
        << "the gallery does not show the snapshot";
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
    EXPECT_EQ(Analyses(), std::vector<std::string>{theirs}) << "the killed store's analysis stays";
    EXPECT_EQ(PicturesByAnalysis(m_Phantom)[theirs], std::vector<std::string>{snapshot})
        << "the snapshot is not listed below the analysis it was stored under";
    for (const auto& [file, bytes] : stored)
        EXPECT_EQ(OrvaneTest::ReadFile(file), bytes) << "the open changed or removed " << file;
}

INSTANTIATE_TEST_SUITE_P(AtEachRename, KilledStoreAsAnotherAnalysis, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("First") : std::string("Second");
                         });
