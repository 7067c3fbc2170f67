// The scan of an export medium written by the viewer's export (in a folder named with a blank and a
// double quote): a volume with two analyses and one with none, PDF reports made by ps2pdf, one of them
// in a sub-folder; the progress it posts on the way, the count of volume folders that shares it out, a
// stray file among the volumes, no Documents folder, and a Data folder with nothing to offer.
#include "Browser/BrowserConfiguration.h"
#include "Browser/FolderParser.h"
#include "Browser/ReportItem.h"
#include "Browser/VolumePanel.h"
#include "Browser/VolumesItem.h"
#include "Browser/wxParserTraverser.h"

#include "App/Manager/AppManager.h"
#include "App/Notifier/VeloMessageDispatcher.h"
#include "Core/Context/VeloContext.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/ObjectDescription.h"
#include "Win32/LocalTime.h"
#include "Windows/PanelList.h"

#include "BrowserTestSupport.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>

#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/stattext.h>

using Glimmer::FolderParser;

namespace fs = std::filesystem;

namespace {

struct Posted {
    std::string text;
    double progress;
};

// The scanner's messages as the GUI thread gets them.
class Progress : public VeloMessageHandler {
public:
    Progress() { VeloMessageDispatcher::GetInstance().RegisterHandler(this, VeloMessage::StatusCategory); }
    ~Progress() { VeloMessageDispatcher::GetInstance().UnregisterHandler(this); }
    void OnMessage(const VeloMessage& message) override {
        static const std::set<std::string> scanner = {
            "Parsing Data and Documents repositories", "Parsing Documents repositories", "Parsing Documents files",
            "End Parsing Documents repositories",      "Parsing Data Files",             "End Parsing Data Files"};
        if (scanner.count(message.GetText()) > 0)
            posted.push_back({message.GetText(), message.GetProgress()});
    }
    // Delivers what was queued.
    const std::vector<Posted>& Delivered() {
        OrvaneTest::PumpEvents(50);
        return posted;
    }
    std::vector<Posted> posted;
};

class Scan : public BrowserTest::ExportedMedium {
protected:
    void SetUp() override {
        ExportedMedium::SetUp();
        if (IsSkipped())
            return;
        if (!BrowserTest::HavePdfMaker())
            GTEST_SKIP() << "ps2pdf is not installed";
        m_Doe = ExportPatient("Doe", {{"Implants", "two in the mandible", ""}, {"Canal", "left", ""}});
        m_Roe = ExportPatient("Roe", {});
        ASSERT_FALSE(m_Doe.empty());
        ASSERT_FALSE(m_Roe.empty());
        ASSERT_TRUE(BrowserTest::WritePdf(OnMedium("Documents/Report 1.pdf"), "First report"));
        ASSERT_TRUE(BrowserTest::WritePdf(OnMedium("Documents/SCAN.PDF"), "Second report"));
        ASSERT_TRUE(BrowserTest::WritePdf(OnMedium("Documents/Older/Report 0.pdf"), "Older report"));
        ASSERT_TRUE(Glimmer::ReadBrowserConfigurationFile(wxString::FromUTF8(OnMedium("Glimmer.xml")), m_Folders));
    }
    std::unique_ptr<FolderParser> Parser() const {
        return std::make_unique<FolderParser>(std::string(m_Folders.dataFolder.utf8_str()),
                                              std::string(m_Folders.documentsFolder.utf8_str()));
    }
    static std::string Folder(const wxFileName& file) { return std::string(file.GetPath().utf8_str()); }

