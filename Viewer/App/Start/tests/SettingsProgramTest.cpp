// The settings files of a viewer installed with its settings files beside it, as the real program lives
// with them: opens and closes with nothing done leave every settings file as it was, and a start removes
// what settings writes killed before their end left (a preset file's temporary file under the
// configuration root, the settings store's writability probe beside the program), never what a viewer
// still running holds, nor a file of another name; a change that LocalConfig.ini cannot take is told
// over the preferences, which keep it until the file takes it.
#include "CraftedStoreRecord.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "UnwritablePath.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"
#include "Win32/StoreRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using OrvaneTest::Ago;
using OrvaneTest::FileExists;
using OrvaneTest::Written;

namespace {

namespace fs = std::filesystem;

// The real opens and closes of the first test: each takes a few seconds in a sanitized build.
constexpr int Opens = 20;

class SettingsProgram : public ViewerTest::ProgramInstallation {
protected:
    void SetUp() override {
        ViewerTest::ProgramInstallation::SetUp();
        if (IsSkipped())
            return;
        m_Viewer = InstallTheViewer(ORVANE_VIEWER_PROGRAM, ProgramFolder());
        // Its settings beside it, as the viewer of an export medium or one installed from it keeps them.
        for (const char* name : {"GlobalConfig.ini", "LocalConfig.ini"})
            OrvaneTest::WriteFile(ProgramFolder() + "/" + name, "");
        Reopen();
        Put(false, "AppDataPath", ConfigRoot());
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        fs::create_directories(ConfigRoot() + "/Tessaly/AnnotationPresets");
        OrvaneTest::WriteFile(
            ConfigFile("AnnotationPresets", "AnnotationPresets.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnnotationPresets version=\"1.0\">\n"
            "  <Annotations>\n    <Annotation name=\"Crown\" caption=\"Crown\"/>\n"
            "  </Annotations>\n</AnnotationPresets>\n");
        m_Phantom = WritePhantom(File("patient"));
        ASSERT_FALSE(m_Phantom.empty());
    }

    // The viewer started on the phantom, once its frame shows the volume loaded; an empty frame, with a
    // failure, when it did not come.
    ViewerTest::ShownVolume Start() {
        m_Child = OrvaneTest::SpawnChild({m_Viewer, "-v", m_Phantom}, -1, -1);
        EXPECT_GT(m_Child, 0);
        ViewerTest::ShownVolume shown;
        shown.frame = ViewerTest::WaitForLoadedFrame(m_Child);
        if (!shown.frame.IsEmpty())
            shown.geometry = ViewerTest::MaximisedGeometry(shown.frame);
        return shown;
    }

    using Stored = OrvaneTest::StoredFile;
    // Every file of the settings' folders with its bytes, time and inode: the settings files beside the
    // program (and whatever else lies there but the program), the configuration root's files but the
    // log, and the registry's hives.
    std::map<std::string, Stored> SettingsFiles() const {
        std::map<std::string, Stored> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(ProgramFolder()))
            if (entry.path() != fs::path(m_Viewer) && fs::is_regular_file(entry.symlink_status()))
                files[entry.path().string()] = OrvaneTest::StoredFileOf(entry.path().string());
        for (const std::string& folder : {File("registry-user"), File("registry-machine"), ConfigRoot()})
            files.merge(OrvaneTest::StoredFilesBelow(folder));
        const std::string log = LogFolder() + "/";
        for (auto file = files.begin(); file != files.end();)
            file = file->first.rfind(log, 0) == 0 ? files.erase(file) : std::next(file);
        return files;
    }

    // The preferences opened from the header's fourth button on the shown volume; the dialog's place,
    // empty (with a failure) when none came within ten seconds.
    static wxRect OpenThePreferences(const ViewerTest::ShownVolume& shown) {
        const wxRect notebook = shown.geometry.SizerRect();
        ViewerTest::ClickAt(shown.frame,
                            wxPoint(notebook.GetRight() + 1 - 2 * 32 + 16, notebook.y + 12 + 11));
        const wxRect dialog = ViewerTest::WaitForWindow("^Preferences$", 10);
        EXPECT_FALSE(dialog.IsEmpty()) << "no preferences dialog within ten seconds";
        OrvaneTest::PumpEvents(500);
        return dialog;
    }
    // The preferences' OK, or Cancel left of it, in the dialog.
    static wxPoint LeaveButton(bool ok) { return wxPoint(ok ? 372 : 303, 659); }
    // Leaves the preferences by OK or by Cancel; expects the dialog gone.
    static void LeaveThePreferences(const wxRect& dialog, bool ok) {
        EXPECT_TRUE(ViewerTest::ClickUntilGone("^Preferences$", dialog, LeaveButton(ok)))
            << "the preferences stay open after " << (ok ? "OK" : "Cancel");
    }

