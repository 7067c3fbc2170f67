// What the file-system source's stores leave when they are killed, what an open removes of it and what it
// keeps: the listed files whatever their state, the user's files whatever their names, the table of
// another viewer.
#include "FileSystemSourceFixture.h"
#include "CraftedStoreRecord.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/FilePathManager.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/VolumeFolderViewers.h"
#include "ScopedTempDir.h"
#include "UnreadableFile.h"
#include "UnwritablePath.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

using DataSourceTest::Wx;
using IOWrapper::IOFSWrapper;
using Platform::Win32::StoreRecord;

namespace {

using namespace FileSystemTest;
namespace fs = std::filesystem;

// The pictures below each analysis, by the analysis's file.
std::map<std::string, std::set<std::string>> PicturesByAnalysis(const wxFileName& volume) {
    IOFSWrapper source(volume, "Viewer", "2.0");
    std::map<std::string, std::set<std::string>> below;
    IOWrapper::UidList analyses;
    source.GetAnalysis3DUIDList(analyses);
    for (const wxString& analysis : analyses) {
        wxFileName file;
        source.GetObjectFileName(analysis, file);
        std::set<std::string>& pictures = below[file.GetFullPath().utf8_string()];
        IOWrapper::UidList uids;
        source.GetSnapshotUIDList(analysis, uids);
        for (const wxString& uid : uids) {
            wxFileName picture;
            source.GetObjectFileName(uid, picture);
            pictures.insert(picture.GetFullPath().utf8_string());
        }
    }
    return below;
}

// The store killed at its n-th step: a line reaching its record, or a file renamed into place.
int g_Steps = 0;
int g_KillAt = -1;

void Step() {
    if (++g_Steps == g_KillAt)
        ::_exit(9);
}

int KillingRename(const char* from, const char* to) {
    Step();
    return std::rename(from, to);
}

enum class Outcome { Killed, Finished, Failed };

// Runs the store in a child process killed at that step, as a viewer killed there ends: nothing of it is
// taken back or written after.
Outcome RunKilledAt(int step, const std::function<bool()>& store) {
    const pid_t child = ::fork();
    if (child == 0) {
        g_Steps = 0;
        g_KillAt = step;
        StoreRecord::SetStepHook(&Step);
        Platform::Win32::SetRenameFunction(&KillingRename);
        ::_exit(store() ? 0 : 3);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Outcome::Failed;
    return WEXITSTATUS(status) == 9 ? Outcome::Killed : WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Failed;
}

bool IsRecordOrTemporary(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    using Platform::Win32::TemporaryFile;
    return TemporaryFile::IsTemporaryName(name, ".Store.", ".record") ||
           TemporaryFile::IsTemporaryName(name, ".tmp-", "") || TemporaryFile::IsTemporaryName(name, "XMLTemp.", ".part") ||
           TemporaryFile::IsTemporaryName(name, ".tmp.", ".part");
}

// Each file or folder below the folder that went between the two looks is logged as a leftover removed,
// with its path and the record in the folder that named it. The open had logged a count alone, under the
// volume's folder for what went beside it too.
void ExpectEachRemovalLogged(const DataSourceTest::CapturingLogger& logger, const std::string& folder,
                             const std::set<std::string>& before, const std::set<std::string>& after,
                             const std::string& where) {
    for (const std::string& path : before) {
        // The records go too, as does what a folder that went held.
        const fs::path parent = fs::path(path).parent_path();
        if (after.count(path) != 0 ||
            Platform::Win32::StoreRecord::IsRecordName(fs::path(path).filename().string()) ||
            (before.count(parent.string()) != 0 && after.count(parent.string()) == 0))
            continue;
        const std::string said =
            "Removed " + path + ", which a write that was killed left, as its record " + folder + "/.Store.";
        const bool told = std::any_of(logger.lines.begin(), logger.lines.end(), [&](const auto& line) {
            const std::string named = ".record names it";
            return line.message.rfind(said, 0) == 0 &&
                   line.message.size() == said.size() + 6 + named.size() &&
                   line.message.compare(said.size() + 6, named.size(), named) == 0;
        });
        EXPECT_TRUE(told) << where << ": " << path << " went untold";
    }
}

// The names in the folder and in the folders below it.
std::set<std::string> NamesBelow(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error))
        names.insert(entry->path().string());
    return names;
}

// A listed snapshot and a listed analysis that cannot be read at an open (their mode, as a share's hiccup
// would) stay listed and untouched through opens and closes and the removal of leftovers, are told once,
// each with its reason, and read again once they can: every file byte for byte as it was. They had been
// dropped from the table as if gone, left out of the table the close wrote, and deleted once readable
// again as killed stores' leftovers. A listed picture cut to nothing is damage too: it stays listed, is
// told once as empty, and shows again once put back (with its old date, as a copy keeping it is); it had
// left the table, and was never listed again. A listed picture deleted leaves the table, told once as no
// longer there.
TEST_F(FileSystemSource, AListedFileThatCannotBeReadStaysListedUntouchedAndIsToldOnce) {
    wxString analysis;
    std::vector<wxString> pictures(3);
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(first, analysis, "<vantel><VeloContext Uid=\"a\"><Measure/></VeloContext></vantel>"));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const std::string image = root.File("shot" + std::to_string(i) + ".png");
            OrvaneTest::WriteFile(image, "picture " + std::to_string(i));
            ASSERT_TRUE(first.CreateSnapshot(analysis, wxFileName(Wx(image)), pictures[i]));
        }
        ASSERT_TRUE(first.SetDefaultAnalysis3D(analysis));
    }
    std::string analysisFile, unreadablePicture, cutPicture;
    {
        IOFSWrapper listing(Volume(), "Viewer", "2.0");
        wxFileName file;
        ASSERT_TRUE(listing.GetObjectFileName(analysis, file));
        analysisFile = file.GetFullPath().utf8_string();
        ASSERT_TRUE(listing.GetObjectFileName(pictures[0], file));
        unreadablePicture = file.GetFullPath().utf8_string();
        ASSERT_TRUE(listing.GetObjectFileName(pictures[1], file));
        cutPicture = file.GetFullPath().utf8_string();
    }
    const std::map<std::string, std::string> before = FilesBelow(volumeFolder);
    {
        const OrvaneTest::UnreadableFile lockedAnalysis(analysisFile);
        const OrvaneTest::UnreadableFile lockedPicture(unreadablePicture);
        ASSERT_TRUE(lockedAnalysis.IsSet()) << lockedAnalysis.Failure();
        ASSERT_TRUE(lockedPicture.IsSet()) << lockedPicture.Failure();
        for (int open = 0; open < 2; ++open) {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            wxString current;
            ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
            EXPECT_EQ(current, analysis) << "the analysis that cannot be read is no longer the default";
            IOWrapper::UidList listed;
            source.GetSnapshotUIDList(analysis, listed);
            EXPECT_EQ(listed.size(), 3u) << "a picture that cannot be read left its analysis";
            wxMemoryOutputStream content;
            IOWrapper::ObjectDescription description;
            EXPECT_FALSE(source.GetAnalysis3DContents(analysis, content, description));
            EXPECT_EQ(source.GetErrorText().utf8_string(), analysisFile + ": " + std::strerror(EACCES));
            const std::vector<std::pair<wxString, wxString>> told = source.TakeUnreadable();
            std::map<std::string, std::string> byFile;
            for (const auto& [path, reason] : told)
                byFile[path.utf8_string()] = reason.utf8_string();
            EXPECT_EQ(byFile, (std::map<std::string, std::string>{{analysisFile, std::strerror(EACCES)},
                                                                   {unreadablePicture, std::strerror(EACCES)}}));
            EXPECT_TRUE(source.TakeUnreadable().empty()) << "a file that cannot be read was told twice";
            EXPECT_EQ(source.RemoveLeftovers(), 0);
        }
    }
    EXPECT_EQ(FilesBelow(volumeFolder), before) << "a file changed, went, or the table was written";
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        wxMemoryOutputStream content;
        IOWrapper::ObjectDescription description;
        ASSERT_TRUE(source.GetAnalysis3DContents(analysis, content, description));
        EXPECT_NE(IOWrapper::MemoryText(content).find("<Measure/>"), std::string::npos);
        EXPECT_TRUE(source.TakeUnreadable().empty());
        IOWrapper::UidList listed;
        source.GetSnapshotUIDList(analysis, listed);
        EXPECT_EQ(listed.size(), 3u);
    }
    EXPECT_EQ(FilesBelow(volumeFolder), before);

    // Cut to nothing, the picture stays listed and is told at each open as empty; put back, it is listed
    // and read as before.
    const std::string bytes = OrvaneTest::ReadFile(cutPicture);
    ASSERT_EQ(0, ::truncate(cutPicture.c_str(), 0));
    const std::string table = OrvaneTest::ReadFile(volumeFolder + "/FilesManager.xml");
    for (int open = 0; open < 3; ++open) {
        SCOPED_TRACE(open == 2 ? "put back" : "cut to nothing");
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        IOWrapper::UidList listed;
        source.GetSnapshotUIDList(analysis, listed);
        EXPECT_EQ(listed.size(), 3u);
        const std::vector<std::pair<wxString, wxString>> told = source.TakeUnreadable();
        if (open < 2) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told.front().first.utf8_string(), cutPicture);
            EXPECT_EQ(told.front().second.utf8_string(), "The file is empty");
        } else {
            EXPECT_TRUE(told.empty());
        }
        EXPECT_TRUE(source.TakeUnreadable().empty()) << "told twice";
        EXPECT_TRUE(source.TakeGone().empty());
        source.RemoveLeftovers();
        if (open == 1) {
            OrvaneTest::WriteFile(cutPicture, bytes);
            OrvaneTest::Date(cutPicture, OrvaneTest::Ago(7200));
        }
    }
    EXPECT_EQ(OrvaneTest::ReadFile(cutPicture), bytes) << "a picture put back was removed";
    EXPECT_EQ(OrvaneTest::ReadFile(volumeFolder + "/FilesManager.xml"), table) << "the table was written";

    // Deleted, the picture leaves the table, told once at that open.
    ASSERT_EQ(0, ::unlink(cutPicture.c_str()));
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        IOWrapper::UidList listed;
        source.GetSnapshotUIDList(analysis, listed);
        EXPECT_EQ(listed.size(), 2u);
        const std::vector<wxString> gone = source.TakeGone();
        ASSERT_EQ(gone.size(), 1u);
        EXPECT_EQ(gone.front().utf8_string(), cutPicture);
        EXPECT_TRUE(source.TakeGone().empty()) << "told twice";
        EXPECT_TRUE(source.TakeUnreadable().empty());
    }
    EXPECT_EQ(OrvaneTest::ReadFile(volumeFolder + "/FilesManager.xml").find(fs::path(cutPicture).filename().string()),
              std::string::npos)
        << "the row of the file gone stays";
    IOFSWrapper after(Volume(), "Viewer", "2.0");
    EXPECT_TRUE(after.TakeGone().empty()) << "the file gone is told again at the next open";
}