    std::string m_Doe, m_Roe;
    Glimmer::BrowserConfiguration m_Folders;
};

TEST_F(Scan, FindsEveryAnalysisOfEachExportedVolumeAndTheReportsOfSubFoldersFirst) {
    auto parser = Parser();
    ASSERT_TRUE(parser->Parse());
    const Glimmer::VolumeRecords& volumes = parser->GetVolumes();
    ASSERT_EQ(volumes.size(), 3u);
    std::vector<const Glimmer::VolumeRecord*> doe, roe;
    for (const Glimmer::VolumeRecord& volume : volumes)
        (Folder(volume.fileName) == m_Doe ? doe : roe).push_back(&volume);
    ASSERT_EQ(doe.size(), 2u);
    ASSERT_EQ(roe.size(), 1u);
    EXPECT_EQ(Folder(roe[0]->fileName), m_Roe);
    // Each volume by one of its DICOM files; the patient's name from the DICOM data.
    for (const Glimmer::VolumeRecord* volume : {doe[0], doe[1], roe[0]}) {
        EXPECT_EQ(volume->fileName.GetExt(), "dcm");
        EXPECT_TRUE(volume->fileName.FileExists());
        EXPECT_EQ(volume->patientName, "Phantom Head");
    }
    EXPECT_EQ(doe[0]->fileName, doe[1]->fileName);
    const std::set<std::pair<std::string, std::string>> analyses = {
        {std::string(doe[0]->analysisName.utf8_str()), std::string(doe[0]->comment.utf8_str())},
        {std::string(doe[1]->analysisName.utf8_str()), std::string(doe[1]->comment.utf8_str())}};
    EXPECT_EQ(analyses, (std::set<std::pair<std::string, std::string>>{{"Implants", "two in the mandible"},
                                                                        {"Canal", "left"}}));
    const wxDateTime now = wxDateTime::Now();
    for (const Glimmer::VolumeRecord* volume : {doe[0], doe[1]}) {
        ASSERT_TRUE(volume->date.IsValid());
        EXPECT_LT(std::abs((now - volume->date).GetSeconds().ToLong()), 600) << volume->date.FormatISOCombined();
    }
    // The volume without an analysis is offered once, as such.
    EXPECT_TRUE(roe[0]->analysisName.empty());
    EXPECT_EQ(roe[0]->comment, "Any Analysis!");
    EXPECT_FALSE(roe[0]->date.IsValid());

    const Glimmer::ReportRecords& reports = parser->GetReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(std::string(reports[0].fileName.GetFullPath().utf8_str()), OnMedium("Documents/Older/Report 0.pdf"));
    const std::set<std::string> topLevel = {std::string(reports[1].fileName.GetFullName().utf8_str()),
                                            std::string(reports[2].fileName.GetFullName().utf8_str())};
    EXPECT_EQ(topLevel, (std::set<std::string>{"Report 1.pdf", "SCAN.PDF"})) << "the extension in any letters";
    for (const Glimmer::ReportRecord& report : reports) {
        ASSERT_TRUE(report.date.IsValid());
        EXPECT_LT(std::abs((now - report.date).GetSeconds().ToLong()), 600);
    }
}

// Clocks the document stamps read while a test holds one; the system's again after.
class ScopedClock {
public:
    explicit ScopedClock(std::time_t now) { Set(now); }
    ~ScopedClock() { Platform::Win32::SetTimeSource({}); }
    void Set(std::time_t now) {
        Platform::Win32::SetTimeSource([now] { return now; });
    }
};

// A part of its own added to the volume's default analysis, stored through the file-system data source as
// the viewer stores a new measure: the analysis keeps its name, comment and creation date.
void AddAPartToTheDefaultAnalysis(const std::string& first) {
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"));
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    ASSERT_NE(source, nullptr);
    wxString uid;
    ASSERT_TRUE(source->GetDefaultAnalysis3D(uid));
    wxMemoryOutputStream contents;
    IOWrapper::ObjectDescription description;
    ASSERT_TRUE(source->GetAnalysis3DContents(uid, contents, description));
    const std::string text = IOWrapper::MemoryText(contents);
    wxMemoryInputStream in(text.data(), text.size());
    VeloContext context;
    ASSERT_TRUE(context.LoadStream(in));
    context.AddPart("<Volume><Measure length=\"45.5\"/></Volume>", "VisuVolume", wxString(), wxString());
    wxMemoryOutputStream changed;
    ASSERT_TRUE(context.SaveToStream(changed));
    const std::string stored = IOWrapper::MemoryText(changed);
    ASSERT_NE(stored, text);
    wxMemoryInputStream out(stored.data(), stored.size());
    ASSERT_TRUE(source->SetAnalysis3DContents(uid, out, description));
    IOWrapperManager::Instance().Release();
}

// One volume exported twice onto one medium ("Ct", then "Ct#1"), a measure added to its analysis the day
// after the first: both records carry the analysis's name, comment and creation date, and only the time
// of its last store tells them apart; the volume page's rows show that time, so that the two rows read
// apart. They had read alike, name and date, though the second holds the later measure.
TEST_F(Scan, TwoExportsOfOneVolumeBeforeAndAfterAChangeAreListedApart) {
    const std::time_t created = 1767261600; // 1 January 2026, 10:00 UTC
    const std::time_t later = created + 26 * 3600;
    ScopedClock clock(created);
    ASSERT_FALSE(ExportPatient("Ct", {{"Implants", "two in the mandible", ""}}).empty());
    clock.Set(later);
    ASSERT_NO_FATAL_FAILURE(AddAPartToTheDefaultAnalysis(BrowserTest::WriteVolume(File("patients/Ct"), {})));
    ASSERT_FALSE(ExportPatient("Ct", {}).empty());
    ASSERT_TRUE(fs::is_directory(OnMedium("Data/Ct#1"))) << "the second export beside the first";

    auto parser = Parser();
    ASSERT_TRUE(parser->Parse());
    const Glimmer::VolumeRecords volumes = parser->GetVolumes();
    std::map<std::string, std::size_t> exports;
    for (std::size_t i = 0; i < volumes.size(); ++i)
        exports[fs::path(Folder(volumes[i].fileName)).filename().string()] = i;
    ASSERT_EQ(exports.count("Ct"), 1u);
    ASSERT_EQ(exports.count("Ct#1"), 1u);
    const Glimmer::VolumeRecord& before = volumes[exports["Ct"]];
    const Glimmer::VolumeRecord& after = volumes[exports["Ct#1"]];
    for (const Glimmer::VolumeRecord* record : {&before, &after}) {
        EXPECT_EQ(record->analysisName, "Implants");
        EXPECT_EQ(record->comment, "two in the mandible");
        ASSERT_TRUE(record->date.IsValid());
        EXPECT_EQ(record->date.GetTicks(), created);
    }
    ASSERT_TRUE(before.changed.IsValid());
    ASSERT_TRUE(after.changed.IsValid());
    EXPECT_EQ(before.changed.GetTicks(), created) << "the first export's analysis as it was stored";
    EXPECT_EQ(after.changed.GetTicks(), later) << "the second's with the measure";

    // The volume page as the browser shows it, the rows' texts as the user reads them.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "volumes", wxDefaultPosition, wxSize(400, 300));
    auto* page = new Glimmer::VolumePanel(frame);
    page->SetVolumes(volumes);
    frame->Show();
    OrvaneTest::PumpEvents(100);
    const auto rowText = [&](std::size_t index) {
        const auto* row = static_cast<Glimmer::VolumesItem*>(page->GetList()->GetItem(static_cast<int>(index)));
        std::vector<std::string> texts;
        for (const wxStaticText* text : {row->GetPatientText(), row->GetAnalysisText(), row->GetDateText(),
                                         row->GetChangedText(), row->GetCommentText()})
            texts.push_back(text->GetLabel().utf8_string());
        return texts;
    };
    const std::vector<std::string> first = rowText(exports["Ct"]), second = rowText(exports["Ct#1"]);
    EXPECT_NE(first, second) << "two rows alike";
    EXPECT_EQ(first[3], "Last changed " + Glimmer::ListDateText(before.changed).utf8_string());
    EXPECT_EQ(second[3], "Last changed " + Glimmer::ListDateText(after.changed).utf8_string());
    const auto* shown = static_cast<Glimmer::VolumesItem*>(page->GetList()->GetItem(static_cast<int>(exports["Ct#1"])));
    EXPECT_TRUE(shown->GetChangedText()->IsShownOnScreen());
    EXPECT_GT(shown->GetChangedText()->GetSize().x, 0);
    const wxRect area(frame->GetScreenPosition(), frame->GetSize());
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(area), "browser-two-exports-of-one-volume");
    frame->Destroy();
    OrvaneTest::PumpEvents(20);
}