    // The view orientation page shown (the dialog's seventh page button clicked until it is) and its
    // "Right to left" clicked until it is drawn chosen: a click the dialog takes before it knows the
    // pointer is over it is lost, and either click again changes nothing. The dialog's picture then.
    static wxImage ChooseRightToLeft(const wxRect& dialog);
    // Whether the dialog's picture shows the view orientation page, and "Right to left" chosen on it.
    static bool OrientationPageShown(const wxImage& shot);
    static bool RightToLeftChosen(const wxImage& shot);

    std::string m_Viewer;
    std::string m_Phantom;
};

using ViewerTest::FolderWrites;

// Whether the radio button at the point of the dialog's picture is drawn (its ring lit around it), and
// drawn chosen (its middle lit too).
bool RadioDrawn(const wxImage& shot, const wxPoint& at) {
    return ViewerTest::PixelsOf(shot, wxRect(at.x - 7, at.y - 7, 15, 15),
                                [](int r, int g, int b) { return r + g + b > 200; }) > 12;
}
bool RadioDrawnChosen(const wxImage& shot, const wxPoint& at) {
    return ViewerTest::PixelsOf(shot, wxRect(at.x - 1, at.y - 1, 3, 3),
                                [](int r, int g, int b) { return r > 150 && g > 150 && b > 150; }) >= 5;
}

// The view orientation page's button and its "Right to left", in the dialog.
const wxPoint OrientationPage(33 + 6 * 58, 56), RightToLeft(479, 276);

bool SettingsProgram::OrientationPageShown(const wxImage& shot) {
    return shot.IsOk() && RadioDrawn(shot, RightToLeft);
}

bool SettingsProgram::RightToLeftChosen(const wxImage& shot) {
    return OrientationPageShown(shot) && RadioDrawnChosen(shot, RightToLeft);
}

wxImage SettingsProgram::ChooseRightToLeft(const wxRect& dialog) {
    const auto shows = [&dialog](bool (*shown)(const wxImage&)) {
        return [&dialog, shown] { return shown(OrvaneTest::GrabScreen(dialog)); };
    };
    ViewerTest::ClickUntil(dialog.GetPosition() + OrientationPage, shows(OrientationPageShown));
    if (!OrientationPageShown(ViewerTest::WaitForPicture(dialog, OrientationPageShown))) {
        ADD_FAILURE() << "the view orientation page does not show";
        return wxImage();
    }
    ViewerTest::ClickUntil(dialog.GetPosition() + RightToLeft, shows(RightToLeftChosen));
    return ViewerTest::WaitForPicture(dialog, RightToLeftChosen);
}

// Twenty opens and closes of the real viewer with nothing done between but the preferences opened and
// left, by OK and by Cancel in turn: every settings file keeps its bytes, its time and its inode, and
// nothing new lies beside them; each close had written LocalConfig.ini again with the same bytes, and
// the preferences their copies of the sections into it and out again.
TEST_F(SettingsProgram, OpensAndClosesWithNothingDoneLeaveEverySettingsFileAsItWas) {
    // The first close of a new installation stores what it found missing (the frame's place, the 3D
    // defaults), the first open makes the implant library's database, and the first preferences' OK
    // stores the pages' values and writes the annotation presets the viewer's way.
    const ViewerTest::ShownVolume first = ViewerTest::ShowTheVolume(Start().frame, "settings-program-open");
    ASSERT_FALSE(first.frame.IsEmpty());
    const wxRect preferences = OpenThePreferences(first);
    ASSERT_FALSE(preferences.IsEmpty());
    LeaveThePreferences(preferences, true);
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);
    const std::map<std::string, Stored> before = SettingsFiles();
    ASSERT_NE(
        OrvaneTest::ReadFile(ProgramFolder() + "/LocalConfig.ini").find("[Tessaly/Wnd Manager/MainFrame]"),
        std::string::npos);
    for (int open = 1; open <= Opens; ++open) {
        const ViewerTest::ShownVolume shown = Start();
        ASSERT_FALSE(shown.frame.IsEmpty()) << "open " << open;
        const wxRect dialog = OpenThePreferences(shown);
        ASSERT_FALSE(dialog.IsEmpty()) << "open " << open;
        LeaveThePreferences(dialog, open % 2 == 1);
        ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
        const std::map<std::string, Stored> after = SettingsFiles();
        for (const auto& [path, stored] : before) {
            const auto found = after.find(path);
            ASSERT_NE(found, after.end()) << path << " is gone after open " << open;
            EXPECT_EQ(found->second.bytes, stored.bytes) << path << " changed at open " << open;
            EXPECT_TRUE(found->second == stored) << path << " was written again at open " << open;
        }
        for (const auto& [path, stored] : after)
            EXPECT_EQ(before.count(path), 1u) << path << " was made at open " << open;
        if (HasFailure())
            break;
    }
}

