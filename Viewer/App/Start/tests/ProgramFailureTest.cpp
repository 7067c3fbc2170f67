// The real program on the test's own X server where its work meets a failure: a volume named on the
// command line that cannot be read is told with the file and what is wrong with it (a refused volume's
// file in the reader's words), and the program ends with a failure status; each of two series of one
// folder opens by one of its own files; an analysis that a full disk cannot take at the close is told,
// kept whole, and stored once there is room again, or left as it was when the clinician closes without
// it; a snapshot a full disk cannot take is told as not stored and leaves nothing.
#include "DataSources/DicomReader.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"
#include "UnreadableFile.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"
#include "VolumeFixtures.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using OrvaneTest::PumpEvents;
using ViewerTest::ClickAt;

namespace {

bool Ended(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

// The folder's entries, each with its modification time, and the folder's own ("." first): what any
// file made, written or removed there, even made and removed again, changes.
std::vector<std::string> StampedListing(const std::string& folder) {
    std::vector<std::string> stamped;
    const auto stamp = [&stamped](const std::string& name, const std::string& path) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0)
            stamped.push_back(name + " " + std::to_string(info.st_mtim.tv_sec) + "." +
                              std::to_string(info.st_mtim.tv_nsec));
    };
    stamp(".", folder);
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        stamp(name, folder + "/" + name);
    return stamped;
}

using ViewerTest::FolderWrites;

class ProgramFailure : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("xdotool"))
            GTEST_SKIP() << "xdotool is not installed";
        ViewerInstallation::SetUp();
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
    }
    void TearDown() override {
        ViewerTest::StopProgram(m_Child);
        ViewerInstallation::TearDown();
    }

    // Waits up to a minute for a shown window whose title matches; false when the program ended first
    // (its status then in m_Status) or none showed.
    bool WaitForWindow(const std::string& title, wxRect& window) {
        window = ViewerTest::WaitForWindow(title, 60, m_Child);
        int status = 0;
        if (window.IsEmpty() && m_Child > 0 && Ended(m_Child, status)) {
            m_Child = -1;
            m_Status = status;
        }
        return !window.IsEmpty();
    }

    // OK, at the middle of the foot of the box or dialog whose title matches, clicked while it shows and
    // the program runs, three times at most, each time five seconds for the program to end (its status
    // then in m_Status).
    void AnswerUntilTheEnd(const std::string& title) {
        wxRect window;
        for (int attempt = 0; attempt < 3 && m_Child > 0 && OrvaneTest::FindShownWindow(title, window); ++attempt) {
            ClickAt(window, wxPoint(window.width / 2, window.height - 24));
            for (int i = 0; i < 50 && m_Child > 0; ++i) {
                int status = 0;
                if (Ended(m_Child, status)) {
                    m_Child = -1;
                    m_Status = status;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }

    // The exit status of the program once it ended; -1 when it still runs after half a minute.
    int WaitForEnd() {
        int status = 0;
        if (m_Child > 0 && !ViewerTest::WaitForProgramEnd(m_Child, status, 30))
            return -1;
        if (m_Child <= 0)
            return m_Status;
        m_Child = -1;
        return status;
    }

    pid_t m_Child = -1;
    int m_Status = 0;
};

using ViewerTest::WarningRedPixels;

TEST_F(ProgramFailure,
       ASeriesWithASliceCutShortIsToldByItsFileAndWhatIsWrongAndTheProgramEndsWithAFailureStatus) {
    const std::string first = WritePhantom(File("patient"), 32, 32, 8);
    ASSERT_FALSE(first.empty());
    const std::string cut = File("patient") + "/ct5.dcm";
    const std::string bytes = OrvaneTest::ReadFile(cut);
    OrvaneTest::WriteFile(cut, bytes.substr(0, bytes.size() - bytes.size() / 4));
    const std::vector<std::string> before = StampedListing(File("patient"));
    FolderWrites writes(File("patient"));
    ASSERT_TRUE(writes.IsWatching());
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", first}, -1, -1);
    ASSERT_GT(m_Child, 0);

    // The patient dialog that loads the series stays with its warning in red and its OK button.
    wxRect dialog;
    ASSERT_TRUE(WaitForWindow("^Patient$", dialog))
        << "no patient dialog; the program ended with status " << m_Status;
    wxImage shot;
    const wxRect whole(dialog.GetSize());
    for (int i = 0; i < 150 && WarningRedPixels(shot = OrvaneTest::GrabScreen(dialog), whole) <= 100; ++i)
        PumpEvents(200);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "program-slice-cut-short");
    EXPECT_GT(WarningRedPixels(shot, whole), 100) << "the patient dialog shows no warning";
    // The warning the clinician reads (logged as shown) names the file cut short and what it lacks.
    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("Can't load the volume.\nThe pixel data of " + cut + " are cut short: frame 1 lacks"),
              std::string::npos)
        << log;

    ClickAt(dialog, wxPoint(dialog.width / 2, dialog.height - 27));
    const int status = WaitForEnd();
    ASSERT_NE(status, -1) << "the program still runs after its warning's OK";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 0) << "a volume that could not be opened ends the program as a success";
    // The refused series' folder is left as it was, not even written and put back: its table and a
    // viewer's mark had been made and removed, the folder's time changed.
    EXPECT_EQ(writes.Seen(), std::vector<std::string>()) << "written into the series' folder";
    EXPECT_EQ(StampedListing(File("patient")), before) << "the series' folder changed";
}

