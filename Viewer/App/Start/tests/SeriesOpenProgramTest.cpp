// The open of a series from one of its files as the real program makes it, its opens of the series'
// files counted by a library of the tests' preloaded into it (FileOpenWatch.h), which counts every call
// that opens a file however it names it: each file of a series of any form (native, JPEG lossless, JPEG
// 2000) is opened at most twice (its header once, its pixel data once more), and a multi-frame file
// (native or JPEG lossless) at most four times, as the file named is; and the wait of the headers'
// reading shows in a window while they are read, one of them held. Every file had been opened seven
// times, the file named thirty-seven, and the headers of every file read on the GUI thread before any
// window showed; a JPEG lossless series opened each slice three times and the file named sixteen, each
// extra open to read its last bytes, where the walk of the pixel data's items ends.
#include "ViewerProgram.h"

#include "FileOpenWatch.h"
#include "GuiTest.h"
#include "VolumeFixtures.h"

#include "DicomFile/VantelFileDataAdapter.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

constexpr int Slices = 400;

class SeriesOpen : public ViewerTest::Program {
protected:
    // The series of 400 small slices written into the test's folder; its folder.
    std::string WriteSeries() {
        const std::string first = WritePhantom(File("patient"), 16, 16, Slices);
        EXPECT_FALSE(first.empty());
        return std::filesystem::path(first).parent_path().string();
    }

    // Starts the program on the file (the reformat step left out).
    void Start(const std::string& file) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", file}, -1, m_Errors);
        ASSERT_GT(m_Child, 0);
    }
};

// The forms a volume's files come in.
struct Form {
    const char* name;
    // The syntax of the pixel data; null: native.
    const Orvane::DataModule::TransferSyntax::Enum* syntax;
    bool multiFrame;
};

const Orvane::DataModule::TransferSyntax::Enum JpegLossless =
    Orvane::DataModule::TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
const Orvane::DataModule::TransferSyntax::Enum Jpeg2000 =
    Orvane::DataModule::TransferSyntax::JPEG2000ImageCompressionLosslessOnly;

const Form Forms[] = {
    {"Native", nullptr, false},
    {"JpegLossless", &JpegLossless, false},
    {"Jpeg2000", &Jpeg2000, false},
    {"MultiFrame", nullptr, true},
    {"MultiFrameJpegLossless", &JpegLossless, true},
};

class SeriesOpenOfEachForm : public SeriesOpen, public ::testing::WithParamInterface<Form> {};

TEST_P(SeriesOpenOfEachForm, EachFileOfTheVolumeIsOpenedAtMostTwiceAndTheFileNamedAtMostFourTimes) {
    const Form& form = GetParam();
    const std::string folder = File("patient");
    std::filesystem::create_directories(folder);
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    // Slices of 256 x 256, whose pixel data (compressed too) lie past the first bytes read of a file
    // for its header, as a scanner's do; more than the few whose headers are read on the opening thread.
    constexpr int Side = 256, Count = 48;
    const PhantomVolume phantom(Side, Side, Count);
    std::vector<std::string> files;
    if (form.multiFrame) {
        ASSERT_TRUE(phantom.WriteXRay3D(folder + "/volume.dcm", form.syntax));
        files = {folder + "/volume.dcm"};
    } else {
        files = phantom.WriteCtSeries(folder + "/ct", form.syntax);
        ASSERT_EQ(files.size(), static_cast<std::size_t>(Count));
    }
    const std::string named = files[files.size() / 2];
    OrvaneTest::FileOpenWatch watch(folder, File("opens.log"));
    Start(named);
    const wxRect frame = ViewerTest::WaitForLoadedFrame(m_Child);
    ASSERT_FALSE(frame.IsEmpty());
    CloseAndExpectStatusZero(frame, MaximisedGeometry(frame));

    const std::map<std::string, int> opens = watch.Opens();
    int opened = 0, moreThanTwice = 0;
    std::string example;
    for (const std::string& file : files) {
        const auto found = opens.find(file);
        const int count = found == opens.end() ? 0 : found->second;
        opened += count > 0 ? 1 : 0;
        if (file != named && count > 2) {
            ++moreThanTwice;
            example = file + " " + std::to_string(count) + " times";
        }
    }
    EXPECT_EQ(opened, static_cast<int>(files.size())) << "files of the volume never read";
    EXPECT_EQ(moreThanTwice, 0) << "files opened more than twice, as " << example;
    const auto namedOpens = opens.find(named);
    ASSERT_NE(namedOpens, opens.end());
    EXPECT_LE(namedOpens->second, 4) << "the file named";
}

