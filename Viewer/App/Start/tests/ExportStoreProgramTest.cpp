// The USB export as a clinician makes it with work on the screen that is not stored yet, on the test's own
// X server: the export stores the open analysis first, asking and telling as the close does, so that the
// key carries the analysis the screen shows, or no export is made and the clinician knows why. Both had
// gone without a word: the key carried the analysis as it was stored before, and "Export successfully
// completed." was told over the store that failed.
#include "ExportTestSupport.h"
#include "ViewerProgram.h"

#include "GuiTest.h"
#include "UnwritablePath.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

using ViewerTest::ClickAt;
using ViewerTest::ClickUntilGone;
using ViewerTest::Count;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForOneOf;

namespace {

using Lit = ViewerTest::ShownVolume;

// The lengths an analysis's document keeps.
int Lengths(const std::string& document) {
    return Count(document, "objecttype=\"e_Measure2D_Segment\"");
}

class ExportStoreProgram : public ViewerTest::Program {
protected:
    void SetUp() override {
        Program::SetUp();
        if (IsSkipped())
            return;
        m_Key = File("usb-key");
        m_Drives = std::make_unique<ViewerTest::RemovableDrives>(m_Key);
        m_Phantom = WritePhantom(File("patient"));
        ASSERT_FALSE(m_Phantom.empty());
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
    }
    void TearDown() override {
        ViewerTest::StopProgram(m_Second);
        m_Drives.reset();
        Program::TearDown();
    }

    Lit Start(const std::string& shotName) {
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName);
    }

    // The side bar's top left corner in the frame's picture.
    static wxPoint SideBar(const Lit& lit) {
        const wxRect notebook = lit.geometry.SizerRect();
        return wxPoint(notebook.x, notebook.y + 35);
    }

    // A length drawn across the middle half of the head in the axial view, along the row at that share of
    // the head's height, once it shows; a failure when it does not.
    static void MeasureTheHead(const Lit& lit, double down, const std::string& shotName) {
        const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
        const wxRect head = ViewerTest::ShownSlice(lit.shot.GetSubImage(axial)).box;
        ASSERT_FALSE(head.IsEmpty()) << "no head in the axial view";
        const wxImage drawn = ViewerTest::MeasureAcrossTheView(
            lit.frame, lit.frame.GetPosition() + SideBar(lit), axial, down, ViewerTest::LengthMeasureTool);
        OrvaneTest::SaveScreenshot(drawn, shotName);
        const int row = axial.y + head.y + static_cast<int>(head.height * down);
        ViewerTest::LengthAcross length;
        length.alongTheLine = wxRect(axial.x + head.x + head.width / 4 + 10, row - 3, head.width / 2 - 20, 7);
        ASSERT_TRUE(length.DrawnIn(drawn)) << "no length drawn";
        ViewerTest::PointerAway(lit.frame);
    }

    // The USB button clicked; the question that comes before any folder is asked for, its place on the
    // screen once its red or white text is drawn (the picture kept under the name); empty, with a
    // failure, when the export went on to the folder dialog or nothing came.
    wxRect ClickUsbAndWaitForTheQuestion(const wxPoint& usb, const std::string& question, const std::string& shotName) {
        ClickAt(usb);
        wxRect shown;
        const std::string came = WaitForOneOf({question, "^Select a folder$", "^(Information|Error)$"}, shown);
        if (came != question) {
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), shotName + "-not-asked");
            ADD_FAILURE() << "the export asked nothing before it went on: "
                          << (came.empty() ? std::string("nothing showed") : came + " showed");
            return wxRect();
        }
        for (int i = 0; i < 100 && ViewerTest::WhitePixels(OrvaneTest::GrabScreen(shown), wxRect(shown.GetSize())) < 200;
             ++i)
            OrvaneTest::PumpEvents(100);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(shown), shotName);
        return shown;
    }

    // Neither the folder dialog nor an export's end shows within a few seconds, and the key holds what it
    // held.
    void ExpectNoExport(const std::vector<std::string>& keyBefore, const char* when) {
        wxRect shown;
        EXPECT_EQ(WaitForOneOf({"^Select a folder$", "^(Information|Error)$"}, shown, 5), "")
            << "the export went on " << when;
        EXPECT_EQ(OrvaneTest::FileNames(m_Key), keyBefore) << "the key changed " << when;
    }

    // The phantom's first file as the key holds it.
    std::string OnTheKey() const { return m_Key + "/Data/patient/ct1.dcm"; }

    std::string m_Key;
    std::unique_ptr<ViewerTest::RemovableDrives> m_Drives;
    pid_t m_Second = -1;
};

} // namespace