TEST_F(Scan, PostsItsProgressFromTheDocumentsShareToTheVolumesShare) {
    Progress progress;
    {
        auto parser = Parser();
        ASSERT_TRUE(parser->Parse());
    }
    const std::vector<Posted>& posted = progress.Delivered();
    ASSERT_GE(posted.size(), 6u);
    const std::vector<std::pair<std::string, double>> start = {
        {"Parsing Data and Documents repositories", 0.02},
        {"Parsing Documents repositories", 0.03},
        {"Parsing Documents files", 0.03 + 0.47 / 3},
        {"Parsing Documents files", 0.03 + 2 * 0.47 / 3},
        {"Parsing Documents files", 0.50},
        {"End Parsing Documents repositories", 0.50}};
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(posted[i].text, start[i].first) << i;
        EXPECT_NEAR(posted[i].progress, start[i].second, 1e-9) << i;
    }
    // The two volumes share 0.49: each half a share once it is opened, the rest over its analyses.
    for (std::size_t i = start.size(); i < posted.size(); ++i) {
        EXPECT_EQ(posted[i].text, "Parsing Data Files") << i;
        EXPECT_GT(posted[i].progress, posted[i - 1].progress) << i;
    }
    EXPECT_NEAR(posted.back().progress, 0.99, 1e-9);
    EXPECT_EQ(posted.size(), start.size() + 1 + 2 + 1 + 1) << "Doe: opened, two analyses; Roe: opened, one record";
}

