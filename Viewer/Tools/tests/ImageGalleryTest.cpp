// The main frame's snapshot gallery on an X server of the test's own, used with real input: the review
// it asks the review page for, the distortion check behind Alt and the advanced option, the rows that
// a deletion the snapshot manager refused keeps, the stored pictures a cleared table leaves alone and
// the Erase button deletes, and the gallery as the main frame shows it through its slot.
#include "Tools/Gallery/ImageGallery.h"

#include "App/Export/SnapshotManager.h"
#include "App/Gallery/Controller.h"
#include "App/Gallery/ListPanelGallery.h"
#include "App/Manager/AppManager.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "Core/Access/AccessController.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamReview.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"

#include "ConfigTestSupport.h"
#include "Controls/Button.h"
#include "DicomDump.h"
#include "ExternalTool.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "GalleryDicomFixtures.h"
#include "GuiTest.h"
#include "OnScreenInput.h"
#include "ScopedTempDir.h"
#include "SkinTest.h"
#include "ViewerInProcess.h"
#include "ViewerTestSupport.h"
#include "Windows/DisplayAreas.h"
#include "Windows/Frame.h"
#include "Windows/Notebook.h"
#include "Windows/PanelList.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Gallery::GUI::ListPanelGallery;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// What the review page hears: the pictures with their view types, and the layout with its second flag.
class ReviewPage : public VeloNotificationHandlerDefault {
public:
    // Each review replaces the entries of the one before, while the count keeps growing. An entry
    // reads "view type, file name, document" with single spaces, so an empty document leaves a
    // trailing space, as in "2101248 stack.dcm ". The directory is dropped because the tests'
    // files lie in a temporary directory whose name differs between runs.
    void OnReview(const VeloParamReview* parameter, bool) override {
        entries.clear();
        for (const VeloParamReview::Entry& entry : parameter->m_Entries)
            entries.push_back(std::to_string(entry.viewType) + " " +
                              std::filesystem::path(entry.imagePath).filename().string() + " " + entry.document);
        ++reviews;
    }
    void OnMode3D(const VeloParamMode3D* parameter, bool) override {
        mode = parameter->m_Mode;
        plain = parameter->m_SecondFlag;
    }
    std::vector<std::string> entries;
    int reviews = 0;
    int mode = 0;
    bool plain = false;
};

// A grey CT image of one frame whose row direction is (1, 0, 0) and column direction the given one.
std::string CtWithColumn(const std::string& column) {
    return GalleryTest::Header("1.2.840.10008.5.1.4.1.1.2", "1.2.826.0.1.3680043.2.1143.123.31") +
           "(0008,0008) CS [ORIGINAL\\PRIMARY\\AXIAL\\ANGULAR\\AXIAL]\n(0020,0032) DS [0\\0\\0]\n"
           "(0020,0037) DS [1\\0\\0\\" +
           column + "]\n(0028,0030) DS [0.5\\0.5]\n(0028,0008) IS [1]\n" + GalleryTest::Pixels(1);
}

// Writes a picture of 256 x 256 whose left and right halves differ, so that a test can tell the
// sides apart. The path comes back so that the call can stand inside another one. A failed save is
// an EXPECT, since gtest's ASSERT macros need a function returning void.
std::string Png(const std::string& path, const wxColour& left, const wxColour& right) {
    wxImage image(256, 256);
    image.SetRGB(wxRect(0, 0, 128, 256), left.Red(), left.Green(), left.Blue());
    image.SetRGB(wxRect(128, 0, 128, 256), right.Red(), right.Green(), right.Blue());
    EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    return path;
}

wxFileName Name(const std::string& path) {
    return wxFileName(wxString::FromUTF8(path));
}

// Settings stores and an X server of the test's own, the skin, and DICOM files written by dump2dcm
// that the own reader reads.
class OnItsOwnScreen : public VeloTest::FreshStores {
protected:
    // GTEST_SKIP leaves this function alone, not the SetUp of a derived fixture that called it.
    // Each derived SetUp therefore asks IsSkipped() before it goes on to create windows.
    void SetUp() override {
        FreshStores::SetUp();
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("dump2dcm"))
            GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
        SkinTesting::UseSkin();
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
};

