// The snapshot manager over the patient's file-system source: snapshots and cross sections stored,
// listed again, reviewed and deleted, the gallery told of each change, refusals shown with their reason.
#include "PrintTestFixture.h"

#include "App/Export/SnapshotManager.h"
#include "Core/Images/TemporaryFolders.h"

#include "App/Manager/AppManager.h"
#include "Core/Application/AppManager.h"
#include "ExternalTool.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <filesystem>
#include <functional>

using VeloCore::SnapshotManager;
using P = PipelineType;

namespace {

// Adds the pictures that the tests store to the print fixture. The tests compare the gallery's
// lines and the dialogs' texts as whole lists, so a step that should be judged alone needs
// gallery.lines or dialogs.shown cleared just before it.
class Snapshots : public PrintFixture {
protected:
    SnapshotManager& Manager() { return SnapshotManager::GetInstance(); }
    // A small file standing for a screenshot.
    wxFileName Screenshot(const std::string& name) {
        // The content is three letters and not a picture, which is enough because the tests look
        // at paths, existence and messages, not at pixels.
        const std::string path = File(name);
        OrvaneTest::WriteFile(path, "PNG");
        return wxFileName(wxString::FromUTF8(path));
    }
    static std::string Text(const wxXmlNode& node) {
        // The document takes ownership of its root and deletes it, so it gets a copy and the
        // caller's node stays valid. The indent step of 1 gives the single space before each child
        // in the expected texts.
        wxXmlDocument document;
        document.SetRoot(new wxXmlNode(node));
        wxStringOutputStream out;
        document.Save(out, 1);
        return std::string(out.GetString().utf8_str());
    }
    // A cross section of one slice and as many of the two localizers as asked, written by the builder.
    wxString CrossSection(int localizers, wxFileName files[3]) {
        // The erase drops localizers from the front of the list: 2 keeps both, 1 drops PL_Z and
        // keeps PL_Y, 0 leaves only the PL_PATH1 slice. A value outside 0 to 2 would move the
        // erase range out of the list.
        std::vector<std::pair<int, bool>> pipelines = {{P::PL_Z, true}, {P::PL_Y, true}, {P::PL_PATH1, false}};
        pipelines.erase(pipelines.begin(), pipelines.begin() + (2 - localizers));
        const VeloCore::PrintImageMap written = WriteImages(pipelines, false);
        Portability::XmlStream overlays[3];
        int next = 1;
        for (const auto& [path, entry] : written) {
            // Slot 0 is for the slice, and slots 1 and 2 are filled by the localizers in the order
            // the map lists them. next moves on only for a reference image, so the slice may come
            // anywhere in the map. Slots without a localizer keep an empty file name.
            const int slot = entry.reference ? next++ : 0;
            files[slot] = wxFileName(wxString::FromUTF8(path));
            overlays[slot] = entry.overlay;
        }
        // The manager changes the file names it is given: after a success files holds the stored
        // paths, which the tests then compare with the gallery's lines. The caller's array must
        // have three elements, as a smaller one would be overrun.
        return Manager().CreateCrossSectionXray3D(files[0], overlays[0], files[1], overlays[1], files[2],
                                                  overlays[2], true);
    }
};

TEST_F(Snapshots, ClearOnAnEmptyTableSendsNothingAndOnAFullOneTellsTheGallery) {
    Manager().Clear(true);
    EXPECT_TRUE(gallery.lines.empty());
    wxFileName file = Screenshot("shot.png");
    // With false as second argument the snapshot is stored without an "added" line. That is why
    // "cleared" can be the only line expected below, although gallery.lines is not reset in
    // between.
    ASSERT_TRUE(Manager().CreateSnapshot(file, false));
    Manager().Clear(true);
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"cleared"});
    EXPECT_TRUE(Manager().GetEntries().empty());
}

TEST_F(Snapshots, AStoredSnapshotIsMovedIntoThePatientAndListedAgainByLoad) {
    wxFileName file = Screenshot("shot.png");
    const std::string given = std::string(file.GetFullPath().utf8_str());
    ASSERT_TRUE(Manager().CreateSnapshot(file, true));
    // CreateSnapshot has replaced the name in file by the stored path, so the given path had to be
    // saved before the call to check that the old file is gone.
    const std::string stored = std::string(file.GetFullPath().utf8_str());
    EXPECT_NE(stored, given);
    EXPECT_FALSE(std::filesystem::exists(given)) << "the given file is deleted once stored";
    EXPECT_TRUE(std::filesystem::exists(stored));
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"added " + stored});

    // Another run lists it from the data source.
    Manager().Clear(false);
    // Clear empties the table in memory and leaves what was stored, so Load can find the snapshot
    // again. The lines are reset after Load, so that those compared come from NotifyAll alone.
    ASSERT_TRUE(Manager().Load(analysis));
    gallery.lines.clear();
    Manager().NotifyAll();
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"added " + stored});
    // A snapshot reviews alone.
    gallery.lines.clear();
    Manager().Review(file);
    // Both localizers are empty, and each still has its separating space, so the line ends with
    // two spaces.
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"review " + stored + "  "});
}

