// The open of a series from one of its files as the real program makes it, its opens of the series'
// files counted by a library of the tests' preloaded into it (FileOpenWatch.h): each file is opened at
// most twice (its header once, its pixel data once more), and the wait of the headers' reading shows in
// a window while they are read, one of them held. Every file had been opened seven times, the file named
// thirty-seven, and the headers of every file read on the GUI thread before any window showed.
#include "ViewerProgram.h"

#include "FileOpenWatch.h"
#include "GuiTest.h"

#include <filesystem>
#include <string>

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

TEST_F(SeriesOpen, EachFileOfTheSeriesIsOpenedAtMostTwiceAndTheFileNamedAtMostFourTimes) {
    const std::string folder = WriteSeries();
    const std::string named = folder + "/ct200.dcm";
    OrvaneTest::FileOpenWatch watch(folder, File("opens.log"));
    Start(named);
    const wxRect frame = ViewerTest::WaitForLoadedFrame(m_Child);
    ASSERT_FALSE(frame.IsEmpty());
    CloseAndExpectStatusZero(frame, MaximisedGeometry(frame));

    const std::map<std::string, int> opens = watch.Opens();
    int opened = 0, moreThanTwice = 0;
    std::string example;
    for (int slice = 1; slice <= Slices; ++slice) {
        const std::string file = folder + "/ct" + std::to_string(slice) + ".dcm";
        const auto found = opens.find(file);
        const int count = found == opens.end() ? 0 : found->second;
        opened += count > 0 ? 1 : 0;
        if (file != named && count > 2) {
            ++moreThanTwice;
            example = file + " " + std::to_string(count) + " times";
        }
    }
    EXPECT_EQ(opened, Slices) << "files of the series never read";
    EXPECT_EQ(moreThanTwice, 0) << "files opened more than twice, as " << example;
    const auto namedOpens = opens.find(named);
    ASSERT_NE(namedOpens, opens.end());
    EXPECT_LE(namedOpens->second, 4) << "the file named";
}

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

} // namespace
