#pragma once

#include "ConfigTestSupport.h"
#include "PhantomVolume.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/modalhook.h>

#include <sys/types.h>

namespace Velo {
class ApplicationStartUp;
}

namespace ViewerTest {

// Whether the program under test runs with a sanitizer (built as the tests are): then it runs several
// times slower than as shipped, and its shadow memory takes terabytes of addresses.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool ProgramSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool ProgramSanitized = true;
#else
inline constexpr bool ProgramSanitized = false;
#endif
#else
inline constexpr bool ProgramSanitized = false;
#endif

// The viewer started in the test's process goes: its frame destroyed when it is still there, then the
// release sequence; nothing when none was started.
void CloseViewer(std::unique_ptr<Velo::ApplicationStartUp>& startUp);

// What a modal dialog showed: its window name ("MessageBox" for a message box), its title (a message
// box's caption) and, for a message box, its text.
struct ShownDialog {
    std::string kind;
    std::string title;
    std::string message;
};

// Answers every modal dialog of the toolkit without showing it, recording what it was; a test may
// choose the answer for each (cancel by default).
class DialogAnswers : public wxModalDialogHook {
public:
    DialogAnswers();
    ~DialogAnswers() override;

    std::vector<ShownDialog> shown;
    std::function<int(wxDialog* dialog)> answer;

    // The messages of the message boxes shown, in order.
    std::vector<std::string> Messages() const;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
};

// Whether the program started as `child` ended within `seconds` (its wait status then in `status`).
bool WaitForProgramEnd(pid_t child, int& status, int seconds);
// The first shown window whose title matches (a regular expression) within the seconds, while the
// program started as `child` runs when that is given (its end is left to be reaped); an empty rectangle
// when none showed.
wxRect WaitForWindow(const std::string& title, int seconds = 30, pid_t child = -1);
// Whether no window whose title matches shows within the seconds.
bool WaitForWindowGone(const std::string& title, int seconds = 30);
// Kills and reaps the program started as `child` when it still runs; `child` becomes -1.
void StopProgram(pid_t& child);
// The frame of the viewer started as `child` once it has loaded its volume: the frame shows before the
// patient dialog that loads it, so the volume is in once that dialog has come and gone, or when none
// has shown for three seconds after the frame (a load quicker than one look). An empty rectangle, with
// a failure, when the program ends first (`child` then -1) or no frame shows within a minute.
wxRect WaitForLoadedFrame(pid_t& child);
// The first of the titles (regular expressions) whose window shows within the seconds, its place in
// `shown`; empty when none showed.
std::string WaitForOneOf(const std::vector<std::string>& titles, wxRect& shown, int seconds = 60);

// The times the text holds the piece (overlapping ones counted).
int Count(const std::string& text, const std::string& piece);

// Starts the viewer program (its path) on the file with "-v" as another user of this workstation does:
// a home, a state folder and settings of its own (a copy of the caller's user settings), each in the
// folder given (made when missing); the child, -1 (with a failure) when it did not start.
pid_t StartAsAnotherUser(const std::string& program, const std::string& file, const std::string& folder);

// What a store of that kind ("files" the volume folder's, "settings") killed at its end leaves in the
// folder: each file (a full path inside the folder's tree) made with its text after it was named in the
// store's record and told made there, the record left as a process gone leaves it.
void LeftByAKilledStore(const std::string& folder, const std::string& kind,
                        const std::map<std::string, std::string>& files);
// A record of a store of that kind of this workstation's that is gone, holding the lines as they are
// (crafted: lines no store of ours writes among them), as ".Store.Craft1.record" in the folder; its path.
std::string GoneStoresRecord(const std::string& folder, const std::string& kind, const std::string& lines);
// The record of a store of that kind of another workstation, which may still run, naming the files (full
// paths inside the folder's tree); its path.
std::string OtherWorkstationsRecord(const std::string& folder, const std::string& kind,
                                    const std::vector<std::string>& files);

// A small CT series written by the suite's own writer into the folder (made when missing): the head
// phantom of that size, 32 x 32 x 8 by default, in the files "ct1.dcm" and on, as the scanner's; its first
// file.
std::string WritePhantomSeries(const std::string& folder, int columns = 32, int rows = 32, int slices = 8,
                               const PhantomVolume::Device& device = PhantomVolume::Device());

// An implant of 10 mm by 4 mm upright at the voxel (x, y, z), as an analysis stores it, of the model named.
std::string ImplantElement(double x, double y, double z, const std::string& model = "placed");

// A scanner of the phantom's for which the arch is computed as the Curved Slicing tab opens.
PhantomVolume::Device ArchScanner();

// A viewer installation of the test's own: fresh settings stores (registry hives in a folder of the
// test), a program folder, a configuration root holding the three configuration files, "AppDataPath"
// naming it, the single-instance check off, and the user's state and home folders in the test's folder.
class ViewerInstallation : public VeloTest::FreshStores {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& ConfigRoot() const { return m_ConfigRoot; }
    // <root>/Tessaly/<folder>/<file>.
    std::string ConfigFile(const std::string& folder, const std::string& file) const;
    // The folder of the log files with a configuration root.
    std::string LogFolder() const { return m_ConfigRoot + "/Tessaly/log"; }
    // The folder of the log files without one (a viewer started from an export medium, whose settings
    // name no root): the user's state folder.
    std::string UserLogFolder() const { return File("state") + "/Tessaly/log"; }
    // Every log file of the folder, joined.
    static std::string LogText(const std::string& folder);
    // The log's text (LogText of LogFolder) once it holds the piece, within a minute; what it holds then.
    std::string LogOnceItHolds(const std::string& piece) const;
    // A small CT series written by the suite's own writer (WritePhantomSeries); its first file.
    std::string WritePhantom(const std::string& folder, int columns = 32, int rows = 32, int slices = 8,
                             const PhantomVolume::Device& device = PhantomVolume::Device()) const;
    // Whether the patient dialog offers the reformat step for the phantom's equipment ("Others"), by
    // the user's stored settings ("MPR"); by default it does.
    void OfferReformat(bool offered);