namespace {

// What became of a listed analysis's file, which had a snapshot below it.
struct AnalysisDamage {
    const char* what;
    // Done to the analysis's file (its path), the table's text; undone by `back`.
    std::function<void(const std::string& file, std::string& table)> damage;
    std::function<void(const std::string& file, const std::string& bytes, std::string& table)> back;
    // The reason the open gives.
    std::string reason;
};

void Renamed(std::string& table, const std::string& from, const std::string& to) {
    const std::size_t at = table.find(from);
    ASSERT_NE(at, std::string::npos);
    table.replace(at, from.size(), to);
}

// A listed analysis cut to nothing, deleted, or renamed in the table alone: each is kept listed by the
// open, as one that cannot be read.
std::vector<AnalysisDamage> AnalysisDamages() {
    return {
        {"cut to nothing",
         [](const std::string& file, std::string&) { ASSERT_EQ(0, ::truncate(file.c_str(), 0)); },
         [](const std::string& file, const std::string& bytes, std::string&) {
             OrvaneTest::WriteFile(file, bytes);
         },
         "The file is empty"},
        {"deleted", [](const std::string& file, std::string&) { ASSERT_EQ(0, ::unlink(file.c_str())); },
         [](const std::string& file, const std::string& bytes, std::string&) {
             OrvaneTest::WriteFile(file, bytes);
         },
         std::strerror(ENOENT)},
        {"renamed in the table alone",
         [](const std::string& file, std::string& table) {
             Renamed(table, fs::path(file).filename().string() + "\"", "renamed.xml\"");
         },
         [](const std::string& file, const std::string&, std::string& table) {
             Renamed(table, "renamed.xml\"", fs::path(file).filename().string() + "\"");
         },
         std::strerror(ENOENT)},
    };
}

} // namespace

// A listed analysis whose file is cut to nothing, deleted, or renamed in the table alone: it is not
// readable, told with its file and why, and stays the volume's analysis with its snapshot below it, the
// table as it was; a new analysis made meanwhile takes a name and a UID of its own. With the file put
// back, the analysis reads again with its snapshot. Such an analysis had left the table with its
// snapshots' relations, and the new analysis had taken its UID.
TEST_F(FileSystemSource, AListedAnalysisEmptiedGoneOrRenamedInTheTableStaysListedWithItsSnapshots) {
    for (const AnalysisDamage& damage : AnalysisDamages()) {
        SCOPED_TRACE(damage.what);
        fs::remove_all(volumeFolder + "/Analyses");
        fs::remove_all(volumeFolder + "/Captures");
        fs::remove(volumeFolder + "/FilesManager.xml");
        wxString analysis, picture;
        std::string analysisFile;
        {
            IOFSWrapper first(Volume(), "Viewer", "2.0");
            ASSERT_TRUE(NewAnalysis(first, analysis, "<vantel><VeloContext Uid=\"a\"><Measure/></VeloContext></vantel>"));
            const std::string image = root.File("shot.png");
            OrvaneTest::WriteFile(image, "a picture");
            ASSERT_TRUE(first.CreateSnapshot(analysis, wxFileName(Wx(image)), picture));
            ASSERT_TRUE(first.SetDefaultAnalysis3D(analysis));
            wxFileName file;
            ASSERT_TRUE(first.GetObjectFileName(analysis, file));
            analysisFile = file.GetFullPath().utf8_string();
        }
        const std::string bytes = OrvaneTest::ReadFile(analysisFile);
        const std::string tablePath = volumeFolder + "/FilesManager.xml";
        std::string table = OrvaneTest::ReadFile(tablePath);
        damage.damage(analysisFile, table);
        OrvaneTest::WriteFile(tablePath, table);
        std::string listedFile = analysisFile;
        if (std::string(damage.what) == "renamed in the table alone")
            listedFile = volumeFolder + "/Analyses/renamed.xml";
        {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            wxString current;
            ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
            EXPECT_EQ(current, analysis) << "the analysis is no longer the volume's";
            wxMemoryOutputStream content;
            IOWrapper::ObjectDescription description;
            EXPECT_FALSE(source.GetAnalysis3DContents(analysis, content, description));
            EXPECT_EQ(source.GetErrorText().utf8_string(), listedFile + ": " + damage.reason);
            IOWrapper::UidList below;
            source.GetSnapshotUIDList(analysis, below);
            EXPECT_EQ(below, IOWrapper::UidList{picture}) << "the snapshot left the analysis";
            EXPECT_TRUE(source.TakeGone().empty());
        }
        EXPECT_EQ(OrvaneTest::ReadFile(tablePath), table) << "an untouched open wrote the table";
        {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            wxString made;
            ASSERT_TRUE(NewAnalysis(source, made));
            EXPECT_NE(made, analysis) << "the new analysis took the listed one's UID";
            wxFileName file;
            ASSERT_TRUE(source.GetObjectFileName(made, file));
            EXPECT_NE(file.GetFullPath().utf8_string(), listedFile) << "the new analysis took the listed one's name";
            wxString current;
            ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
            EXPECT_EQ(current, analysis);
        }
        table = OrvaneTest::ReadFile(tablePath);
        damage.back(analysisFile, bytes, table);
        OrvaneTest::WriteFile(tablePath, table);
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        wxMemoryOutputStream content;
        IOWrapper::ObjectDescription description;
        ASSERT_TRUE(source.GetAnalysis3DContents(analysis, content, description));
        EXPECT_NE(IOWrapper::MemoryText(content).find("<Measure/>"), std::string::npos);
        IOWrapper::UidList below;
        source.GetSnapshotUIDList(analysis, below);
        EXPECT_EQ(below, IOWrapper::UidList{picture}) << "the analysis put back lacks its snapshot";
        EXPECT_TRUE(source.TakeUnreadable().empty());
    }
}