// What viewers killed before the end of a settings write left, made as they leave it: the temporary
// file of the annotation presets written whole, killed at its rename after the preferences' OK, and the
// settings store's writability probe, killed at its unlink, each named in the killed viewer's record; the
// next start removes both. The same files of a viewer still running, named in its record, stay, and so
// do the user's own files named as the writes name theirs ("INIFILE01", a ".tmp-" file), whatever their
// dates: any non-empty "INI" file of the probe's form had gone. Records a killed viewer would write in the
// user's and the machine's settings folders, the program's and the presets' folders, naming with their true
// identity a file of the user's there and the settings file itself, are left as they are, nothing they
// name removed, and told in the log: the user's files and the settings files had gone.
TEST_F(SettingsProgram, TheNextStartRemovesWhatKilledSettingsWritesLeftAndNothingARunningViewerHolds) {
    const std::string presets = ConfigRoot() + "/Tessaly/AnnotationPresets";
    const std::string presetsText = OrvaneTest::ReadFile(presets + "/AnnotationPresets.xml");
    const std::vector<std::string> killed{presets + "/.tmp-Kil123", ProgramFolder() + "/INIKil456"};
    ViewerTest::LeftByAKilledStore(presets, "settings", {{killed[0], presetsText}});
    ViewerTest::LeftByAKilledStore(ProgramFolder(), "settings", {{killed[1], ""}});
    for (const std::string& path : killed)
        OrvaneTest::Date(path, Ago(3600));
    // A viewer still running: its record names what it writes.
    Platform::Win32::StoreRecord presetsWrites(presets, "settings");
    Platform::Win32::StoreRecord programWrites(ProgramFolder(), "settings");
    const std::vector<std::string> running{presets + "/.tmp-Run789", ProgramFolder() + "/INIRun012"};
    ASSERT_TRUE(presetsWrites.Note(running[0]));
    ASSERT_TRUE(programWrites.Note(running[1]));
    Written(running[0], presetsText, Ago(3600));
    Written(running[1], "", Ago(3600));
    const std::map<std::string, std::string> users{
        {Written(ProgramFolder() + "/INIFILE01", "[the user's]", Ago(7200)), "[the user's]"},
        {Written(ProgramFolder() + "/INI notes.txt", "the user's", Ago(3600)), "the user's"},
        {Written(presets + "/.tmp-User12", "a user's file", Ago(7200)), "a user's file"}};
    // Each folder with a file of the user's and the settings file it holds.
    const std::vector<std::pair<std::string, std::string>> settingsFiles{
        {File("registry-user"), "HKEY_CURRENT_USER.reg"},
        {File("registry-machine"), "HKEY_LOCAL_MACHINE.reg"},
        {ProgramFolder(), "LocalConfig.ini"},
        {presets, "AnnotationPresets.xml"}};
    std::map<std::string, std::string> kept;
    std::vector<std::string> settingsKept, crafted;
    for (const auto& [folder, settings] : settingsFiles) {
        const std::string mine = folder + "/keep-" + std::to_string(crafted.size()) + ".txt";
        OrvaneTest::WriteFile(mine, "the user's");
        ASSERT_TRUE(FileExists(folder + "/" + settings)) << folder + "/" + settings;
        kept[mine] = "the user's";
        settingsKept.push_back(folder + "/" + settings);
        const std::string name = fs::path(mine).filename().string();
        crafted.push_back(ViewerTest::GoneStoresRecord(
            folder, "settings",
            "file " + name + "\n" + OrvaneTest::MadeLine(name, mine) + "file " + settings + "\n" +
                OrvaneTest::MadeLine(settings, folder + "/" + settings)));
    }

    const ViewerTest::ShownVolume shown = Start();
    ASSERT_FALSE(shown.frame.IsEmpty());
    for (const std::string& path : killed)
        EXPECT_FALSE(FileExists(path)) << "a killed settings write's file stays: " << path;
    for (const std::string& path : running)
        EXPECT_TRUE(FileExists(path)) << "a running viewer's settings write was removed: " << path;
    for (const auto& [path, bytes] : users)
        EXPECT_EQ(OrvaneTest::ReadFile(path), bytes) << "a file of the user's was removed or changed: " << path;
    EXPECT_EQ(OrvaneTest::ReadFile(presets + "/AnnotationPresets.xml"), presetsText);
    for (const auto& [path, bytes] : kept)
        EXPECT_EQ(OrvaneTest::ReadFile(path), bytes)
            << "a file a crafted record named went or changed: " << path;
    // The viewer writes its settings as it starts: each is there, however its start left it.
    for (const std::string& path : settingsKept)
        EXPECT_TRUE(FileExists(path)) << "a settings file a crafted record named went: " << path;
    const std::string log = LogText(LogFolder());
    for (const std::string& record : crafted) {
        EXPECT_TRUE(FileExists(record)) << "a refused record went: " << record;
        EXPECT_NE(log.find("A store record left as it is, nothing it names removed: " + record +
                           ": line 8 \"file keep-"),
                  std::string::npos)
            << record << " is not told";
    }
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
}

} // namespace