// A length drawn, the volume's "Analyses" folder made unwritable, then the USB export: it stops at "Unable
// to save analysis", which tells why in red and offers "Try again" and "Cancel" only (no export goes on
// without the analysis); Cancel makes no export. Asked again, the folder writable once more, "Try again"
// stores the analysis and the export goes on: the key's analysis holds the length, as the volume's does.
TEST_F(ExportStoreProgram, AnAnalysisThatCannotBeStoredBeforeAnExportIsToldAndNoExportIsMadeUntilItIs) {
    const Lit lit = Start("export-unstored-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    MeasureTheHead(lit, 0.5, "export-unstored-length");
    const wxPoint usb = ViewerTest::UsbButtonWhereThePanelsLie(lit);
    const std::vector<std::string> keyBefore = OrvaneTest::FileNames(m_Key);
    auto locked = std::make_unique<OrvaneTest::UnwritablePath>(File("patient") + "/Analyses");
    if (!locked->IsSet())
        GTEST_SKIP() << locked->Failure();

    wxRect asked = ClickUsbAndWaitForTheQuestion(usb, "^Unable to save analysis$", "export-unstored-asked");
    ASSERT_FALSE(asked.IsEmpty());
    EXPECT_GT(ViewerTest::WarningRedPixels(OrvaneTest::GrabScreen(asked), wxRect(asked.GetSize())), 100)
        << "the question shows no answer of the file system";
    EXPECT_NE(LogText(LogFolder()).find("Unable to save analysis "), std::string::npos) << LogText(LogFolder());
    // Two buttons share the bottom row: "Try again", then "Cancel".
    ASSERT_TRUE(ClickUntilGone("^Unable to save analysis$", asked, wxPoint(asked.width * 3 / 4, asked.height - 16)))
        << "Cancel leaves the question";
    ExpectNoExport(keyBefore, "after Cancel");

    asked = ClickUsbAndWaitForTheQuestion(usb, "^Unable to save analysis$", "export-unstored-asked-again");
    ASSERT_FALSE(asked.IsEmpty());
    locked.reset();
    ASSERT_TRUE(
        ClickUntilGone("^Unable to save analysis$", asked, wxPoint(asked.width / 4, asked.height - 16)))
        << "Try again leaves the question";
    EXPECT_EQ(ViewerTest::ChooseTheKeyAndAnswerTheEnd("export-unstored-exported"), "Information");
    const std::map<std::string, std::string> onTheKey = ViewerTest::StoredAnalyses(OnTheKey());
    ASSERT_EQ(onTheKey.count("Analysis"), 1u) << "no analysis on the key";
    EXPECT_EQ(Lengths(onTheKey.at("Analysis")), 1) << "the key's analysis lacks the length:\n"
                                                   << onTheKey.at("Analysis");
    EXPECT_EQ(onTheKey.at("Analysis"), ViewerTest::StoredAnalyses(m_Phantom)["Analysis"])
        << "the key's analysis is not the one stored";
    ViewerTest::CloseAndExpectStatusZero(lit, m_Child);
}

// Two viewers (two users) on one volume: the first takes a snapshot; the second draws a length, takes a
// snapshot and closes, storing the analysis; the first, whose analysis the other stored meanwhile, draws a
// length, then exports to the USB key. The export asks first ("Analysis changed in another viewer");
// Cancel makes no export. Asked again: "Store as another analysis" puts the first viewer's work (its
// length and its snapshot) in an analysis of its own beside the other's, "Replace" puts it in the other's
// place; the key holds the analyses as the volume's folder then holds them, and lists and holds every
// snapshot the folder lists, each under the analysis the folder lists it under. After "Replace" the key
// had lacked the other viewer's snapshot, which the folder's table listed under the analysis.
class ExportAfterAnotherViewer : public ExportStoreProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(ExportAfterAnotherViewer, AsksFirstAndTheKeyHoldsTheAnalysisChosen) {
    const bool apart = GetParam();
    const Lit first = Start("export-changed-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    const pid_t firstChild = m_Child;
    const std::string snapshot = ViewerTest::TakeSnapshot(first.frame, first.areas.Quarter(0, 0), Captures());
    ASSERT_FALSE(snapshot.empty()) << "no snapshot";

    const Lit second =
        ViewerTest::StartAlongsideAsAnotherUser(m_Phantom, File("second"), m_Second, "export-changed-second");
    ASSERT_FALSE(second.frame.IsEmpty());
    MeasureTheHead(second, 0.35, "export-changed-second-length");
    const std::string othersSnapshot =
        ViewerTest::TakeSnapshot(second.frame, second.areas.Quarter(0, 0), Captures());
    ASSERT_FALSE(othersSnapshot.empty()) << "no snapshot of the other viewer";
    ViewerTest::CloseAndExpectStatusZero(second, m_Second);
    const std::string others = ViewerTest::StoredAnalyses(m_Phantom)["Analysis"];
    ASSERT_EQ(Lengths(others), 1) << "the other viewer's length is not stored";

    ViewerTest::RaiseFrameOf(firstChild);
    MeasureTheHead(first, 0.65, "export-changed-first-length");
    const wxPoint usb = ViewerTest::UsbButtonWhereThePanelsLie(first);
    const std::vector<std::string> keyBefore = OrvaneTest::FileNames(m_Key);

    const std::string question = "^Analysis changed in another viewer$";
    wxRect asked = ClickUsbAndWaitForTheQuestion(usb, question, "export-changed-asked");
    ASSERT_FALSE(asked.IsEmpty());
    // "Store as another analysis", "Replace" and "Cancel" share the bottom row in thirds.
    ASSERT_TRUE(ClickUntilGone(question, asked, wxPoint(asked.width * 5 / 6, asked.height - 16)))
        << "Cancel leaves the question";
    ExpectNoExport(keyBefore, "after Cancel");
    EXPECT_EQ(ViewerTest::StoredAnalyses(m_Phantom)["Analysis"], others) << "Cancel stored over the other's analysis";

    asked = ClickUsbAndWaitForTheQuestion(usb, question, "export-changed-asked-again");
    ASSERT_FALSE(asked.IsEmpty());
    ASSERT_TRUE(
        ClickUntilGone(question, asked, wxPoint(asked.width * (apart ? 1 : 3) / 6, asked.height - 16)))
        << (apart ? "Store as another analysis" : "Replace") << " leaves the question";
    EXPECT_EQ(ViewerTest::ChooseTheKeyAndAnswerTheEnd(apart ? "export-changed-apart" : "export-changed-replaced"),
              "Information");

    const std::map<std::string, std::string> stored = ViewerTest::StoredAnalyses(m_Phantom);
    const std::map<std::string, std::string> onTheKey = ViewerTest::StoredAnalyses(OnTheKey());
    EXPECT_EQ(onTheKey, stored) << "the key holds other analyses than the volume's folder";
    // Every snapshot the folder lists, under the analysis it lists it under, is listed so on the key and
    // is there with the folder's bytes, and the key's captures' folder holds what the folder's holds.
    const auto names = [](const std::vector<std::string>& files) {
        std::vector<std::string> found;
        for (const std::string& file : files)
            found.push_back(std::filesystem::path(file).filename().string());
        return found;
    };
    const std::map<std::string, std::vector<std::string>> inTheFolder = ViewerTest::StoredPictures(m_Phantom);
    const std::map<std::string, std::vector<std::string>> pictures = ViewerTest::StoredPictures(OnTheKey());
    ASSERT_EQ(pictures.size(), inTheFolder.size());
    for (const auto& [analysis, files] : inTheFolder) {
        SCOPED_TRACE(analysis);
        ASSERT_EQ(pictures.count(analysis), 1u);
        EXPECT_EQ(names(pictures.at(analysis)), names(files))
            << "the key lists other snapshots than the folder";
        for (const std::string& file : pictures.at(analysis))
            EXPECT_TRUE(
                OrvaneTest::FileExists(file) &&
                OrvaneTest::ReadFile(file) ==
                    OrvaneTest::ReadFile((Captures() / std::filesystem::path(file).filename()).string()))
                << file << " is not the folder's snapshot";
    }
    const auto picturesIn = [](const std::filesystem::path& folder) {
        std::vector<std::string> found;
        for (const std::string& name : OrvaneTest::FileNames(folder.string()))
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") != 0)
                found.push_back(name);
        return found;
    };
    EXPECT_EQ(picturesIn(std::filesystem::path(OnTheKey()).parent_path() / "Captures"),
              picturesIn(Captures()))
        << "the key's captures are not the folder's";
    const std::string name = std::filesystem::path(snapshot).filename().string();
    const std::string othersName = std::filesystem::path(othersSnapshot).filename().string();
    if (apart) {
        ASSERT_EQ(onTheKey.size(), 2u) << "not both analyses on the key";
        EXPECT_EQ(onTheKey.at("Analysis"), others) << "the other viewer's analysis is not kept";
        ASSERT_EQ(onTheKey.count("Analysis (2)"), 1u);
        EXPECT_EQ(Lengths(onTheKey.at("Analysis (2)")), 1) << "this viewer's length is not in its own analysis";
        EXPECT_EQ(names(pictures.at("Analysis (2)")), std::vector<std::string>{name})
            << "this viewer's snapshot is not listed under its own analysis";
        EXPECT_EQ(names(pictures.at("Analysis")), std::vector<std::string>{othersName})
            << "the other viewer's snapshot is not listed under its analysis";
    } else {
        ASSERT_EQ(onTheKey.size(), 1u);
        EXPECT_NE(onTheKey.at("Analysis"), others) << "the other viewer's analysis was not replaced";
        EXPECT_EQ(Lengths(onTheKey.at("Analysis")), 1);
        std::vector<std::string> both{name, othersName};
        std::sort(both.begin(), both.end());
        EXPECT_EQ(names(pictures.at("Analysis")), both) << "the key lacks a snapshot of the analysis";
    }
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);
}

INSTANTIATE_TEST_SUITE_P(Choice, ExportAfterAnotherViewer, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "StoreAsAnotherAnalysis" : "Replace";
                         });
