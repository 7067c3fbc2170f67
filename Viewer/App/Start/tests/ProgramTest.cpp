// The real program on the test's own X server: started with a configuration root and a phantom, its
// frame shows the caption with the product's logo, the notebook strip with the five header buttons and
// the status strip with the version; a click on the about button opens the about box, a click on its
// close button ends it with status 0, its log holding the start and exit records. On a larger phantom its
// four views show the volume: the plane views as the toolkit cuts the middle slices, the 3D view over its
// background. An application type without the tools shows the Review tab alone, the patient dialog's
// reformat opens the new volume, a session that goes well logs no error, and the built program carries
// the version the manager reports. The other roads' program tests drive the program from files of their
// own beside this one, on the fixture of ViewerProgram.h.
#include "Art/ArtProvider.h"
#include "Windows/FrameGeometry.h"

#include "App/Containers/VeloViewColours.h"
#include "App/Manager/AppManager.h"
#include "Catalogue/ImplantCatalogSerializer.h"
#include "Core/Application/AppManager.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Manager/CImplantManager.h"
#include "Mesh/ImplantModelDescription.h"
#include "PhantomVolume.h"
#include "Win32/FileVersionInfo.h"
#include "XmlCodec/VantelTiXmlDocument.h"

#include "GuiTest.h"
#include "SpawnChild.h"
#include "UnwritablePath.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include <sys/wait.h>

#include <wx/log.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::ArchScanner;
using ViewerTest::Cell;
using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ClickUntilGone;
using ViewerTest::ColourSpot;
using ViewerTest::CurvedSlicingViews;
using ViewerTest::CurvedViews;
using ViewerTest::Ended;
using ViewerTest::Examine;
using ViewerTest::ExpectedSlice;
using ViewerTest::FindWindow;
using ViewerTest::FrameViews;
using ViewerTest::GreyPicture;
using ViewerTest::ImplantBluePixels;
using ViewerTest::LengthAcross;
using ViewerTest::LitPhantom;
using ViewerTest::MeasureAcrossTheHead;
using ViewerTest::PixelOf;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::SelectionTool;
using ViewerTest::ShowCuts;
using ViewerTest::ShowsToolPressed;
using ViewerTest::TabsRightEnd;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