// A copy (an export's) of a folder whose volume's analysis, holding a view's snapshot (an x-ray cross
// section), two screenshots and an x-ray guide, is cut to nothing, deleted or renamed in the table alone,
// beside two readable analyses (the newer, by its creation, made first) with a screenshot of the newer:
// the copy is made, holding the volume and the two readable analyses, the newer one's screenshot and
// nothing of the damaged one's; its table lists only files it holds, and it opens on the newer analysis.
// What it left off is given with the file as the folder lists it, why, and what went with it. The same
// analysis there and unreadable fails the copy, naming the file, and nothing of the copy stays. The copy
// had been refused at every try over the damaged analysis: the folder could never be exported.
TEST_F(FileSystemSource,
       ACopyLeavesOffAListedAnalysisWithNothingToCopyNamingItAndFailsOverOneThatCannotBeRead) {
    const std::string newer =
        "<vantel><vantelheader><accesslog><creation datetime=\"2024-05-06T08:00:00+0000\"/>"
        "</accesslog></vantelheader><VeloContext Uid=\"new\"/></vantel>";
    const std::string older =
        "<vantel><vantelheader><accesslog><creation datetime=\"2021-03-04T08:00:00+0000\"/>"
        "</accesslog></vantelheader><VeloContext Uid=\"old\"/></vantel>";
    std::vector<AnalysisDamage> damages = AnalysisDamages();
    // Left as it is: made unreadable around the copy.
    damages.push_back({"made unreadable", [](const std::string&, std::string&) {},
                       [](const std::string&, const std::string&, std::string&) {}, std::strerror(EACCES)});
    const std::string medium = root.File("Export/Volume");
    for (const AnalysisDamage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const bool unreadable = std::string(damage.what) == "made unreadable";
        for (const std::string& made :
             {volumeFolder + "/Analyses", volumeFolder + "/Captures", root.File("Patient/Guide1"),
              volumeFolder + "/FilesManager.xml", root.File("Export")})
            fs::remove_all(made);
        FileUtilsUTF8::CreateFolders(root.File("Export"));
        wxString damaged, recent, earlier;
        std::string analysisFile;
        {
            IOFSWrapper first(Volume(), "Viewer", "2.0");
            ASSERT_TRUE(NewAnalysis(first, damaged,
                                    "<vantel><VeloContext Uid=\"a\"><Measure/></VeloContext></vantel>"));
            for (const char* name : {"shot1.png", "shot2.png"}) {
                OrvaneTest::WriteFile(root.File(name), std::string("damaged's ") + name);
                wxString picture;
                ASSERT_TRUE(first.CreateSnapshot(damaged, wxFileName(Wx(root.File(name))), picture));
            }
            wxString crossSection, guide;
            ASSERT_TRUE(StoreCrossSectionAndGuide(first, damaged, crossSection, guide));
            ASSERT_TRUE(first.SetDefaultAnalysis3D(damaged));
            ASSERT_TRUE(NewAnalysis(first, recent, newer));
            OrvaneTest::WriteFile(root.File("shot3.png"), "the newer one's");
            wxString picture;
            ASSERT_TRUE(first.CreateSnapshot(recent, wxFileName(Wx(root.File("shot3.png"))), picture));
            ASSERT_TRUE(NewAnalysis(first, earlier, older));
            wxFileName file;
            ASSERT_TRUE(first.GetObjectFileName(damaged, file));
            analysisFile = file.GetFullPath().utf8_string();
        }
        const std::string tablePath = volumeFolder + "/FilesManager.xml";
        std::string table = OrvaneTest::ReadFile(tablePath);
        damage.damage(analysisFile, table);
        OrvaneTest::WriteFile(tablePath, table);
        const std::string listedFile = std::string(damage.what) == "renamed in the table alone"
                                           ? volumeFolder + "/Analyses/renamed.xml"
                                           : analysisFile;
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        {
            std::optional<OrvaneTest::UnreadableFile> locked;
            if (unreadable) {
                locked.emplace(analysisFile);
                ASSERT_TRUE(locked->IsSet()) << locked->Failure();
            }
            IOFSWrapper copy(source, wxFileName(Wx(medium)), 0);
            wxFileName volume;
            EXPECT_EQ(copy.GetVolumeFileName(volume), !unreadable) << copy.GetErrorText();
            if (unreadable) {
                EXPECT_EQ(copy.GetErrorCode(), IOFSWrapper::SourceFailed);
                EXPECT_EQ(copy.GetErrorText().utf8_string(), analysisFile + ": " + damage.reason);
                EXPECT_TRUE(copy.GetLeftOff().empty());
                EXPECT_EQ(FilesBelow(root.File("Export")), (std::map<std::string, std::string>{}))
                    << OrvaneTest::FolderTree(root.File("Export"));
                continue;
            }
            ASSERT_EQ(copy.GetLeftOff().size(), 1u);
            const IOFSWrapper::LeftOff& left = copy.GetLeftOff().front();
            EXPECT_EQ(left.file.utf8_string(), listedFile);
            EXPECT_EQ(left.reason.utf8_string(), damage.reason);
            EXPECT_EQ(std::vector<int>({left.snapshots, left.screenshots, left.guides}),
                      std::vector<int>({1, 2, 1}));
        }
        // The copy read back: the readable analyses with their snapshot, and no file it lists missing or
        // one it holds unlisted.
        IOFSWrapper copied(wxFileName(Wx(medium + "/a.dcm")), "Viewer", "2.0");
        EXPECT_EQ(ContentsByAnalysis(copied), (std::map<std::string, std::vector<std::string>>{
                                                  {newer, {"the newer one's"}}, {older, {}}}));
        wxString current;
        wxMemoryOutputStream content;
        IOWrapper::ObjectDescription description;
        EXPECT_TRUE(copied.GetDefaultAnalysis3D(current) &&
                    copied.GetAnalysis3DContents(current, content, description));
        EXPECT_EQ(IOWrapper::MemoryText(content), newer)
            << "the copy opens on another analysis than the newer";
        EXPECT_TRUE(copied.TakeUnreadable().empty());
        EXPECT_TRUE(copied.TakeGone().empty());
        std::set<std::string> held;
        for (const auto& [path, bytes] : FilesBelow(root.File("Export")))
            held.insert(path);
        std::set<std::string> listed = Listed(wxFileName(Wx(medium + "/a.dcm")));
        listed.insert(medium + "/FilesManager.xml");
        EXPECT_EQ(held, listed) << OrvaneTest::FolderTree(root.File("Export"));
    }
}

// A viewer whose opening is refused removes the file table only when it is still the one this opening
// wrote: the table another viewer wrote there meanwhile, with its analysis, stays, and so does that
// analysis at a later open. It had removed any table that was not there when the opening began.
TEST_F(FileSystemSource, ARefusedOpeningRemovesOnlyTheTableItWrote) {
    const std::string table = volumeFolder + "/FilesManager.xml";
    IOFSWrapper refused(Volume(), "Viewer", "2.0");
    wxString theirs;
    {
        IOFSWrapper other(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(other, theirs, "<vantel><VeloContext Uid=\"theirs\"/></vantel>"));
    }
    const std::string written = OrvaneTest::ReadFile(table);
    refused.ForgetFailedOpening();
    EXPECT_EQ(OrvaneTest::ReadFile(table), written) << "the other viewer's table was removed or changed";
    {
        IOFSWrapper later(Volume(), "Viewer", "2.0");
        later.RemoveLeftovers();
        IOWrapper::UidList analyses;
        ASSERT_TRUE(later.GetAnalysis3DUIDList(analyses));
        EXPECT_EQ(analyses, IOWrapper::UidList{theirs}) << "the other viewer's analysis went";
    }
    // The table an opening wrote itself (its analysis stored), unchanged since, goes with the opening.
    fs::remove_all(volumeFolder + "/Analyses");
    fs::remove(table);
    IOFSWrapper own(Volume(), "Viewer", "2.0");
    wxString mine;
    ASSERT_TRUE(NewAnalysis(own, mine));
    ASSERT_TRUE(OrvaneTest::FileExists(table));
    own.ForgetFailedOpening();
    EXPECT_FALSE(OrvaneTest::FileExists(table));
    EXPECT_TRUE(std::none_of(fs::directory_iterator(volumeFolder), fs::directory_iterator(),
                             [](const fs::directory_entry& entry) { return IsRecordOrTemporary(entry.path().string()); }));
}

