// The disc export through a fake burning program that records its arguments: the copy command it is
// handed (the whole medium, the staging folder as the disc's data folder), and how a busy or failing
// program ends the export.
#include "ExportTestFixture.h"

#include "App/Export/ExportCD.h"
#include "App/Export/ExportManager.h"
#include "App/Manager/AppManager.h"
#include "TarvosClient/PrivateTempFolder.h"

#include "ExternalTool.h"
#include "FakeProgram.h"
#include "ScopedTempDir.h"

#include <filesystem>
#include <sstream>

using OrvaneTest::FakeProgram;
using OrvaneTest::ReadFile;
using VeloCore::ExportCD;

namespace fs = std::filesystem;

namespace {

const std::string Prefix = "-CopyFileCommand:";

class DiscExport : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        if (IsSkipped())
            return;
        m_Disc = File("disc");
        fs::create_directories(m_Disc);
        m_Burner = std::make_unique<FakeProgram>(File(""), "burner", 1, Free());
        Put(false, "Ombrel/Target", m_Burner->Path());
        ExportCD::SetSleep([this](int milliseconds) {
            EXPECT_EQ(milliseconds, 2000);
            ++m_Waits;
            if (m_AfterWait)
                m_AfterWait();
        });
    }
    std::string Free() const { return "<ResponseBuzzy DriverLetter=\"" + m_Disc + "\" IsBuzzy=\"false\"/>\n"; }
    bool ExportToDisc() { return Velo::AppManager::GetInstance().ExportToDisc(wxString::FromUTF8(Patient())); }
    // The command file the copy job was handed.
    std::string CommandFile() const {
        const auto runs = m_Burner->Runs();
        if (runs.empty() || runs.back().size() != 1 || runs.back()[0].rfind(Prefix, 0) != 0)
            return std::string();
        return runs.back()[0].substr(Prefix.size());
    }
    // The values of one attribute of every CopyPath, one a line, as xmllint reads them.
    static std::string Attributes(const std::string& file, const std::string& name) {
        return OrvaneTest::ToolOutput({"xmllint", "--xpath", "//CopyPath/@" + name, file});
    }

    std::string m_Disc;
    std::unique_ptr<FakeProgram> m_Burner;
    int m_Waits = 0;
    std::function<void()> m_AfterWait;
};

TEST_F(DiscExport, TheCopyCommandListsTheWholeMediumWithTheStagingFolderAsTheDataFolder) {
    ASSERT_TRUE(ExportToDisc());
    EXPECT_EQ(m_Burner->Runs().size(), 4u);
    const std::string command = CommandFile();
    ASSERT_FALSE(command.empty());
    EXPECT_EQ(command.rfind(TarvosHelper::PrivateTempFolder::Path() + "/", 0), 0u) << "in the private folder";
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    ASSERT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", command}).Succeeded()) << ReadFile(command);
    EXPECT_EQ(OrvaneTest::ToolOutput({"xmllint", "--xpath", "string(/vantel/FileCopierCommand/@CopyType)", command}),
              "CDRom\n");
    EXPECT_EQ(Attributes(command, "Destination"), ReadFile(OrvaneTest::TestDataDir() + "/export-medium/disc-destinations.txt"));

    // Every source is there, the installation's, the generated files of the private folder and the
    // staging folder with the patient's data.
    std::istringstream sources(Attributes(command, "Source"));
    std::vector<std::string> paths;
    for (std::string line; std::getline(sources, line);)
        paths.push_back(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
    ASSERT_EQ(paths.size(), 12u);
    EXPECT_EQ(paths[0], m_Installation->Viewer());
    for (const std::string& path : paths)
        EXPECT_TRUE(fs::exists(path)) << path;
    const std::string staging = TarvosHelper::PrivateTempFolder::Path() + "/BurnDir/";
    EXPECT_EQ(paths.back(), staging);
    EXPECT_TRUE(fs::exists(staging + "Doe/ct1.dcm"));
}

TEST_F(DiscExport, ADiscHoldingThisViewerGetsTheDataAlone) {
    fs::create_directories(m_Disc + "/Lumetra");
    fs::copy_file(ViewerTest::VersionedProgram("3.5.7.0"), m_Disc + "/Lumetra/velo2-bellmoor");
    ASSERT_TRUE(ExportToDisc());
    const std::string command = CommandFile();
    ASSERT_FALSE(command.empty());
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(Attributes(command, "Destination"), " Destination=\"\\Data\\\"\n");
}

TEST_F(DiscExport, ABurnerStillBusyAfterItsShutDownIsAskedFiveTimesAndTheExportFails) {
    m_AfterWait = [this] { m_Burner->SetAnswer("<ResponseBuzzy IsBuzzy=\"true\"/>", 1); };
    EXPECT_FALSE(ExportToDisc());
    const auto runs = m_Burner->Runs();
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0], std::vector<std::string>{"-QueryAvailable"});
    EXPECT_EQ(runs[1], std::vector<std::string>{"-ShutDown"});
    for (std::size_t i = 2; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], std::vector<std::string>{"-QueryAvailable"}) << i;
    EXPECT_EQ(m_Waits, 6) << "after the shut-down and after each of the five queries";
    EXPECT_TRUE(m_Dialogs.shown.empty()) << "the manager's caller reports the failure";
}

TEST_F(DiscExport, ABurnerEndingWithZeroFailsEveryCommand) {
    ExportCD burner;
    ASSERT_TRUE(burner.IsAvailable());
    const std::string staging = File("staging");
    fs::create_directories(staging);
    m_Burner->SetAnswer(Free(), 0);
    EXPECT_FALSE(burner.Copy(wxString::FromUTF8(staging)));
    EXPECT_FALSE(CommandFile().empty()) << "the command was handed over";
    EXPECT_FALSE(burner.IsAvailable());
    EXPECT_FALSE(burner.ShutDown());
    EXPECT_EQ(m_Waits, 0);

    // Busy at the start: the box, and no other command.
    m_Burner->SetAnswer("<ResponseBuzzy IsBuzzy=\"true\"/>", 1);
    const std::size_t before = m_Burner->Runs().size();
    EXPECT_FALSE(ExportToDisc());
    EXPECT_EQ(m_Burner->Runs().size(), before + 1);
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Disc export not available.\n\nPlease check if disc burning is in progress."});
}

TEST_F(DiscExport, AnIncompleteMediumIsLoggedAndNoCopyJobStarts) {
    fs::remove(m_Installation->ProgramFolder() + "/" + std::string(VeloCore::ExportManager::GetSetupName().utf8_str()));
    EXPECT_FALSE(ExportToDisc());
    const auto runs = m_Burner->Runs();
    ASSERT_EQ(runs.size(), 3u) << "query, shut-down, query: no copy job";
    const std::vector<std::string> errors = Logged(1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "ExportManager: invalid path " + m_Installation->ProgramFolder() + "/LumetraSetup.exe");
    EXPECT_EQ(errors[1], "ExportCD: Can't create xml config file");
}

} // namespace