namespace {

// The names in the folder, sorted.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Inputs named on the command line that are no volume: the program's warning (a box at the start, or the
// patient dialog's red text for what the file system takes as a volume and the load refuses) names the
// file and says what is wrong with it, its OK ends the program with status 1, and the input's folder is
// left as it was (a load that failed had written the folder's file table into it); the log's Error record
// of the warning begins on its header's line. The warnings had said
// "Invalid input data, aborting." with the path alone, or "Invalid DICOM file : ..." with no file at all,
// and the box's ends had given status 255.
TEST_F(ProgramFailure, EachInputThatIsNoVolumeIsToldByItsFileAndWhatIsWrongAndEndsWithStatusOne) {
    for (const char* tool : {"dcmodify", "dcmmkdir"})
        if (!OrvaneTest::HaveTool(tool))
            GTEST_SKIP() << tool << " (DCMTK) is not installed";
    const std::string slices = WritePhantom(File("phantom"), 32, 32, 8);
    ASSERT_FALSE(slices.empty());
    // Each input in a folder of its own; "" where the case makes the path itself.
    const auto folderWith = [&](const std::string& name, const std::string& file) {
        const std::string folder = File(name);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(slices, folder + "/" + file,
                                   std::filesystem::copy_options::overwrite_existing);
        return folder + "/" + file;
    };
    const std::string text = File("text") + "/notes.txt";
    std::filesystem::create_directories(File("text"));
    OrvaneTest::WriteFile(text, "not a DICOM file\n");
    const std::string textDcm = File("text-dcm") + "/notes.dcm";
    std::filesystem::create_directories(File("text-dcm"));
    OrvaneTest::WriteFile(textDcm, "not a DICOM file either\n");
    const std::string medium = File("medium");
    folderWith("medium", "IM000001");
    ASSERT_TRUE(
        OrvaneTest::RunTool({"dcmmkdir", "+I", "+id", medium, "+D", medium + "/DICOMDIR", "-Pgp", "IM000001"})
            .Succeeded());
    const std::string unreadable = folderWith("unreadable", "slice.dcm");
    ::chmod(unreadable.c_str(), 0);
    const std::string pipe = File("pipe") + "/slice.dcm";
    std::filesystem::create_directories(File("pipe"));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string ct = folderWith("ct", "slice.dcm");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmodify", "-nb", "-m", "(0018,0050)=1.5", ct}).Succeeded());
    const std::string mr = folderWith("mr", "slice.dcm");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmodify", "-nb", "-m", "(0008,0060)=MR", "-m",
                                     "(0008,0016)=1.2.840.10008.5.1.4.1.1.4", mr})
                    .Succeeded());
    const struct {
        const char* name;
        std::string input;
        const char* why;
        // Told by the patient dialog once the load failed.
        bool patientDialog;
    } cases[] = {
        {"a text file", text, "This is not a DICOM file.", false},
        {"a text file named .dcm", textDcm, "This is not a DICOM file.", true},
        {"a DICOMDIR", medium + "/DICOMDIR", "This is a DICOMDIR", false},
        // A series opens by a file whose name ends in ".dcm", as the file-system source takes its files.
        {"a DICOMDIR medium's slice", medium + "/IM000001",
         "This DICOM file's name does not end in \".dcm\", as the files of a volume's series do.", false},
        {"a folder", medium, "This is a folder", false},
        {"a missing file", File("nowhere") + "/slice.dcm", "The file does not exist.", false},
        {"a file nobody may read", unreadable, "The file cannot be read: Permission denied.", false},
        // Opened, a pipe had held the start up for ever, waiting for a writer.
        {"a pipe", pipe, "This is not a file but a pipe, a device or a socket", false},
        {"one CT slice", ct, "This file holds one image, not a volume.", true},
        {"one MR slice", mr, "This file holds one image, not a volume.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = std::filesystem::path(c.input).parent_path().string();
        const std::vector<std::string> before = Listing(folder);
        // The folder the input lies in; for a folder named, the folder itself.
        const bool inFolder = std::filesystem::is_directory(folder) && !std::filesystem::is_directory(c.input);
        const std::vector<std::string> stamped = inFolder ? StampedListing(folder) : std::vector<std::string>();
        std::optional<FolderWrites> writes;
        if (inFolder)
            writes.emplace(folder);
        std::error_code error;
        std::filesystem::remove_all(LogFolder(), error);
        std::vector<std::string> command = {ORVANE_VIEWER_PROGRAM, "-v", c.input};
        // The superuser reads a file whatever its mode says: the program runs without the two
        // capabilities that pass over the modes, as the file's owner, whom its mode refuses.
        if (c.input == unreadable && ::geteuid() == 0)
            command.insert(command.begin(), {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"});
        m_Child = OrvaneTest::SpawnChild(command, -1, -1);
        ASSERT_GT(m_Child, 0);
        wxRect box;
        // The start's box, or the patient dialog's warning for a file the file system takes as a volume's.
        const char* const warning = "^(Warning|Patient)$";
        ASSERT_TRUE(WaitForWindow(warning, box)) << "no warning; the program ended with status " << m_Status;
        if (c.patientDialog) {
            wxImage shot;
            for (int i = 0; i < 150 && WarningRedPixels(shot = OrvaneTest::GrabScreen(box),
                                       wxRect(box.GetSize())) <= 100;
                 ++i)
                PumpEvents(200);
        } else {
            PumpEvents(1000);
        }
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                   std::string("program-no-volume-") + std::to_string(&c - cases));
        // The warning, logged as shown, names the file on the line under its first and says why next.
        const std::string log = LogText(LogFolder());
        const std::string::size_type at = log.find("\n" + c.input + "\n" + c.why);
        ASSERT_NE(at, std::string::npos) << log;
        // Its first line is the Error record's own, not a line after a header with nothing on it.
        const std::string::size_type line = log.rfind('\n', at - 1) + 1;
        const std::string first = log.substr(line, at - line);
        const std::string header = "] [Error] [GUIAPPLICATION] [] ";
        const std::string::size_type text = first.find(header);
        ASSERT_NE(text, std::string::npos) << first;
        EXPECT_GT(first.size(), text + header.size()) << "the record begins with an empty line: " << first;
        AnswerUntilTheEnd(warning);
        const int status = WaitForEnd();
        ASSERT_NE(status, -1) << "the program still runs after its warning's OK";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        if (std::filesystem::is_directory(folder)) {
            EXPECT_EQ(Listing(folder), before) << "the input's folder changed";
        }
        if (inFolder) {
            // Not even written and put back: a file the load refuses had had the folder's table and a
            // viewer's mark made and removed there.
            EXPECT_EQ(writes->Seen(), std::vector<std::string>()) << "written into the input's folder";
            EXPECT_EQ(StampedListing(folder), stamped) << "the input's folder changed";
        }
    }
}

// A slice of the series named that the user may not read (a disc's file whose mode refuses them): the
// program's warning names that file and the system's reason, its OK ends the program with status 1, and
// the folder is left as it was, whether the folder had no table yet (the start's box) or a table made
// while every slice read (the patient dialog's warning). The slice had been left out without a word: the
// volume opened without it, or was refused for "Invalid spacing between slices" naming the file given.
TEST_F(ProgramFailure, ASliceThatMayNotBeReadIsToldByItsFileAndTheFolderIsLeftAsItWas) {
    const std::string phantom = WritePhantom(File("phantom"), 32, 32, 8);
    ASSERT_FALSE(phantom.empty());
    const std::string slices = std::filesystem::path(phantom).parent_path().string();
    const struct {
        const char* name;
        const char* unreadable;
        const char* named;
        bool tableBefore;
    } cases[] = {
        {"the first slice", "ct1.dcm", "ct2.dcm", false},
        {"a middle slice", "ct5.dcm", "ct1.dcm", false},
        {"a slice of a folder opened before", "ct1.dcm", "ct3.dcm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = File(std::string("series-") + std::to_string(&c - cases));
        std::filesystem::copy(slices, folder, std::filesystem::copy_options::recursive);
        const std::string named = folder + "/" + c.named;
        if (c.tableBefore) {
            // Opened once while every slice read, and closed: its table and analysis are in the folder.
            m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, named}, -1, -1);
            wxRect frame;
            bool opened = false;
            for (int i = 0; i < 600 && !opened; ++i) {
                wxRect dialog;
                opened = !OrvaneTest::FindShownWindow("^Patient$", dialog) &&
                         OrvaneTest::FindShownWindow("^Tessaly$", frame) &&
                         std::filesystem::exists(folder + "/FilesManager.xml") &&
                         std::filesystem::exists(folder + "/Analyses");
                if (!opened)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ASSERT_TRUE(opened) << "the readable series did not open";
            PumpEvents(1000);
            ClickAt(ViewerTest::CloseButtonOnScreen(frame));
            ASSERT_EQ(WaitForEnd(), 0);
        }
        const std::vector<std::string> before = Listing(folder);
        const std::string table = c.tableBefore ? OrvaneTest::ReadFile(folder + "/FilesManager.xml") : "";
        const std::string unreadable = folder + "/" + c.unreadable;
        ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
        std::error_code error;
        std::filesystem::remove_all(LogFolder(), error);
        // The superuser reads the file whatever its mode: the program runs without the capabilities that
        // pass over the modes.
        std::vector<std::string> command = OrvaneTest::UnreadableFile::ProgramPrefix();
        command.insert(command.end(), {ORVANE_VIEWER_PROGRAM, "-v", named});
        m_Child = OrvaneTest::SpawnChild(command, -1, -1);
        ASSERT_GT(m_Child, 0);
        const char* const warning = "^(Warning|Patient)$";
        wxRect box;
        ASSERT_TRUE(WaitForWindow(warning, box)) << "no warning; the program ended with status " << m_Status;
        // The warning, logged as shown, names the unreadable slice and why.
        const std::string told = unreadable + ": Permission denied";
        const std::string log = LogOnceItHolds(told);
        if (c.tableBefore) {
            // The patient dialog that found the slice missing shows the warning in red.
            wxImage shot;
            for (int i = 0; i < 150 && WarningRedPixels(shot = OrvaneTest::GrabScreen(box), wxRect(box.GetSize())) <= 100;
                 ++i)
                PumpEvents(200);
            EXPECT_GT(WarningRedPixels(shot, wxRect(box.GetSize())), 100) << "the patient dialog shows no warning";
        } else {
            PumpEvents(1000);
        }
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                   std::string("program-unreadable-slice-") + std::to_string(&c - cases));
        EXPECT_NE(log.find(told), std::string::npos) << log;
        if (!c.tableBefore) {
            EXPECT_NE(log.find("Invalid input data, aborting.\n" + named + "\n"), std::string::npos) << log;
        }
        AnswerUntilTheEnd(warning);
        const int status = WaitForEnd();
        ASSERT_NE(status, -1) << "the program still runs after its warning's OK";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        ::chmod(unreadable.c_str(), 0644);
        EXPECT_EQ(Listing(folder), before) << "the folder changed";
        if (c.tableBefore) {
            EXPECT_EQ(OrvaneTest::ReadFile(folder + "/FilesManager.xml"), table) << "the table was written again";
        }
    }
}