// Files in Analyses/ and Captures/ named as the stores name theirs but made by the user (a DICOM file named
// by its UID put in, an analysis restored alone from a backup, a picture copied in), old as copies keeping
// their dates are, and a store of each kind killed at each of its steps: after the next open only what the
// killed store's record named is gone, every listed file is there as it was, the user's files are byte for
// byte as they were, and nothing unlisted of the stores' is left. Such files of the user's had gone by
// their names and dates.
TEST_F(FileSystemSource, AnOpenRemovesOnlyWhatTheRecordsOfKilledStoresName) {
    wxString analysis, picture;
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(first, analysis));
        const std::string image = root.File("first.png");
        OrvaneTest::WriteFile(image, "the first picture");
        ASSERT_TRUE(first.CreateSnapshot(analysis, wxFileName(Wx(image)), picture));
    }
    std::map<std::string, std::string> users;
    for (const auto& [name, bytes] :
         {std::pair<const char*, const char*>{"Captures/1.2.999.42.dcm", "DICM a file named by its UID"},
          {"Captures/1.2.999.42.xml", "<an overlay of the user's/>"},
          {"Analyses/9.8.7#0003.xml", "<vantel>an analysis restored from a backup</vantel>"},
          {"Captures/ScreenShot_9.8.7#0007.png", "a picture copied in"}}) {
        const std::string path = volumeFolder + "/" + name;
        OrvaneTest::WriteFile(path, bytes);
        OrvaneTest::Date(path, OrvaneTest::Ago(7200));
        users[path] = bytes;
    }
    struct Store {
        const char* what;
        // Made before each try, then stored by the try.
        std::function<void()> prepare;
        std::function<bool(IOFSWrapper&)> run;
    };
    const std::string shot = root.File("shot.png");
    std::string cut;
    const Store stores[] = {
        {"a snapshot", [&] { OrvaneTest::WriteFile(shot, "a new picture"); },
         [&](IOFSWrapper& source) {
             wxString uid;
             return source.CreateSnapshot(analysis, wxFileName(Wx(shot)), uid);
         }},
        {"an analysis", [] {},
         [this](IOFSWrapper& source) {
             wxString uid;
             return NewAnalysis(source, uid);
         }},
        {"a cross section", [&, this] { cut = Image("cut.dcm", "1.2.5.1", "1.2.5.2"); },
         [&](IOFSWrapper& source) {
             auto* payload = new IOWrapper::DataCrossSectionXray3D();
             IOWrapper::ClientDataPtr handle(payload);
             payload->SetImageFileName(wxFileName(Wx(cut)));
             payload->SetImageOverlay(Portability::XmlStream("<overlay/>"));
             wxString uid;
             return source.CreateCrossSection(analysis, handle, uid);
         }},
    };
    for (const Store& store : stores) {
        for (int step = 1;; ++step) {
            ASSERT_LT(step, 60) << store.what << " never ends";
            const std::set<std::string> listedBefore = Listed(Volume());
            store.prepare();
            const Outcome outcome = RunKilledAt(step, [&] {
                IOFSWrapper source(Volume(), "Viewer", "2.0");
                return store.run(source);
            });
            ASSERT_NE(outcome, Outcome::Failed) << store.what << " failed at step " << step;
            int removed = 0;
            const std::set<std::string> namesBefore = NamesBelow(volumeFolder);
            capture.logger.lines.clear();
            {
                IOFSWrapper next(Volume(), "Viewer", "2.0");
                removed = next.RemoveLeftovers();
            }
            ExpectEachRemovalLogged(capture.logger, volumeFolder, namesBefore, NamesBelow(volumeFolder),
                                    std::string(store.what) + " killed at step " + std::to_string(step));
            const std::set<std::string> listed = Listed(Volume());
            for (const std::string& path : listedBefore)
                EXPECT_TRUE(listed.count(path) != 0 && OrvaneTest::FileExists(path))
                    << store.what << " killed at step " << step << ": " << path << " no longer listed";
            for (const auto& [path, bytes] : users)
                EXPECT_EQ(OrvaneTest::ReadFile(path), bytes)
                    << store.what << " killed at step " << step << ": the user's file went or changed";
            for (const auto& [path, bytes] : FilesBelow(volumeFolder)) {
                const bool ours = path.find("/Analyses/") != std::string::npos ||
                                  path.find("/Captures/") != std::string::npos || IsRecordOrTemporary(path);
                EXPECT_TRUE(!ours || listed.count(path) != 0 || users.count(path) != 0)
                    << store.what << " killed at step " << step << ": left behind " << path << " (" << removed
                    << " removed)";
            }
            if (outcome == Outcome::Finished)
                break;
        }
    }
}

// "Store as another analysis" killed at each step: after the next open the picture it took along, the
// user's, stored before that store began, is there byte for byte and listed below one analysis: the one
// it was listed under while the table does not list the new analysis, the new one (with the killed
// store's work) once it does; and what the store did not finish is told, naming the picture and the
// analysis it stays with, exactly when the picture stayed there. No unlisted analysis is left. The picture
// had left the analysis it was listed under and, below none then, been deleted with its files.
TEST_F(FileSystemSource, AKilledStoreAsAnotherAnalysisKeepsThePictureListedAndTellsWhatItDidNotStore) {
    wxString theirs, picture;
    std::string theirsFile, pictureFile;
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(first, theirs, "<vantel><VeloContext Uid=\"theirs\"/></vantel>"));
        const std::string image = root.File("mine.png");
        OrvaneTest::WriteFile(image, "a picture with my measure");
        ASSERT_TRUE(first.CreateSnapshot(theirs, wxFileName(Wx(image)), picture));
        wxFileName file;
        first.GetObjectFileName(theirs, file);
        theirsFile = file.GetFullPath().utf8_string();
        first.GetObjectFileName(picture, file);
        pictureFile = file.GetFullPath().utf8_string();
    }
    const std::string table = OrvaneTest::ReadFile(volumeFolder + "/FilesManager.xml");
    const std::string pictureBytes = OrvaneTest::ReadFile(pictureFile);
    int stayed = 0;
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 60);
        // Each round from the same start: the picture below the other viewer's analysis.
        OrvaneTest::WriteFile(volumeFolder + "/FilesManager.xml", table);
        for (const auto& entry : fs::directory_iterator(volumeFolder + "/Analyses"))
            if (entry.path().string() != theirsFile)
                fs::remove(entry.path());
        const Outcome outcome = RunKilledAt(step, [&] {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            source.HoldTableWrites();
            wxString mine;
            return source.NoteLeaving({picture}, theirs) &&
                   NewAnalysis(source, mine, "<vantel><VeloContext Uid=\"mine\"><Measure/></VeloContext></vantel>") &&
                   source.MoveToAnalysis(picture, theirs, mine) && source.WriteHeldTable();
        });
        ASSERT_NE(outcome, Outcome::Failed) << "step " << step;
        std::vector<IOFSWrapper::Unmoved> told;
        {
            IOFSWrapper next(Volume(), "Viewer", "2.0");
            next.RemoveLeftovers();
            told = next.TakeUnmoved();
            EXPECT_TRUE(next.TakeUnmoved().empty()) << "told twice";
        }
        EXPECT_EQ(OrvaneTest::ReadFile(pictureFile), pictureBytes) << "killed at step " << step << ": the picture went";
        const std::map<std::string, std::set<std::string>> below = PicturesByAnalysis(Volume());
        const bool withTheirs = below.at(theirsFile).count(pictureFile) != 0;
        std::size_t holders = withTheirs ? 1 : 0;
        for (const auto& [file, pictures] : below)
            if (file != theirsFile) {
                EXPECT_NE(OrvaneTest::ReadFile(file).find("<Measure/>"), std::string::npos);
                holders += pictures.count(pictureFile);
            }
        EXPECT_EQ(holders, 1u) << "killed at step " << step << ": the picture is not listed below one analysis";
        for (const auto& entry : fs::directory_iterator(volumeFolder + "/Analyses"))
            EXPECT_EQ(Listed(Volume()).count(entry.path().string()), 1u)
                << "killed at step " << step << ": an unlisted analysis is left: " << entry.path();
        const bool unfinished = outcome == Outcome::Killed && withTheirs;
        stayed += unfinished ? 1 : 0;
        ASSERT_EQ(told.size(), unfinished ? 1u : 0u) << "killed at step " << step;
        if (unfinished) {
            EXPECT_EQ(told.front().picture.utf8_string(), pictureFile);
            EXPECT_EQ(told.front().analysis.utf8_string(), theirsFile);
        }
        if (outcome == Outcome::Finished) {
            EXPECT_EQ(below.size(), 2u) << "the store that ran to its end lost its analysis";
            EXPECT_FALSE(withTheirs) << "the store that ran to its end left the picture behind";
            break;
        }
    }
    EXPECT_GT(stayed, 0) << "no step left the picture below the analysis it was leaving";
}

namespace {

// A record of a store of this user's on this workstation whose process is gone, holding the lines.
std::string GoneRecord(const std::string& folder, const std::string& lines) {
    const std::string path = folder + "/.Store.Moves1.record";
    OrvaneTest::WriteFile(path, "Orvane store record 1\nkind=files\nuser=me\nhost=" + Platform::Win32::HostName() +
                                    "\nboot=another\nprocess=999999999\nprocessstart=1\n" + lines);
    return path;
}

} // namespace

