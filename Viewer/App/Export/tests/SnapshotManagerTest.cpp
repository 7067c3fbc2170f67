// The snapshot manager over the patient's file-system source: snapshots and cross sections stored,
// listed again, reviewed and deleted, the gallery told of each change, refusals shown with their reason.
#include "PrintTestFixture.h"

#include "App/Export/SnapshotManager.h"
#include "Core/Images/TemporaryFolders.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "VisuCore/Enums/PipelineType.h"

#include <gtest/gtest.h>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <filesystem>

using VeloCore::SnapshotManager;
using P = PipelineType;

namespace {

class Snapshots : public PrintFixture {
protected:
    SnapshotManager& Manager() { return SnapshotManager::GetInstance(); }
    // A small file standing for a screenshot.
    wxFileName Screenshot(const std::string& name) {
        const std::string path = File(name);
        OrvaneTest::WriteFile(path, "PNG");
        return wxFileName(wxString::FromUTF8(path));
    }
    static std::string Text(const wxXmlNode& node) {
        wxXmlDocument document;
        document.SetRoot(new wxXmlNode(node));
        wxStringOutputStream out;
        document.Save(out, 1);
        return std::string(out.GetString().utf8_str());
    }
    // A cross section of one slice and as many of the two localizers as asked, written by the builder.
    wxString CrossSection(int localizers, wxFileName files[3]) {
        std::vector<std::pair<int, bool>> pipelines = {{P::PL_Z, true}, {P::PL_Y, true}, {P::PL_PATH1, false}};
        pipelines.erase(pipelines.begin(), pipelines.begin() + (2 - localizers));
        const VeloCore::PrintImageMap written = WriteImages(pipelines, false);
        Portability::XmlStream overlays[3];
        int next = 1;
        for (const auto& [path, entry] : written) {
            const int slot = entry.reference ? next++ : 0;
            files[slot] = wxFileName(wxString::FromUTF8(path));
            overlays[slot] = entry.overlay;
        }
        return Manager().CreateCrossSectionXray3D(files[0], overlays[0], files[1], overlays[1], files[2],
                                                  overlays[2], true);
    }
};

TEST_F(Snapshots, ClearOnAnEmptyTableSendsNothingAndOnAFullOneTellsTheGallery) {
    Manager().Clear(true);
    EXPECT_TRUE(gallery.lines.empty());
    wxFileName file = Screenshot("shot.png");
    ASSERT_TRUE(Manager().CreateSnapshot(file, false));
    Manager().Clear(true);
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"cleared"});
    EXPECT_TRUE(Manager().GetEntries().empty());
}

TEST_F(Snapshots, AStoredSnapshotIsMovedIntoThePatientAndListedAgainByLoad) {
    wxFileName file = Screenshot("shot.png");
    const std::string given = std::string(file.GetFullPath().utf8_str());
    ASSERT_TRUE(Manager().CreateSnapshot(file, true));
    const std::string stored = std::string(file.GetFullPath().utf8_str());
    EXPECT_NE(stored, given);
    EXPECT_FALSE(std::filesystem::exists(given)) << "the given file is deleted once stored";
    EXPECT_TRUE(std::filesystem::exists(stored));
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"added " + stored});

    // Another run lists it from the data source.
    Manager().Clear(false);
    ASSERT_TRUE(Manager().Load(analysis));
    gallery.lines.clear();
    Manager().NotifyAll();
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"added " + stored});
    // A snapshot reviews alone.
    gallery.lines.clear();
    Manager().Review(file);
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"review " + stored + "  "});
}

TEST_F(Snapshots, ACrossSectionWithoutLocalizersIsLinkedToEmptySiblings) {
    wxFileName files[3];
    const wxString uid = CrossSection(0, files);
    ASSERT_FALSE(uid.empty());
    const std::string image = std::string(files[0].GetFullPath().utf8_str());
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"added " + image});
    const std::unique_ptr<wxXmlNode> links = Manager().GetLinksXml();
    EXPECT_EQ(Text(*links), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Links version=\"1.0\">\n"
                            " <Link parent=\"" + image + "\" sibling=\"\"/>\n"
                            " <Link parent=\"" + image + "\" sibling=\"\"/>\n</Links>\n");
    gallery.lines.clear();
    Manager().NotifyAll();
    EXPECT_EQ(gallery.lines,
              (std::vector<std::string>{"added " + image, "linked " + image + " ", "linked " + image + " "}));
    EXPECT_TRUE(Manager().GetLastCrossSectionImage().GetFullPath().empty()) << "no first localizer";
}