namespace {

// One change in the preferences (the view orientation page's "Right to left") and OK: each settings file
// is written once, and the rest of the settings' folders not at all; opened again and left by OK and by
// Cancel with nothing changed, the preferences write nothing. The dialog had kept its pages' copies in
// the settings file while it was open: opening it wrote LocalConfig.ini six times, OK and Cancel six
// times more back to the same bytes, and the one change had taken ten writes.
TEST_F(SettingsProgram, OnePreferencesChangeWritesEachSettingsFileOnceAndNoChangeWritesNone) {
    const ViewerTest::ShownVolume first =
        ViewerTest::ShowTheVolume(Start().frame, "settings-preferences-open");
    ASSERT_FALSE(first.frame.IsEmpty());
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);
    const std::vector<std::string> folders{ProgramFolder(), File("registry-user"), File("registry-machine")};

    const ViewerTest::ShownVolume shown = Start();
    ASSERT_FALSE(shown.frame.IsEmpty());
    {
        FolderWrites writes(folders);
        const wxRect dialog = OpenThePreferences(shown);
        ASSERT_FALSE(dialog.IsEmpty());
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog), "settings-preferences-dialog");
        EXPECT_TRUE(writes.Written().empty()) << "the preferences wrote as they opened";
        const wxImage choice = ChooseRightToLeft(dialog);
        OrvaneTest::SaveScreenshot(choice, "settings-preferences-right-to-left");
        ASSERT_TRUE(RightToLeftChosen(choice)) << "\"Right to left\" is not drawn chosen";
        LeaveThePreferences(dialog, true);
        std::map<std::string, int> written;
        for (int i = 0; i < 600 && (written = writes.Written()).count("LocalConfig.ini") == 0; ++i)
            OrvaneTest::PumpEvents(100);
        // A second write, of it or of another file, would follow the first closely: a moment more to see it.
        OrvaneTest::PumpEvents(1000);
        written = writes.Written();
        for (const auto& [name, times] : written)
            std::printf("written %s %d times\n", name.c_str(), times);
        EXPECT_EQ(written, (std::map<std::string, int>{{"LocalConfig.ini", 1}}));
    }
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        FolderWrites writes(folders);
        const wxRect dialog = OpenThePreferences(shown);
        ASSERT_FALSE(dialog.IsEmpty());
        LeaveThePreferences(dialog, ok);
        OrvaneTest::PumpEvents(1000);
        const std::map<std::string, int> written = writes.Written();
        for (const auto& [name, times] : written)
            std::printf("written %s %d times\n", name.c_str(), times);
        EXPECT_TRUE(written.empty()) << "the preferences left unchanged wrote";
    }
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
}

} // namespace


