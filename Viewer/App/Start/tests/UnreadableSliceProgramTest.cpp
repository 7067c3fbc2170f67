// A snapshot and a print of the views as a clinician makes them once the volume's first file has stopped
// reading (its mode changed, or the file removed, while the volume is open): both take what they need of
// the volume already loaded, so the snapshot is stored, with the patient's records, and the print
// prints. Neither had happened, without a word: the log alone said "Fail to dicoms and overlays data".
// An export once a slice of the open volume was cut short on the disk: told with the file and the cause,
// the key as it was.
#include "ExportTestSupport.h"
#include "ViewerProgram.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "UnreadableFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using ViewerTest::ClickAt;
using ViewerTest::CurvedStart;
using ViewerTest::LitPhantom;

namespace {

class UnreadableFirstSlice : public ViewerTest::Program, public ::testing::WithParamInterface<bool> {};

// The value of a DICOM element as dcmdump prints it ("[text]"); empty without it.
std::string DumpedValue(const std::string& dump, const std::string& tag) {
    const std::string::size_type at = dump.find("(" + tag + ")");
    if (at == std::string::npos)
        return std::string();
    const std::string::size_type open = dump.find('[', at), close = dump.find(']', open);
    return open == std::string::npos || close == std::string::npos || dump.find('\n', at) < open
               ? std::string()
               : dump.substr(open + 1, close - open - 1);
}

} // namespace

TEST_P(UnreadableFirstSlice, ASnapshotOfAViewIsStoredAndTheTabPrintsFromTheLoadedVolume) {
    const bool removed = GetParam();
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "pdfinfo (poppler-utils) or dcmdump (dcmtk) is not installed";
    const std::string printed = File("printed");
    std::filesystem::create_directories(printed);
    m_Phantom = WritePhantom(File("patient"), 64, 64, 32);
    ASSERT_FALSE(m_Phantom.empty());
    Put(true, "Tessaly/Advance/Unique Instance", "1");
    OfferReformat(false);
    const LitPhantom lit = [&] {
        const ViewerTest::WorkingFolder in(printed);
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, "unreadable-first-start",
                                            OrvaneTest::UnreadableFile::ProgramPrefix());
    }();
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::string aside = File("first-slice.aside");
    std::unique_ptr<OrvaneTest::UnreadableFile> locked;
    if (removed) {
        std::filesystem::rename(m_Phantom, aside);
    } else {
        locked = std::make_unique<OrvaneTest::UnreadableFile>(m_Phantom);
        ASSERT_TRUE(locked->IsSet()) << locked->Failure();
    }
    const std::string log = LogText(LogFolder());

    // The axial view's snapshot: stored, and a DICOM image of the phantom's patient.
    const std::string snapshot = ViewerTest::TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Captures());
    EXPECT_FALSE(snapshot.empty()) << "no snapshot stored: " << LogText(LogFolder()).substr(log.size());
    if (!snapshot.empty()) {
        const std::string stored = OrvaneTest::ToolOutput({"dcmdump", snapshot});
        const std::string source = OrvaneTest::ToolOutput(
            {"dcmdump", (std::filesystem::path(m_Phantom).parent_path() / "ct2.dcm").string()});
        for (const char* tag : {"0010,0010", "0010,0020", "0020,000d"})
            EXPECT_EQ(DumpedValue(stored, tag), DumpedValue(source, tag)) << tag << " of the stored snapshot";
    }
    wxRect warning;
    EXPECT_FALSE(OrvaneTest::FindShownWindow("^Warning$", warning)) << "a warning over the snapshot";

    // Export > Print, the second of the Export panel's first row: the print dialog, then a page.
    const wxPoint side(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    const std::vector<int> panels = ViewerTest::PanelTops(ViewerTest::Settled(lit.frame), side);
    ASSERT_GE(panels.size(), 3u) << "the side bar shows " << panels.size() << " panels";
    ClickAt(lit.frame, wxPoint(side.x + 105, panels[2] + 46));
    const std::string info = ViewerTest::PrintIntoTheFile(printed, "unreadable-first-print-dialog");
    EXPECT_NE(info.find("Pages:"), std::string::npos) << "nothing printed: " << LogText(LogFolder()).substr(log.size());
    EXPECT_EQ(LogText(LogFolder()).find("Fail to dicoms and overlays data", log.size()), std::string::npos);

    locked.reset();
    if (removed)
        std::filesystem::rename(aside, m_Phantom);
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
}

INSTANTIATE_TEST_SUITE_P(FirstSlice, UnreadableFirstSlice, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Removed" : "MadeUnreadable";
                         });

// A middle slice of the open volume cut to half its bytes on the disk, then the USB export: "Error", told
// with that file and that its pixel data are cut short, and the key holds what it held. The export had
// said "Export successfully completed." over a key whose slice held half its bytes, and whose volume its
// viewer then refused.
class SliceCutShort : public ViewerTest::Program {};

TEST_F(SliceCutShort, AnExportOverASliceCutShortSinceTheOpenIsToldWithTheFileAndLeavesTheKeyAsItWas) {
    const std::string key = File("usb-key");
    const ViewerTest::RemovableDrives drives(key);
    OrvaneTest::WriteFile(key + "/notes.txt", "the key's own");
    m_Phantom = WritePhantom(File("patient"), 64, 64, 32);
    ASSERT_FALSE(m_Phantom.empty());
    Put(true, "Tessaly/Advance/Unique Instance", "1");
    OfferReformat(false);
    const LitPhantom lit =
        ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, "cut-slice-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::string slice = (std::filesystem::path(m_Phantom).parent_path() / "ct16.dcm").string();
    const std::uintmax_t bytes = std::filesystem::file_size(slice);
    std::filesystem::resize_file(slice, bytes / 2);

    EXPECT_EQ(ViewerTest::ExportToTheKey(lit.frame, "cut-slice-export"), "Error");
    const std::string log = LogText(LogFolder());
    const std::string told =
        "The USB export failed: The export was not made: a file of the open volume cannot be read.\n\n"
        "The pixel data of " + slice +
        " are cut short: ";
    EXPECT_NE(log.find(told), std::string::npos) << log;
    EXPECT_EQ(OrvaneTest::FolderTree(key), "notes.txt\n") << "what the failed export left on the key";
    EXPECT_EQ(std::filesystem::file_size(slice), bytes / 2) << "the volume's file was written";
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
}