// Volumes the reader refuses, named on the command line: the patient dialog's warning under its own
// line names the file at fault and what is wrong with it (logged as shown), its OK ends the program with
// status 1, and no exception or signal ends it. A 4096 x 4096 header of 65535 bits allocated had ended the
// viewer with "terminate called after throwing an instance of 'std::bad_alloc'" and status 134; the others
// had been told by the first file given ("Invalid spacing between slices" with it, "non isotropic volume"
// with it for a slice of another size), by the cut file without a cause, by no cause (a compressed volume
// larger than the memory, a slice of no pixel bytes), or not at all (one slice of MONOCHROME1 drawn as the
// others).
TEST_F(ProgramFailure, AVolumeTheReaderRefusesIsToldInItsWordsAndTheProgramEndsWithStatusOne) {
    if (VolumeLoadingTest::PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    const std::string crafted = File("crafted") + "/slice.dcm";
    std::filesystem::create_directories(File("crafted"));
    std::filesystem::copy_file(OrvaneTest::TestDataDir() +
                                   "/volume-reader-corpus/crafted-4096-square-of-65535-bits-allocated.dcm",
                               crafted);
    const std::vector<std::string> tilted =
        VolumeLoadingTest::MakeVolumeFixture(File("tilted"), {"--shear", "0.05"});
    const std::vector<std::string> stranger =
        VolumeLoadingTest::MakeVolumeFixture(File("stranger"), {"--slices", "5", "--stranger", "2"});
    const std::vector<std::string> inverse =
        VolumeLoadingTest::MakeVolumeFixture(File("inverse"), {"--photometric", "MONOCHROME1"});
    // A slice of another size and larger pixels amid the series; the last slice of no pixel bytes; one
    // slice of MONOCHROME1.
    const std::vector<std::string> odd = VolumeLoadingTest::MakeVolumeFixture(
        File("odd"), {"--slices", "8", "--odd-slice", "4", "--odd-size", "3", "4", "--odd-spacing", "0.6"});
    const std::vector<std::string> empty = VolumeLoadingTest::MakeVolumeFixture(
        File("empty"), {"--slices", "8", "--odd-slice", "7", "--odd-empty-pixels"});
    const std::vector<std::string> oneInverse = VolumeLoadingTest::MakeVolumeFixture(
        File("one inverse"), {"--slices", "8", "--odd-slice", "4", "--odd-photometric", "MONOCHROME1"});
    // 50000 x 50000 x 400 in frames of 16 bytes: 1.9 TB to hold, which a system refuses unless it grants
    // any mapping (overcommit mode 1), where the load goes on to its frames.
    const bool grantsAnyMapping = OrvaneTest::ReadFile("/proc/sys/vm/overcommit_memory").rfind("1", 0) == 0;
    const std::string large = File("large") + "/MF.dcm";
    std::filesystem::create_directories(File("large"));
    std::filesystem::copy_file(OrvaneTest::TestDataDir() +
                                   "/volume-reader-corpus/crafted-50000-square-of-400-compressed-frames.dcm",
                               large);
    ASSERT_EQ(tilted.size(), 4u);
    ASSERT_EQ(stranger.size(), 5u);
    ASSERT_FALSE(inverse.empty());
    ASSERT_EQ(odd.size(), 8u);
    ASSERT_EQ(empty.size(), 8u);
    ASSERT_EQ(oneInverse.size(), 8u);
    const std::string cut = WritePhantom(File("cut"), 32, 32, 8);
    ASSERT_FALSE(cut.empty());
    OrvaneTest::WriteFile(cut, OrvaneTest::ReadFile(cut).substr(0, 200));
    const struct {
        const char* name;
        std::string input;
        // The warning's words, from its first line on.
        std::string told;
    } cases[] = {
        {"a 4096 x 4096 header of 65535 bits allocated", crafted,
         "Invalid DICOM file : Can't load the volume.\nThe DICOM file " + crafted +
             " makes no volume: its Bits Allocated is 65535, where a volume's samples take 8 or 16 bits"},
        {"a tilted series", tilted[2],
         "Invalid DICOM file : Invalid spacing between slices.\nThe series is tilted: " + tilted[1] +
             " lies 0.05 mm within its plane off the slice before it, " + tilted[0]},
        {"another patient's slice in the place of one", stranger[0],
         "Invalid DICOM file : Invalid spacing between slices.\nA slice is missing between " + stranger[1] +
             " and " + stranger[3] + " (0.6 mm apart, where the slices are 0.3 mm thick); " + stranger[2] +
             " lies there but is of another patient: its Patient ID is 'PID-8', the series' ''PID-7''"},
        {"MONOCHROME1", inverse[0],
         "Invalid DICOM file : Can't load the volume.\nThe DICOM file " + inverse[0] +
             " makes no volume: it shows its lowest values white (MONOCHROME1), which the volume reader does "
             "not take"},
        {"a first file cut to 200 bytes", cut,
         "Invalid DICOM file : Can't load the volume.\nThe DICOM file " + cut +
             " cannot be read: the length "},
        {"a compressed volume larger than the memory", large,
         "Invalid DICOM file : Can't load the volume.\nnot enough memory for this volume: 1907349 MB needed"},
        {"a slice of another size and larger pixels", odd[0],
         "Invalid DICOM file : Can't load the volume.\n" + odd[4] +
             " is of another size than the series: 4 columns x 3 rows of 0.6 mm pixels, where " + odd[0] +
             " has 8 columns x 6 rows of 0.3 mm pixels"},
        {"the last slice of no pixel bytes", empty[0],
         "Invalid DICOM file : Can't load the volume.\nThe pixel data of " + empty[7] +
             " are cut short: frame 1 lacks 96 of its 96 bytes"},
        {"one slice of MONOCHROME1", oneInverse[0],
         "Invalid DICOM file : Can't load the volume.\nThe DICOM file " + oneInverse[4] +
             " makes no volume: it shows its lowest values white (MONOCHROME1), which the volume reader does "
             "not take"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.input == large && grantsAnyMapping)
            continue;
        std::error_code error;
        std::filesystem::remove_all(LogFolder(), error);
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", c.input}, -1, -1);
        ASSERT_GT(m_Child, 0);
        wxRect dialog;
        ASSERT_TRUE(WaitForWindow("^Patient$", dialog)) << "no patient dialog; the program ended with status "
                                                        << m_Status;
        wxImage shot;
        const wxRect whole(dialog.GetSize());
        for (int i = 0; i < 150 && WarningRedPixels(shot = OrvaneTest::GrabScreen(dialog), whole) <= 100; ++i)
            PumpEvents(200);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                   std::string("program-refused-volume-") + std::to_string(&c - cases));
        EXPECT_GT(WarningRedPixels(shot, whole), 100) << "the patient dialog shows no warning";
        const std::string log = LogText(LogFolder());
        EXPECT_NE(log.find("PatientDialog: " + c.told), std::string::npos) << log;
        ClickAt(dialog, wxPoint(dialog.width / 2, dialog.height - 27));
        const int status = WaitForEnd();
        ASSERT_NE(status, -1) << "the program still runs after its warning's OK";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
}

// Two series of one patient in one folder, the second's files named SER2_*: each opened by one of its own
// files shows its own slices (the axial view's picture of that series, the same whichever of its files
// named it) with its own analysis (the one whose reference is that series), made at its first opening and
// found again at the next; the same where the folder's table was written before each series was a volume
// of its own, every file of the folder listed under the first series' volume, and every file stays
// listed, the table written no more often than for a folder of the later form (and not at all by the opens
// after each series' first). The first opening had registered every file of the folder as its volume's,
// so that a file of the other series named later opened the first one, with its analysis; and such a
// table kept doing so.
TEST_F(ProgramFailure, EachSeriesOfAFolderOpenedByOneOfItsOwnFilesShowsItsOwnSlicesAndAnalysis) {
    const struct {
        const char* name;
        bool older;
    } tables[] = {{"a volume of its own for each series", false},
                  {"an older table listing every file under the first series", true}};
    // The writes of the table at each open, by form.
    std::vector<std::vector<int>> tableWrites;
    for (const auto& table : tables) {
        SCOPED_TRACE(table.name);
        const std::string form = std::to_string(&table - tables);
        const std::string first = WritePhantom(File("patient-" + form), 32, 32, 8);
        ASSERT_FALSE(first.empty());
        const std::string folder = std::filesystem::path(first).parent_path().string();
        ASSERT_FALSE(ViewerTest::WritePhantomSeries(File("second-" + form), 40, 24, 6).empty());
        for (int i = 1; i <= 6; ++i)
            std::filesystem::copy_file(File("second-" + form) + "/ct" + std::to_string(i) + ".dcm",
                                       folder + "/SER2_000" + std::to_string(i) + ".dcm");
        const auto seriesOf = [](const std::string& file) {
            IOWrapper::DicomReader reader;
            return reader.LoadHeader(file) ? reader.GetSeriesInstanceUid() : std::string();
        };
        const std::string seriesOne = seriesOf(folder + "/ct1.dcm");
        const std::string seriesTwo = seriesOf(folder + "/SER2_0001.dcm");
        ASSERT_FALSE(seriesOne.empty());
        ASSERT_NE(seriesOne, seriesTwo);
        // The series the analyses of the folder refer to, sorted.
        const auto analysed = [&] {
            std::vector<std::string> references;
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(folder + "/Analyses", error)) {
                const std::string text = OrvaneTest::ReadFile(entry.path().string());
                const std::size_t at = text.find("<Reference>"), end = text.find("</Reference>");
                if (at != std::string::npos && end != std::string::npos)
                    references.push_back(text.substr(at + 11, end - at - 11));
            }
            std::sort(references.begin(), references.end());
            return references;
        };
        const std::string tableFile = folder + "/FilesManager.xml";
        // The DICOM files the folder's table lists, sorted.
        const auto listed = [&tableFile] {
            std::vector<std::string> files;
            const std::string text = OrvaneTest::ReadFile(tableFile);
            for (std::size_t at = text.find(" Path=\""); at != std::string::npos; at = text.find(" Path=\"", at + 1)) {
                const std::string path = text.substr(at + 7, text.find('"', at + 7) - at - 7);
                if (path.size() > 4 && path.compare(path.size() - 4, 4, ".dcm") == 0)
                    files.push_back(path);
            }
            std::sort(files.begin(), files.end());
            return files;
        };
        const struct {
            const char* named;
            const std::string& series;
        } opens[] = {{"ct3.dcm", seriesOne},
                     {"SER2_0002.dcm", seriesTwo},
                     {"ct1.dcm", seriesOne},
                     {"SER2_0005.dcm", seriesTwo}};
        std::vector<ViewerTest::GreyPicture> shown;
        tableWrites.emplace_back();
        for (const auto& open : opens) {
            SCOPED_TRACE(open.named);
            FolderWrites writes(folder);
            ASSERT_TRUE(writes.IsWatching());
            const ViewerTest::ShownVolume volume = ViewerTest::StartOnTheVolume(
                ORVANE_VIEWER_PROGRAM, folder + "/" + open.named, m_Child,
                "program-two-series-" + form + "-" + std::to_string(&open - opens));
            ASSERT_FALSE(volume.frame.IsEmpty()) << "the volume did not show";
            const wxRect axial = ViewerTest::ViewAreas::View(volume.areas.Quarter(0, 0));
            shown.push_back(ViewerTest::ShownSlice(volume.shot.GetSubImage(axial)));
            ViewerTest::CloseAndExpectStatusZero(volume, m_Child);
            const std::vector<std::string> seen = writes.Seen();
            tableWrites.back().push_back(
                static_cast<int>(std::count(seen.begin(), seen.end(), std::string(">FilesManager.xml"))));
            std::vector<std::string> expected = {seriesOne};
            if (&open - opens >= 1)
                expected.push_back(seriesTwo);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(analysed(), expected) << "the analyses of the folder, by the series they refer to";
            if (table.older && &open == opens) {
                // Every file of the second series put under the first series' volume, after its first file,
                // as a table of an earlier build lists them.
                std::string text = OrvaneTest::ReadFile(tableFile);
                const std::size_t named = text.find(" Path=\"ct3.dcm\"");
                const std::size_t line = text.rfind("<File Uid=\"", named), end = text.find('\n', named);
                ASSERT_TRUE(named != std::string::npos && line != std::string::npos && end != std::string::npos)
                    << text;
                const std::string key = text.substr(line + 11, text.find('"', line + 11) - line - 11);
                std::string older;
                for (int i = 6; i >= 1; --i)
                    older += "\n\t\t\t<File Uid=\"" + key + "\" Path=\"SER2_000" + std::to_string(i) +
                             ".dcm\" Type=\"Volume\" />";
                text.insert(end, older);
                OrvaneTest::WriteFile(tableFile, text);
                ASSERT_EQ(listed().size(), 14u) << text;
            }
        }
        EXPECT_EQ(listed().size(), 14u) << "a file of the folder is no longer listed:\n"
                                        << OrvaneTest::ReadFile(tableFile);
        ASSERT_EQ(shown.size(), 4u);
        const auto aspect = [](const ViewerTest::GreyPicture& picture) {
            return picture.box.height > 0 ? double(picture.box.width) / picture.box.height : 0.0;
        };
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(shown[i].box, shown[i + 2].box)
                << "a series shows another picture when another of its files names it";
            EXPECT_NEAR(shown[i].middleMean, shown[i + 2].middleMean, 2.0);
        }
        EXPECT_NEAR(aspect(shown[0]), 1.0, 0.1) << "the first series' 32 x 32 slices";
        EXPECT_NEAR(aspect(shown[1]), 40.0 / 24.0, 0.15) << "the second series' 40 x 24 slices";
    }
    // The second series' first open writes the table as often whatever its form (the parting goes with
    // the open's own first write), and the opens after it write none.
    ASSERT_EQ(tableWrites.size(), 2u);
    ASSERT_EQ(tableWrites[1].size(), 4u);
    EXPECT_GT(tableWrites[0][1], 0) << "the watch saw no write of the second series' registration";
    EXPECT_EQ(tableWrites[1][1], tableWrites[0][1]);
    EXPECT_EQ(tableWrites[1][2], 0);
    EXPECT_EQ(tableWrites[1][3], 0);
    EXPECT_EQ(tableWrites[0][2], 0);
    EXPECT_EQ(tableWrites[0][3], 0);
}