// A record of a store that ended whose "moves" line names a listed picture (a snapshot, an x-ray cross
// section with its overlay) as leaving its listed analysis for another, which the record shows nothing of
// (no new analysis it made and the table never listed): the next open changes nothing, the table and
// every file byte for byte as they were, and tells the picture with the analysis it stays with, once.
// Such a record had taken the picture from below its analysis and deleted it with its files, "below no
// analysis".
TEST_F(FileSystemSource, AMoveLineWithoutProofOfTheNewAnalysisChangesNothingAndIsTold) {
    struct Picture {
        const char* what;
        std::function<bool(IOFSWrapper&, const wxString&, wxString&)> store;
    };
    const Picture pictures[] = {
        {"a snapshot",
         [this](IOFSWrapper& source, const wxString& analysis, wxString& uid) {
             OrvaneTest::WriteFile(root.File("shot.png"), "a picture");
             return source.CreateSnapshot(analysis, wxFileName(Wx(root.File("shot.png"))), uid);
         }},
        {"an x-ray cross section",
         [this](IOFSWrapper& source, const wxString& analysis, wxString& uid) {
             auto* payload = new IOWrapper::DataCrossSectionXray3D();
             IOWrapper::ClientDataPtr handle(payload);
             payload->SetImageFileName(wxFileName(Wx(Image("in/cut.dcm", "1.2.5.1", "1.2.5.2"))));
             payload->SetImageOverlay(Portability::XmlStream("<overlay/>"));
             return source.CreateCrossSection(analysis, handle, uid);
         }},
    };
    for (const Picture& kept : pictures) {
        SCOPED_TRACE(kept.what);
        for (const char* made : {"/Analyses", "/Captures", "/FilesManager.xml"})
            fs::remove_all(volumeFolder + made);
        wxString analysis, picture;
        std::string analysisFile, pictureFile;
        {
            IOFSWrapper first(Volume(), "Viewer", "2.0");
            ASSERT_TRUE(NewAnalysis(first, analysis, "<vantel><VeloContext Uid=\"a\"><Measure/></VeloContext></vantel>"));
            ASSERT_TRUE(kept.store(first, analysis, picture));
            wxFileName file;
            ASSERT_TRUE(first.GetObjectFileName(analysis, file));
            analysisFile = file.GetFullPath().utf8_string();
            ASSERT_TRUE(first.GetObjectFileName(picture, file));
            pictureFile = file.GetFullPath().utf8_string();
        }
        const std::map<std::string, std::string> before = FilesBelow(volumeFolder);
        const std::string record =
            GoneRecord(volumeFolder, "moves " + pictureFile.substr(volumeFolder.size() + 1) + " " +
                                         analysisFile.substr(volumeFolder.size() + 1) + "\n");
        {
            IOFSWrapper next(Volume(), "Viewer", "2.0");
            EXPECT_EQ(next.RemoveLeftovers(), 0);
            const std::vector<IOFSWrapper::Unmoved> told = next.TakeUnmoved();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told.front().picture.utf8_string(), pictureFile);
            EXPECT_EQ(told.front().analysis.utf8_string(), analysisFile);
            EXPECT_TRUE(next.TakeUnmoved().empty()) << "told twice";
        }
        std::map<std::string, std::string> after = FilesBelow(volumeFolder);
        after.erase(record);
        EXPECT_EQ(after, before) << "a file changed or went";
        IOFSWrapper again(Volume(), "Viewer", "2.0");
        again.RemoveLeftovers();
        EXPECT_TRUE(again.TakeUnmoved().empty()) << "told again at the next open";
        IOWrapper::UidList below;
        again.GetSnapshotUIDList(analysis, below);
        again.GetCrossSectionUIDList(analysis, below);
        EXPECT_EQ(below, IOWrapper::UidList{picture}) << "the picture left its analysis";
    }
}

// A listed folder gone as a whole (the captures' folder with two snapshots and an x-ray cross section's
// image and overlay, the folder of an x-ray guide beside the volume's), as a share away for a moment or a
// folder not all copied yet shows it: each open keeps its files listed, tells each once as one that
// cannot be read now (not there) and writes nothing; with the folder back, every file is listed and
// reads as before. Its files had been told as gone and left the table, and put back were never shown
// again.
TEST_F(FileSystemSource, AListedFolderGoneAsAWholeKeepsItsFilesListedAndToldUntilItIsBack) {
    wxString analysis;
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(first, analysis, "<vantel><VeloContext Uid=\"a\"><Measure/></VeloContext></vantel>"));
        for (const char* name : {"one.png", "two.png"}) {
            OrvaneTest::WriteFile(root.File(name), name);
            wxString uid;
            ASSERT_TRUE(first.CreateSnapshot(analysis, wxFileName(Wx(root.File(name))), uid));
        }
        wxString crossSection, guide;
        ASSERT_TRUE(StoreCrossSectionAndGuide(first, analysis, crossSection, guide));
    }
    const std::set<std::string> listed = Listed(Volume());
    const std::string tablePath = volumeFolder + "/FilesManager.xml";
    const std::string table = OrvaneTest::ReadFile(tablePath);
    for (const std::string& folder : {volumeFolder + "/Captures", root.File("Patient/Guide1")}) {
        SCOPED_TRACE(folder);
        std::map<std::string, std::string> held;
        for (const auto& [path, bytes] : FilesBelow(folder))
            if (listed.count(path) != 0)
                held.emplace(path, bytes);
        ASSERT_FALSE(held.empty());
        const std::string away = root.File("away");
        fs::rename(folder, away);
        for (int open = 0; open < 2; ++open) {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            std::map<std::string, std::string> told;
            for (const auto& [path, reason] : source.TakeUnreadable())
                told[path.utf8_string()] = reason.utf8_string();
            std::map<std::string, std::string> expected;
            for (const auto& [path, bytes] : held)
                expected[path] = std::strerror(ENOENT);
            EXPECT_EQ(told, expected);
            EXPECT_TRUE(source.TakeGone().empty()) << "the folder's files are told as gone";
            EXPECT_EQ(source.RemoveLeftovers(), 0);
        }
        EXPECT_EQ(Listed(Volume()), listed) << "a file left the list";
        EXPECT_EQ(OrvaneTest::ReadFile(tablePath), table) << "the table was written";
        fs::rename(away, folder);
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        EXPECT_TRUE(source.TakeUnreadable().empty());
        EXPECT_TRUE(source.TakeGone().empty());
        EXPECT_EQ(ContentsByAnalysis(source).size(), 1u);
        for (const auto& [path, bytes] : held)
            EXPECT_EQ(OrvaneTest::ReadFile(path), bytes);
    }
    EXPECT_EQ(Listed(Volume()), listed);
    EXPECT_EQ(OrvaneTest::ReadFile(tablePath), table);
}

// A table that lists a snapshot twice, the second time under another UID with a relation of its own: the
// open tells the file once, as its later entry leaves the list, and logs it with the UID; the snapshot
// stays listed below its analysis, as its first entry lists it, and the next open tells nothing. The later
// entry had left the table at an untouched open without a word.
TEST_F(FileSystemSource, ATableListingAFileTwiceTellsItOnceAsTheLaterEntryLeaves) {
    wxString analysis, picture;
    std::string pictureFile;
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(first, analysis));
        OrvaneTest::WriteFile(root.File("shot.png"), "a picture");
        ASSERT_TRUE(first.CreateSnapshot(analysis, wxFileName(Wx(root.File("shot.png"))), picture));
        wxFileName file;
        ASSERT_TRUE(first.GetObjectFileName(picture, file));
        pictureFile = file.GetFullPath().utf8_string();
    }
    const std::string tablePath = volumeFolder + "/FilesManager.xml";
    std::string table = OrvaneTest::ReadFile(tablePath);
    const std::string stored = "Path=\"Captures/" + fs::path(pictureFile).filename().string() + "\"";
    ASSERT_NE(table.find(stored), std::string::npos) << table;
    table.insert(table.find("</Files>"), "<File Uid=\"77\" " + stored + " Type=\"Snapshot\" />\n");
    table.insert(table.find("</FilesRelations>"),
                 "<FilesRelation ParentUid=\"" + analysis.utf8_string() + "\" ChildUid=\"77\" />\n");
    OrvaneTest::WriteFile(tablePath, table);
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        const std::vector<wxString> told = source.TakeListedTwice();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().utf8_string(), pictureFile);
        EXPECT_TRUE(source.TakeListedTwice().empty()) << "told twice";
        IOWrapper::UidList below;
        source.GetSnapshotUIDList(analysis, below);
        EXPECT_EQ(below, IOWrapper::UidList{picture});
        EXPECT_EQ(capture.logger.SeverityOf("FilesManager.xml lists " + pictureFile +
                                            " more than once: the entry of UID 77 after the first leaves it"),
                  2);
    }
    IOFSWrapper next(Volume(), "Viewer", "2.0");
    EXPECT_TRUE(next.TakeListedTwice().empty()) << "told again at the next open";
    IOWrapper::UidList below;
    next.GetSnapshotUIDList(analysis, below);
    EXPECT_EQ(below, IOWrapper::UidList{picture});
}