class ImageGalleryOnScreen : public OnItsOwnScreen {
protected:
    // The gallery and the listening m_Review are attached to the same page object, which is how
    // the tests hear what the gallery asks for. The window is shown last, with the gallery already
    // in its sizer, and must be on the screen because the tests click at real screen positions.
    void SetUp() override {
        OnItsOwnScreen::SetUp();
        if (IsSkipped())
            return;
        m_Host = new wxFrame(nullptr, wxID_ANY, "Gallery", wxPoint(20, 20), wxSize(700, 220));
        m_Host->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_Gallery = new Velo::ImageGallery(m_Host);
        m_Host->GetSizer()->Add(m_Gallery, 1, wxEXPAND);
        m_Gallery->AttachToPage(&m_Page);
        m_Review.AttachTo(&m_Page);
        ASSERT_TRUE(ToolsTest::ShowOnScreen(m_Host));
    }
    // Also runs after a skipped SetUp, when m_Host is still null. Destroy() on a top-level window
    // defers the deletion to the event loop, so events are pumped to let the frame and its gallery
    // go before the settings stores do. The page and m_Review are members and outlive both.
    void TearDown() override {
        if (m_Host != nullptr)
            m_Host->Destroy();
        PumpEvents(50);
        FreshStores::TearDown();
    }
    std::string Dicom(const std::string& name, const std::string& dump) {
        const std::string path = m_Files.File(name);
        EXPECT_TRUE(OrvaneTest::WriteDicomFromDump(path, dump)) << name;
        return path;
    }
    // The file's row once loaded; -1 when it never appears.
    int AddLoaded(const std::string& path) {
        // Loading goes on after OnSnapshotAdded returns, so the new row is awaited through the
        // item count. The index is then looked up by path instead of being derived from the count.
        // This takes for granted that no other load is pending, as a row from one would end the
        // wait early.
        const int before = m_Gallery->GetList()->GetItemCount();
        m_Gallery->OnSnapshotAdded(Name(path), Portability::XmlStream());
        if (!PumpEventsUntil([&] { return m_Gallery->GetList()->GetItemCount() > before; }))
            return -1;
        PumpEvents(150);
        return m_Gallery->GetList()->GetController()->FindItem(path);
    }
    wxWindow* Row(int index) const { return m_Gallery->GetList()->GetList()->GetItem(index); }
    // The stored parameters are loaded first so that saving changes this one option and writes the
    // others back as they were. The tests switch it while the gallery exists, so the gallery has
    // to notice the value after its construction.
    static void EnableDistortionCheck(bool on) {
        VeloParamAdvance advanced;
        advanced.Load(wxString());
        advanced.m_DistortedSnapshotDetection = on;
        advanced.Save(wxString());
    }
    // Alt is pressed before the click and released after it, with events pumped each time so that
    // the key's state arrives before the next step. A key left down would turn the clicks that
    // follow into Alt clicks.
    void ClickRow(int index, bool alt) {
        wxUIActionSimulator input;
        if (alt) {
            input.KeyDown(WXK_ALT);
            PumpEvents(80);
        }
        ToolsTest::ClickOn(input, Row(index));
        if (alt) {
            input.KeyUp(WXK_ALT);
            PumpEvents(80);
        }
    }

    // Members are destroyed in reverse order: m_Review goes before the page it is attached to, and
    // the directory with the files goes last.
    OrvaneTest::ScopedTempDir m_Files;
    VeloGraphicalObject m_Page;
    ReviewPage m_Review;
    wxFrame* m_Host = nullptr;
    Velo::ImageGallery* m_Gallery = nullptr;
    ViewerTest::DialogAnswers m_Dialogs;
};