namespace {

// The preferences' Apply, in the dialog.
const wxPoint ApplyButton(225, 659);

// Whether the picture of a box is drawn as a box with text: mostly its light ground, with the dark ink
// of several lines of text on it (a box drawn black, or hidden under another window, has neither).
bool ShowsABoxWithText(const wxImage& shot) {
    if (!shot.IsOk())
        return false;
    const wxRect whole(0, 0, shot.GetWidth(), shot.GetHeight());
    const int light = ViewerTest::PixelsOf(shot, whole, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
    const int ink = ViewerTest::PixelsOf(shot, whole, [](int r, int g, int b) { return r + g + b < 250; });
    return light > whole.width * whole.height / 2 && ink > 400;
}

// The preferences with LocalConfig.ini unwritable (as a user's read-only file is): an OK with nothing
// changed closes them as ever; a change to the view orientation and OK, then Apply, each tell in a box
// over the dialog that the file could not be written and why; the dialog stays open with the change drawn
// chosen and the file keeps its bytes. With the file writable again, OK stores the change and the next
// start has it. The OK had closed the dialog,
// the file had kept the old value and the next start had had it, with a word in the log alone; a box
// whose parent was the main frame had brought the frame up over the dialog, hiding it.
TEST_F(SettingsProgram, APreferencesChangeTheSettingsFileCannotTakeIsToldOverTheDialogWhichKeepsIt) {
    const ViewerTest::ShownVolume first = ViewerTest::ShowTheVolume(Start().frame, "settings-unwritable-open");
    ASSERT_FALSE(first.frame.IsEmpty());
    ViewerTest::CloseAndExpectStatusZero(first, m_Child);
    const std::string local = ProgramFolder() + "/LocalConfig.ini";
    const std::string before = OrvaneTest::ReadFile(local);
    auto locked = std::make_unique<OrvaneTest::UnwritablePath>(local);
    ASSERT_TRUE(locked->IsSet()) << locked->Failure();

    const ViewerTest::ShownVolume shown = Start();
    ASSERT_FALSE(shown.frame.IsEmpty());
    // Nothing chosen, nothing at stake: the sections never stored yet that the OK cannot write keep
    // their defaults for the next start, and the OK closes the dialog as ever (a box would have come
    // before it closed).
    const wxRect unchanged = OpenThePreferences(shown);
    ASSERT_FALSE(unchanged.IsEmpty());
    LeaveThePreferences(unchanged, true);
    wxRect noBox;
    EXPECT_FALSE(OrvaneTest::FindShownWindow("^Settings not stored$", noBox)) << "told where nothing was chosen";
    EXPECT_EQ(OrvaneTest::ReadFile(local), before);

    const wxRect dialog = OpenThePreferences(shown);
    ASSERT_FALSE(dialog.IsEmpty());
    const wxImage chosen = ChooseRightToLeft(dialog);
    ASSERT_TRUE(RightToLeftChosen(chosen)) << "\"Right to left\" is not drawn chosen";
    // The page buttons' row and the page's title, which the box leaves uncovered.
    const wxRect aboveTheBox(0, 0, dialog.width, 200);
    const std::string told = "SettingsDialog: the settings could not be written: " + local + ": ";
    for (const auto& [button, name] : {std::pair{LeaveButton(true), "ok"}, std::pair{ApplyButton, "apply"}}) {
        SCOPED_TRACE(name);
        const std::string shots = std::string("settings-unwritable-") + name;
        const std::size_t toldBefore = ViewerTest::Count(LogText(LogFolder()), told);
        ViewerTest::ClickAt(dialog.GetPosition() + button);
        const wxRect box = ViewerTest::WaitForWindow("^Settings not stored$", 30, m_Child);
        ASSERT_FALSE(box.IsEmpty()) << "no box tells that the settings file could not be written";
        const wxImage boxShot = ViewerTest::WaitForPicture(box, ShowsABoxWithText);
        OrvaneTest::SaveScreenshot(boxShot, shots + "-box");
        const wxImage screen = OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024));
        OrvaneTest::SaveScreenshot(screen, shots + "-told");
        EXPECT_TRUE(ShowsABoxWithText(boxShot)) << "the box is not drawn with its text";
        EXPECT_TRUE(dialog.Contains(box)) << "the box is not over the dialog";
        EXPECT_LT(ViewerTest::DifferingShare(chosen, screen.GetSubImage(dialog), aboveTheBox), 0.02)
            << "the dialog does not show around the box";
        // The box's text, as the log keeps it: the file and the system's reason.
        const std::string log = LogOnceItHolds(told);
        EXPECT_EQ(ViewerTest::Count(log, told), toldBefore + 1) << log;
        const std::size_t reason = log.rfind(told) + told.size();
        EXPECT_GT(log.find('\n', reason), reason + 3) << "no reason told";
        EXPECT_TRUE(ViewerTest::ClickUntilGone("^Settings not stored$", box, wxPoint(box.width / 2, box.height - 16)))
            << "the box stays after its OK";
        const wxImage kept = ViewerTest::WaitForPicture(dialog, RightToLeftChosen);
        OrvaneTest::SaveScreenshot(kept, shots + "-kept");
        wxRect still;
        EXPECT_TRUE(OrvaneTest::FindShownWindow("^Preferences$", still) && still == dialog)
            << "the preferences closed";
        EXPECT_TRUE(RightToLeftChosen(kept)) << "the dialog lost the choice";
        EXPECT_EQ(OrvaneTest::ReadFile(local), before);
    }