// An untouched close after a snapshot that failed (the disk full as the table was written, the picture
// and its entry taken back) writes nothing: the table is byte for byte as it was, and no write of it is
// told as another writer's. The close had written it again, warning that it was "modified elsewhere with
// an earlier date".
TEST_F(FileSystemSource, AnUntouchedCloseAfterAFailedSnapshotWritesNothing) {
    wxString analysis;
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(first, analysis));
    }
    const std::string tablePath = volumeFolder + "/FilesManager.xml";
    // Written a while ago, as a table is that a viewer finds: its access log's dates a year back.
    {
        std::string text = OrvaneTest::ReadFile(tablePath);
        for (std::size_t at = 0; (at = text.find("datetime=\"", at)) != std::string::npos; at += 14)
            text.replace(at + 10, 4, "2001");
        OrvaneTest::WriteFile(tablePath, text);
    }
    const std::string table = OrvaneTest::ReadFile(tablePath);
    struct stat written {};
    ASSERT_EQ(0, ::stat(tablePath.c_str(), &written));
    const std::string image = root.File("shot.png");
    OrvaneTest::WriteFile(image, "a picture");
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        const auto previous = Platform::Win32::TemporaryFile::SetWriteCapacity(
            [](const std::string& path, size_t size) -> size_t {
                return path.size() >= 16 && path.compare(path.size() - 16, 16, "FilesManager.xml") == 0 ? 0 : size;
            });
        wxString uid;
        const bool stored = source.CreateSnapshot(analysis, wxFileName(Wx(image)), uid);
        Platform::Win32::TemporaryFile::SetWriteCapacity(previous);
        EXPECT_FALSE(stored);
        EXPECT_EQ(OrvaneTest::ReadFile(image), "a picture") << "the picture was not given back";
    }
    struct stat after {};
    ASSERT_EQ(0, ::stat(tablePath.c_str(), &after));
    EXPECT_EQ(OrvaneTest::ReadFile(tablePath), table);
    EXPECT_EQ(after.st_ino, written.st_ino) << "the table was written again";
    // A store that follows a failed one writes the table as its own, no other writer's.
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        const auto previous = Platform::Win32::TemporaryFile::SetWriteCapacity(
            [](const std::string& path, size_t size) -> size_t {
                return path.size() >= 16 && path.compare(path.size() - 16, 16, "FilesManager.xml") == 0 ? 0 : size;
            });
        wxString uid;
        EXPECT_FALSE(source.CreateSnapshot(analysis, wxFileName(Wx(image)), uid));
        Platform::Win32::TemporaryFile::SetWriteCapacity(previous);
        ASSERT_TRUE(source.CreateSnapshot(analysis, wxFileName(Wx(image)), uid));
    }
    EXPECT_EQ(capture.logger.SeverityOf("FilesManager.xml has been modified elsewhere with an earlier date !"), -1);
    EXPECT_EQ(capture.logger.SeverityOf("FilesManager.xml has been modified elsewhere !!!"), -1);
}

// A reformat killed at each step of its writing leaves, after the next run, either no new volume or the
// whole of it under its name: never a part of one (the slices moved one by one had stopped part way,
// without a table, and stayed), never a folder of it under another name, and the first volume byte for
// byte as it was. A reformat into a folder the user may not write says which folder and why.
TEST_F(FileSystemSource, ANewVolumeAppearsWholeOrNotAtAllWhateverStepKillsItsReformat) {
    const std::string parent = root.File("Patient");
    // Opened once: its table written, as a volume opened before its reformat has it.
    { IOFSWrapper opened(Volume(), "Viewer", "2.0"); }
    const std::map<std::string, std::string> first = FilesBelow(volumeFolder);
    // The slices as the reformat writes them, on another file system where there is one (each then is
    // copied, a step of its own).
    OrvaneTest::ScopedTempDir elsewhere;
    const std::string shm = "/dev/shm";
    struct stat here {}, there {};
    const bool otherDrive = ::stat(shm.c_str(), &there) == 0 && ::stat(root.Path().c_str(), &here) == 0 &&
                            here.st_dev != there.st_dev && ::access(shm.c_str(), W_OK) == 0;
    const std::string slices = otherDrive ? shm + "/orvane-reformat-" + std::to_string(::getpid())
                                          : elsewhere.File("slices");
    constexpr int Count = 4;
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 60);
        fs::remove_all(slices);
        fs::create_directories(slices);
        IOWrapper::FileNameList files;
        for (int i = 0; i < Count; ++i) {
            const std::string slice = slices + "/slice" + std::to_string(i) + ".dcm";
            ASSERT_TRUE(DataSourceTest::MakeDicom(slice, CtClass, "5.5." + std::to_string(i), "5.5"));
            files.push_back(wxFileName(Wx(slice)));
        }
        const Outcome outcome = RunKilledAt(step, [&] {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            IOWrapper::ObjectDescription description;
            description.Name = "Reformat";
            wxString reference;
            return source.CreateVolume(wxString(), files, description, reference);
        });
        ASSERT_NE(outcome, Outcome::Failed) << "step " << step;
        std::set<std::string> besideBefore;
        for (const auto& entry : fs::directory_iterator(parent))
            besideBefore.insert(entry.path().string());
        capture.logger.lines.clear();
        {
            IOFSWrapper next(Volume(), "Viewer", "2.0");
            next.RemoveLeftovers();
        }
        std::set<std::string> besideAfter;
        for (const auto& entry : fs::directory_iterator(parent))
            besideAfter.insert(entry.path().string());
        // What went beside the volume's folder is named as such, never under the volume's folder.
        ExpectEachRemovalLogged(capture.logger, parent, besideBefore, besideAfter,
                                "killed at step " + std::to_string(step));
        std::vector<std::string> beside;
        for (const auto& entry : fs::directory_iterator(parent))
            if (entry.path() != fs::path(volumeFolder))
                beside.push_back(entry.path().filename().string());
        if (beside.empty()) {
            EXPECT_EQ(outcome, Outcome::Killed) << "a reformat that ran to its end left no volume";
        } else {
            EXPECT_EQ(beside, std::vector<std::string>{"VOL_Reformat"}) << "killed at step " << step;
            EXPECT_EQ(OrvaneTest::FileNames(parent + "/VOL_Reformat").size(), static_cast<std::size_t>(Count))
                << "killed at step " << step << ": a part of a volume";
        }
        EXPECT_EQ(FilesBelow(volumeFolder), first) << "killed at step " << step << ": the first volume changed";
        if (outcome == Outcome::Finished)
            break;
        fs::remove_all(parent + "/VOL_Reformat");
    }
    fs::remove_all(slices);

    // Refused: the folder and the system's reason.
    fs::remove_all(parent + "/VOL_Reformat");
    const std::string slice = elsewhere.File("slice.dcm");
    ASSERT_TRUE(DataSourceTest::MakeDicom(slice, CtClass, "5.6.1", "5.6"));
    IOFSWrapper source(Volume(), "Viewer", "2.0");
    const OrvaneTest::UnwritablePath locked(parent);
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();
    IOWrapper::ObjectDescription description;
    description.Name = "Reformat";
    wxString reference;
    EXPECT_FALSE(source.CreateVolume(wxString(), {wxFileName(Wx(slice))}, description, reference));
    EXPECT_EQ(source.GetErrorCode(), IOWrapper::IOWrapperBase::WriteAccessDenied);
    EXPECT_EQ(source.GetErrorText().utf8_string().rfind(parent + ": ", 0), 0u) << source.GetErrorText();
    EXPECT_TRUE(OrvaneTest::FileExists(slice));
}