// Covers the choice between the stack alone and the stack with both localizers, and the layout
// flag that goes with it.
TEST_F(ImageGalleryOnScreen, AReviewShowsTheStackAndTheLocalizersOnlyWhenBothExist) {
    const std::string stack = Dicom("stack.dcm", GalleryTest::CtDump(1, "ANGULAR", "AXIAL"));
    const std::string first = Png(m_Files.File("first.png"), *wxRED, *wxBLUE);
    const std::string second = Png(m_Files.File("second.png"), *wxRED, *wxBLUE);
    // This path is handed out but no file is written to it, which makes it the localizer that does
    // not exist.
    const std::string missing = m_Files.File("missing.png");
    const Portability::XmlStream overlay("<overlays/>"), none;
    // One missing localizer drops the other as well: with first.png there and missing.png not, the
    // review holds the stack alone. The flag does not follow the number of entries. It is true in
    // the first case, which has no overlay, and false in the last two, which also review one
    // picture but with "<overlays/>".
    const struct {
        std::string localizer1, localizer2;
        Portability::XmlStream imageOverlay;
        std::vector<std::string> entries;
        bool plain;
    } cases[] = {
        // A plain snapshot: no overlays, no localizers.
        {"", "", none, {"2101248 stack.dcm "}, true},
        {first, second, overlay,
         {"2101248 stack.dcm <overlays/>", "2105344 first.png <a/>", "2113536 second.png <b/>"}, false},
        {first, missing, overlay, {"2101248 stack.dcm <overlays/>"}, false},
        {missing, second, overlay, {"2101248 stack.dcm <overlays/>"}, false},
    };
    for (const auto& c : cases) {
        // Reset so that 4106 below can only come from this round's review and not from the one
        // before.
        m_Review.mode = 0;
        // The localizer overlays "<a/>" and "<b/>" are passed in every case, even with empty
        // localizer names. The expected entries show that an overlay without its pictures adds
        // nothing.
        m_Gallery->OnReview(Name(stack), c.imageOverlay, Name(c.localizer1), Portability::XmlStream("<a/>"),
                            Name(c.localizer2), Portability::XmlStream("<b/>"));
        EXPECT_EQ(m_Review.entries, c.entries) << c.localizer1 << " " << c.localizer2;
        EXPECT_EQ(m_Review.mode, 4106);
        EXPECT_EQ(m_Review.plain, c.plain) << c.localizer1 << " " << c.localizer2;
    }
    // A picture with overlays that does not read as a grey image: its overlays are reviewed.
    m_Gallery->OnReview(Name(first), overlay, wxFileName(), none, wxFileName(), none);
    EXPECT_EQ(m_Review.entries, std::vector<std::string>{"2101248 first.png <overlays/>"});
    EXPECT_FALSE(m_Review.plain);
}

// The three clicks change one condition at a time: Alt without the option, the option without Alt,
// then both. Only the last may open a dialog.
TEST_F(ImageGalleryOnScreen, DistortionIsCheckedOnSelectionOnlyWithAltAndTheOptionOn) {
    // Two skewed stacks, so that each click selects a row anew.
    const int first = AddLoaded(Dicom("first.dcm", CtWithColumn("0.0174541515\\0.9998476647\\0")));
    const int second = AddLoaded(Dicom("second.dcm", CtWithColumn("0.0174541515\\0.9998476647\\0")));
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // Answering No leaves both rows in place, which the count at the end relies on.
    m_Dialogs.answer = [](wxDialog*) { return wxID_NO; };

    EnableDistortionCheck(false);
    ClickRow(first, true);
    EXPECT_TRUE(m_Dialogs.Messages().empty()) << "the option is off";
    EnableDistortionCheck(true);
    ClickRow(second, false);
    EXPECT_TRUE(m_Dialogs.Messages().empty()) << "Alt is not held";
    // The first row can be selected anew here because the click before moved the selection to the
    // second one.
    ClickRow(first, true);
    ASSERT_EQ(m_Dialogs.Messages().size(), 1u);
    EXPECT_EQ(m_Dialogs.Messages()[0], "Image distortion detected.\nDo you want to delete this image stack ?");
    EXPECT_EQ(m_Dialogs.shown[0].title, "Gallery");
    EXPECT_EQ(m_Gallery->GetList()->GetItemCount(), 2) << "No keeps the picture";
}