TEST_F(Snapshots, ACrossSectionWithoutLocalizersIsLinkedToEmptySiblings) {
    wxFileName files[3];
    const wxString uid = CrossSection(0, files);
    ASSERT_FALSE(uid.empty());
    const std::string image = std::string(files[0].GetFullPath().utf8_str());
    // Making the cross section sends only the "added" line. The links to the empty siblings appear
    // in the links element and, further down, in what NotifyAll sends.
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"added " + image});
    const std::unique_ptr<wxXmlNode> links = Manager().GetLinksXml();
    EXPECT_EQ(Text(*links), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Links version=\"1.0\">\n"
                            " <Link parent=\"" + image + "\" sibling=\"\"/>\n"
                            " <Link parent=\"" + image + "\" sibling=\"\"/>\n</Links>\n");
    gallery.lines.clear();
    Manager().NotifyAll();
    EXPECT_EQ(gallery.lines,
              (std::vector<std::string>{"added " + image, "linked " + image + " ", "linked " + image + " "}));
    // An image without a first localizer does not count as the last cross section image, while the
    // one with two localizers in the deletion test below does.
    EXPECT_TRUE(Manager().GetLastCrossSectionImage().GetFullPath().empty()) << "no first localizer";
}

// A snapshot and series of one slice with both localizers, made one after the other: the analysis
// listed again (another run, or a reopen) announces them to the gallery in the order they came, each
// series' image before its first and its second localizer, as the gallery showed them once made. In
// the order of their stored paths (named after their series' UIDs) a new series' localizers had
// swapped places at its first reopen.
TEST_F(Snapshots, TheTableListedAgainAnnouncesThePicturesInTheOrderTheyCame) {
    // Keeps the "added" lines only and cuts off their first six characters, the word and its
    // space, so that links told in between do not disturb the comparison of the order.
    const auto added = [this] {
        std::vector<std::string> files;
        for (const std::string& line : gallery.lines)
            if (line.rfind("added ", 0) == 0)
                files.push_back(line.substr(6));
        return files;
    };
    wxFileName shot = Screenshot("shot.png");
    ASSERT_TRUE(Manager().CreateSnapshot(shot, true));
    for (int series = 0; series < 4; ++series) {
        wxFileName files[3];
        ASSERT_FALSE(CrossSection(2, files).empty());
    }
    const std::vector<std::string> made = added();
    // One snapshot and four series of three pictures each: 1 + 4 * 3 = 13. The check also makes
    // sure that the list is not empty before it is rotated below.
    ASSERT_EQ(made.size(), 13u);

    gallery.lines.clear();
    Manager().NotifyAll();
    EXPECT_EQ(added(), made) << "announced again in the same run";

    Manager().Clear(false);
    ASSERT_TRUE(Manager().Load(analysis));
    gallery.lines.clear();
    Manager().NotifyAll();
    // made begins with the snapshot, followed by the twelve pictures of the series. Rotating by
    // one puts the snapshot at the end and keeps the twelve in their order, so a swap of two
    // localizers would still be noticed.
    std::vector<std::string> series = made;
    // The data source lists the series before the snapshots.
    std::rotate(series.begin(), series.begin() + 1, series.end());
    EXPECT_EQ(added(), series) << "listed again by the data source";
}