// The names the records in the folder note as a store's and tell no making of, nor done: what a store
// killed after its note and before its file left noted.
std::vector<std::string> NotedNotMade(const std::string& folder) {
    std::vector<std::string> noted;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!Platform::Win32::TemporaryFile::IsTemporaryName(entry.path().filename().string(), ".Store.",
                                                             ".record"))
            continue;
        std::vector<std::string> names;
        std::istringstream lines(OrvaneTest::ReadFile(entry.path().string()));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string word, name;
            fields >> word >> name;
            if (word == "file")
                names.push_back(name);
            else if (word == "made" || word == "done")
                names.erase(std::remove(names.begin(), names.end(), name), names.end());
        }
        for (const std::string& name : names)
            noted.push_back(folder + "/" + name);
    }
    return noted;
}

// A store killed after its record noted its new file and before it made it, then a file of the user's
// (a backup restored, another program's) under that name: the next open keeps it, and the next store
// of that kind goes on beside it. The same file left by the store once it made it goes (the kills at
// every step of AnOpenRemovesOnlyWhatTheRecordsOfKilledStoresName). The noted name alone had been taken
// for the store's file: the user's backup went ("1 removed").
TEST_F(FileSystemSource, AUsersFileUnderANameAKilledStoreNotedBeforeMakingItStays) {
    int taken = 0;
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 60);
        const Outcome outcome = RunKilledAt(step, [this] {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            wxString uid;
            return NewAnalysis(source, uid);
        });
        ASSERT_NE(outcome, Outcome::Failed) << "step " << step;
        if (outcome == Outcome::Finished)
            break;
        std::map<std::string, std::string> users;
        for (const std::string& path : NotedNotMade(volumeFolder))
            if (!fs::exists(fs::symlink_status(path)) && path.find("/Analyses/") != std::string::npos) {
                users[path] = "<vantel>a backup of the user's</vantel>";
                OrvaneTest::WriteFile(path, users[path]);
            }
        taken += static_cast<int>(users.size());
        {
            IOFSWrapper next(Volume(), "Viewer", "2.0");
            next.RemoveLeftovers();
        }
        for (const auto& [path, bytes] : users) {
            EXPECT_EQ(OrvaneTest::ReadFile(path), bytes)
                << "killed at step " << step << ": the user's file went";
            fs::remove(path);
        }
    }
    EXPECT_GT(taken, 0) << "no step left an analysis noted and not made";
}

namespace {

std::string g_Table;
std::string g_ListedMeanwhile;

// Another viewer's write of the table as the sweep begins to read the records: the file it listed, its
// record of it ended.
void ListMeanwhile() {
    if (!g_ListedMeanwhile.empty())
        OrvaneTest::WriteFile(g_Table, g_ListedMeanwhile);
    g_ListedMeanwhile.clear();
}

} // namespace

