// The copy of a volume folder onto a medium, as an export makes it, over what the folder lists and what the
// medium takes: a listed picture with nothing to copy is left off and named, one there that cannot be read
// fails the copy, and a medium that fills at any file fails it, told with the file and the cause, the
// medium left as it was.
#include "FileSystemSourceFixture.h"
#include "DataSources/IOFSWrapper.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "SmallFileSystem.h"
#include "UnreadableFile.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using DataSourceTest::Wx;
using IOWrapper::IOFSWrapper;

namespace {

using namespace FileSystemTest;
namespace fs = std::filesystem;

// The folder's files a case names, as the folder lists them, and where the copy puts each on the medium
// while it builds its folder (its staging folder, renamed at its end).
struct Parts {
    std::string analysis, screenshot, crossSection, guide;
    std::string analysisCopy, analysesCopy, screenshotCopy, crossSectionCopy, guideCopy, table;
};

} // namespace

// A volume folder whose analysis holds two screenshots, an x-ray cross section (a view's snapshot) and an
// x-ray guide, beside a second analysis with a screenshot of its own, copied onto a medium (a small file
// system of its own, the user's notes on it, and another volume's x-ray guide exported before in a folder
// of the guide's name) after each of these, the source open meanwhile as the viewer's is: a screenshot cut
// to nothing, or deleted, is left off the copy and named with why, the rest copied, the guide into a
// folder of the copy's own, the medium's table listing every file of the copy the medium holds and no
// other; a screenshot that may not
// be read fails the copy, naming it; the medium found full before the analysis is written, or filling as
// the analysis, a screenshot, the cross section, the guide or the table is written, fails the copy with
// the file, the place on the medium and the system's words. A copy that fails leaves the medium holding
// what it held, nothing of the copy on it. The copy had left off the picture cut to nothing, and the one
// that could not be read, without a word, said it was done over a medium lacking whatever had not
// fitted, left the guides of a failed copy on the medium and wrote over the other volume's guide.
TEST_F(FileSystemSource, ACopyNamesAPictureItLeavesOffAndFailsOverOneUnreadableOrAFullMediumLeftAsItWas) {
    const std::string medium = root.File("Export");
    FileUtilsUTF8::CreateFolders(medium);
    const OrvaneTest::SmallFileSystem small(medium, "4m");
    const std::string filler = medium + "/filler";
    const std::string notes = medium + "/notes.txt";
    // Another volume's x-ray guide of the same folder and file name, exported onto the medium before.
    const std::string otherGuide = medium + "/Guide1/guide.dcm";
    const std::string full = std::strerror(ENOSPC);
    const std::string staging = medium + "/.tmp";
    const std::string first = "<vantel><VeloContext Uid=\"a\"><Measure/></VeloContext></vantel>";
    const std::string second = "<vantel><VeloContext Uid=\"b\"/></vantel>";

    struct Case {
        const char* what;
        // Done to the folder's files once the source is open.
        std::function<void(const Parts&)> damage;
        // Whether the medium fills as the file of that path is written there.
        std::function<bool(const Parts&, const std::string&)> fillsAt;
        // The medium's folder that counts as full from the start.
        std::function<std::string(const Parts&)> fullFolder;
        // What the copy tells (a copy made tells nothing), and by which code.
        std::function<std::string(const Parts&)> told;
        int32_t code;
        // The copy made: the file it leaves off, why, and the bytes of the pictures it holds then.
        std::function<std::string(const Parts&)> leftOff;
        std::string reason;
        bool unreadable;
    };
    const auto at = [](std::string Parts::*file) {
        return [file](const Parts& parts, const std::string& path) { return path == parts.*file; };
    };
    const auto copyOf = [&full](std::string Parts::*file, std::string Parts::*target) {
        return [=](const Parts& parts) {
            return parts.*file + " could not be copied to " + parts.*target + ": " + full;
        };
    };
    const auto screenshot = [](const Parts& parts) { return parts.screenshot; };
    const Case cases[] = {
        {"a screenshot cut to nothing",
         [](const Parts& parts) { ASSERT_EQ(::truncate(parts.screenshot.c_str(), 0), 0); }, {}, {}, {},
         IOFSWrapper::NoError, screenshot, "The file is empty", false},
        {"a screenshot deleted", [](const Parts& parts) { ASSERT_EQ(::unlink(parts.screenshot.c_str()), 0); },
         {}, {}, {}, IOFSWrapper::NoError, screenshot, std::strerror(ENOENT), false},
        {"a snapshot's overlay deleted before the open",
         [](const Parts& parts) {
             ASSERT_EQ(::unlink(fs::path(parts.crossSection).replace_extension(".xml").c_str()), 0);
         },
         {}, {}, {}, IOFSWrapper::NoError, [](const Parts& parts) { return parts.crossSection; },
         "Not all of its files are listed", false},
        {"a screenshot that may not be read", {}, {}, {},
         [](const Parts& parts) {
             return "The screenshot's file " + parts.screenshot + " cannot be read: " + std::strerror(EACCES);
         },
         IOFSWrapper::SourceFailed, {}, "", true},
        {"the medium found full at the analysis", {}, {}, [](const Parts& parts) { return parts.analysesCopy; },
         copyOf(&Parts::analysis, &Parts::analysesCopy), IOFSWrapper::NotEnoughSpace, {}, "", false},
        {"the medium filling at the analysis", {}, at(&Parts::analysisCopy), {},
         copyOf(&Parts::analysis, &Parts::analysisCopy), IOFSWrapper::NotEnoughSpace, {}, "", false},
        {"the medium filling at a screenshot", {}, at(&Parts::screenshotCopy), {},
         copyOf(&Parts::screenshot, &Parts::screenshotCopy), IOFSWrapper::NotEnoughSpace, {}, "", false},
        {"the medium filling at the cross section", {}, at(&Parts::crossSectionCopy), {},
         copyOf(&Parts::crossSection, &Parts::crossSectionCopy), IOFSWrapper::NotEnoughSpace, {}, "", false},
        {"the medium filling at the guide", {}, at(&Parts::guideCopy), {},
         copyOf(&Parts::guide, &Parts::guideCopy), IOFSWrapper::NotEnoughSpace, {}, "", false},
        {"the medium filling at the table", {}, at(&Parts::table), {},
         [&full](const Parts& parts) { return parts.table + ": " + full; }, IOFSWrapper::NotEnoughSpace, {}, "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& made : {volumeFolder + "/Analyses", volumeFolder + "/Captures",
                                        volumeFolder + "/FilesManager.xml", root.File("Patient/Guide1")})
            fs::remove_all(made);
        for (const auto& entry : fs::directory_iterator(medium))
            fs::remove_all(entry.path());
        OrvaneTest::WriteFile(notes, "the medium's own");
        FileUtilsUTF8::CreateFolders(medium + "/Guide1");
        OrvaneTest::WriteFile(otherGuide, "another volume's guide");
        Parts parts;
        std::map<std::string, std::vector<std::string>> inTheFolder;
        {
            IOFSWrapper folder(Volume(), "Viewer", "2.0");
            wxString analysis, other, picture, crossSection, guide;
            ASSERT_TRUE(NewAnalysis(folder, analysis, first));
            ASSERT_TRUE(folder.SetDefaultAnalysis3D(analysis));
            for (const char* name : {"shot1.png", "shot2.png"}) {
                OrvaneTest::WriteFile(root.File(name), std::string("picture ") + name);
                ASSERT_TRUE(folder.CreateSnapshot(analysis, wxFileName(Wx(root.File(name))), picture));
                if (parts.screenshot.empty()) {
                    wxFileName file;
                    ASSERT_TRUE(folder.GetObjectFileName(picture, file));
                    parts.screenshot = file.GetFullPath().utf8_string();
                }
            }
            ASSERT_TRUE(StoreCrossSectionAndGuide(folder, analysis, crossSection, guide));
            ASSERT_TRUE(NewAnalysis(folder, other, second));
            OrvaneTest::WriteFile(root.File("shot3.png"), "the second analysis's picture");
            ASSERT_TRUE(folder.CreateSnapshot(other, wxFileName(Wx(root.File("shot3.png"))), picture));
            const auto pathOf = [&folder](const wxString& uid) {
                wxFileName file;
                EXPECT_TRUE(folder.GetObjectFileName(uid, file));
                return file.GetFullPath().utf8_string();
            };
            parts.analysis = pathOf(analysis);
            parts.crossSection = pathOf(crossSection);
            parts.guide = pathOf(guide);
            inTheFolder = ContentsByAnalysis(folder);
        }
        parts.analysesCopy = staging + "/Analyses";
        parts.analysisCopy = parts.analysesCopy + "/" + fs::path(parts.analysis).filename().string();
        parts.screenshotCopy = staging + "/Captures/" + fs::path(parts.screenshot).filename().string();
        parts.crossSectionCopy = staging + "/Captures/" + fs::path(parts.crossSection).filename().string();
        const std::string guideFolder = FileUtilsUTF8::FreeFolderNameIn(medium, "Guide1");
        ASSERT_NE(guideFolder, "Guide1");
        parts.guideCopy = medium + "/" + guideFolder + "/" + fs::path(parts.guide).filename().string();
        parts.table = medium + "/Volume/FilesManager.xml";
        const std::string leftOffBytes = c.leftOff ? OrvaneTest::ReadFile(c.leftOff(parts)) : std::string();

        // What is gone as the source opens leaves its table; what goes later stays listed there.
        const bool beforeTheOpen = std::string(c.what).find("before the open") != std::string::npos;
        if (c.damage && beforeTheOpen)
            c.damage(parts);
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        if (c.damage && !beforeTheOpen)
            c.damage(parts);
        std::optional<OrvaneTest::UnreadableFile> locked;
        if (c.unreadable) {
            locked.emplace(parts.screenshot);
            ASSERT_TRUE(locked->IsSet()) << locked->Failure();
        }
        const std::string before = OrvaneTest::FolderTree(medium);
        // Where no file system can be mounted for the medium, its writes there fail as a full one's do.
        bool filled = false;
        Platform::Win32::TemporaryFile::SetWriteCapacity([&](const std::string& path, size_t size) {
            if (!c.fillsAt || !c.fillsAt(parts, path))
                return size;
            if (!small.IsMounted())
                return size_t(0);
            filled = filled || small.Fill(filler);
            return size;
        });
        std::optional<FileUtilsUTF8::FreeSpaceSource> realSpace;
        if (c.fullFolder)
            realSpace = FileUtilsUTF8::SetFreeSpaceSource([&](const std::string& folder) -> uint64_t {
                return folder == c.fullFolder(parts) ? 0 : uint64_t(1) << 40;
            });
        std::optional<IOFSWrapper> copy(std::in_place, source, wxFileName(Wx(medium + "/Volume")), 0);
        Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
        if (realSpace)
            FileUtilsUTF8::SetFreeSpaceSource(*realSpace);
        locked.reset();
        wxFileName volume;
        const bool made = copy->GetVolumeFileName(volume);
        if (c.told) {
            EXPECT_FALSE(made);
            EXPECT_EQ(copy->GetErrorCode(), c.code);
            EXPECT_EQ(copy->GetErrorText().utf8_string(), c.told(parts));
            copy.reset();
            if (filled) {
                ASSERT_EQ(::unlink(filler.c_str()), 0);
            }
            EXPECT_EQ(OrvaneTest::FolderTree(medium), before) << "what the failed copy left on the medium";
            EXPECT_EQ(OrvaneTest::ReadFile(notes), "the medium's own");
            EXPECT_EQ(OrvaneTest::ReadFile(otherGuide), "another volume's guide");
            continue;
        }
        ASSERT_TRUE(made) << copy->GetErrorText();
        EXPECT_EQ(copy->GetLeftOff().size(), 1u) << "the copy names not the one file it left off";
        for (const IOFSWrapper::LeftOff& left : copy->GetLeftOff()) {
            EXPECT_EQ(left.file.utf8_string(), c.leftOff(parts));
            EXPECT_EQ(left.reason.utf8_string(), c.reason);
            EXPECT_EQ(std::vector<int>({left.snapshots, left.screenshots, left.guides}),
                      std::vector<int>({0, 0, 0}));
        }
        copy.reset();
        // The copy read back: every picture but the one left off, below its analysis, and no file it lists
        // missing or one it holds unlisted.
        std::vector<std::string>& pictures = inTheFolder[first];
        const auto leftOffPicture = std::find(pictures.begin(), pictures.end(), leftOffBytes);
        ASSERT_NE(leftOffPicture, pictures.end());
        pictures.erase(leftOffPicture);
        IOFSWrapper copied(wxFileName(Wx(medium + "/Volume/a.dcm")), "Viewer", "2.0");
        EXPECT_EQ(ContentsByAnalysis(copied), inTheFolder);
        EXPECT_TRUE(copied.TakeUnreadable().empty());
        EXPECT_TRUE(copied.TakeGone().empty());
        std::set<std::string> held;
        for (const auto& [path, bytes] : FilesBelow(medium))
            held.insert(path);
        std::set<std::string> listed = Listed(wxFileName(Wx(medium + "/Volume/a.dcm")));
        listed.insert(medium + "/Volume/FilesManager.xml");
        listed.insert(notes);
        listed.insert(otherGuide);
        EXPECT_EQ(OrvaneTest::ReadFile(otherGuide), "another volume's guide");
        EXPECT_EQ(held, listed) << OrvaneTest::FolderTree(medium);
    }
}