TEST_F(Snapshots, ALocalizerGoesOnlyWithItsImageWhoseDeletionTellsOfTheLocalizersAlone) {
    wxFileName files[3];
    const wxString uid = CrossSection(2, files);
    ASSERT_FALSE(uid.empty());
    for (const wxFileName& file : files)
        EXPECT_TRUE(file.FileExists()) << file.GetFullPath();
    EXPECT_EQ(Manager().GetLastCrossSectionImage().GetFullPath(), files[0].GetFullPath());
    gallery.lines.clear();

    // A localizer is refused in both modes. Without force the user gets the message, with force
    // the call returns false silently, so the count of messages stays at one and all three entries
    // remain.
    EXPECT_FALSE(Manager().Delete(files[1], false, false));
    EXPECT_EQ(dialogs.Messages(),
              std::vector<std::string>{"Localizers cannot be deleted without deleting the referenced images"});
    EXPECT_FALSE(Manager().Delete(files[1], false, true)) << "forced: nothing happens";
    EXPECT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(Manager().GetEntries().size(), 3u);

    // Reviewing a localizer reviews its cross section.
    Manager().Review(files[2]);
    ASSERT_EQ(gallery.lines.size(), 1u);
    EXPECT_EQ(gallery.lines[0], "review " + std::string(files[0].GetFullPath().utf8_str()) + " " +
                                    std::string(files[1].GetFullPath().utf8_str()) + " " +
                                    std::string(files[2].GetFullPath().utf8_str()));
    gallery.lines.clear();
    // Deleting the image takes its two localizers with it, from the table and from the disk. The
    // gallery gets "removed" lines for the localizers only, so the caller has to take the image's
    // own row away.
    EXPECT_TRUE(Manager().Delete(files[0], false, false));
    std::vector<std::string> removed = gallery.lines;
    // Both lists are sorted because the test does not fix which localizer is announced first.
    std::sort(removed.begin(), removed.end());
    std::vector<std::string> localizers = {"removed " + std::string(files[1].GetFullPath().utf8_str()),
                                           "removed " + std::string(files[2].GetFullPath().utf8_str())};
    std::sort(localizers.begin(), localizers.end());
    EXPECT_EQ(removed, localizers) << "the image itself is not announced";
    EXPECT_TRUE(Manager().GetEntries().empty());
    for (const wxFileName& file : files)
        EXPECT_FALSE(file.FileExists()) << file.GetFullPath();
}

TEST_F(Snapshots, AnUpdatedCrossSectionTakesItsStoredOverlaysBack) {
    wxFileName files[3];
    ASSERT_FALSE(CrossSection(2, files).empty());
    gallery.lines.clear();
    const Portability::XmlStream edited("<velooverlays/>");
    // The files keep their paths and only the overlays are replaced. The gallery gets one line for
    // each of the three pictures, and the table's entry, found by its full path, holds the new
    // text.
    ASSERT_TRUE(Manager().UpdateCrossSection(files[0], edited, files[1], edited, files[2], edited));
    ASSERT_EQ(gallery.lines.size(), 3u);
    EXPECT_EQ(gallery.lines[0], "overlay " + std::string(files[0].GetFullPath().utf8_str()) + " <velooverlays/>");
    EXPECT_EQ(Manager().GetEntries().at(files[0].GetFullPath()).overlay.GetText(), "<velooverlays/>");
    // A path that is not in the table cannot be updated: the call returns false instead of making
    // a new entry.
    EXPECT_FALSE(Manager().UpdateCrossSection(wxFileName(wxString::FromUTF8(File("unknown.dcm"))), edited,
                                              wxFileName(), edited, wxFileName(), edited));
}

// A picture the data source refuses is told as not stored, with the reason, and logged; an update says
// its reason alone.
TEST_F(Snapshots, EachRefusalOfTheDataSourceShowsItsReasonAndLeavesTheTable) {
    // Each code has one text for storing and one for updating. They differ only for 7, where
    // "created" becomes "updated".
    const struct {
        int code;
        const char* snapshot;
        const char* update;
    } cases[] = {{1, "Object path too long", "Object path too long"},
                 {2, "Write access denied", "Write access denied"},
                 {3, "Not enough space", "Not enough space"},
                 {7, "Object can not be created", "Object can not be updated"}};
    ViewerTest::RecordingLogger log;
    Velo::AppManager::GetInstance().SetLogger(&log);
    wxFileName stored[3];
    // Stored before any refusal: it gives UpdateCrossSection a known image to work on, and it is
    // the single entry that must still be in the table after each round.
    ASSERT_FALSE(CrossSection(0, stored).empty());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        RefuseStores(test.code);
        dialogs.shown.clear();
        log.entries.clear();
        wxFileName file = Screenshot("refused.png");
        EXPECT_FALSE(Manager().CreateSnapshot(file, true));
        EXPECT_TRUE(file.FileExists()) << "a refused file stays";
        // The cross section is tried without localizers, so one empty file name serves for both.
        // An empty result tells of the refusal, where CreateSnapshot and UpdateCrossSection return
        // false.
        wxFileName image = Screenshot("refused.dcm"), none;
        Portability::XmlStream overlay;
        EXPECT_TRUE(Manager().CreateCrossSectionXray3D(image, overlay, none, overlay, none, overlay, true).empty());
        EXPECT_FALSE(Manager().UpdateCrossSection(stored[0], overlay, none, overlay, none, overlay));
        // The dialog puts the reason on a second line, while the log below has it on the same line
        // after a space. The three attempts must appear in the order they were made: snapshot,
        // cross section, update.
        const std::string notStored = std::string("The snapshot was not stored.\n") + test.snapshot;
        EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{notStored, notStored, test.update}));
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[0].title, "Warning");
        EXPECT_EQ(Manager().GetEntries().size(), 1u);
        std::vector<std::string> logged;
        for (const auto& entry : log.entries)
            logged.push_back(entry.GetMessage());
        const std::string notStoredLine =
            std::string("SnapshotManager: The snapshot was not stored. ") + test.snapshot;
        EXPECT_EQ(logged, (std::vector<std::string>{notStoredLine, notStoredLine,
                                                    std::string("SnapshotManager: ") + test.update}));
    }
    // The application manager was given the address of the local logger, so its instance is
    // deleted while that logger still exists.
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
}