// Pins the limit from both sides and calls the check directly, with no row or key involved.
TEST_F(ImageGalleryOnScreen, AFrameMoreThanADegreeOffTheRightAngleIsDistorted) {
    // The row is (1, 0, 0), so the column's first number is the cosine of the angle between them.
    // 0.0174524064 is cos 89 degrees, exactly one degree off the right angle and still accepted.
    // 0.0174541515 is a ten-thousandth of a degree further and counts as distorted. A column of
    // zeros has no angle to measure and is reported as not distorted.
    const struct {
        const char* column;
        bool distorted;
    } cases[] = {
        {"0\\1\\0", false},
        {"0.0174524064\\0.9998476952\\0", false}, // 1 degree
        {"0.0174541515\\0.9998476647\\0", true},  // 1.0001 degrees
        {"0\\0\\0", false},                       // no column direction
    };
    int index = 0;
    for (const auto& c : cases) {
        // The running number gives each case a file of its own, so no result can stem from an
        // earlier file of the same name.
        const std::string path = Dicom("frame" + std::to_string(index++) + ".dcm", CtWithColumn(c.column));
        // The dialogs add up over the test's life, so they are cleared to let each round expect
        // exactly one.
        m_Dialogs.shown.clear();
        m_Gallery->TestDistortion(Name(path));
        ASSERT_EQ(m_Dialogs.Messages().size(), 1u) << c.column;
        EXPECT_EQ(m_Dialogs.Messages()[0], c.distorted ? "Image distortion detected.\nDo you want to delete this "
                                                         "image stack ?"
                                                       : "No image distortion detected.")
            << c.column;
    }
    // A file that is no DICOM image is not checked.
    m_Dialogs.shown.clear();
    // The PNG brings no dialog at all, not even the one saying that no distortion was detected.
    m_Gallery->TestDistortion(Name(Png(m_Files.File("photo.png"), *wxRED, *wxRED)));
    EXPECT_TRUE(m_Dialogs.Messages().empty());
}

// Checks both ways an orientation gets to the list: from the stored parameters at the start, and
// from a request sent on the page later.
TEST_F(ImageGalleryOnScreen, ThePagesViewOrientationReachesTheList) {
    bool flags[4];
    VeloParamViewOrientation stored;
    stored.Load(wxString());
    m_Gallery->GetList()->GetOrientationFlags(flags[0], flags[1], flags[2], flags[3]);
    EXPECT_EQ(flags[2], stored.m_LeftToRight) << "the stored orientation at the start";
    // The third flag is the opposite of the stored one, so the list cannot pass the check below by
    // keeping its first value. The request goes out in the name of m_Review, which is attached to
    // the same page as the gallery.
    VeloMediator::GetInstance().Request(&m_Review, 67, VeloParamViewOrientation(false, true, !stored.m_LeftToRight, false));
    m_Gallery->GetList()->GetOrientationFlags(flags[0], flags[1], flags[2], flags[3]);
    EXPECT_FALSE(flags[0]);
    EXPECT_TRUE(flags[1]);
    EXPECT_EQ(flags[2], !stored.m_LeftToRight);
    EXPECT_FALSE(flags[3]);
}

// Both pictures are handed to the gallery directly and not through the snapshot manager, so the
// manager has no entry it could delete for them. What happens to a row then depends on whether its
// file can still be read.
TEST_F(ImageGalleryOnScreen, APictureTheSnapshotManagerDidNotDeleteKeepsItsRow) {
    const std::string kept = Png(m_Files.File("kept.png"), *wxRED, *wxBLUE);
    const std::string gone = Png(m_Files.File("gone.png"), *wxGREEN, *wxBLUE);
    // Each call waits for its row before the next picture is added, so kept.png is row 0 and
    // gone.png row 1. The clicks below rely on that order.
    ASSERT_GE(AddLoaded(kept), 0);
    ASSERT_GE(AddLoaded(gone), 0);
    m_Dialogs.answer = [](wxDialog*) { return wxID_YES; };
    wxUIActionSimulator input;
    // The search is limited to the gallery's own children, so a button with the same label
    // elsewhere is not picked.
    wxWindow* erase = wxWindow::FindWindowByLabel("Erase", m_Gallery);
    ASSERT_NE(erase, nullptr);
    // Not stored by the manager, and still readable: the row stays.
    ClickRow(0, false);
    ToolsTest::ClickOn(input, erase);
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"Are you Sure?"});
    EXPECT_EQ(m_Gallery->GetList()->GetItemCount(), 2);
    // A file that is gone loses its row.
    std::filesystem::remove(gone);
    ClickRow(1, false);
    ToolsTest::ClickOn(input, erase);
    ASSERT_EQ(m_Gallery->GetList()->GetItemCount(), 1);
    EXPECT_EQ(m_Gallery->GetList()->GetController()->GetFileName(0), kept);
    // A removal the manager tells takes the row even while the file is there.
    m_Gallery->OnSnapshotRemoved(Name(kept));
    EXPECT_EQ(m_Gallery->GetList()->GetItemCount(), 0);
}

