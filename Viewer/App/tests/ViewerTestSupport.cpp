/*
 * Prepares what a viewer under test runs against, then starts, watches and ends it. Fixtures are
 * layered: stores, settings and folders come first, then the check for a real display, then a
 * patient's volume. Programs run as child processes known by pid, and most waits look about ten
 * times a second for a window, a log text or the child's end. Once a helper has reaped a child,
 * its pid must not be waited on or signalled again. Dialogs raised in the test's own process are
 * answered by a modal hook, and folder writes are gathered from inotify when a test asks for them.
 */
#include "ViewerTestSupport.h"

#include "App/Start/ApplicationStartUp.h"
#include "ExternalTool.h"
#include "GuiTest.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "PhantomVolume.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/StoreRecord.h"

#include <chrono>

#include <gtest/gtest.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/msgdlg.h>

namespace ViewerTest {

// The store works in a forked child that ends with _exit, which runs no destructors, so the record
// is left just as the last call wrote it. The ASSERTs return from this function only; a caller
// that must not go on after a failure has to check for it.
void LeftByAKilledStore(const std::string& folder, const std::string& kind,
                        const std::map<std::string, std::string>& files) {
    const pid_t child = ::fork();
    if (child == 0) {
        Platform::Win32::StoreRecord record(folder, kind);
        for (const auto& [path, text] : files) {
            // The child tells of a failure by its exit status, because a gtest failure raised here
            // would stay in the child's copy of the process.
            if (!record.Note(path))
                ::_exit(2);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            OrvaneTest::WriteFile(path, text);
            if (!record.Made(path))
                ::_exit(2);
        }
        // Killed: nothing done, the record stays.
        ::_exit(0);
    }
    int status = 0;
    // Waiting also reaps the child, so no zombie is left under its pid when the caller goes on to
    // use the record.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the store could not note its files";
}

// Host and boot are the real ones of this machine, so only the process marks the store as gone:
// 999999999 lies above the highest pid Linux gives out. The lines are appended untouched, so each
// needs its own line break.
std::string GoneStoresRecord(const std::string& folder, const std::string& kind, const std::string& lines) {
    const std::string path = folder + "/.Store.Craft1.record";
    OrvaneTest::WriteFile(
        path, "Orvane store record 1\nkind=" + kind + "\nuser=me\nhost=" + Platform::Win32::HostName() +
                  "\nboot=" + Platform::Win32::BootId() + "\nprocess=999999999\nprocessstart=1\n" + lines);
    return path;
}

std::string OtherWorkstationsRecord(const std::string& folder, const std::string& kind,
                                    const std::vector<std::string>& files) {
    std::string text = "Orvane store record 1\nkind=" + kind +
                       "\nuser=anna\nhost=desk-2\nboot=other\nprocess=4711\nprocessstart=5\n";
    // Files are named relative to the folder: with the folder "/t/vol", "/t/vol/a/ct1.dcm" becomes
    // "file a/ct1.dcm". The folder must come without a trailing slash, or the first letter of each
    // name is lost.
    for (const std::string& file : files)
        text += "file " + file.substr(folder.size() + 1) + "\n";
    const std::string path = folder + "/.Store.Desk02.record";
    OrvaneTest::WriteFile(path, text);
    return path;
}


// True means that the child has been reaped. A caller that keeps the pid must then set it to -1,
// since StopProgram would otherwise signal a pid that may belong to another process.
bool WaitForProgramEnd(pid_t child, int& status, int seconds) {
    for (int i = 0; i < 10 * seconds; ++i) {
        if (::waitpid(child, &status, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // One more look after the last sleep; with zero seconds it is the only one.
    return ::waitpid(child, &status, WNOHANG) == child;
}

wxRect WaitForWindow(const std::string& title, int seconds, pid_t child) {
    wxRect window;
    for (int i = 0; i < 10 * seconds && !OrvaneTest::FindShownWindow(title, window); ++i) {
        siginfo_t ended{};
        // WNOWAIT leaves the ended child to be reaped by a later waitpid. The call also returns 0
        // while the child still runs, with si_pid 0, so the pid has to be compared too.
        if (child > 0 && ::waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return window;
}

// A window that has not shown yet counts as gone, so this is of use only after the window was
// seen. With zero seconds it returns false without looking.
bool WaitForWindowGone(const std::string& title, int seconds) {
    wxRect window;
    for (int i = 0; i < 10 * seconds; ++i) {
        if (!OrvaneTest::FindShownWindow(title, window))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void StopProgram(pid_t& child) {
    // To kill, 0 means the caller's whole process group and -1 every process it may signal, so
    // neither may get past here.
    if (child <= 0)
        return;
    int status = 0;
    // This look reaps a child that has already ended. Otherwise SIGKILL, which cannot be caught or
    // ignored, makes sure that the blocking wait returns.
    if (::waitpid(child, &status, WNOHANG) != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    child = -1;
}

wxRect WaitForLoadedFrame(pid_t& child) {
    wxRect frame;
    int status = 0;
    bool dialogSeen = false;
    int looksWithoutDialog = 0;
    for (int i = 0; i < 600 && child > 0; ++i) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            ADD_FAILURE() << "the program ended at start with status " << status;
            // The waitpid above has reaped the child, so a StopProgram at teardown must find
            // nothing to stop.
            child = -1;
            return wxRect();
        }
        wxRect dialog;
        // The dialog is looked for first, because the frame is already shown behind it and would
        // otherwise be taken as loaded. Looks without a dialog count only while the frame shows:
        // 30 of them, 100 ms apart, make the three seconds.
        if (OrvaneTest::FindShownWindow("^Patient$", dialog)) {
            dialogSeen = true;
            looksWithoutDialog = 0;
        } else if (OrvaneTest::FindShownWindow("^Tessaly$", frame) && (dialogSeen || ++looksWithoutDialog >= 30)) {
            OrvaneTest::PumpEvents(500);
            return frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "no frame within a minute";
    return wxRect();
}

// When several of the windows show at the same look, the title that comes first in the list wins.
std::string WaitForOneOf(const std::vector<std::string>& titles, wxRect& shown, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        for (const std::string& title : titles)
            if (OrvaneTest::FindShownWindow(title, shown))
                return title;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::string();
}

DialogAnswers::DialogAnswers() {
    Register();
}

DialogAnswers::~DialogAnswers() {
    Unregister();
}

// wxWidgets asks the hook before it shows a modal dialog, and any result but wxID_NONE becomes the
// result of ShowModal at once. An answer that returns wxID_NONE therefore lets the dialog really
// open and wait for input.
int DialogAnswers::Enter(wxDialog* dialog) {
    ShownDialog seen;
    seen.kind = std::string(dialog->GetName().utf8_str());
    seen.title = std::string(dialog->GetTitle().utf8_str());
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        seen.kind = "MessageBox";
        seen.title = std::string(box->GetCaption().utf8_str());
        seen.message = std::string(box->GetMessage().utf8_str());
    }
    // Recorded before the answer is asked for, so the answer function can already find this dialog
    // at the end of the list.
    shown.push_back(seen);
    return answer ? answer(dialog) : wxID_CANCEL;
}

void DialogAnswers::Exit(wxDialog*) {}

std::vector<std::string> DialogAnswers::Messages() const {
    std::vector<std::string> messages;
    for (const ShownDialog& dialog : shown)
        if (dialog.kind == "MessageBox")
            messages.push_back(dialog.message);
    return messages;
}

const char* const ViewerInstallation::RenderingCatalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RenderingParameters version=\"3.0\">\n"
    " <ManufacturerAkas/>\n <Manufacturers/>\n <ColorSets/>\n <Associations/>\n</RenderingParameters>\n";

// The entries refer to one another: the association joins the mode with id 1 to the preset with
// key "A", so a changed id or key must be changed in both places. Centre 500 and width 2000 show
// values from about -500 to 1500.
const char* const ViewerInstallation::WindowingPresets =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"1.0\">\n"
    " <ApplicationModes><ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/></ApplicationModes>\n"
    " <VOILuts><VOILut key=\"A\" WindowCenter=\"500\" WindowWidth=\"2000\" issystem=\"1\" "
    "label=\"Bone\"/></VOILuts>\n"
    " <Associations><Association keyApplicationMode=\"1\" default=\"1\" favorite=\"1\" "
    "keyVOILut=\"A\"/></Associations>\n"
    " <Defaults><Default name=\"VOILutsID\" value=\"1\"/></Defaults>\n</WindowingPresets>\n";

void CloseViewer(std::unique_ptr<Velo::ApplicationStartUp>& startUp) {
    if (!startUp)
        return;
    if (Velo::MainFrame* frame = startUp->GetMainFrame()) {
        // Destroy only marks a top-level window for deletion, which happens once events are
        // handled. The pumping lets the frame go before Release runs.
        frame->Destroy();
        OrvaneTest::PumpEventsUntil([&startUp] { return startUp->GetMainFrame() == nullptr; });
    }
    startUp->Release();
    startUp.reset();
}

void ViewerInstallation::SetUp() {
    FreshStores::SetUp();
    m_ConfigRoot = File("config-root");
    std::filesystem::create_directories(m_ConfigRoot + "/Tessaly/RenderingParameters");
    std::filesystem::create_directories(m_ConfigRoot + "/Tessaly/WindowingPresets");
    OrvaneTest::WriteFile(ConfigFile("RenderingParameters", "RenderingConfigParameters.xml"),
                          RenderingCatalogue);
    OrvaneTest::WriteFile(ConfigFile("WindowingPresets", "WindowingPresetsConfig.xml"), WindowingPresets);
    Put(false, "AppDataPath", m_ConfigRoot);
    Put(true, "Tessaly/Advance/Unique Instance", "0");
    const char* home = std::getenv("HOME");
    // Copied into a string before setenv below, which may make the pointer from getenv invalid.
    m_OldHome = home != nullptr ? home : "";
    std::filesystem::create_directories(File("home"));
    // Set in the test's own environment, which programs started later inherit.
    setenv("HOME", File("home").c_str(), 1);
    setenv("XDG_STATE_HOME", File("state").c_str(), 1);
}

void ViewerInstallation::TearDown() {
    setenv("HOME", m_OldHome.c_str(), 1);
    unsetenv("XDG_STATE_HOME");
    FreshStores::TearDown();
}

void ProgramInstallation::SetUp() {
    // GTEST_SKIP returns from this SetUp only, so a derived SetUp must ask IsSkipped before it
    // goes on.
    if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
        GTEST_SKIP() << missing;
    ViewerInstallation::SetUp();
}

void ProgramInstallation::TearDown() {
    // The program is stopped first, as it may still be using the stores and folders that the base
    // then takes down.
    StopProgram(m_Child);
    ViewerInstallation::TearDown();
}

void PatientProgram::SetUp() {
    ProgramInstallation::SetUp();
    if (IsSkipped())
        return;
    m_Phantom = WritePhantom(File("patient"), Side, Side, Slices);
    ASSERT_FALSE(m_Phantom.empty());
    // Replaces the "0" that ViewerInstallation::SetUp stored, so this must come after the base's
    // SetUp.
    Put(true, "Tessaly/Advance/Unique Instance", "1");
    OfferReformat(false);
}

// The path needs its folder part: for "/b/viewer" the install folder becomes "/b/", but for a bare
// "viewer" it would be "/". The returned folder is made but not named in the settings.
std::string ProgramInstallation::ReadyThePrintApplication(const std::string& viewerProgram) {
    const std::string folder = std::filesystem::path(viewerProgram).parent_path().string();
    Put(false, "FilmComposer/InstallDir", folder + "/");
    Put(false, "FilmComposer/Target", "film-composer");
    Put(false, "Shared/TemplateDir", folder + "/Templates");
    const std::string printed = File("printed");
    std::filesystem::create_directories(printed);
    return printed;
}

std::string ViewerInstallation::ConfigFile(const std::string& folder, const std::string& file) const {
    return m_ConfigRoot + "/Tessaly/" + folder + "/" + file;
}

std::string ViewerInstallation::LogText(const std::string& folder) {
    std::string text;
    for (const std::string& name : OrvaneTest::FileNames(folder))
        text += OrvaneTest::ReadFile(folder + "/" + name);
    return text;
}

std::string ViewerInstallation::LogOnceItHolds(const std::string& piece) const {
    std::string log;
    // Each look reads all the log files again. After 600 looks the last text is returned even
    // without the piece, so the caller still has to check for it; that way a failure can show what
    // was logged.
    for (int i = 0; i < 600 && (log = LogText(LogFolder())).find(piece) == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return log;
}

// The copies do not overwrite: a file already there under the same name makes std::filesystem
// throw, so each installation needs a folder of its own. The further programs are named relative
// to the viewer program's folder.
std::string ViewerInstallation::InstallTheViewer(const std::string& viewerProgram, const std::string& folder,
                                                 const std::vector<std::string>& programs) {
    const std::filesystem::path built = std::filesystem::path(viewerProgram).parent_path();
    std::filesystem::create_directories(folder);
    const std::string name = std::filesystem::path(viewerProgram).filename().string();
    for (const std::string& program : programs)
        std::filesystem::copy_file(built / program, folder + "/" + program);
    std::filesystem::copy_file(viewerProgram, folder + "/" + name);
    for (const char* below : {"languages", "Help"})
        std::filesystem::copy(built / below, folder + "/" + below, std::filesystem::copy_options::recursive);
    return folder + "/" + name;
}

void ViewerInstallation::OfferReformat(bool offered) {
    Put(true, "Tessaly/MPR/MPRSpacing", "1000");
    // The value is a list of names, each followed by its flag, with "|" after every item. Only the
    // flag of "Others" follows the argument.
    Put(true, "Tessaly/MPR/m_keywordreformatActivation",
        std::string("Undef|false|BX3D|false|BX9P|true|PanoStar 500|false|BXC1|false|BXC2|false|BXL|false|Others|") +
            (offered ? "true" : "false") + "|");
}

std::string ViewerInstallation::WritePhantom(const std::string& folder, int columns, int rows, int slices,
                                             const PhantomVolume::Device& device) const {
    return WritePhantomSeries(folder, columns, rows, slices, device);
}

// The matrix is the identity with the position in its fourth column: (10, 20, 5) gives mat3="10",
// mat7="20" and mat11="5". Numbers are written with six significant digits, so 123.4567 becomes
// 123.457. The model goes in unescaped and must hold no quote, "&" or "<".
std::string ImplantElement(double x, double y, double z, const std::string& model) {
    std::ostringstream element;
    element
        << "<Implant objecttype=\"e_Implant\" pipelinetype=\"PL_NONE\" active=\"1\" visibility=\"1\" "
           "R=\"0.784314\" G=\"0.784314\" B=\"1\" ID=\"\" height=\"10\" topradius=\"2\" bottomradius=\"2\" "
           "favorite=\"0\" system=\"0\" withabutment=\"0\" manufacturername=\"\" brandname=\"\" "
           "modelname=\""
        << model
        << "\" manufacturerversion=\"\" implantversion=\"\" status=\"\" "
           "cataloglength=\"-1\" headdiameter=\"-1\" headlength=\"-1\" mat0=\"1\" mat1=\"0\" mat2=\"0\" "
           "mat3=\""
        << x << "\" mat4=\"0\" mat5=\"1\" mat6=\"0\" mat7=\"" << y
        << "\" mat8=\"0\" mat9=\"0\" mat10=\"1\" mat11=\"" << z
        << "\" mat12=\"0\" mat13=\"0\" mat14=\"0\" mat15=\"1\"/>";
    return element.str();
}

PhantomVolume::Device ArchScanner() {
    PhantomVolume::Device device;
    device.manufacturer = "Bellmoor";
    device.model = "Cone 3D";
    return device;
}

int Count(const std::string& text, const std::string& piece) {
    int count = 0;
    // The search goes on one character after each hit, so "aa" is found twice in "aaa". An empty
    // piece is found at every position and at the end, four times in "abc".
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

pid_t StartAsAnotherUser(const std::string& program, const std::string& file, const std::string& folder) {
    const std::string registry = folder + "/registry";
    const char* own = std::getenv("ORVANE_REGISTRY_USER_DIR");
    // EXPECT with a return of its own, because gtest's ASSERT macros work only in functions that
    // return void.
    EXPECT_NE(own, nullptr) << "no user settings to copy";
    if (own == nullptr)
        return -1;
    std::filesystem::create_directories(folder + "/home");
    std::filesystem::copy(own, registry, std::filesystem::copy_options::recursive);
    // The variables are set through env, so they hold for this child and leave the test's own
    // environment alone. Since env replaces itself with the program, the pid is the viewer's.
    const pid_t child = OrvaneTest::SpawnChild({"env", "HOME=" + folder + "/home", "XDG_STATE_HOME=" + folder + "/state",
                                                "ORVANE_REGISTRY_USER_DIR=" + registry, program, "-v", file},
                                               -1, -1);
    EXPECT_GT(child, 0) << "the other user's viewer did not start";
    return child > 0 ? child : -1;
}

std::string WritePhantomSeries(const std::string& folder, int columns, int rows, int slices,
                               const PhantomVolume::Device& device) {
    std::filesystem::create_directories(folder);
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    PhantomVolume phantom(columns, rows, slices);
    // The path is a prefix to which number and ending are added: "/t/patient" gives
    // "/t/patient/ct1.dcm". If nothing was written, the result is an empty string, which callers
    // have to check.
    const std::vector<std::string> files = phantom.WriteCtSeries(folder + "/ct", nullptr, device);
    return files.empty() ? std::string() : files.front();
}

FolderWrites::FolderWrites(const std::vector<std::string>& folders)
    : m_Watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_Watching(m_Watch >= 0) {
    // A folder that cannot be watched clears m_Watching, but the others are still watched. A watch
    // does not reach into subfolders, and events are kept by file name alone, so equal names in
    // two folders are counted together.
    for (const std::string& folder : folders)
        if (m_Watch < 0 || !std::filesystem::is_directory(folder) ||
            ::inotify_add_watch(m_Watch, folder.c_str(),
                                IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0)
            m_Watching = false;
}

FolderWrites::~FolderWrites() {
    if (m_Watch >= 0)
        ::close(m_Watch);
}

void FolderWrites::Read() {
    // The events are read in place through a cast, so the buffer needs their alignment.
    alignas(struct inotify_event) char events[64 * 1024];
    for (ssize_t got; m_Watch >= 0 && (got = ::read(m_Watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
            // The name is padded with null characters, at which the string stops; an event about
            // the watched folder itself has none.
            const std::string name(event->len > 0 ? event->name : "");
            // "*" stands for whatever is left, so writing a new file in one piece gives "+", then
            // "*" for the write and "*" for the close. A rename within the folders gives ">"
            // twice, for the old name and the new.
            const char kind = (event->mask & IN_CREATE) != 0                     ? '+'
                              : (event->mask & IN_DELETE) != 0                   ? '-'
                              : (event->mask & (IN_MOVED_FROM | IN_MOVED_TO)) != 0 ? '>'
                                                                                 : '*';
            m_Seen.push_back(kind + name);
            // Writing ".tmp-1" and renaming it to "a" counts once, for "a", at the rename. Writing
            // "a" in place in three pieces also counts once, as only the first insert into
            // m_Modified succeeds; that set is never emptied, so later writes in place add
            // nothing, while each rename onto "a" does.
            if (!name.empty() && name.rfind(".Store.", 0) != 0) {
                if ((event->mask & IN_MOVED_TO) != 0)
                    ++m_Counts[name];
                else if ((event->mask & IN_MODIFY) != 0 && name.rfind(".tmp-", 0) != 0 &&
                         m_Modified.insert(name).second)
                    ++m_Counts[name];
            }
            // Events differ in length: each is the fixed header plus the padded name.
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
        }
}

std::vector<std::string> FolderWrites::Seen() {
    Read();
    std::vector<std::string> seen;
    // The swap hands over the events and leaves the list empty for the next call. Events that
    // Written has read in the meantime are in it as well.
    seen.swap(m_Seen);
    return seen;
}

// The counts are not reset, so a test that wants the writes of one step has to compare the values
// before and after it.
std::map<std::string, int> FolderWrites::Written() {
    Read();
    return m_Counts;
}

} // namespace ViewerTest