// A snapshot that the disk cannot take whole, its picture moved into the captures' folder but its overlay
// (a cross section's) or the patient's table (a plain snapshot's) not written, is taken back: the picture
// goes back to where it was given and nothing of it stays in the captures' folder nor in the table, which
// the next snapshot writes. The user is told it was not stored, with the file and the system's words, and
// the log says it.
TEST_F(Snapshots, ASnapshotTheDiskCannotTakeWholeIsTakenBackToldAndLogged) {
    const std::filesystem::path volume = std::filesystem::path(PatientFolder()).parent_path();
    const std::string captures = (volume / "Captures").string();
    const std::string table = (volume / "FilesManager.xml").string();
    // Counts how often the patient's table names a file in the captures' folder. The search goes
    // on one character after each hit, so it ends when find has no further match.
    const auto listedCaptures = [&table] {
        const std::string text = OrvaneTest::ReadFile(table);
        int count = 0;
        for (std::size_t at = text.find("Captures/"); at != std::string::npos;
             at = text.find("Captures/", at + 1))
            ++count;
        return count;
    };
    const struct {
        const char* name;
        // Chooses the kind of picture that is stored, and with it how much a success adds: two
        // files for a cross section without localizers, one for a plain snapshot.
        bool crossSection;
        // Where the disk takes no byte.
        std::function<bool(const std::string&)> full;
        // The start of the path that the message and the log must name. For the cross section it
        // is only the folder with its slash, as the name of the overlay file is not known
        // beforehand.
        std::string place;
    } cases[] = {
        {"a cross section's overlay", true,
         [&captures](const std::string& path) { return path.rfind(captures + "/", 0) == 0; }, captures + "/"},
        {"a snapshot's table", false, [&table](const std::string& path) { return path == table; }, table},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from what the data source lists, so the picture stored at the end of
        // the round before is part of the counts taken below.
        Manager().Clear(false);
        ASSERT_TRUE(Manager().Load(analysis));
        ViewerTest::RecordingLogger log;
        Velo::AppManager::GetInstance().SetLogger(&log);
        dialogs.shown.clear();
        const std::vector<std::string> before = OrvaneTest::FileNames(captures);
        const int listedBefore = listedCaptures();
        const std::size_t entries = Manager().GetEntries().size();
        const std::string tableBefore = OrvaneTest::ReadFile(table);
        // The function is asked how many bytes of a write go through: none for the place that is
        // full, all of them elsewhere. It refers to c, so it may only be used within this round.
        Platform::Win32::TemporaryFile::SetWriteCapacity(
            [&c](const std::string& path, size_t bytes) { return c.full(path) ? size_t(0) : bytes; });
        wxFileName files[3];
        wxFileName shot = Screenshot("shot.png");
        const bool stored =
            c.crossSection ? !CrossSection(0, files).empty() : Manager().CreateSnapshot(shot, true);
        // Taken off before anything is checked, because it stays in force until replaced and would
        // also refuse the snapshot that has to succeed further down.
        Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
        // After the failure the name must again be that of a file which exists, so the same
        // variable that would hold the stored path is checked here.
        const wxFileName given = c.crossSection ? files[0] : shot;
        EXPECT_FALSE(stored);
        EXPECT_TRUE(given.FileExists()) << "the picture is not back where it was given";
        EXPECT_EQ(OrvaneTest::FileNames(captures), before) << "a picture left in the captures' folder";
        // The table is compared as a whole text, so a half-written or merely rearranged table
        // would fail as well as one that names the lost picture.
        EXPECT_EQ(OrvaneTest::ReadFile(table), tableBefore);
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        const std::string message = dialogs.Messages()[0];
        // rfind with position 0 finds the text only at the start of the message. The rest of the
        // file name is left open, and the system's words are looked for separately after it.
        EXPECT_EQ(message.rfind("The snapshot was not stored.\nNot enough space\n" + c.place, 0), 0u)
            << message;
        EXPECT_NE(message.find(": No space left on device"), std::string::npos) << message;
        // One matching entry is enough, as other lines may be logged in the same round. In the log
        // a colon stands between the reason and the path, where the dialog has a line break.
        bool logged = false;
        for (const auto& entry : log.entries)
            logged =
                logged ||
                entry.GetMessage().rfind(
                    "SnapshotManager: The snapshot was not stored. Not enough space: " + c.place, 0) == 0;
        EXPECT_TRUE(logged) << "the log does not tell it";
        EXPECT_EQ(Manager().GetEntries().size(), entries);

        // With room again the next one is stored, and the table lists it alone.
        dialogs.shown.clear();
        wxFileName again = Screenshot("again.png");
        wxFileName next[3];
        ASSERT_TRUE(c.crossSection ? !CrossSection(0, next).empty() : Manager().CreateSnapshot(again, true));
        EXPECT_TRUE(dialogs.Messages().empty());
        // The cross section adds its picture and its overlay, the snapshot only its picture. Had
        // the failed attempt left a line in the table, the count would be higher than 2 or 1.
        EXPECT_EQ(listedCaptures(), listedBefore + (c.crossSection ? 2 : 1));
        EXPECT_EQ(OrvaneTest::FileNames(captures).size(), before.size() + (c.crossSection ? 2u : 1u));
        // Removes the picture that went back to its place, so that the next round does not find it
        // there. The logger is then detached, because it ends with this round while the
        // application manager lives on.
        std::filesystem::remove(std::string(given.GetFullPath().utf8_str()));
        Velo::AppManager::GetInstance().SetLogger(nullptr);
    }
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
}