// A patient opened as the current file-system source, with one analysis whose snapshots the manager
// stores.
class StoredSnapshots : public ImageGalleryOnScreen {
protected:
    // The base SetUp can end through a skip or through a failed ASSERT, and both leave this
    // function running, hence the two checks. The order after that matters: the source has to be
    // open before an analysis can be created in it, and the analysis has to exist before the
    // manager loads it.
    void SetUp() override {
        ImageGalleryOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::string volume = ViewerTest::WritePhantomSeries(m_Files.File("patients/Doe/CT"));
        int32_t mode = IOWrapperManager::FileSystem;
        ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(volume), "Lumetra", "1.0"));
        const std::string text = "<vantel><VeloContext Uid=\"c\"/></vantel>";
        wxMemoryInputStream content(text.data(), text.size());
        wxString analysis;
        ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->CreateAnalysis3D(
            content, IOWrapper::ObjectDescription(), analysis));
        VeloCore::SnapshotManager& manager = VeloCore::SnapshotManager::GetInstance();
        // The manager is one instance for the whole process, so entries left by an earlier test
        // are dropped before this analysis is loaded.
        manager.Clear(false);
        ASSERT_TRUE(manager.Load(analysis));
    }
    // The manager and the source outlive the fixture, so they are emptied and released here,
    // before the gallery's window goes and before the temporary directory with the series is
    // removed.
    void TearDown() override {
        VeloCore::SnapshotManager::GetInstance().Clear(false);
        IOWrapperManager::Instance().Release();
        ImageGalleryOnScreen::TearDown();
    }
    // The stored file of a new snapshot, shown in the gallery.
    std::string Store(const std::string& name, const wxColour& colour) {
        return Store(Png(m_Files.File(name), colour, colour));
    }
    // Unlike AddLoaded, this does not call the gallery: the row has to arrive by way of the
    // manager. The path is read from the file name after CreateSnapshot has had it, since the
    // stored picture is not the one passed in. Callers compare and look up rows by the returned
    // path.
    std::string Store(const std::string& path) {
        wxFileName file = Name(path);
        EXPECT_TRUE(VeloCore::SnapshotManager::GetInstance().CreateSnapshot(file, true)) << path;
        const std::string stored(file.GetFullPath().utf8_str());
        EXPECT_TRUE(PumpEventsUntil([&] { return m_Gallery->GetList()->GetController()->FindItem(stored) >= 0; }));
        PumpEvents(150);
        return stored;
    }
};

// Follows two stored pictures through a cleared table, a reload and two deletions, checking the
// rows and the files on disk separately at each stage.
TEST_F(StoredSnapshots, AClearedTableLeavesThePicturesStoredAndEraseDeletesThem) {
    const std::string red = Store("red.png", *wxRED);
    const std::string blue = Store("blue.png", *wxBLUE);
    ASSERT_EQ(m_Gallery->GetList()->GetItemCount(), 2);

    VeloCore::SnapshotManager::GetInstance().Clear(true);
    EXPECT_EQ(m_Gallery->GetList()->GetItemCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(red)) << "clearing the table deletes nothing";
    EXPECT_TRUE(std::filesystem::exists(blue));

    // The analysis is still known after the table was cleared, so it can be loaded again.
    // NotifyAll then has the manager announce its entries, which brings the two rows back.
    const wxString analysis = VeloCore::SnapshotManager::GetInstance().GetAnalysisUid();
    ASSERT_TRUE(VeloCore::SnapshotManager::GetInstance().Load(analysis));
    VeloCore::SnapshotManager::GetInstance().NotifyAll();
    ASSERT_TRUE(PumpEventsUntil([&] { return m_Gallery->GetList()->GetItemCount() == 2; }));
    PumpEvents(150);
    // One picture, then every picture, through the Erase button.
    m_Dialogs.answer = [](wxDialog*) { return wxID_YES; };
    wxUIActionSimulator input;
    wxWindow* erase = wxWindow::FindWindowByLabel("Erase", m_Gallery);
    ASSERT_NE(erase, nullptr);
    // Looked up by path, because the rows may have come back in another order than they were
    // stored in.
    ClickRow(m_Gallery->GetList()->GetController()->FindItem(red), false);
    ToolsTest::ClickOn(input, erase);
    EXPECT_FALSE(std::filesystem::exists(red));
    ASSERT_EQ(m_Gallery->GetList()->GetItemCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(blue));
    // A single row is left by now, the blue one, so index 0 is certain.
    ClickRow(0, false);
    ToolsTest::ClickOn(input, erase);
    EXPECT_EQ(m_Gallery->GetList()->GetItemCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(blue));
    EXPECT_TRUE(VeloCore::SnapshotManager::GetInstance().GetEntries().empty());
}