    locked.reset();
    LeaveThePreferences(dialog, true);
    for (int i = 0; i < 600 && OrvaneTest::ReadFile(local) == before; ++i)
        OrvaneTest::PumpEvents(100);
    EXPECT_NE(OrvaneTest::ReadFile(local), before) << "the OK with the file writable again did not store";
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);

    const ViewerTest::ShownVolume again = Start();
    ASSERT_FALSE(again.frame.IsEmpty());
    const wxRect reopened = OpenThePreferences(again);
    ASSERT_FALSE(reopened.IsEmpty());
    ViewerTest::ClickUntil(reopened.GetPosition() + OrientationPage,
                           [&reopened] { return OrientationPageShown(OrvaneTest::GrabScreen(reopened)); });
    const wxImage restarted = ViewerTest::WaitForPicture(reopened, OrientationPageShown);
    OrvaneTest::SaveScreenshot(restarted, "settings-unwritable-next-start");
    EXPECT_TRUE(RightToLeftChosen(restarted)) << "the next start does not have the change";
    LeaveThePreferences(reopened, false);
    ViewerTest::CloseAndExpectStatusZero(again, m_Child);
}

} // namespace

namespace {

// The annotations page's button, its one item's caption field and the dialog's area under the page's
// title, in the dialog.
const wxPoint AnnotationsPage(33 + 9 * 58, 56), CaptionField(300, 250);
const wxRect UnderTheTitle(10, 130, 570, 60);

// Whether the dialog's picture shows the annotations page with its one item: the item's grey row, its
// name and caption fields white in it.
bool AnnotationsPageShown(const wxImage& shot) {
    if (!shot.IsOk())
        return false;
    const auto grey = [](int r, int g, int b) { return r == 38 && g == 38 && b == 38; };
    const auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; };
    return ViewerTest::PixelsOf(shot, wxRect(10, 170, 560, 10), grey) > 1000 &&
           ViewerTest::PixelsOf(shot, wxRect(100, 240, 400, 30), white) > 10000;
}

// The yellow of the page's word on a presets file it cannot write.
int YellowIn(const wxImage& shot, const wxRect& area) {
    return ViewerTest::PixelsOf(shot, area, [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; });
}

} // namespace