TEST_F(Snapshots, TheScreenShotsElementNamesEveryEntryWithItsOverlayInAFileThatOutlivesTheViewer) {
    // With no entries the element still comes, with its version and both delete attributes but no
    // children, so a null result is not expected.
    const std::unique_ptr<wxXmlNode> empty = Manager().GetScreenShotsXml();
    EXPECT_EQ(Text(*empty), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ScreenShots version=\"1.1\" "
                            "deleteImages=\"false\" deleteOverlayFiles=\"true\"/>\n");
    wxFileName files[3];
    ASSERT_FALSE(CrossSection(0, files).empty());
    wxFileName shot = Screenshot("shot.png");
    ASSERT_TRUE(Manager().CreateSnapshot(shot, false));
    const std::unique_ptr<wxXmlNode> shots = Manager().GetScreenShotsXml();
    std::vector<std::pair<std::string, std::string>> children;
    // Collects each child as a pair of picture path and overlay path, in document order, so that
    // the order can be checked before the overlays.
    for (const wxXmlNode* child = shots->GetChildren(); child != nullptr; child = child->GetNext())
        children.emplace_back(child->GetAttribute("dcmfile").utf8_str(), child->GetAttribute("overlayfile").utf8_str());
    ASSERT_EQ(children.size(), 2u);
    // The cross section was made before the snapshot, but the children follow the order of the
    // paths and not that of their making.
    EXPECT_LT(children[0].first, children[1].first) << "path order";
    for (const auto& [dcm, overlay] : children) {
        SCOPED_TRACE(dcm);
        if (dcm == std::string(shot.GetFullPath().utf8_str())) {
            // A plain snapshot has no overlay, so its attribute is empty. The checks on the
            // overlay file below apply to the cross section only.
            EXPECT_TRUE(overlay.empty());
            continue;
        }
        EXPECT_EQ(std::filesystem::path(overlay).parent_path(),
                  std::filesystem::path(VeloCore::TemporaryFolders::PrintFolder()));
        // Where xmllint is installed the overlay file must also be well-formed XML. Without the
        // tool this check is left out and the test can still pass.
        if (OrvaneTest::HaveTool("xmllint")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", overlay}).Succeeded());
        }
    }
}

} // namespace