TEST_F(Scan, AStrayFileAmongTheVolumesAddsNoRecordButTakesItsShare) {
    OrvaneTest::WriteFile(OnMedium("Data/stray.txt"), "not a volume");
    {
        Progress progress;
        auto parser = Parser();
        EXPECT_TRUE(parser->Parse()) << "volumes were found";
        EXPECT_EQ(parser->GetVolumes().size(), 3u);
        EXPECT_NEAR(progress.Delivered().back().progress, 0.50 + 3 * 0.49 / 2, 1e-9);
    }
    // With nothing else in the folder the scan finds nothing.
    fs::remove_all(m_Doe);
    fs::remove_all(m_Roe);
    Progress progress;
    auto parser = Parser();
    EXPECT_FALSE(parser->Parse());
    EXPECT_TRUE(parser->GetVolumes().empty());
    EXPECT_EQ(parser->GetReports().size(), 3u);
    ASSERT_FALSE(progress.Delivered().empty());
    EXPECT_EQ(progress.Delivered().back().text, "Parsing Data Files");
    EXPECT_NEAR(progress.Delivered().back().progress, 0.99, 1e-9);
}

TEST_F(Scan, WithoutDocumentsTheProgressJumpsToHalfAndAnEmptyDataFolderEndsTheScan) {
    fs::remove_all(OnMedium("Documents"));
    {
        Progress progress;
        auto parser = Parser();
        EXPECT_TRUE(parser->Parse());
        EXPECT_TRUE(parser->GetReports().empty());
        const std::vector<Posted>& posted = progress.Delivered();
        ASSERT_GE(posted.size(), 3u);
        EXPECT_EQ(posted[1].text, "Parsing Documents repositories");
        EXPECT_NEAR(posted[1].progress, 0.03, 1e-9);
        EXPECT_EQ(posted[2].text, "End Parsing Documents repositories");
        EXPECT_NEAR(posted[2].progress, 0.50, 1e-9);
    }
    fs::remove_all(OnMedium("Data"));
    fs::create_directories(OnMedium("Data"));
    Progress progress;
    auto parser = Parser();
    EXPECT_FALSE(parser->Parse());
    EXPECT_EQ(progress.Delivered().back().text, "End Parsing Data Files");
    EXPECT_NEAR(progress.Delivered().back().progress, 0.99, 1e-9);
}