// The annotation presets in the real viewer, their folder taking no new file while the preferences are
// open: a caption changed on the annotations page and OK tells in the box "Settings not stored" over the
// dialog that the presets file could not be written, with its path and the system's reason (the log too);
// the dialog stays with the caption typed and the file keeps its bytes; with the folder writable again, OK
// stores the caption. The OK had closed the dialog telling nothing, the edit held in memory only. Then the
// presets file read-only as the preferences open: the page is greyed and says why in yellow under its
// title, where it had said nothing.
TEST_F(SettingsProgram, AnAnnotationPresetChangeThePresetsCannotTakeIsToldOverTheDialogWhichKeepsIt) {
    const std::string folder = ConfigRoot() + "/Tessaly/AnnotationPresets";
    const std::string presets = ConfigFile("AnnotationPresets", "AnnotationPresets.xml");
    const std::string before = OrvaneTest::ReadFile(presets);
    ASSERT_NE(before.find("caption=\"Crown\""), std::string::npos);
    const ViewerTest::ShownVolume shown = Start();
    ASSERT_FALSE(shown.frame.IsEmpty());
    const wxRect dialog = OpenThePreferences(shown);
    ASSERT_FALSE(dialog.IsEmpty());
    ViewerTest::ClickUntil(dialog.GetPosition() + AnnotationsPage,
                           [&dialog] { return AnnotationsPageShown(OrvaneTest::GrabScreen(dialog)); });
    ASSERT_TRUE(AnnotationsPageShown(ViewerTest::WaitForPicture(dialog, AnnotationsPageShown)))
        << "the annotations page does not show";
    const wxImage page = OrvaneTest::GrabScreen(dialog);
    ViewerTest::ClickAt(dialog.GetPosition() + CaptionField);
    OrvaneTest::PumpEvents(300);
    ViewerTest::XDoTool({"key", "ctrl+End"});
    ViewerTest::XDoTool({"type", "--delay", "30", " and bridge"});
    const wxRect caption(15, 225, 300, 20);
    const wxImage typed = ViewerTest::WaitForPicture(
        dialog, [&](const wxImage& shot) { return ViewerTest::DifferingShare(page, shot, caption) > 0.05; });
    OrvaneTest::SaveScreenshot(typed, "settings-presets-typed");
    ASSERT_GT(ViewerTest::DifferingShare(page, typed, caption), 0.05) << "the caption took nothing typed";

    const std::string told = "SettingsDialog: the annotation presets could not be written: " + presets + ": ";
    {
        const OrvaneTest::UnwritablePath locked(folder);
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        ViewerTest::ClickAt(dialog.GetPosition() + LeaveButton(true));
        const wxRect box = ViewerTest::WaitForWindow("^Settings not stored$", 30, m_Child);
        ASSERT_FALSE(box.IsEmpty()) << "no box tells that the presets could not be written";
        const wxImage boxShot = ViewerTest::WaitForPicture(box, ShowsABoxWithText);
        OrvaneTest::SaveScreenshot(boxShot, "settings-presets-box");
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "settings-presets-told");
        EXPECT_TRUE(ShowsABoxWithText(boxShot)) << "the box is not drawn with its text";
        EXPECT_TRUE(dialog.Contains(box)) << "the box is not over the dialog";
        const std::string log = LogOnceItHolds(told);
        const std::size_t reason = log.rfind(told);
        ASSERT_NE(reason, std::string::npos) << log;
        EXPECT_GT(log.find('\n', reason + told.size()), reason + told.size() + 3) << "no reason told";
        EXPECT_TRUE(
            ViewerTest::ClickUntilGone("^Settings not stored$", box, wxPoint(box.width / 2, box.height - 16)))
            << "the box stays after its OK";
        const wxImage kept = ViewerTest::WaitForPicture(dialog, [&](const wxImage& shot) {
            return ViewerTest::DifferingShare(typed, shot, caption) < 0.01;
        });
        OrvaneTest::SaveScreenshot(kept, "settings-presets-kept");
        wxRect still;
        EXPECT_TRUE(OrvaneTest::FindShownWindow("^Preferences$", still) && still == dialog)
            << "the preferences closed";
        EXPECT_LT(ViewerTest::DifferingShare(typed, kept, caption), 0.01)
            << "the dialog lost the caption typed";
        EXPECT_EQ(OrvaneTest::ReadFile(presets), before);
    }
    LeaveThePreferences(dialog, true);
    for (int i = 0; i < 600 && OrvaneTest::ReadFile(presets) == before; ++i)
        OrvaneTest::PumpEvents(100);
    EXPECT_NE(OrvaneTest::ReadFile(presets).find("caption=\"Crown and bridge\""), std::string::npos)
        << "the OK with the folder writable again did not store: " << OrvaneTest::ReadFile(presets);

    {
        const OrvaneTest::UnwritablePath locked(presets);
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        const wxRect greyed = OpenThePreferences(shown);
        ASSERT_FALSE(greyed.IsEmpty());
        ViewerTest::ClickUntil(greyed.GetPosition() + AnnotationsPage, [&greyed] {
            return YellowIn(OrvaneTest::GrabScreen(greyed), UnderTheTitle) > 100;
        });
        const wxImage said = ViewerTest::WaitForPicture(
            greyed, [](const wxImage& shot) { return YellowIn(shot, UnderTheTitle) > 100; });
        OrvaneTest::SaveScreenshot(said, "settings-presets-read-only");
        EXPECT_GT(YellowIn(said, UnderTheTitle), 100) << "the greyed page does not say why";
        LeaveThePreferences(greyed, false);
    }
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
}