    // The viewer program (its path) copied into the folder, made when missing, with the language and
    // help folders beside it and the other programs of its folder named, as an installation lays them
    // out; the copy's path.
    static std::string InstallTheViewer(const std::string& viewerProgram, const std::string& folder,
                                        const std::vector<std::string>& programs = {});

    static const char* const RenderingCatalogue;
    static const char* const WindowingPresets;

private:
    std::string m_ConfigRoot;
    std::string m_OldHome;
};

// The installation of the tests of the real program on an X server of the test's own, driven with
// xdotool: they are skipped without either; the program started as m_Child is stopped at the end.
class ProgramInstallation : public ViewerInstallation {
protected:
    void SetUp() override;
    void TearDown() override;

    // The print application and the templates the build installs beside the viewer program (its path),
    // named in the settings as the build's settings name them (scripts/viewer-config.sh), and the test's
    // folder into which the print dialog's file printer is to write, made; the program is to be started
    // in it.
    std::string ReadyThePrintApplication(const std::string& viewerProgram);

    pid_t m_Child = -1;
};

// A program installation with a patient's volume of its own in the test's folder "patient": a head
// lower than it is wide, as the scanners' (128 x 128 x 96), which opens at once without the reformat
// step, one viewer per user.
class PatientProgram : public ProgramInstallation {
protected:
    static constexpr int Side = 128;
    static constexpr int Slices = 96;

    void SetUp() override;

    std::string Patient() { return File("patient"); }

    // The volume's first file.
    std::string m_Phantom;
};

// The writes into folders from the object's making on, as the system tells a watch on each (a folder
// that is not there is not watched).
class FolderWrites {
public:
    explicit FolderWrites(const std::vector<std::string>& folders);
    explicit FolderWrites(const std::string& folder) : FolderWrites(std::vector<std::string>{folder}) {}
    ~FolderWrites();
    FolderWrites(const FolderWrites&) = delete;
    FolderWrites& operator=(const FolderWrites&) = delete;

    // Whether every folder given is watched.
    bool IsWatching() const { return m_Watching; }
    // Each file made, written, removed or renamed in the folders since the last call, by its name (with
    // "+", "*", "-" or ">").
    std::vector<std::string> Seen();
    // The times each file of the folders was put in place or written since the watch began: the renames
    // onto it and the writes into it, by name (a temporary file's writes are its rename's; the store's
    // records of its unfinished work, made and removed around each write, are not counted).
    std::map<std::string, int> Written();

private:
    void Read();

    int m_Watch;
    bool m_Watching = false;
    std::vector<std::string> m_Seen;
    std::map<std::string, int> m_Counts;
    // Files written in place: one write however many pieces it took.
    std::set<std::string> m_Modified;
};

} // namespace ViewerTest