// An open removing leftovers reads the table once the records are read: a file that another viewer
// listed, ending its record, while the sweep began (a dead record of this user's naming the same file as
// made) is listed when the leftovers are judged, and stays. The table read before the records had not
// listed it, and the dead record had removed a listed file.
TEST_F(FileSystemSource, AFileListedWhileTheRecordsAreReadStaysListed) {
    const std::string table = volumeFolder + "/FilesManager.xml";
    { IOFSWrapper opened(Volume(), "Viewer", "2.0"); }
    const std::string unlisted = OrvaneTest::ReadFile(table);
    wxString analysis;
    std::string file;
    {
        IOFSWrapper other(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(other, analysis,
                                "<vantel><VeloContext Uid=\"theirs\"><Measure/></VeloContext></vantel>"));
        wxFileName path;
        ASSERT_TRUE(other.GetObjectFileName(analysis, path));
        file = path.GetFullPath().utf8_string();
    }
    const std::string listing = OrvaneTest::ReadFile(table);
    const std::string bytes = OrvaneTest::ReadFile(file);
    // A store of this user's killed as it had made a file of that name.
    const pid_t child = ::fork();
    if (child == 0) {
        StoreRecord record(volumeFolder, "files");
        ::_exit(record.Note(file) && record.Made(file) ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The table as it stood before the other viewer listed its analysis, which it lists as the sweep begins.
    OrvaneTest::WriteFile(table, unlisted);
    IOFSWrapper next(Volume(), "Viewer", "2.0");
    g_Table = table;
    g_ListedMeanwhile = listing;
    const StoreRecord::StepHook previous = StoreRecord::SetSweepHook(&ListMeanwhile);
    next.RemoveLeftovers();
    StoreRecord::SetSweepHook(previous);
    EXPECT_EQ(OrvaneTest::ReadFile(file), bytes) << "a file listed as the records were read went";
    EXPECT_EQ(Listed(Volume()).count(file), 1u);
}

// A reformat's new volume is put in place with the modes the user's umask gives a new folder and new files,
// as a copy of it would be, whatever the modes of the slices it was made of (a private folder's): another
// user of the workstation reads it. It had stayed drwx------, as its staging folder was made.
TEST_F(FileSystemSource, AReformattedVolumeHasTheModesTheUmaskGivesAndAnotherUserReadsIt) {
    mode_t umask = 022;
    {
        std::istringstream status(OrvaneTest::ReadFile("/proc/self/status"));
        for (std::string line; std::getline(status, line);)
            if (line.rfind("Umask:", 0) == 0)
                umask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    OrvaneTest::ScopedTempDir made;
    IOWrapper::FileNameList files;
    for (int i = 0; i < 3; ++i) {
        const std::string slice = made.File("slice" + std::to_string(i) + ".dcm");
        ASSERT_TRUE(DataSourceTest::MakeDicom(slice, CtClass, "5.7." + std::to_string(i), "5.7"));
        ::chmod(slice.c_str(), 0600);
        files.push_back(wxFileName(Wx(slice)));
    }
    wxString reference;
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        IOWrapper::ObjectDescription description;
        description.Name = "Reformat";
        ASSERT_TRUE(source.CreateVolume(wxString(), files, description, reference)) << source.GetErrorText();
    }
    const std::string volume = root.File("Patient/VOL_Reformat");
    ASSERT_EQ(reference.utf8_string(), volume + "/slice0.dcm");
    struct stat status {};
    ASSERT_EQ(::stat(volume.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0777 & ~umask) << std::oct << (status.st_mode & 07777);
    for (const std::string& name : OrvaneTest::FileNames(volume)) {
        ASSERT_EQ(::stat((volume + "/" + name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0666 & ~umask)
            << name << " " << std::oct << (status.st_mode & 07777);
    }
    // Read by another user, where this one may become one and the umask lets others read.
    if (::geteuid() != 0 || (umask & 0005) != 0)
        return;
    ::chmod(root.Path().c_str(), 0755);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        for (int i = 0; i < 3; ++i) {
            const int descriptor = ::open((volume + "/slice" + std::to_string(i) + ".dcm").c_str(), O_RDONLY);
            char byte = 0;
            if (descriptor < 0 || ::read(descriptor, &byte, 1) != 1)
                ::_exit(1);
            ::close(descriptor);
        }
        ::_exit(OrvaneTest::FileNames(volume).size() == 3 ? 0 : 2);
    }
    int ended = 0;
    ASSERT_EQ(::waitpid(child, &ended, 0), child);
    ASSERT_TRUE(WIFEXITED(ended));
    EXPECT_EQ(WEXITSTATUS(ended), 0) << "another user cannot read the reformatted volume";
}

// An export killed at each step of its copy onto a key, then the next export to that key: the staging
// folder the killed one left there is gone, as its record on the key named it, and nothing else of the
// key's is touched: the user's files, a volume exported before, a ".tmp" folder of the user's own; the
// second export's volume is whole with its x-ray guide and no record stays, and a killed export's volume
// renamed into place keeps its guide. The killed export's staging folder had stayed on the key beside the
// next export's volume, without a word.
TEST_F(FileSystemSource, TheNextExportToAKeyRemovesTheStagingFolderAKilledExportLeftThereAndNothingElse) {
    const std::string key = root.File("key");
    const std::string data = key + "/Data";
    const std::map<std::string, std::string> users{{key + "/notes.txt", "the key's own"},
                                                   {data + "/Earlier/ct1.dcm", "DICM exported before"},
                                                   {data + "/.tmp/mine.txt", "a folder of the user's"}};
    for (const auto& [path, bytes] : users) {
        fs::create_directories(fs::path(path).parent_path());
        OrvaneTest::WriteFile(path, bytes);
    }
    // The volume's analysis holds an x-ray guide, which the copy puts in a folder of its own beside the
    // volume's.
    ASSERT_TRUE(AnalysisWithAGuide());
    const auto exportTo = [this, &data] {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        IOFSWrapper copy(source, wxFileName(Wx(data + "/Volume")), 0);
        wxFileName copied;
        return copy.GetVolumeFileName(copied);
    };
    bool stagingLeft = false;
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 60);
        const Outcome outcome = RunKilledAt(step, exportTo);
        ASSERT_NE(outcome, Outcome::Failed) << "step " << step;
        for (const auto& entry : fs::directory_iterator(data))
            stagingLeft = stagingLeft || (entry.path().filename().string().rfind(".tmp", 0) == 0 &&
                                          entry.path().filename() != ".tmp");
        ASSERT_TRUE(exportTo()) << "killed at step " << step << ": the next export failed";
        std::vector<std::string> names, guideFolders;
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            (name.rfind("Guide1", 0) == 0 ? guideFolders : names).push_back(name);
        }
        std::sort(names.begin(), names.end());
        const std::vector<std::string> expected =
            outcome == Outcome::Finished || fs::exists(data + "/Volume#1")
                ? std::vector<std::string>{".tmp", "Earlier", "Volume", "Volume#1"}
                : std::vector<std::string>{".tmp", "Earlier", "Volume"};
        EXPECT_EQ(names, expected) << "killed at step " << step;
        for (const auto& [path, bytes] : users)
            EXPECT_EQ(OrvaneTest::ReadFile(path), bytes) << "killed at step " << step << ": " << path;
        EXPECT_EQ(OrvaneTest::FileNames(data + "/.tmp"), std::vector<std::string>{"mine.txt"});
        const std::string copied = names.back() == "Volume#1" ? data + "/Volume#1" : data + "/Volume";
        EXPECT_EQ(OrvaneTest::FileNames(copied),
                  (std::vector<std::string>{"FilesManager.xml", "a.dcm", "b.DCM"}))
            << "killed at step " << step;
        // Whatever a volume's table on the key lists is there, and each volume's folder has its guides'
        // folder beside it: that of an export that got as far as renaming its folder into place is no
        // leftover, nor does another's take its name.
        int volumes = 0;
        for (const std::string& name : names) {
            if (name.rfind("Volume", 0) != 0)
                continue;
            ++volumes;
            if (!OrvaneTest::FileExists(data + "/" + name + "/FilesManager.xml"))
                continue;
            IOFSWrapper exported(wxFileName(Wx(data + "/" + name + "/a.dcm")), "Viewer", "2.0");
            EXPECT_TRUE(exported.TakeGone().empty()) << "killed at step " << step << ": " << name;
            EXPECT_TRUE(exported.TakeUnreadable().empty()) << "killed at step " << step << ": " << name;
        }
        EXPECT_EQ(guideFolders.size(), size_t(volumes)) << "killed at step " << step;
        for (const std::string& name : names)
            if (name.rfind("Volume", 0) == 0)
                fs::remove_all(data + "/" + name);
        for (const std::string& name : guideFolders)
            fs::remove_all(data + "/" + name);
        if (outcome == Outcome::Finished)
            break;
    }
    EXPECT_TRUE(stagingLeft) << "no step killed the export while it staged its copy";
}

namespace {

// A record a store of this program would write there (this user's, of this workstation, its process
// gone), naming the file or folder below the folder as made, with its true identity.
std::string RecordNaming(const std::string& folder, const std::string& kind, const std::string& word,
                         const std::string& name) {
    return OrvaneTest::GoneStoresRecord(kind, Platform::Win32::HostName(), Platform::Win32::BootId(),
                                        word + " " + name + "\n" +
                                            OrvaneTest::MadeLine(name, folder + "/" + name));
}

// Whether the log told the record as left with nothing it names removed.
bool ToldRefused(const DataSourceTest::CapturingLogger& logger, const std::string& record) {
    return logger.SeverityOf("A store record left as it is, nothing it names removed: " + record +
                             ": line 8 ") == 2;
}

} // namespace

// Records a store of this program would write (this user's, of this workstation, their process gone), each
// carrying the true identity of a file or folder of the user's, in the folder each sweep of the file-system
// source reads: beside the volume's folder (a "volume" record naming the user's Documents folder), in the
// volume's folder ("files" records naming a report of the user's, a backup analysis, the file table and a
// running viewer's mark) and on a key ("export" records naming the volume an earlier export put there, and
// its table). The open and the next export remove nothing of any of them, every file of the user's, the
// mark and the tables stay byte for byte, and each record is told in the log with the line it is refused
// for. Each had gone: the Documents folder whole, the report, the backup, the table, the mark, the earlier
// export's folder ("Export successfully completed.").
TEST_F(FileSystemSource, RecordsCarryingTheTrueIdentityOfAUsersFilesRemoveNothingAndAreTold) {
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        wxString analysis, picture;
        ASSERT_TRUE(NewAnalysis(first, analysis));
        const std::string image = root.File("first.png");
        OrvaneTest::WriteFile(image, "the first picture");
        ASSERT_TRUE(first.CreateSnapshot(analysis, wxFileName(Wx(image)), picture));
    }
    const std::string patient = fs::path(volumeFolder).parent_path().string();
    const std::string key = root.File("key");
    const std::string data = key + "/Data";
    fs::create_directories(data);
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        IOFSWrapper copy(source, wxFileName(Wx(data + "/ct")), 0);
        wxFileName copied;
        ASSERT_TRUE(copy.GetVolumeFileName(copied)) << "the earlier export failed";
    }
    ASSERT_TRUE(OrvaneTest::FileExists(data + "/ct/FilesManager.xml"));
    for (const auto& [path, bytes] :
         {std::pair<std::string, const char*>{patient + "/Documents/letter.odt", "Dear colleague"},
          {patient + "/Documents/report.pdf", "%PDF-1.4 the user's"},
          {volumeFolder + "/my-report.txt", "the user's report"},
          {volumeFolder + "/Analyses/backup-analysis.xml", "<vantel>a backup</vantel>"}}) {
        fs::create_directories(fs::path(path).parent_path());
        OrvaneTest::WriteFile(path, bytes);
    }
    // A viewer of this process has the folder open: its mark tells a running viewer.
    const IOWrapper::VolumeFolderViewers running(volumeFolder);
    std::string mark;
    for (const auto& entry : fs::directory_iterator(volumeFolder))
        if (IOWrapper::VolumeFolderViewers::IsMarkName(entry.path().filename().string()))
            mark = entry.path().filename().string();
    ASSERT_FALSE(mark.empty());
    struct Crafted {
        std::string folder, kind, word, name;
    };
    const std::vector<Crafted> crafted{{patient, "volume", "folder", "Documents"},
                                       {volumeFolder, "files", "file", "my-report.txt"},
                                       {volumeFolder, "files", "file", "Analyses/backup-analysis.xml"},
                                       {volumeFolder, "files", "file", "FilesManager.xml"},
                                       {volumeFolder, "files", "file", mark},
                                       {data, "export", "folder", "ct"},
                                       {data, "export", "file", "ct/FilesManager.xml"}};
    std::vector<std::string> records;
    for (const Crafted& c : crafted) {
        records.push_back(c.folder + "/.Store.Craft" + std::to_string(records.size()) + ".record");
        OrvaneTest::WriteFile(records.back(), RecordNaming(c.folder, c.kind, c.word, c.name));
    }
    const auto isRecord = [](const std::string& path) {
        return Platform::Win32::StoreRecord::IsRecordName(fs::path(path).filename().string());
    };
    const auto everything = [&] {
        std::map<std::string, std::string> files = FilesBelow(root.Path());
        for (auto file = files.begin(); file != files.end();)
            file = isRecord(file->first) ? files.erase(file) : std::next(file);
        return files;
    };
    const std::map<std::string, std::string> before = everything();
    {
        IOFSWrapper next(Volume(), "Viewer", "2.0");
        EXPECT_EQ(next.RemoveLeftovers(), 0);
    }
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        IOFSWrapper copy(source, wxFileName(Wx(data + "/Volume")), 0);
        wxFileName copied;
        ASSERT_TRUE(copy.GetVolumeFileName(copied)) << "the next export failed";
    }
    std::map<std::string, std::string> after = everything();
    for (auto file = after.begin(); file != after.end();)
        file = file->first.rfind(data + "/Volume/", 0) == 0 ? after.erase(file) : std::next(file);
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : before)
        if (after.count(path) == 0 || after.at(path) != bytes)
            changed.push_back(path);
    EXPECT_TRUE(changed.empty()) << "went or changed: " << ::testing::PrintToString(changed);
    EXPECT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_TRUE(OrvaneTest::FileExists(records[i])) << crafted[i].name << ": the refused record went";
        EXPECT_TRUE(ToldRefused(capture.logger, records[i]))
            << crafted[i].name << ": the record was not told";
    }
}

} // namespace