namespace {

// The application page's "Default tab at launch:" buttons, in the dialog, by the tab they name.
const wxPoint CurvedSlicingTab(244, 386), ObliqueSlicingTab(244, 436);

// A tab chosen on the preferences' application page as the one to open at launch, and OK: the setting
// stores the tab's key (the tab named "Curved Slicing" is the one whose key is "Oblique Slicing", the
// one named "Oblique Slicing" has "Implants"), the viewer started again opens on the tab chosen, and
// the page shows it chosen; each start after the first judges the tab chosen before and chooses the next.
// The key a label differs from is no fault: the viewer reads it back as the tab it names.
TEST_F(SettingsProgram, TheDefaultTabChosenIsTheTabTheViewerOpensOnAgain) {
    struct Choice {
        const char* label;
        wxPoint button;
        const char* key;
        int tab;
    };
    const Choice cases[] = {{"Curved Slicing", CurvedSlicingTab, "Oblique Slicing", 1},
                            {"Oblique Slicing", ObliqueSlicingTab, "Implants", 3}};
    const Choice* chosenBefore = nullptr;
    for (std::size_t start = 0; start <= std::size(cases); ++start) {
        const Choice* next = start < std::size(cases) ? &cases[start] : nullptr;
        ViewerTest::ShownVolume shown;
        if (chosenBefore == nullptr) {
            shown = ViewerTest::ShowTheVolume(Start().frame, "settings-default-tab-open");
            ASSERT_FALSE(shown.frame.IsEmpty());
        } else {
            SCOPED_TRACE(chosenBefore->label);
            Reopen();
            EXPECT_EQ(VeloTest::FreshStores::Stored(true, "Tessaly/Application/Default Tab"), chosenBefore->key);
            shown = Start();
            ASSERT_FALSE(shown.frame.IsEmpty());
            const wxRect notebook = shown.geometry.SizerRect();
            ViewerTest::WaitForPicture(
                shown.frame, [&](const wxImage& shot) { return ViewerTest::TabsRightEnd(shot, notebook) > notebook.x; });
            const wxImage opened = ViewerTest::Settled(shown.frame);
            OrvaneTest::SaveScreenshot(opened, std::string("settings-default-tab-reopened-") +
                                                   std::to_string(chosenBefore->tab));
            EXPECT_TRUE(ViewerTest::TabDrawnSelected(opened, notebook, chosenBefore->tab))
                << "the viewer does not open on the tab chosen";
        }
        const wxRect dialog = OpenThePreferences(shown);
        ASSERT_FALSE(dialog.IsEmpty());
        if (chosenBefore != nullptr) {
            SCOPED_TRACE(chosenBefore->label);
            const wxImage page = ViewerTest::WaitForPicture(
                dialog, [&](const wxImage& shot) { return RadioDrawn(shot, chosenBefore->button); });
            EXPECT_TRUE(RadioDrawnChosen(page, chosenBefore->button)) << "the page does not show the tab chosen";
        }
        if (next != nullptr) {
            SCOPED_TRACE(next->label);
            ViewerTest::ClickUntil(dialog.GetPosition() + next->button,
                                   [&] { return RadioDrawnChosen(OrvaneTest::GrabScreen(dialog), next->button); });
            const wxImage chosen = OrvaneTest::GrabScreen(dialog);
            OrvaneTest::SaveScreenshot(chosen, std::string("settings-default-tab-chosen-") + std::to_string(next->tab));
            ASSERT_TRUE(RadioDrawnChosen(chosen, next->button)) << "the tab is not drawn chosen";
        }
        LeaveThePreferences(dialog, next != nullptr);
        ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
        chosenBefore = next;
    }
}

} // namespace