TEST_F(Snapshots, ALocalizerGoesOnlyWithItsImageWhoseDeletionTellsOfTheLocalizersAlone) {
    wxFileName files[3];
    const wxString uid = CrossSection(2, files);
    ASSERT_FALSE(uid.empty());
    for (const wxFileName& file : files)
        EXPECT_TRUE(file.FileExists()) << file.GetFullPath();
    EXPECT_EQ(Manager().GetLastCrossSectionImage().GetFullPath(), files[0].GetFullPath());
    gallery.lines.clear();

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
    EXPECT_TRUE(Manager().Delete(files[0], false, false));
    std::vector<std::string> removed = gallery.lines;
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
    ASSERT_TRUE(Manager().UpdateCrossSection(files[0], edited, files[1], edited, files[2], edited));
    ASSERT_EQ(gallery.lines.size(), 3u);
    EXPECT_EQ(gallery.lines[0], "overlay " + std::string(files[0].GetFullPath().utf8_str()) + " <velooverlays/>");
    EXPECT_EQ(Manager().GetEntries().at(files[0].GetFullPath()).overlay.GetText(), "<velooverlays/>");
    EXPECT_FALSE(Manager().UpdateCrossSection(wxFileName(wxString::FromUTF8(File("unknown.dcm"))), edited,
                                              wxFileName(), edited, wxFileName(), edited));
}

TEST_F(Snapshots, EachRefusalOfTheDataSourceShowsItsReasonAndLeavesTheTable) {
    const struct {
        int code;
        const char* snapshot;
        const char* update;
    } cases[] = {{1, "Object path too long", "Object path too long"},
                 {2, "Write access denied", "Write access denied"},
                 {3, "Not enough space", "Not enough space"},
                 {7, "Object can not be created", "Object can not be updated"}};
    wxFileName stored[3];
    ASSERT_FALSE(CrossSection(0, stored).empty());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        RefuseStores(test.code);
        dialogs.shown.clear();
        wxFileName file = Screenshot("refused.png");
        EXPECT_FALSE(Manager().CreateSnapshot(file, true));
        EXPECT_TRUE(file.FileExists()) << "a refused file stays";
        wxFileName image = Screenshot("refused.dcm"), none;
        Portability::XmlStream overlay;
        EXPECT_TRUE(Manager().CreateCrossSectionXray3D(image, overlay, none, overlay, none, overlay, true).empty());
        EXPECT_FALSE(Manager().UpdateCrossSection(stored[0], overlay, none, overlay, none, overlay));
        EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{test.snapshot, test.snapshot, test.update}));
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[0].title, "Warning");
        EXPECT_EQ(Manager().GetEntries().size(), 1u);
    }
}

TEST_F(Snapshots, TheScreenShotsElementNamesEveryEntryWithItsOverlayInAFileThatOutlivesTheViewer) {
    const std::unique_ptr<wxXmlNode> empty = Manager().GetScreenShotsXml();
    EXPECT_EQ(Text(*empty), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ScreenShots version=\"1.1\" "
                            "deleteImages=\"false\" deleteOverlayFiles=\"true\"/>\n");
    wxFileName files[3];
    ASSERT_FALSE(CrossSection(0, files).empty());
    wxFileName shot = Screenshot("shot.png");
    ASSERT_TRUE(Manager().CreateSnapshot(shot, false));
    const std::unique_ptr<wxXmlNode> shots = Manager().GetScreenShotsXml();
    std::vector<std::pair<std::string, std::string>> children;
    for (const wxXmlNode* child = shots->GetChildren(); child != nullptr; child = child->GetNext())
        children.emplace_back(child->GetAttribute("dcmfile").utf8_str(), child->GetAttribute("overlayfile").utf8_str());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_LT(children[0].first, children[1].first) << "path order";
    for (const auto& [dcm, overlay] : children) {
        SCOPED_TRACE(dcm);
        if (dcm == std::string(shot.GetFullPath().utf8_str())) {
            EXPECT_TRUE(overlay.empty());
            continue;
        }
        EXPECT_EQ(std::filesystem::path(overlay).parent_path(),
                  std::filesystem::path(VeloCore::TemporaryFolders::PrintFolder()));
        if (OrvaneTest::HaveTool("xmllint")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", overlay}).Succeeded());
        }
    }
}

} // namespace