namespace {

// The folder a copy makes for its x-ray guide, and the folder of the user's that takes its name once the
// copy's holds the guide (the copy's moved aside, as another program or a user renaming folders would): a
// step of the copy's store record.
std::string g_GuideFolder;
std::string g_MovedAside;
bool g_Swapped = false;

void PutTheUsersFolderInTheGuidesPlace() {
    if (g_Swapped || !fs::is_directory(g_GuideFolder) || OrvaneTest::FileNames(g_GuideFolder).empty())
        return;
    g_Swapped = true;
    fs::rename(g_GuideFolder, g_MovedAside);
    fs::create_directory(g_GuideFolder);
    OrvaneTest::WriteFile(g_GuideFolder + "/mine.dcm", "DICM a folder of the user's");
}

} // namespace

// A copy onto a key that fails at its end (its table cannot be written) takes back the folder it made for
// its x-ray guide only while that folder is the one it made: a folder of the user's that took the guide
// folder's name meanwhile stays whole, and so does the copy's own, moved aside; the copy's staging folder
// goes. The failed copy had removed its guides' folders by their paths, whatever folder stood there then.
TEST_F(FileSystemSource, AFailedCopyTakesBackOnlyTheGuideFolderItMadeNeverOneThatTookItsName) {
    ASSERT_TRUE(AnalysisWithAGuide());
    const std::string data = root.File("key/Data");
    fs::create_directories(data);
    g_GuideFolder = data + "/Guide1";
    g_MovedAside = data + "/Guide1 (the copy's, moved aside)";
    g_Swapped = false;
    const auto hook = Platform::Win32::StoreRecord::SetStepHook(&PutTheUsersFolderInTheGuidesPlace);
    Platform::Win32::TemporaryFile::SetWriteCapacity([&](const std::string& path, size_t size) {
        return path.rfind(data, 0) == 0 && fs::path(path).filename() == "FilesManager.xml" ? size_t(0) : size;
    });
    wxFileName copied;
    bool made = false;
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        IOFSWrapper copy(source, wxFileName(Wx(data + "/Volume")), 0);
        made = copy.GetVolumeFileName(copied);
    }
    Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
    Platform::Win32::StoreRecord::SetStepHook(hook);
    ASSERT_TRUE(g_Swapped) << "the copy made no folder for its guide";
    EXPECT_FALSE(made) << "a copy without its table was made";
    EXPECT_EQ(OrvaneTest::ReadFile(g_GuideFolder + "/mine.dcm"), "DICM a folder of the user's")
        << "the folder of the user's that took the guide folder's name went";
    EXPECT_FALSE(OrvaneTest::FileNames(g_MovedAside).empty()) << "the copy's guide folder, moved aside, went";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(data))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Guide1", "Guide1 (the copy's, moved aside)"}))
        << "the failed copy left more on the key";
}