// A slice replaced by another patient's (renamed over it), written over in place, or deleted while the
// viewer opens the series, between its header's read and its pixels' read (the open for its pixels held
// until the change is made): the patient dialog's warning names that slice and what became of it, its OK
// ends the program with status 1 without a volume shown, and nothing is written in the folder. The slice
// found there had been shown inside the volume (another patient's among this one's), a slice deleted told as
// no DICOM file.
TEST_F(SeriesOpen, ASliceChangedWhileTheSeriesOpensIsRefusedByNameAndNothingOfItShows) {
    if (VolumeLoadingTest::PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    enum Change { OtherPatient, InPlace, Deleted };
    const struct {
        const char* name;
        Change change;
        const char* told;
    } cases[] = {
        {"another patient's slice renamed over it", OtherPatient, " changed while the volume was opened"},
        {"written over in place", InPlace, " changed while the volume was opened"},
        {"deleted", Deleted, " is gone: it was removed while the volume was opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string form = std::to_string(&c - cases);
        const std::string folder = File("patient-" + form);
        std::filesystem::create_directories(folder);
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const std::vector<std::string> files =
            PhantomVolume(256, 256, 48).WriteCtSeries(folder + "/ct", nullptr);
        ASSERT_EQ(files.size(), 48u);
        // Another patient's slice of the same size.
        const std::vector<std::string> strangers = VolumeLoadingTest::MakeVolumeFixture(
            File("strangers-" + form),
            {"--slices", "3", "--rows", "256", "--cols", "256", "--other-patient", "1"});
        ASSERT_EQ(strangers.size(), 3u);
        const std::string changed = files[29];
        const std::vector<std::string> before = OrvaneTest::FileNames(folder);
        // Its header read as the files are collected (its first open), its pixels at its second.
        OrvaneTest::FileOpenWatch watch(folder, File("opens-" + form + ".log"), changed, 2);
        std::error_code error;
        std::filesystem::remove_all(LogFolder(), error);
        Start(files[23]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!watch.Holding() && std::chrono::steady_clock::now() < deadline)
            OrvaneTest::PumpEvents(50);
        ASSERT_TRUE(watch.Holding()) << "the slice's pixels were never read";
        switch (c.change) {
        case OtherPatient:
            std::filesystem::rename(strangers[1], changed, error);
            break;
        case InPlace:
            OrvaneTest::WriteFile(changed, OrvaneTest::ReadFile(files[0]));
            break;
        case Deleted:
            std::filesystem::remove(changed, error);
            break;
        }
        ASSERT_FALSE(error) << error.message();
        watch.Release();
        const wxRect dialog = ViewerTest::WaitForWindow("^Patient$", 60, m_Child);
        ASSERT_FALSE(dialog.IsEmpty()) << "no patient dialog";
        wxImage shot;
        const wxRect whole(dialog.GetSize());
        for (int i = 0;
             i < 150 && ViewerTest::WarningRedPixels(shot = OrvaneTest::GrabScreen(dialog), whole) <= 100;
             ++i)
            OrvaneTest::PumpEvents(200);
        OrvaneTest::SaveScreenshot(shot, "series-open-slice-" + form);
        EXPECT_GT(ViewerTest::WarningRedPixels(shot, whole), 100) << "the patient dialog shows no warning";
        const std::string told =
            "PatientDialog: Invalid DICOM file : Can't load the volume.\nThe DICOM file " + changed + c.told;
        EXPECT_NE(LogOnceItHolds(told).find(told), std::string::npos);
        ViewerTest::ClickAt(dialog, wxPoint(dialog.width / 2, dialog.height - 27));
        int status = 0;
        ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30))
            << "the warning's OK did not end the program";
        m_Child = -1;
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::vector<std::string> left = before;
        if (c.change == Deleted)
            left.erase(
                std::find(left.begin(), left.end(), std::filesystem::path(changed).filename().string()));
        EXPECT_EQ(OrvaneTest::FileNames(folder), left) << "files made or gone in the volume's folder";
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, SeriesOpenOfEachForm, ::testing::ValuesIn(Forms),
                         [](const ::testing::TestParamInfo<Form>& form) {
                             return std::string(form.param.name);
                         });

TEST_F(SeriesOpen, TheWaitShowsWithItsGaugeWhileTheHeadersOfTheSeriesAreRead) {
    const std::string folder = WriteSeries();
    OrvaneTest::FileOpenWatch watch(folder, File("opens.log"), folder + "/ct300.dcm");
    Start(folder + "/ct1.dcm");
    const wxRect wait = ViewerTest::WaitForWindow("^Loading$", 60, m_Child);
    EXPECT_FALSE(wait.IsEmpty()) << "no window while the headers were read";
    EXPECT_TRUE(watch.Holding()) << "the held file was never opened";
    wxRect frame;
    EXPECT_FALSE(OrvaneTest::FindShownWindow("^Tessaly", frame)) << "the frame shows before the headers are read";
    if (!wait.IsEmpty()) {
        // Its text and its gauge, drawn while the held read waits.
        wxImage shot;
        for (int i = 0; i < 40 && ViewerTest::WhitePixels(shot = OrvaneTest::GrabScreen(wait), wxRect(wait.GetSize())) <= 200;
             ++i)
            OrvaneTest::PumpEvents(50);
        OrvaneTest::SaveScreenshot(shot, "series-open-headers-held");
        EXPECT_GT(ViewerTest::WhitePixels(shot, wxRect(wait.GetSize())), 200) << "the wait shows no text";
        EXPECT_NE(LogOnceItHolds("Reading the headers of 399 files").find("Reading the headers of 399 files"),
                  std::string::npos);
    }
    watch.Release();
    frame = ViewerTest::WaitForLoadedFrame(m_Child);
    ASSERT_FALSE(frame.IsEmpty()) << "the volume did not open once the read went on";
    EXPECT_TRUE(ViewerTest::WaitForWindowGone("^Loading$", 10)) << "the wait stays after the read";
    CloseAndExpectStatusZero(frame, MaximisedGeometry(frame));
}

// The headers' wait of the series the program starts on offers Cancel: clicked while a header's read is
// held, it ends the open and the start without a warning, with a failure status, once the read under way
// has ended, and nothing is written in the folder. The wait had had no button: a series of 2000 slices
// on a slow drive kept it for seconds with no way out.
TEST_F(SeriesOpen, TheHeadersWaitsCancelEndsTheOpenWithNothingWritten) {
    const std::string folder = WriteSeries();
    const std::vector<std::string> before = OrvaneTest::FileNames(folder);
    OrvaneTest::FileOpenWatch watch(folder, File("opens.log"), folder + "/ct300.dcm");
    Start(folder + "/ct1.dcm");
    const wxRect wait = ViewerTest::WaitForWindow("^Loading$", 60, m_Child);
    ASSERT_FALSE(wait.IsEmpty()) << "no window while the headers were read";
    // Its text, gauge and button, once drawn.
    wxImage shot;
    const wxRect whole(wait.GetSize());
    for (int i = 0; i < 40 && ViewerTest::WhitePixels(shot = OrvaneTest::GrabScreen(wait), whole) <= 200; ++i)
        OrvaneTest::PumpEvents(50);
    OrvaneTest::SaveScreenshot(shot, "series-open-headers-cancel");
    EXPECT_GT(ViewerTest::WhitePixels(shot, whole), 200) << "the wait shows no text";
    // Cancel, the one button at the bottom.
    ViewerTest::ClickAt(wait, wxPoint(wait.width / 2, wait.height - 16));
    const std::string cancelled = "Reading the headers of 399 files: cancelled";
    EXPECT_NE(LogOnceItHolds(cancelled).find(cancelled), std::string::npos);
    watch.Release();
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "Cancel did not end the open";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 0) << "a start that opened nothing ends as a success";
    const std::string log = LogText(LogFolder());
    const std::string given =
        "Opening " + folder + "/ct1.dcm was cancelled while the headers of its series were read";
    EXPECT_NE(log.find(given), std::string::npos) << log;
    EXPECT_EQ(log.find("Invalid input data"), std::string::npos) << "a cancelled open warned of invalid data";
    EXPECT_EQ(OrvaneTest::FileNames(folder), before) << "files made in the volume's folder";
}

} // namespace