TEST_F(Scan, AFolderWithoutAVolumeAddsNothingAndAnUnreadableVolumeIsOfferedWithoutAnalysis) {
    // A folder without DICOM files, a link to a volume, and a folder whose DICOM file is no DICOM data:
    // the data source takes the last as a volume, whose description cannot be read.
    fs::create_directories(OnMedium("Data/Empty"));
    fs::create_directory_symlink(m_Doe, OnMedium("Data/Linked"));
    fs::create_directories(OnMedium("Data/Broken"));
    OrvaneTest::WriteFile(OnMedium("Data/Broken/ct1.dcm"), "no DICOM data");
    auto parser = Parser();
    EXPECT_TRUE(parser->Parse());
    std::multiset<std::string> folders;
    for (const Glimmer::VolumeRecord& volume : parser->GetVolumes()) {
        folders.insert(Folder(volume.fileName));
        if (Folder(volume.fileName) == OnMedium("Data/Broken")) {
            EXPECT_TRUE(volume.analysisName.empty());
            EXPECT_EQ(volume.comment, "Any Analysis!");
            EXPECT_FALSE(volume.date.IsValid());
        }
    }
    EXPECT_EQ(folders, (std::multiset<std::string>{m_Doe, m_Doe, m_Roe, OnMedium("Data/Broken")}));
}

// A volume whose analysis, its default, is gone from its folder beside one made since, exported: the
// export names the one left off, and the browser offers the volume with the analysis made since, as the
// medium's viewer opens it. A medium without the default it named had been offered as a volume of no
// analysis, its viewer then making an empty one.
TEST_F(Scan, AVolumeExportedWithoutItsAnalysisGoneIsOfferedWithTheOneMadeSince) {
    const std::string first =
        BrowserTest::WriteVolume(File("patients/Lee"), {{"Gone", "", ""}, {"Made since", "", ""}});
    ASSERT_FALSE(first.empty());
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(
        IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"));
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    ASSERT_NE(source, nullptr);
    wxString gone;
    wxFileName file;
    ASSERT_TRUE(source->GetDefaultAnalysis3D(gone) && source->GetObjectFileName(gone, file));
    ASSERT_TRUE(fs::remove(std::string(file.GetFullPath().utf8_str())));
    ASSERT_TRUE(Velo::AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(File("patients/Lee"))));
    IOWrapperManager::Instance().Release();
    const std::vector<std::string> messages = m_Dialogs.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Export successfully completed.\n\nNot on the medium: " +
                                   std::string(file.GetFullPath().utf8_str()) +
                                   ": No such file or directory");
    auto parser = Parser();
    ASSERT_TRUE(parser->Parse());
    std::vector<std::string> offered;
    for (const Glimmer::VolumeRecord& volume : parser->GetVolumes())
        if (Folder(volume.fileName) == OnMedium("Data/Lee"))
            offered.push_back(std::string(volume.analysisName.utf8_str()));
    EXPECT_EQ(offered, std::vector<std::string>{"Made since"});
}