TEST_F(StoredSnapshots, ADoubleClickReviewsThePictureWhileReviewIsOn) {
    const std::string stored = Store("red.png", *wxRED);
    const int row = m_Gallery->GetList()->GetController()->FindItem(stored);
    ASSERT_GE(row, 0);
    wxUIActionSimulator input;
    // The pointer is moved first and events are pumped, so that it rests on the row when the
    // double click comes.
    const auto doubleClick = [&] {
        input.MouseMove(ToolsTest::CentreOf(*Row(row)));
        PumpEvents(80);
        input.MouseDblClick();
        // Past the toolkit's double-click time, so that the next clicks are a double click of their own.
        PumpEvents(800);
    };
    // With review off the double click must leave the count at 0. The same gesture on the same row
    // then gives 1, which shows that the switch made the difference and not a missed click.
    m_Gallery->EnableReview(false);
    doubleClick();
    EXPECT_EQ(m_Review.reviews, 0);
    m_Gallery->EnableReview(true);
    doubleClick();
    EXPECT_EQ(m_Review.reviews, 1);
    // The entry names the stored file, not red.png as such, and ends in a space because the
    // snapshot has no overlay document.
    EXPECT_EQ(m_Review.entries, std::vector<std::string>{"2101248 " + std::filesystem::path(stored).filename().string() + " "});
    EXPECT_EQ(m_Review.mode, 4106);
}

// The Yes counterpart of the test that answers No: the row and the file of the skewed stack both
// go, while the other picture keeps both.
TEST_F(StoredSnapshots, YesToADistortedStackDeletesItsStoredPicture) {
    const std::string skewed = Store(Dicom("skewed.dcm", CtWithColumn("0.0174541515\\0.9998476647\\0")));
    const std::string other = Store("other.png", *wxRED);
    ASSERT_EQ(m_Gallery->GetList()->GetItemCount(), 2);
    m_Dialogs.answer = [](wxDialog*) { return wxID_YES; };
    m_Gallery->TestDistortion(Name(skewed));
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Image distortion detected.\nDo you want to delete this image stack ?"});
    ASSERT_EQ(m_Gallery->GetList()->GetItemCount(), 1);
    EXPECT_EQ(m_Gallery->GetList()->GetController()->GetFileName(0), other);
    EXPECT_FALSE(std::filesystem::exists(skewed));
    EXPECT_TRUE(std::filesystem::exists(other));
}

// The test's X screen as the one monitor, its whole area free: the maximised frame fits on it.
class TheScreen : public VantelGUIFramework::Utils::IDisplayAreas {
public:
    std::vector<VantelGUIFramework::Utils::MonitorArea> Monitors() const override {
        const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
        return {{screen, screen}};
    }
};

class MainFrameGallery : public OnItsOwnScreen {
protected:
    // The display areas and the gallery maker are put in place here because the tests create the
    // main frame afterwards, and it takes its gallery from the installed service.
    void SetUp() override {
        OnItsOwnScreen::SetUp();
        if (IsSkipped())
            return;
        // The dental tables, as start-up sets them up for a fresh configuration.
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
        m_Previous = VantelGUIFramework::Basics::Frame::SetDisplayAreas(std::make_shared<TheScreen>());
        m_Installed = Velo::Services::ImageGallery().Install(&m_Maker);
    }
    // The frame goes first, and events are pumped for its deferred deletion, while the gallery
    // service, the display areas and the access rights it was built with are still there. After a
    // skipped SetUp m_Previous is null and nothing is put back.
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(100);
        m_Installed.Release();
        if (m_Previous)
            VantelGUIFramework::Basics::Frame::SetDisplayAreas(m_Previous);
        VeloCore::AccessController::DestroyInstance();
        FreshStores::TearDown();
    }

    // Declared before the token, so that the maker outlives its installation.
    Velo::ImageGalleryMaker m_Maker;
    Orvane::ServiceToken m_Installed;
    std::shared_ptr<VantelGUIFramework::Utils::IDisplayAreas> m_Previous;
    ViewerTest::DialogAnswers m_Dialogs;
    OrvaneTest::ScopedTempDir m_Files;
    Velo::MainFrame* m_Frame = nullptr;
};