// The help switch prints the options on the standard output and ends with status 0 before the toolkit
// starts, with no display to start it on (it had printed only the toolkit's "Unable to initialize
// GTK+" and ended with 255).
TEST(ProgramHelp, TheHelpSwitchPrintsTheOptionsWithoutADisplay) {
    for (const char* option : {"-h", "--help"}) {
        SCOPED_TRACE(option);
        OrvaneTest::ScopedVariable noDisplay("DISPLAY", nullptr);
        const OrvaneTest::ToolResult run = OrvaneTest::RunTool({ORVANE_VIEWER_PROGRAM, option});
        EXPECT_TRUE(run.Succeeded()) << run.output;
        for (const char* shown :
             {"--language", "--tarvosref", "--hlplang", "--verbose", "--cross-section-additional-output"})
            EXPECT_NE(run.output.find(shown), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("GTK"), std::string::npos) << run.output;
    }
}

// The viewer with a folder of its volume on a small file system of its own: a tmpfs mounted over the
// folder in a mount namespace of the program's own (as root, or as an ordinary user mapped to root in a
// user namespace), so that the machine's mounts are never touched. The test fills it through the
// program's view of it (/proc/<pid>/root) and, once the program has ended and the mount with it, reads
// what the program left there from a copy made as the namespace ends.
class SmallDisk : public ProgramFailure {
protected:
    void SetUp() override {
        ProgramFailure::SetUp();
        if (IsSkipped())
            return;
        if (!OrvaneTest::HaveTool("unshare"))
            GTEST_SKIP() << "unshare is not installed";
        if (!OrvaneTest::RunTool({"unshare", Namespaces(), "--", "true"}).Succeeded())
            GTEST_SKIP() << "no mount namespace can be made here (unshare " << Namespaces() << ")";
    }
    void TearDown() override {
        // The viewer is the shell's child: it goes first, by its own id.
        if (m_Child > 0) {
            std::ifstream children("/proc/" + std::to_string(m_Child) + "/task/" + std::to_string(m_Child) +
                                   "/children");
            pid_t viewer = 0;
            while (children >> viewer)
                ::kill(viewer, SIGKILL);
        }
        ProgramFailure::TearDown();
    }