// The volumes are read at once, of several sizes here, and still offered in the order the Data folder
// lists them, each volume's records together; a scan cancelled before it began takes none.
TEST_F(Scan, VolumesReadAtOnceComeInTheDataFoldersOrder) {
    for (int i = 0; i < 6; ++i) {
        fs::copy(m_Doe, OnMedium("Data/Doe " + std::to_string(i)), fs::copy_options::recursive);
        fs::copy(m_Roe, OnMedium("Data/Roe " + std::to_string(i)), fs::copy_options::recursive);
    }
    std::vector<std::string> expected;
    for (const fs::directory_entry& entry : fs::directory_iterator(OnMedium("Data"))) {
        const std::string folder = entry.path().string();
        const bool twoAnalyses = entry.path().filename().string().rfind("Doe", 0) == 0;
        expected.insert(expected.end(), twoAnalyses ? 2 : 1, folder);
    }
    Progress progress;
    {
        auto parser = Parser();
        ASSERT_TRUE(parser->Parse());
        std::vector<std::string> folders;
        for (const Glimmer::VolumeRecord& volume : parser->GetVolumes())
            folders.push_back(Folder(volume.fileName));
        EXPECT_EQ(folders, expected);
    }
    const std::vector<Posted>& posted = progress.Delivered();
    ASSERT_FALSE(posted.empty());
    for (std::size_t i = 1; i < posted.size(); ++i)
        EXPECT_GE(posted[i].progress, posted[i - 1].progress) << i;
    EXPECT_NEAR(posted.back().progress, 0.99, 1e-9);

    const std::atomic<bool> cancelled{true};
    FolderParser cancelledParser(std::string(m_Folders.dataFolder.utf8_str()), std::string(), &cancelled);
    EXPECT_FALSE(cancelledParser.Parse());
    EXPECT_TRUE(cancelledParser.GetVolumes().empty());
}

// A volume folder of hundreds of entries, more than one batch of its listing: its volume is still read
// from the first volume file the file system lists (a folder named like one is no file), and a folder
// nested in it under a folder named Data, wherever the listing gives it, still counts as a volume
// folder and takes its share.
TEST_F(Scan, AVolumeFolderOfHundredsOfEntriesGivesItsFirstListedVolumeFileAndItsNestedFolders) {
    for (int i = 0; i < 300; ++i)
        OrvaneTest::WriteFile(m_Doe + "/note" + std::to_string(i) + ".txt", "not a volume");
    fs::create_directories(m_Doe + "/folder.dcm");
    fs::create_directories(m_Doe + "/Data/Inner");
    std::string first;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Doe)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.substr(name.size() - 4) == ".dcm" && entry.is_regular_file()) {
            first = entry.path().string();
            break;
        }
    }
    ASSERT_FALSE(first.empty());
    Progress progress;
    {
        auto parser = Parser();
        ASSERT_TRUE(parser->Parse());
        std::size_t fromDoe = 0;
        for (const Glimmer::VolumeRecord& volume : parser->GetVolumes())
            if (Folder(volume.fileName) == m_Doe) {
                ++fromDoe;
                EXPECT_EQ(std::string(volume.fileName.GetFullPath().utf8_str()), first);
            }
        EXPECT_EQ(fromDoe, 2u);
    }
    ASSERT_FALSE(progress.Delivered().empty());
    EXPECT_NEAR(progress.Delivered().back().progress, 0.50 + 2 * 0.49 / 3, 1e-9)
        << "Doe, Roe and the folder inside Doe's Data folder";
}

TEST(VolumeFolderCount, CountsTheFoldersWhoseParentIsNamedDataButNoHiddenOrLinkedOnes) {
    const OrvaneTest::ScopedTempDir medium;
    const std::string data = medium.File("Data");
    for (const char* folder : {"Doe", "Roe/Data/Nested", "Roe/data/Lower", ".hidden/Data/Inside", "Files"})
        fs::create_directories(data + "/" + folder);
    for (int i = 0; i < 3; ++i)
        OrvaneTest::WriteFile(data + "/Doe/ct" + std::to_string(i) + ".dcm", "slice");
    OrvaneTest::WriteFile(data + "/stray.dcm", "not a folder");
    fs::create_directory_symlink(data + "/Doe", data + "/Linked");
    // Doe, Roe and Files below Data, Nested below the inner Data; not Lower (its parent is "data"),
    // nothing in or below the hidden folder, not the link.
    EXPECT_EQ(Glimmer::wxParserTraverser::CountVolumeFolders(wxString::FromUTF8(data)), 4u);
    EXPECT_EQ(Glimmer::wxParserTraverser::CountVolumeFolders(wxString::FromUTF8(medium.File("missing"))), 0u);
}

} // namespace