TEST_F(MainFrameGallery, TheFrameShowsTheInstalledGalleryAndAReviewOpensTheReviewTab) {
    m_Frame = new Velo::MainFrame(nullptr, wxID_ANY, "Viewer", wxDefaultPosition, wxSize(900, 700));
    Velo::AppManager::GetInstance().SetMainFrame(m_Frame);
    // The cast gives null when the frame holds no gallery or one of another type, so this also
    // proves that the installed maker was used.
    auto* gallery = dynamic_cast<Velo::ImageGallery*>(m_Frame->GetImageGallery());
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(m_Frame->GetGallery(), gallery);
    EXPECT_EQ(gallery->GetName(), "panel");
    EXPECT_EQ(gallery->GetList()->GetName(), "Gallery");
    m_Frame->ResetForPatient();
    ASSERT_TRUE(m_Frame->ShowGallery(true));
    ASSERT_TRUE(ToolsTest::ShowOnScreen(m_Frame, 300));

    // A picture half red, half blue, beside a lateral X-ray 3D view of the right side.
    const std::string picture = Png(m_Files.File("picture.png"), wxColour(220, 0, 0), wxColour(0, 0, 220));
    const std::string lateral = m_Files.File("lateral.dcm");
    ASSERT_TRUE(OrvaneTest::WriteDicomFromDump(lateral, GalleryTest::XRay3DDump(1, 1, "R", "LATERAL")));
    // Both files are added without waiting in between, so their order in the list is open and the
    // row is looked up by path further down.
    gallery->OnSnapshotAdded(Name(picture), Portability::XmlStream());
    gallery->OnSnapshotAdded(Name(lateral), Portability::XmlStream());
    ASSERT_TRUE(PumpEventsUntil([&] { return gallery->GetList()->GetItemCount() == 2; }));
    PumpEvents(400);
    // All colour samples below come from this one shot of the frame.
    const wxImage screen = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(screen, "image-gallery-main-frame");
    const wxPoint origin = m_Frame->GetScreenPosition();
    // The shot begins at the frame's corner, so the frame's screen position is subtracted from the
    // row's before the offset inside the row is added.
    const auto at = [&](wxWindow* row, int x, int y) {
        const wxPoint p = row->GetScreenPosition() - origin + wxPoint(x, y);
        return wxColour(screen.GetRed(p.x, p.y), screen.GetGreen(p.x, p.y), screen.GetBlue(p.x, p.y));
    };
    // Rows come in the order the loading threads start on the files.
    wxWindow* pictureRow = gallery->GetList()->GetList()->GetItem(gallery->GetList()->GetController()->FindItem(picture));
    ASSERT_NE(pictureRow, nullptr);
    // At the same height, x = 33 falls on the red left half of the shown picture and x = 97 on the
    // blue right half. The picture's colours are 220 and 0, so the limits 150 and 60 leave room
    // for scaling, yet a mirrored or empty row fails.
    EXPECT_GT(at(pictureRow, 33, 64).Red(), 150);
    EXPECT_LT(at(pictureRow, 33, 64).Blue(), 60);
    EXPECT_GT(at(pictureRow, 97, 64).Blue(), 150);
    EXPECT_LT(at(pictureRow, 97, 64).Red(), 60);

    // The review goes to the review tab, which the gallery then follows.
    gallery->OnReview(Name(picture), Portability::XmlStream(), wxFileName(), Portability::XmlStream(), wxFileName(),
                      Portability::XmlStream());
    EXPECT_EQ(m_Frame->GetNotebook()->GetSelection(), m_Frame->GetReviewPageIndex());
    EXPECT_EQ(Velo::MainFrame::GetReviewedName(), wxString::FromUTF8(picture));
}

// The viewer started on the phantom with the gallery its main installs: what the user sees of a
// picture reviewed from the gallery.
class GalleryInTheViewer : public ToolsTest::ViewerInProcess<> {
protected:
    // Installed before the test calls Start, so that the main frame finds the service when it is
    // created.
    void SetUp() override {
        ViewerInProcess::SetUp();
        if (IsSkipped())
            return;
        m_GalleryToken = Velo::Services::ImageGallery().Install(&m_Maker);
    }
    // The viewer is taken down first, while the gallery service it uses is still installed.
    void TearDown() override {
        ViewerInProcess::TearDown();
        m_GalleryToken.Release();
    }
    Velo::ImageGalleryMaker m_Maker;
    Orvane::ServiceToken m_GalleryToken;
};