    static std::string Namespaces() { return ::geteuid() == 0 ? "-m" : "-rm"; }

    // Starts the viewer on the phantom inside its namespace, the folder (which exists) a tmpfs of 256 KiB.
    void StartOnASmallDisk(const std::string& phantom, const std::string& disk) {
        m_Disk = disk;
        const std::string script =
            "mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 125; disk=$1 kept=$2; shift 2; \"$@\"; "
            "status=$?; cp -a \"$disk\"/. \"$kept\"/; exit $status";
        m_Child = OrvaneTest::SpawnChild({"unshare", Namespaces(), "--", "sh", "-c", script, "sh", disk,
                                          Kept(), ORVANE_VIEWER_PROGRAM, "-v", phantom},
                                         -1, -1);
        ASSERT_GT(m_Child, 0);
    }
    std::string Kept() const { return File("kept"); }
    // The small disk's folder as the program sees it.
    std::string SeenDisk() const { return "/proc/" + std::to_string(m_Child) + "/root" + m_Disk; }

    // Fills the program's small disk with one file; whether it took it to the last byte.
    bool FillTheDisk() const {
        const int file =
            ::open((SeenDisk() + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0)
            return false;
        const std::string block(4096, 'x');
        bool full = false;
        for (int i = 0; i < 1000 && !full; ++i)
            full = ::write(file, block.data(), block.size()) < 0 && errno == ENOSPC;
        ::close(file);
        return full;
    }

    std::string m_Disk;
};

// The small disk over the volume's "Analyses" folder.
class ProgramFullDisk : public SmallDisk, public ::testing::WithParamInterface<bool> {
protected:
    void StartOnASmallDisk(const std::string& phantom) { SmallDisk::StartOnASmallDisk(phantom, Analyses()); }
    std::string Analyses() const { return File("patient") + "/Analyses"; }
    // The analyses' folder as the program sees it.
    std::string SeenAnalyses() const { return SeenDisk(); }
};

TEST_P(ProgramFullDisk, AnAnalysisAFullDiskCannotTakeAtTheCloseIsToldKeptWholeAndStoredOnceThereIsRoom) {
    const bool tryAgain = GetParam();
    const std::string phantom = WritePhantom(File("patient"), 32, 32, 8);
    ASSERT_FALSE(phantom.empty());
    std::filesystem::create_directories(Analyses());
    std::filesystem::create_directories(Kept());
    StartOnASmallDisk(phantom);

    // The frame, once the patient dialog has opened the volume with a new analysis on the small disk.
    wxRect frame;
    std::string analysis;
    for (int i = 0; i < 600 && analysis.empty(); ++i) {
        int status = 0;
        ASSERT_FALSE(Ended(m_Child, status)) << "the program ended at start with status " << status;
        wxRect dialog;
        const std::vector<std::string> names = OrvaneTest::FileNames(SeenAnalyses());
        // The frame opens maximised on the test's screen at a first run.
        if (names.size() == 1 && !OrvaneTest::FindShownWindow("^Patient$", dialog) &&
            OrvaneTest::FindShownWindow("^Tessaly$", frame) && frame.GetSize() == wxSize(1280, 1024))
            analysis = names.front();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(analysis.empty()) << "no analysis on the small disk within a minute";
    const std::string before = OrvaneTest::ReadFile(SeenAnalyses() + "/" + analysis);
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(FillTheDisk()) << "the small disk did not fill";

    ClickAt(ViewerTest::CloseButtonOnScreen(frame));
    wxRect dialog;
    ASSERT_TRUE(WaitForWindow("^Unable to save analysis$", dialog))
        << "no word of the analysis the disk could not take; the program ended with status " << m_Status;
    const wxRect whole(dialog.GetSize());
    wxImage asked;
    for (int i = 0; i < 100 && WarningRedPixels(asked = OrvaneTest::GrabScreen(dialog), whole) <= 100; ++i)
        PumpEvents(100);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame),
                               tryAgain ? "program-full-disk" : "program-full-disk-lost");
    EXPECT_GT(WarningRedPixels(asked, whole), 100) << "the dialog shows no answer of the file system";
    EXPECT_NE(LogText(LogFolder()).find("Not enough space\n" + Analyses() + ": No space left on device"),
              std::string::npos)
        << LogText(LogFolder());
    EXPECT_EQ(OrvaneTest::ReadFile(SeenAnalyses() + "/" + analysis), before)
        << "the analysis changed on a full disk";