TEST_F(Program, ShowsItsFrameAndEndsWithStatusZeroWhenItsCloseButtonIsClicked) {
    std::string first;
    const wxRect frame = StartAndWaitForFrame(first);
    ASSERT_FALSE(frame.IsEmpty());
    // A first run, with no stored geometry, opens maximised on the test's 1280 x 1024 screen.
    EXPECT_EQ(frame.GetSize(), wxSize(1280, 1024));

    const wxImage shot = GrabSettled(frame, MaximisedGeometry(frame).SizerRect());
    OrvaneTest::SaveScreenshot(shot, "viewer-program");
    const auto pixel = [&shot](int x, int y) { return PixelOf(shot, x, y); };
    // The caption between the product's logo and the caption buttons.
    for (const wxPoint& probe : {wxPoint(250, 12), wxPoint(450, 22), wxPoint(700, 30)})
        EXPECT_EQ(pixel(probe.x, probe.y), *wxWHITE)
            << "the caption at " << probe.x << "," << probe.y << " is "
            << pixel(probe.x, probe.y).GetAsString().utf8_str();
    EXPECT_EQ(pixel(450, frame.height - 10), wxColour(170, 170, 170)) << "the status strip";

    const FrameGeometry geometry = MaximisedGeometry(frame);
    // The product's logo at the left of the caption: its blue crescent.
    const wxRect logo = geometry.GetButtonRect(FrameGeometry::Icon);
    ASSERT_FALSE(logo.IsEmpty());
    bool blue = false;
    for (int y = logo.y; y <= logo.GetBottom() && !blue; ++y)
        for (int x = logo.x; x <= logo.GetRight() && !blue; ++x)
            blue = pixel(x, y).Blue() > pixel(x, y).Red() + 60;
    EXPECT_TRUE(blue) << "no logo in the caption";
    // The version at the left of the status strip, in its dark grey text.
    const wxRect strip = geometry.StripRect();
    const Cell version = Examine(shot, wxRect(strip.x, strip.y, 60, strip.height), wxColour(88, 88, 88));
    EXPECT_TRUE(version.hasColour) << "no version in the status strip";
    EXPECT_EQ(pixel(strip.x + 300, strip.y + strip.height / 2), wxColour(170, 170, 170));

    // The notebook fills the frame above the status strip: its grey line 34 pixels down, and above it
    // at the right the five header buttons, 32 x 22 each, ending on the line. Implant updates (none
    // available) are disabled: its glyph is greyed; help is enabled, the build placing its page beside
    // the program.
    const wxRect notebook = geometry.SizerRect();
    const int right = notebook.GetRight() + 1;
    // Right of the volume's tabs.
    EXPECT_EQ(pixel(right - 5 * 32 - 60, notebook.y + 34), wxColour(107, 107, 107)) << "the notebook's line";
    // The five tabs of a dental installation, side by side.
    EXPECT_GT(TabsRightEnd(shot, notebook), notebook.x + 4 * 190);
    EXPECT_EQ(Examine(shot, wxRect(right - 5 * 32 - 40, notebook.y + 12, 40, 22), *wxBLACK).brightestGrey, -1)
        << "nothing left of the buttons";
    EXPECT_EQ(Examine(shot, wxRect(right - 5 * 32, notebook.y, 5 * 32, 12), *wxBLACK).brightestGrey, -1)
        << "nothing above the buttons";
    for (int i = 0; i < 5; ++i) {
        const Cell button =
            Examine(shot, wxRect(right - 5 * 32 + 32 * i, notebook.y + 12, 32, 22), wxColour(128, 128, 128));
        const bool enabled = i >= 1;
        EXPECT_EQ(button.hasColour, enabled) << "header button " << i;
        if (enabled)
            EXPECT_EQ(button.brightestGrey, 128) << "header button " << i;
        else
            EXPECT_GT(button.brightestGrey, 30) << "header button " << i << " shows no greyed glyph";
    }

    const wxRect close = geometry.GetButtonRect(FrameGeometry::Close);
    ASSERT_FALSE(close.IsEmpty());
    ClickAt(frame, close.GetPosition() + wxPoint(close.width / 2, close.height / 2));
    int status = 0;

    bool ended = false;
    for (int i = 0; i < 300 && !ended; ++i) {
        ended = Ended(m_Child, status);
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(ended) << "the program still runs after the click";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("[Information] [MAIN] [] Entering application Lumetra Imaging v3.5.7"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\targv[2]:" + first), std::string::npos) << log;
    EXPECT_NE(log.find("[Information] [MAIN] [] Exiting application Lumetra Imaging"), std::string::npos)
        << log;
}

TEST_F(Program, AnApplicationTypeWithoutToolAccessShowsTheReviewTabAlone) {
    // Compared exactly: a type written in other letters is no type.
    Put(false, "Tessaly/Application/Business Mode", "dental");
    std::string phantom;
    const wxRect frame = StartAndWaitForFrame(phantom);
    ASSERT_FALSE(frame.IsEmpty());
    const wxImage shot = GrabSettled(frame, MaximisedGeometry(frame).SizerRect());
    OrvaneTest::SaveScreenshot(shot, "viewer-review-tab-only");
    const wxRect notebook = MaximisedGeometry(frame).SizerRect();
    // One tab: a lone tab is drawn as its label alone, white in the first tab's place, and the row is
    // black where the other tabs would be.
    const int end = TabsRightEnd(shot, notebook);
    EXPECT_GT(end, notebook.x + 60);
    EXPECT_LT(end, notebook.x + 200);
    const Cell label = Examine(shot, wxRect(notebook.x, notebook.y + 8, 200, 26), *wxWHITE);
    EXPECT_TRUE(label.hasColour) << "no label in the first tab's place";
    // Its header buttons are there all the same.
    const int right = notebook.GetRight() + 1;
    EXPECT_EQ(
        Examine(shot, wxRect(right - 4 * 32, notebook.y + 12, 32, 22), wxColour(128, 128, 128)).brightestGrey,
        128);
}

TEST_F(Program, AClickOnTheAboutHeaderButtonOpensTheAboutBox) {
    std::string phantom;
    const wxRect frame = StartAndWaitForFrame(phantom);
    ASSERT_FALSE(frame.IsEmpty());
    wxRect about;
    ASSERT_FALSE(FindWindow("^About ", about)) << "an about box before the click";
    // The third of the five header buttons at the right end of the notebook's strip.
    const wxRect notebook = MaximisedGeometry(frame).SizerRect();
    ClickAt(frame, wxPoint(notebook.GetRight() + 1 - 3 * 32 + 16, notebook.y + 12 + 11));
    about = ViewerTest::WaitForWindow("^About Lumetra Imaging$", 10);
    ASSERT_FALSE(about.IsEmpty()) << "no about box within ten seconds of the click";
    PumpEvents(300);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(about), "viewer-about-box");
    EXPECT_GT(about.width, 100);
    EXPECT_GT(about.height, 100);
}

TEST_F(Program, ShowsThePhantomInItsFourViewsAndEndsWithStatusZeroFromItsCloseButton) {
    constexpr int Side = 128;
    // The volume shows whole in the frame.
    const LitPhantom lit = StartOnTheLitPhantom("viewer-phantom-four-views");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const FrameGeometry& geometry = lit.geometry;
    const ViewAreas& areas = lit.areas;
    const wxImage& shot = lit.shot;

    // Each toolbar strip carries its view's colour: the 2D views' marks, the 3D view's background.
    const VeloViewColours colours = VeloViewColours::Load();
    const struct {
        int column, row;
        wxColour colour;
        const char* name;
    } strips[] = {{1, 0, colours.Background3D(), "3D"},
                  {0, 0, colours.ViewColour(VeloViewType::Axial), "axial"},
                  {0, 1, colours.ViewColour(VeloViewType::Coronal), "coronal"},
                  {1, 1, colours.ViewColour(VeloViewType::Sagittal), "sagittal"}};
    for (const auto& strip : strips)
        EXPECT_TRUE(
            Examine(shot, ViewAreas::Strip(areas.Quarter(strip.column, strip.row)), strip.colour).hasColour)
            << "the " << strip.name << " strip has no pixel of its colour";

    // The plane views against the toolkit's reslice of the phantom's middle slices, through the window
    // of the installation's default windowing preset (centre 500, width 2000).
    const PhantomVolume phantom(Side, Side, Side);
    const struct {
        int column, row, axis;
        const char* name;
    } planes[] = {{0, 0, 2, "axial"}, {0, 1, 1, "coronal"}, {1, 1, 0, "sagittal"}};
    for (const auto& plane : planes) {
        const wxImage view = shot.GetSubImage(ViewAreas::View(areas.Quarter(plane.column, plane.row)));
        const GreyPicture shown = ViewerTest::ShownSlice(view);
        const GreyPicture expected = ExpectedSlice(phantom, Side, plane.axis, 500.0, 2000.0);
        ASSERT_GT(shown.middleMean, 0.0) << "the " << plane.name << " view shows nothing";
        EXPECT_NEAR(shown.middleMean, expected.middleMean, 0.03 * expected.middleMean)
            << plane.name << ": the slice shows at " << shown.box.x << "," << shown.box.y << " "
            << shown.box.width << " x " << shown.box.height << " of the view's " << view.GetWidth() << " x "
            << view.GetHeight();
        // The slice fills its view across one side at least.
        EXPECT_TRUE(shown.box.width > view.GetWidth() * 0.9 || shown.box.height > view.GetHeight() * 0.9)
            << plane.name;
    }

    // The 3D view renders the volume (the dental arch of the phantom, shaded) over the stored
    // background: pixels off the background and off the colours of the cut-plane frames, outside the
    // orientation cube in the lower left corner.
    const wxImage threeD = shot.GetSubImage(ViewAreas::View(areas.Quarter(1, 0)));
    const wxColour background = colours.Background3D();
    const wxColour lines[] = {colours.ViewColour(VeloViewType::Axial), colours.ViewColour(VeloViewType::Coronal),
                              colours.ViewColour(VeloViewType::Sagittal), *wxWHITE, background};
    const auto distance = [](const wxImage& image, int x, int y, const wxColour& colour) {
        return std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
               std::abs(image.GetBlue(x, y) - colour.Blue());
    };
    int volumePixels = 0;
    for (int y = 0; y < threeD.GetHeight(); ++y)
        for (int x = 0; x < threeD.GetWidth(); ++x) {
            if (x < threeD.GetWidth() / 4 && y > threeD.GetHeight() * 2 / 3)
                continue;
            bool off = true;
            for (const wxColour& line : lines)
                off = off && distance(threeD, x, y, line) > 60;
            volumePixels += off ? 1 : 0;
        }
    EXPECT_GT(volumePixels, 2000) << "the 3D view shows no volume";

    CloseAndExpectStatusZero(frame, geometry);
}

// The reformat step of the real program: the patient dialog shows the phantom's preview, takes a
// coarser voxel size from its choice and a name typed into its field, and OK stores the new volume
// beside the phantom and opens it: the frame's views show it.
TEST_F(Program, AReformatThroughThePatientDialogStoresTheNewVolumeAndTheViewsShowIt) {
    constexpr int Side = 64;
    const std::string phantom = WritePhantom(File("patient"), Side, Side, Side);
    ASSERT_FALSE(phantom.empty());
    OfferReformat(true);
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    wxRect dialog;
    bool shown = false;
    // The patient dialog is larger than its other steps at the reformat step.
    for (int i = 0; i < 600 && !shown; ++i) {
        shown = FindWindow("^Patient$", dialog) && dialog.width > 432;
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(shown) << "no reformat step within a minute";
    // The preview draws its three slices after the step shows.
    wxImage step;
    for (int i = 0; i < 100; ++i) {
        PumpEvents(200);
        step = OrvaneTest::GrabScreen(dialog);
        if (Examine(step, wxRect(dialog.width / 6, dialog.height / 4, dialog.width / 6, dialog.height / 4), *wxBLACK)
                .brightestGrey > 60)
            break;
    }
    OrvaneTest::SaveScreenshot(step, "viewer-reformat-step");
    // 90 % of the maximised frame, at 16:9.
    EXPECT_EQ(dialog.GetSize(), wxSize(1152, 648));
    EXPECT_GT(Examine(step, wxRect(dialog.width / 6, dialog.height / 4, dialog.width / 6, dialog.height / 4), *wxBLACK)
                  .brightestGrey,
              60)
        << "the preview shows no slice";

    // The panel's rows lie above the button row, at the dialog's left: the voxel size choice, the
    // volume name. 400 µm is the third size (200, 300, 400...).
    wxUIActionSimulator input;
    ClickAt(dialog, wxPoint(110, dialog.height - 119));
    PumpEvents(300);
    for (int key : {WXK_DOWN, WXK_DOWN, WXK_RETURN}) {
        input.Char(key);
        PumpEvents(150);
    }
    ClickAt(dialog, wxPoint(160, dialog.height - 91));
    input.Text("Half");
    PumpEvents(300);
    const wxImage filled = OrvaneTest::GrabScreen(dialog);
    OrvaneTest::SaveScreenshot(filled, "viewer-reformat-filled");
    // OK, the third of the four buttons centred in the last row.
    ClickAt(dialog, wxPoint(dialog.width / 2 + 29, dialog.height - 28));

    // The new volume's folder beside the phantom's series folder, its slices at 0.4 mm.
    const std::string folder = std::filesystem::path(File("patient")).parent_path().string() + "/VOL_Half";
    int slices = 0;
    for (int i = 0; i < 600; ++i) {
        slices = 0;
        if (std::filesystem::is_directory(folder))
            for (const std::string& name : OrvaneTest::FileNames(folder))
                slices += name.size() > 4 && name.compare(name.size() - 4, 4, ".dcm") == 0 ? 1 : 0;
        wxRect gone;
        if (slices > 0 && !FindWindow("^Patient$", gone))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(slices, Side / 2) << "the new volume is stored at the chosen size";
    wxRect frame;
    ASSERT_TRUE(FindWindow("^Tessaly$", frame));
    const ViewAreas areas = FrameViews(MaximisedGeometry(frame));
    const wxRect axialView = ViewAreas::View(areas.Quarter(0, 0));
    // The head's section in grey, smaller than the view: the new volume's 32 voxels a side at the
    // layout's zoom.
    const auto greyIn = [&axialView](const wxImage& shot) {
        const wxImage view = shot.GetSubImage(axialView);
        int grey = 0;
        for (int y = 0; y < view.GetHeight(); ++y)
            for (int x = 0; x < view.GetWidth(); ++x) {
                const int r = view.GetRed(x, y), g = view.GetGreen(x, y), b = view.GetBlue(x, y);
                grey += r == g && g == b && r > 40 ? 1 : 0;
            }
        return grey;
    };
    const int viewArea = axialView.width * axialView.height;
    const wxImage shot = WaitForPicture(frame, [&](const wxImage& shown) {
        const int grey = greyIn(shown);
        return grey > 2000 && grey < viewArea / 3;
    });
    OrvaneTest::SaveScreenshot(shot, "viewer-reformatted-volume");
    const int grey = greyIn(shot);
    EXPECT_GT(grey, 2000) << "no section of the head in the axial view";
    EXPECT_LT(grey, viewArea / 3);
    const std::string log = LogText(LogFolder());
    EXPECT_EQ(log.find("OnReformatVolume"), std::string::npos) << "the reformat failed:\n" << log;
}

// A reformat into a folder the user may not write (the folder the new volume would go to beside the
// first): the box says which folder and why, the first volume is read again, and its reformat step keeps
// the name typed for the new volume. The box had said "Write access denied" alone, the log "Can't apply
// reformat." without a cause, and the name was lost.
TEST_F(Program, AReformatRefusedTellsTheFolderAndWhyAndKeepsTheTypedName) {
    constexpr int Side = 64;
    const std::string clinic = File("clinic");
    const std::string phantom = WritePhantom(clinic + "/patient", Side, Side, Side);
    ASSERT_FALSE(phantom.empty());
    OfferReformat(true);
    const OrvaneTest::UnwritablePath locked(clinic);
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    // The patient dialog is larger than its other steps at the reformat step.
    const auto reformatStep = [this](wxRect& dialog) {
        for (int i = 0; i < 600; ++i) {
            if (FindWindow("^Patient$", dialog) && dialog.width > 432)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    };
    wxRect dialog;
    ASSERT_TRUE(reformatStep(dialog)) << "no reformat step within a minute";
    wxUIActionSimulator input;
    const wxPoint name(160, dialog.height - 91);
    // The name field clicked until the focus draws its blue frame: a click the dialog takes before it
    // knows the pointer is over it is lost, and the field clicked again changes nothing.
    const wxRect field(name.x - 62, name.y - 10, 160, 20);
    const auto focused = [&field](const wxImage& shot) {
        return ViewerTest::PixelsOf(shot, field, [](int r, int, int b) { return b > 120 && b > r + 50; }) > 40;
    };
    ViewerTest::ClickUntil(dialog.GetPosition() + name, [&] { return focused(OrvaneTest::GrabScreen(dialog)); });
    ASSERT_TRUE(focused(ViewerTest::WaitForPicture(dialog, focused))) << "the name field takes no focus";
    input.Text("Half");
    // The text of the name, inside the field's frame (which the focus draws).
    const wxRect text(name.x - 56, name.y - 5, 30, 10);
    const auto letters = [&text](const wxImage& shot) {
        int light = 0;
        for (int y = text.y; y < text.GetBottom(); ++y)
            for (int x = text.x; x < text.GetRight(); ++x)
                light += shot.GetRed(x, y) > 180 && shot.GetGreen(x, y) > 180 && shot.GetBlue(x, y) > 180 ? 1 : 0;
        return light;
    };
    const wxImage filled = ViewerTest::WaitForPicture(dialog, [&letters](const wxImage& shot) { return letters(shot) > 15; });
    OrvaneTest::SaveScreenshot(filled, "viewer-reformat-refused-filled");
    ASSERT_GT(letters(filled), 15) << "the name was not typed";
    ClickAt(dialog, wxPoint(dialog.width / 2 + 29, dialog.height - 28));

    const wxRect box = ViewerTest::WaitForWindow("^Error while reformating volume$", 60, m_Child);
    ASSERT_FALSE(box.IsEmpty()) << "the refusal is not told";
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(box), "viewer-reformat-refused-told");
    const std::string told = "Can't apply reformat: Write access denied\n" + clinic + ": ";
    const std::string log = LogOnceItHolds(told);
    EXPECT_NE(log.find(told), std::string::npos) << "the refusal does not name the folder and why:\n" << log;
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Error while reformating volume$", box,
                                           wxPoint(box.width - 50, box.height - 25)));
    // The first volume read again, its reformat step shows the name typed.
    PumpEvents(1000);
    ASSERT_TRUE(reformatStep(dialog)) << "the reformat step does not come back";
    const int typed = letters(filled);
    wxImage again;
    for (int i = 0; i < 100; ++i) {
        PumpEvents(200);
        again = OrvaneTest::GrabScreen(dialog);
        if (std::abs(letters(again) - typed) < typed / 3)
            break;
    }
    OrvaneTest::SaveScreenshot(again, "viewer-reformat-refused-again");
    EXPECT_LT(std::abs(letters(again) - typed), typed / 3) << "the volume name typed is not kept";
    EXPECT_FALSE(std::filesystem::exists(clinic + "/VOL_Half"));
    ViewerTest::StopProgram(m_Child);
}

TEST(ProgramVersion, TheBuiltViewerCarriesTheVersionTheManagerReports) {
    Platform::Win32::VersionResource resource;
    ASSERT_TRUE(Platform::Win32::GetFileVersionInfo(ORVANE_VIEWER_PROGRAM, resource));
    const std::u16string text = resource.strings["\\StringFileInfo\\040904b0\\FileVersion"];
    EXPECT_EQ(wxString::FromUTF8(std::string(text.begin(), text.end())),
              Velo::AppManager::GetInstance().GetVersionString(4));
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
}

namespace {

// The lines of the log at the error or the critical level.
std::string ErrorLines(const std::string& log) {
    std::istringstream lines(log);
    std::string line, found;
    while (std::getline(lines, line))
        if (line.find("[Error]") != std::string::npos || line.find("[Critical]") != std::string::npos)
            found += line + "\n";
    return found;
}

// A personal implant of the maker "Own" in the implant library of the configuration root, as the library's
// import of a personal catalogue puts it there; the program that reads the library is not running.
void ImportAPersonalImplant(const std::string& configRoot, const std::string& folder) {
    std::filesystem::create_directories(configRoot + "/Implant Library");
    std::filesystem::create_directories(folder);
    ImplantLibrary::ImplantCatalogItem item;
    item.m_Description = Orvane::DataModule::ImplantModelDescription(
        "Own", "Straight", "Own 4 x 10", "1", "1", "new", "own.impl", 10.0, 3.5, 4.0, 200, 200, 255, false,
        false, false, 10.0, 4.5, 1.5);
    ImplantLibrary::ImplantCatalogList items{item};
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    ImplantLibrary::ImplantCatalogSerializer::Serialize(document, items);
    OrvaneTest::WriteFile(folder + "/personal.xml", document.PrintedText());
    // The library's own complaints (no update server is configured here) go to no window of the test's.
    const wxLogNull quiet;
    ImplantLibrary::CImplantManager manager;
    EXPECT_TRUE(manager.ImportPersonalImplants(folder)) << "the personal implant was not imported";
}

} // namespace

// A clinician's session that goes well, logged (-v): the arch scanner's phantom opened, its arch
// computed on the Curved Slicing tab and the viewer closed; opened again, an implant of the library placed
// through Tools > Implant (the library's dialog, its model chosen, OK) and moved in the Curved Slicing
// tab's axial view, a length measured in the 4 Views tab's axial view, the viewer closed. Nothing is logged
// at the error or the critical level, and the placement is logged: every start had logged "Cannot open
// volume" at the critical level for the volume it then opened.
TEST_F(Program, AStartALoadAMeasureAnImplantPlacedAndACloseThatSucceedLogNoErrors) {
    const LitPhantom first = StartOnTheLitPhantom("viewer-quiet-log-first", ArchScanner());
    ASSERT_FALSE(first.frame.IsEmpty());
    {
        const CurvedViews views = CurvedSlicingViews(first.areas);
        ClickTab(first.frame, first.geometry.SizerRect(), 1);
        WaitForPicture(first.frame, [&views](const wxImage& shot) {
            return ShowCuts(shot, {views.panoramic, views.crossSection});
        });
        CloseAndExpectStatusZero(first.frame, first.geometry);
    }
    ImportAPersonalImplant(ConfigRoot(), File("personal-implants"));
    const LitPhantom lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-quiet-log-reopened");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    ClickTab(frame, notebook, 1);
    const wxImage curved = WaitForPicture(
        frame, [&views](const wxImage& shot) { return ShowCuts(shot, {views.panoramic, views.crossSection}); });
    OrvaneTest::SaveScreenshot(curved, "viewer-quiet-log-curved");

    // Tools > Implant: the library's dialog, its one model chosen in its catalogue, and OK.
    ClickAt(side + ViewerTest::ImplantTool);
    const wxRect dialog = ViewerTest::WaitForWindow("^Implant Library$");
    ASSERT_FALSE(dialog.IsEmpty()) << "no implant library within half a minute";
    // The catalogue's first row, under its header, then OK, right of the middle under the pages.
    const wxPoint model = dialog.GetPosition() + wxPoint(122, 218);
    ClickAt(model);
    const wxImage chosen = ViewerTest::Settled(dialog);
    OrvaneTest::SaveScreenshot(chosen, "viewer-quiet-log-library");
    ASSERT_TRUE(ClickUntilGone("^Implant Library$", dialog, wxPoint(dialog.width / 2 + 32, dialog.height - 28)))
        << "the implant library stays open after OK";
    PointerAway(frame);
    // Placed on the arch where the cross-section cuts it, drawn in its pale blue there.
    const wxImage placedShot = WaitForPicture(frame, [&](const wxImage& shot) {
        return ImplantBluePixels(shot, views.crossSection).count > 20;
    });
    OrvaneTest::SaveScreenshot(placedShot, "viewer-quiet-log-placed");
    ASSERT_GT(ImplantBluePixels(placedShot, views.crossSection).count, 20) << "no implant placed";

    // The implant grabbed by its position mark and moved, in the selection mode (which the placement may
    // have chosen already).
    if (!ShowsToolPressed(OrvaneTest::GrabScreen(frame), frame, side, SelectionTool + wxPoint(0, 58)))
        ChooseTool(frame, side, SelectionTool + wxPoint(0, 58));
    const wxImage placed = WaitForPicture(
        frame, [&](const wxImage& shot) { return ImplantBluePixels(shot, views.axial).count > 20; });
    const ColourSpot before = ImplantBluePixels(placed, views.axial);
    ASSERT_GT(before.count, 20) << "the implant is not drawn in the axial view";
    const wxPoint grabbed(static_cast<int>(before.centre.x + 0.5), static_cast<int>(before.centre.y + 0.5));
    PointerTo(frame, grabbed);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    XDoTool({"mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PointerTo(frame, grabbed + wxPoint(15, 10));
    PointerTo(frame, grabbed + wxPoint(30, 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDoTool({"mouseup", "1"});
    PointerAway(frame);
    const wxImage moved = WaitForPicture(frame, [&](const wxImage& shot) {
        const ColourSpot spot = ImplantBluePixels(shot, views.axial);
        return spot.count > 20 &&
               std::hypot(spot.centre.x - before.centre.x, spot.centre.y - before.centre.y) > 10;
    });
    OrvaneTest::SaveScreenshot(moved, "viewer-quiet-log-moved");
    const ColourSpot after = ImplantBluePixels(moved, views.axial);
    EXPECT_GT(std::hypot(after.centre.x - before.centre.x, after.centre.y - before.centre.y), 10)
        << "the implant was not moved";

    // Back on the 4 Views tab, a length across the middle of the head in the axial view.
    ClickTab(frame, notebook, 0);
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const GreyPicture head = ViewerTest::ShownSlice(GrabSettled(frame, notebook).GetSubImage(axial));
    ASSERT_GT(head.box.width, 0) << "no head in the axial view";
    const LengthAcross length = MeasureAcrossTheHead(frame, side, axial, head.box);
    const wxImage measured = WaitForPicture(frame, [&length](const wxImage& shot) { return length.DrawnIn(shot); });
    OrvaneTest::SaveScreenshot(measured, "viewer-quiet-log-measured");
    EXPECT_TRUE(length.DrawnIn(measured)) << "no measure drawn";
    CloseAndExpectStatusZero(frame, lit.geometry);

    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("Entering application"), std::string::npos) << "no log was written";
    EXPECT_NE(log.find("VisuContext::CreateImplant : returned true"), std::string::npos)
        << "the implant's placement is not logged";
    EXPECT_EQ(ErrorLines(log), "");
}