// Pixels of the rectangle (clipped to the shot) that are plainly red, or plainly blue.
int CountReddish(const wxImage& shot, const wxRect& rect, bool red) {
    int count = 0;
    for (int y = std::max(rect.y, 0); y < std::min(rect.GetBottom(), shot.GetHeight()); ++y)
        for (int x = std::max(rect.x, 0); x < std::min(rect.GetRight(), shot.GetWidth()); ++x) {
            const int strong = red ? shot.GetRed(x, y) : shot.GetBlue(x, y);
            const int weak = red ? shot.GetBlue(x, y) : shot.GetRed(x, y);
            count += strong > 120 && weak < 80 && shot.GetGreen(x, y) < 80 ? 1 : 0;
        }
    return count;
}

// A snapshot picture, red above and blue below, double-clicked in the gallery: the review tab shows it
// in its stack view, the right way up (it had shown an empty view, and then the picture upside down).
TEST_F(GalleryInTheViewer, AReviewedSnapshotShowsInTheReviewTabTheRightWayUp) {
    Velo::MainFrame* frame = Start(WritePhantom(File("patient"), 48, 48, 24));
    ASSERT_NE(frame, nullptr);
    auto* gallery = dynamic_cast<Velo::ImageGallery*>(frame->GetImageGallery());
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(frame->ShowGallery(true));
    OrvaneTest::PumpEvents(300);

    wxImage picture(240, 160);
    // The halves lie one above the other, since a picture split left and right would look the same
    // when turned upside down.
    picture.SetRGB(wxRect(0, 0, 240, 80), 220, 0, 0);
    picture.SetRGB(wxRect(0, 80, 240, 80), 0, 0, 220);
    const std::string path = File("picture.png");
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    wxFileName stored = Name(path);
    // The name is passed in as a variable because the stored path is read from it afterwards, and
    // the gallery's row goes by that path.
    ASSERT_TRUE(VeloCore::SnapshotManager::GetInstance().CreateSnapshot(stored, true));
    const std::string storedPath(stored.GetFullPath().utf8_str());
    Gallery::GUI::Controller* controller = gallery->GetList()->GetController();
    ASSERT_TRUE(PumpEventsUntil([&] { return controller->FindItem(storedPath) >= 0; }, 20000));
    PumpEvents(500);

    wxWindow* row = gallery->GetList()->GetList()->GetItem(controller->FindItem(storedPath));
    ASSERT_NE(row, nullptr);
    m_Input.MouseMove(ToolsTest::CentreOf(*row));
    PumpEvents(80);
    m_Input.MouseDblClick();
    ASSERT_TRUE(PumpEventsUntil(
        [&] { return frame->GetNotebook()->GetSelection() == frame->GetReviewPageIndex(); }));
    wxWindow* page = frame->GetNotebook()->GetPage(frame->GetReviewPageIndex());
    ASSERT_NE(page, nullptr);
    const wxRect area = page->GetScreenRect();
    // The lower half takes the odd row: a page 601 high gives 300 above and 301 below, with no gap
    // and no overlap.
    const wxRect upper(area.x, area.y, area.width, area.height / 2);
    const wxRect lower(area.x, area.y + area.height / 2, area.width, area.height - area.height / 2);
    wxImage shot;
    // The view may draw some time after the tab is selected, so shots are taken until more than
    // 2000 pixels of both colours are there. They cover the whole screen, which lets the page's
    // screen rectangle be used without an offset. The shot is declared outside so that the last
    // one serves the checks below.
    const bool shown = PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
            return CountReddish(shot, area, true) > 2000 && CountReddish(shot, area, false) > 2000;
        },
        20000);
    // Saved before the assertion, so that a failed run leaves its picture too.
    OrvaneTest::SaveScreenshot(shot, "image-gallery-reviewed-snapshot");
    ASSERT_TRUE(shown) << "the reviewed picture never showed in the review tab";
    // Compares the halves as a ratio, so a few stray pixels on the wrong side do no harm: 5000 red
    // above against 400 below passes, as 5000 is more than 4000. With none below, max makes the
    // bound 10 instead of 0. An upside-down picture fails here and in the blue check.
    EXPECT_GT(CountReddish(shot, upper, true), 10 * std::max(1, CountReddish(shot, lower, true)))
        << "the picture's red half belongs at the top";
    EXPECT_GT(CountReddish(shot, lower, false), 10 * std::max(1, CountReddish(shot, upper, false)))
        << "the picture's blue half belongs at the bottom";
}

} // namespace