    // The buttons share the dialog's bottom row in thirds: "Try again", "Close without storing".
    if (tryAgain) {
        ASSERT_EQ(::unlink((SeenAnalyses() + "/filler").c_str()), 0);
    }
    ClickAt(dialog, wxPoint(dialog.width * (tryAgain ? 1 : 3) / 6, dialog.height - 16));
    const int status = WaitForEnd();
    ASSERT_NE(status, -1) << "the program still runs after the choice";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);

    // What the program left on its disk: the analysis alone beside the filler, no part of a write.
    const std::vector<std::string> left = OrvaneTest::FileNames(Kept());
    const std::vector<std::string> expected =
        tryAgain ? std::vector<std::string>{analysis} : std::vector<std::string>{analysis, "filler"};
    EXPECT_EQ(left, expected);
    const std::string after = OrvaneTest::ReadFile(Kept() + "/" + analysis);
    if (tryAgain) {
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(after, before) << "the tabs' state did not reach the analysis";
        if (OrvaneTest::HaveTool("xmllint"))
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", Kept() + "/" + analysis}).Succeeded())
                << "a malformed analysis";
        else
            std::printf("xmllint is not installed: the stored analysis is not checked by it\n");
    } else {
        EXPECT_NE(WEXITSTATUS(status), 0) << "work lost at the close ends the program as a success";
        EXPECT_EQ(after, before) << "the analysis was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramFullDisk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "TryAgainOnceThereIsRoom" : "CloseWithoutStoring";
                         });

// A snapshot of a view that a full disk cannot take, whichever disk it is: the volume's captures' folder
// on the small disk, or the temporary folder (TMPDIR) where the picture is written before it is stored,
// each filled. It is told as not stored, with the folder and the system's words, and logged as an
// error; the disk holds nothing of it (the filler alone), and the folder and the patient's table get
// nothing. The viewer had said only "Not enough space" and logged nothing for the first; for the second
// it said nothing at all, the picture lost without a word.
TEST_F(SmallDisk, ASnapshotAFullDiskCannotTakeIsToldAsNotStoredLoggedAndLeavesNothing) {
    const std::string phantom = WritePhantom(File("patient"), 32, 32, 8);
    ASSERT_FALSE(phantom.empty());
    const std::string volume = std::filesystem::path(phantom).parent_path().string();
    const std::string captures = volume + "/Captures";
    const std::string temporary = File("temporary");
    const struct {
        const char* name;
        std::string disk;
        // What the log says after "The snapshot was not stored. ", before ": No space left on device".
        std::string told;
        bool temporaryFolder;
    } cases[] = {
        {"the captures' folder", captures, "Not enough space: " + captures, false},
        {"the temporary folder", temporary, temporary + "/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        std::filesystem::remove_all(Kept(), error);
        std::filesystem::remove_all(LogFolder(), error);
        std::filesystem::create_directories(c.disk);
        std::filesystem::create_directories(Kept());
        {
            std::optional<OrvaneTest::ScopedVariable> tmpdir;
            if (c.temporaryFolder)
                tmpdir.emplace("TMPDIR", c.disk.c_str());
            StartOnASmallDisk(phantom, c.disk);
        }
        const wxRect frame = ViewerTest::WaitForLoadedFrame(m_Child);
        ASSERT_FALSE(frame.IsEmpty());
        ViewerTest::Settled(frame);
        ASSERT_TRUE(FillTheDisk()) << "the small disk did not fill";

        const ViewerTest::ViewAreas areas = ViewerTest::FrameViews(ViewerTest::MaximisedGeometry(frame));
        ASSERT_TRUE(ViewerTest::AskForSnapshot(frame, areas.Quarter(0, 0)));
        wxRect box;
        ASSERT_TRUE(WaitForWindow("^Warning$", box))
            << "no word of the snapshot; the program ended with status " << m_Status;
        // Its lines: dark text on the box's light ground.
        const auto darkPixels = [](const wxImage& shot) {
            int dark = 0;
            for (int y = 0; y < shot.GetHeight(); ++y)
                for (int x = 0; x < shot.GetWidth(); ++x)
                    dark += shot.GetRed(x, y) < 90 && shot.GetGreen(x, y) < 90 && shot.GetBlue(x, y) < 90;
            return dark;
        };
        wxImage shown = OrvaneTest::GrabScreen(box);
        for (int i = 0; i < 100 && darkPixels(shown) < 300; ++i) {
            PumpEvents(100);
            shown = OrvaneTest::GrabScreen(box);
        }
        OrvaneTest::SaveScreenshot(shown, std::string("program-snapshot-full-disk-") + std::to_string(&c - cases));
        EXPECT_GT(darkPixels(shown), 300) << "the box shows no text";
        const std::string log = LogText(LogFolder());
        const std::size_t told = log.find("SnapshotManager: The snapshot was not stored. " + c.told);
        EXPECT_NE(told, std::string::npos) << log;
        if (told != std::string::npos) {
            const std::string line = log.substr(told, log.find('\n', told) - told);
            EXPECT_NE(line.find(": No space left on device"), std::string::npos) << line;
        }
        // Nothing of the picture on the full disk while the viewer runs: the filler alone (beside the
        // mark of the viewer's private temporary folder, there while it runs).
        std::vector<std::string> onTheDisk;
        for (std::filesystem::recursive_directory_iterator entry(SeenDisk(), error), end; !error && entry != end;
             entry.increment(error))
            if (entry->is_regular_file() && entry->path().filename() != ".held")
                onTheDisk.push_back(entry->path().filename().string());
        EXPECT_EQ(onTheDisk, std::vector<std::string>{"filler"}) << "a part of the picture left on the disk";

        // Answered by its OK button, along its foot; the viewer closed.
        ClickAt(box, wxPoint(box.width / 2, box.height - 14));
        ClickAt(ViewerTest::CloseButtonOnScreen(frame));
        const int status = WaitForEnd();
        ASSERT_NE(status, -1) << "the program still runs after its close";
        EXPECT_EQ(OrvaneTest::FileNames(Kept()), std::vector<std::string>{"filler"})
            << "a picture left on the disk";
        if (c.temporaryFolder) {
            EXPECT_TRUE(OrvaneTest::FileNames(captures).empty()) << "a snapshot stored in the captures' folder";
        }
        EXPECT_EQ(OrvaneTest::ReadFile(volume + "/FilesManager.xml").find("Captures/"), std::string::npos)
            << "the patient's table lists a snapshot";
    }
}

// A command line that is refused ("-p" with nothing after it or an empty reference, an unknown option) is
// told first on the standard error, which option and what is missing or wrong, then the usage; the
// program ends with status 1 before the toolkit starts, with no display to start it on and no box. It
// had shown a box "Velo::Application::OnInit : Error while parsing the command line" after the toolkit's
// words, and without a display only the toolkit's "Unable to initialize GTK+"; an empty reference had
// opened the file chooser and ended with status 0. Without a display, a file that cannot open is told
// first in the words of the box that tells it on a display, without the usage: it had been told nothing
// but the toolkit's words. An option where a value should be ("-p -v") is refused alike, with a display
// too (it had been taken for the reference: "No instance -v" with a display, the toolkit's words
// without).
TEST(ProgramCommandLine, ARefusedCommandLineIsToldInTheUsersWordsBeforeTheToolkitNeedsADisplay) {
    const OrvaneTest::ScopedTempDir folder;
    const std::string missing = folder.Path() + "/missing.dcm";
    const std::string reference =
        "The option -p (--tarvosref) needs a value: the reference of a volume on the archive server.\n";
    const struct Case {
        std::vector<std::string> options;
        std::string told;
        bool usage;
    } cases[] = {
        {{"-p"}, reference, true},
        {{"-p", ""}, reference, true},
        {{"--tarvosref="}, reference, true},
        {{"-p", "-v"}, reference, true},
        {{"-v", "--language"},
         "The option -l (--language) needs a value: an interface language's code, as en.\n",
         true},
        {{"-x", "a.dcm"}, "Unknown option -x.\n", true},
        {{"-v", missing},
         "Invalid input data, aborting.\n" + missing + "\nThe file does not exist.\n",
         false},
        {{"-v", folder.Path()},
         "Invalid input data, aborting.\n" + folder.Path() +
             "\nThis is a folder: name a DICOM file of the series in it instead.\n",
         false},
    };
    const char* display = std::getenv("DISPLAY");
    const std::string shown = display != nullptr ? display : "";
    for (const Case& c : cases) {
        // A refused command line is refused alike on the test's display (a file that cannot open is told
        // there in a box).
        for (const bool onTheDisplay : {false, true}) {
            if (onTheDisplay && (!c.usage || shown.empty()))
                continue;
            SCOPED_TRACE(c.options.back() + (onTheDisplay ? " on the display" : " without a display"));
            OrvaneTest::ScopedVariable noDisplay("DISPLAY", onTheDisplay ? shown.c_str() : nullptr);
            std::vector<std::string> arguments{ORVANE_VIEWER_PROGRAM};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            // Ended after a minute at most: on the display a command line taken wrongly waits on a box.
            const std::string said = folder.Path() + "/said.txt";
            const int fd = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ASSERT_GE(fd, 0);
            const pid_t child = OrvaneTest::SpawnChild(arguments, fd, fd);
            ::close(fd);
            ASSERT_GT(child, 0);
            int status = 0;
            bool ended = false;
            for (int i = 0; i < 600 && !(ended = ::waitpid(child, &status, WNOHANG) == child); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!ended) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            }
            OrvaneTest::ToolResult run;
            run.status = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.output = OrvaneTest::ReadFile(said);
            EXPECT_TRUE(ended) << "the program did not end within a minute: " << run.output;
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_EQ(run.output.rfind(c.told, 0), 0u) << "not told first: " << run.output;
            EXPECT_EQ(run.output.find("--tarvosref") != std::string::npos, c.usage)
                << "the usage: " << run.output;
            for (const char* unwanted : {"GTK", "Velo::", "assert", "Parse()", "No instance"})
                EXPECT_EQ(run.output.find(unwanted), std::string::npos) << run.output;
        }
    }
}

} // namespace
