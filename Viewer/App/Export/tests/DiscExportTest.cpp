// The disc export through a fake burning program that records its arguments: the copy command it is
// handed (the whole medium, the staging folder as the disc's data folder), and how a busy or failing
// program ends the export; then through the build's own burning program, writing a disc image that
// isoinfo reads back, or stopping the export where there is no writer.
#include "ExportTestFixture.h"

#include "App/Export/ExportCD.h"
#include "App/Export/ExportManager.h"
#include "App/Manager/AppManager.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/IOWrapperText.h"
#include "TarvosClient/PrivateTempFolder.h"

#include "DiscImage.h"
#include "ExternalTool.h"
#include "FakeProgram.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include <wx/dialog.h>
#include <wx/mstream.h>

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
        m_Burner->SetAnswerFor("-ListFolder:", "<DiscFolder Path=\"\\Data\\\"/>\n", 1);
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
    EXPECT_EQ(m_Burner->Runs().size(), 5u) << "query, the disc's data folder, shut-down, query, copy";
    EXPECT_EQ(m_Burner->Runs()[1], std::vector<std::string>{"-ListFolder:\\Data\\"});
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"The disc is written."}) << "the end is told";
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
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0], std::vector<std::string>{"-QueryAvailable"});
    EXPECT_EQ(runs[2], std::vector<std::string>{"-ShutDown"});
    for (std::size_t i = 3; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], std::vector<std::string>{"-QueryAvailable"}) << i;
    EXPECT_EQ(m_Waits, 6) << "after the shut-down and after each of the five queries";
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"Disc export not available."})
        << "a disc that was not written is told";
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

// A disc whose data folder the burner cannot list is not written: the volume's folder named without the
// listing could hide a volume an earlier session wrote. The message says so, with the burner's words.
TEST_F(DiscExport, ADiscWhoseDataFolderCannotBeListedIsNotWrittenAndTheMessageSaysWhy) {
    const struct Case {
        const char* what;
        const char* answer;
        int exitCode;
        const char* errors;
        const char* told;
    } cases[] = {
        {"the burner fails", "", 0, "disc-burner: the disc in \"/dev/sr0\" cannot be read\n",
         "The disc in \"/dev/sr0\" cannot be read"},
        {"the burner answers no listing", "<ResponseBuzzy IsBuzzy=\"false\"/>\n", 1, "",
         "The burning program's answer is no listing of the folder."},
    };
    for (const Case& c : cases) {
        m_Burner->SetAnswerFor("-ListFolder:", c.answer, c.exitCode, c.errors);
        const std::size_t before = m_Burner->Runs().size();
        m_Dialogs.shown.clear();
        EXPECT_FALSE(ExportToDisc()) << c.what;
        const auto runs = m_Burner->Runs();
        ASSERT_EQ(runs.size(), before + 2) << c.what << ": the query and the listing, no shut-down nor copy";
        EXPECT_EQ(runs.back(), std::vector<std::string>{"-ListFolder:\\Data\\"});
        ASSERT_EQ(m_Dialogs.Messages().size(), 1u) << c.what;
        const std::string message = m_Dialogs.Messages()[0];
        EXPECT_EQ(message.rfind("The disc's folder /Data/ could not be read: nothing was written, so that no volume "
                                "the disc holds is hidden.\n\n",
                                0),
                  0u)
            << message;
        EXPECT_NE(message.find(c.told), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(m_Dialogs.shown[0].title, "Error");
        EXPECT_TRUE(CommandFile().empty()) << c.what << ": no copy job";
    }
}

TEST_F(DiscExport, AnIncompleteMediumIsToldByWhatItLacksAndNoCopyJobStarts) {
    fs::remove(m_Installation->ProgramFolder() + "/" + std::string(VeloCore::ExportManager::GetSetupName().utf8_str()));
    EXPECT_FALSE(ExportToDisc());
    const auto runs = m_Burner->Runs();
    ASSERT_EQ(runs.size(), 4u) << "query, the disc's data folder, shut-down, query: no copy job";
    const std::vector<std::string> errors = Logged(1);
    const std::string told =
        "The export cannot be made without " + m_Installation->ProgramFolder() + "/LumetraSetup.exe.";
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "ExportManager: invalid path " + m_Installation->ProgramFolder() + "/LumetraSetup.exe");
    EXPECT_EQ(errors[1], "ExportCD: Can't create xml config file");
    EXPECT_EQ(errors[2], "The disc export failed: " + told);
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{told});
}

} // namespace

namespace {


// The disc export through the disc-burning program of the build, writing the disc image of the test's
// own that stands for a blank disc.
class BurnerExport : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        if (IsSkipped())
            return;
        if (!OrvaneTest::HaveTool("xorriso"))
            GTEST_SKIP() << "xorriso is not installed";
        fs::create_directories(File("run"));
        fs::create_directories(File("discs"));
        m_Runtime.emplace("XDG_RUNTIME_DIR", File("run").c_str());
        m_Image.emplace("ORVANE_DISC_IMAGE", Image().c_str());
        Put(false, "Ombrel/Target", ORVANE_DISC_BURNER);
        ExportCD::SetSleep([](int) {});
    }
    void TearDown() override {
        m_Image.reset();
        m_Runtime.reset();
        ExportFixture::TearDown();
    }
    std::string Image() const { return File("discs/export.iso"); }
    bool ExportToDisc() { return Velo::AppManager::GetInstance().ExportToDisc(wxString::FromUTF8(Patient())); }
    // The image's files and folders, one a line in name order, as isoinfo's Rock Ridge tree lists them.
    std::vector<std::string> ImagePaths() const {
        std::istringstream lines(OrvaneTest::ToolOutput({"isoinfo", "-R", "-f", "-i", Image()}));
        std::vector<std::string> paths;
        for (std::string line; std::getline(lines, line);)
            paths.push_back(line);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    std::optional<OrvaneTest::ScopedVariable> m_Runtime;
    std::optional<OrvaneTest::ScopedVariable> m_Image;
};

TEST_F(BurnerExport, TheDiscImageHoldsWhatTheCopyListCopiesOntoADriveByteForByte) {
    if (!OrvaneTest::HaveTool("isoinfo"))
        GTEST_SKIP() << "isoinfo is not installed";
    ASSERT_TRUE(ExportToDisc());
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{"The disc is written."});
    m_Dialogs.shown.clear();
    ASSERT_TRUE(fs::exists(Image()));
    EXPECT_TRUE(Logged(1).empty());

    // The same medium onto a drive, the copy list's sources copied by the USB export.
    const std::string drive = File("drive");
    const ViewerTest::RemovableDrives drives(drive);
    m_Dialogs.answer = [](wxDialog* dialog) {
        return dialog->GetName() == "ChooseVolumeDialog" ? ViewerTest::PressOk(dialog) : wxID_OK;
    };
    ASSERT_TRUE(Velo::AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(Patient())));
    std::vector<std::string> onDrive;
    for (const auto& entry : fs::recursive_directory_iterator(drive))
        onDrive.push_back("/" + entry.path().lexically_relative(drive).generic_string());
    std::sort(onDrive.begin(), onDrive.end());
    ASSERT_EQ(ImagePaths(), onDrive);
    for (const char* top : {"/glimmer-bellmoor", "/Glimmer.xml", "/Autorun.inf", "/Lumetra/velo2-bellmoor",
                            "/Lumetra/LumetraSetup.exe", "/Data/Doe/ct1.dcm"})
        EXPECT_NE(std::find(onDrive.begin(), onDrive.end(), top), onDrive.end()) << top;
    // The patient's data as the staging folder held it (each copy of the data writes its own file table),
    // everything else as on the drive.
    const std::string staging = TarvosHelper::PrivateTempFolder::Path() + "/BurnDir";
    for (const std::string& path : onDrive) {
        const std::string source = path.rfind("/Data/", 0) == 0 ? staging + path.substr(5) : drive + path;
        if (fs::is_directory(source))
            continue;
        EXPECT_EQ(OrvaneTest::ToolOutput({"isoinfo", "-R", "-i", Image(), "-x", path}), ReadFile(source)) << path;
    }
    // Everyone may read the medium and run its programs, the generated files of the process's private
    // folder too.
    const std::string listing = OrvaneTest::ToolOutput({"isoinfo", "-R", "-l", "-i", Image()});
    for (const auto& [name, mode] : {std::pair<std::string, std::string>{" velo2-bellmoor \n", "-r-xr-xr-x"},
                                     {" glimmer-bellmoor \n", "-r-xr-xr-x"},
                                     {" Glimmer.xml \n", "-r--r--r--"},
                                     {" Autorun.inf \n", "-r--r--r--"},
                                     {" LocalConfig.ini \n", "-r--r--r--"}}) {
        const std::size_t line = listing.find(name);
        ASSERT_NE(line, std::string::npos) << name << " in " << listing;
        EXPECT_EQ(listing.substr(listing.rfind('\n', line) + 1, 10), mode) << name;
    }
}

// The same volume exported twice onto the disc and twice onto a USB key: the disc's table of contents
// lists a session per export, and the last session holds both volumes, the second beside the first under
// a name of its own as on the key, each slice byte for byte the patient's; the first session's own tree
// still holds the first.
TEST_F(BurnerExport, TwoExportsOfOneVolumeKeepBothVolumesOnTheDiscInTwoSessionsAsOnAKey) {
    std::vector<std::string> slices;
    for (const auto& entry : fs::directory_iterator(Patient()))
        if (entry.path().extension() == ".dcm")
            slices.push_back(entry.path().filename().string());
    ASSERT_FALSE(slices.empty());
    ASSERT_TRUE(ExportToDisc());
    ASSERT_TRUE(ExportToDisc());
    const std::string drive = File("drive");
    const ViewerTest::RemovableDrives drives(drive);
    m_Dialogs.answer = [](wxDialog* dialog) {
        return dialog->GetName() == "ChooseVolumeDialog" ? ViewerTest::PressOk(dialog) : wxID_OK;
    };
    ASSERT_TRUE(Velo::AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(Patient())));
    ASSERT_TRUE(Velo::AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(Patient())));

    const std::vector<std::string> sessions = OrvaneTest::ImageSessions(Image());
    ASSERT_EQ(sessions.size(), 2u) << "a session per export";
    const std::string latest = File("latest"), earlier = File("earlier");
    ASSERT_TRUE(OrvaneTest::ExtractImageSession(Image(), sessions.back(), latest));
    ASSERT_TRUE(OrvaneTest::ExtractImageSession(Image(), sessions.front(), earlier));
    const auto volumes = [](const std::string& root) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root + "/Data"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(volumes(latest), (std::vector<std::string>{"Doe", "Doe#1"}));
    EXPECT_EQ(volumes(drive), (std::vector<std::string>{"Doe", "Doe#1"}));
    EXPECT_EQ(volumes(earlier), std::vector<std::string>{"Doe"}) << "the first session's own tree";
    for (const std::string& slice : slices) {
        const std::string source = ReadFile(Patient() + "/" + slice);
        for (const std::string& copy : {latest + "/Data/Doe/", latest + "/Data/Doe#1/",
                                        earlier + "/Data/Doe/", drive + "/Data/Doe/", drive + "/Data/Doe#1/"})
            EXPECT_TRUE(ReadFile(copy + slice) == source) << copy << slice;
    }
}

// The volume's analysis, with a screenshot below it, gone from its folder beside an analysis made since:
// the disc is written with the volume and the analysis made since, on which its table opens, and nothing
// of the one gone, whose file, why and screenshot the end's message names after the words that the disc
// is written. The export had been refused over the analysis gone, the disc never to be written.
TEST_F(BurnerExport, AnAnalysisGoneFromTheFolderIsLeftOffTheDiscAndNamedWhenTheDiscIsWritten) {
    Patient();
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    ASSERT_NE(source, nullptr);
    wxString gone, made, screenshot;
    wxFileName file;
    ASSERT_TRUE(source->GetDefaultAnalysis3D(gone) && source->GetObjectFileName(gone, file));
    OrvaneTest::WriteFile(File("shot.png"), "a screenshot");
    ASSERT_TRUE(source->CreateSnapshot(gone, wxFileName(wxString::FromUTF8(File("shot.png"))), screenshot));
    const std::string text = "<vantel><VeloContext Uid=\"made since\"/></vantel>";
    wxMemoryInputStream content(text.data(), text.size());
    ASSERT_TRUE(source->CreateAnalysis3D(content, IOWrapper::ObjectDescription(), made));
    ASSERT_TRUE(fs::remove(file.GetFullPath().utf8_string()));

    ASSERT_TRUE(ExportToDisc());
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{
                  "The disc is written.\n\nNot on the medium: " + file.GetFullPath().utf8_string() +
                  ": No such file or directory, with its 1 screenshot"});
    const std::vector<std::string> sessions = OrvaneTest::ImageSessions(Image());
    ASSERT_EQ(sessions.size(), 1u);
    const std::string disc = File("disc");
    ASSERT_TRUE(OrvaneTest::ExtractImageSession(Image(), sessions.back(), disc));
    EXPECT_FALSE(fs::exists(disc + "/Data/Doe/Captures")) << OrvaneTest::FolderTree(disc + "/Data");
    IOWrapper::IOFSWrapper onTheDisc(wxFileName(wxString::FromUTF8(disc + "/Data/Doe/ct1.dcm")),
                                     "Lumetra Imaging", "3.5.7.0");
    IOWrapper::UidList analyses;
    ASSERT_TRUE(onTheDisc.GetAnalysis3DUIDList(analyses));
    ASSERT_EQ(analyses.size(), 1u);
    wxString current;
    ASSERT_TRUE(onTheDisc.GetDefaultAnalysis3D(current));
    EXPECT_EQ(current, analyses.front()) << "the disc opens on no analysis it holds";
    wxMemoryOutputStream stored;
    IOWrapper::ObjectDescription description;
    ASSERT_TRUE(onTheDisc.GetAnalysis3DContents(current, stored, description));
    EXPECT_EQ(IOWrapper::MemoryText(stored), text);
    EXPECT_TRUE(onTheDisc.TakeUnreadable().empty());
    EXPECT_TRUE(onTheDisc.TakeGone().empty());
}

// An image of random bytes as the disc holds nothing that takes a further session: the message says so,
// in the burner's words, and the image stays as it was.
TEST_F(BurnerExport, AnImageOfRandomBytesIsToldByWhatItLacks) {
    std::string noise(200000, '\0');
    unsigned seed = 7;
    for (char& byte : noise)
        byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    OrvaneTest::WriteFile(Image(), noise);
    EXPECT_FALSE(ExportToDisc());
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{
                  "Disc export not available.\n\nNo disc can be written: ORVANE_DISC_IMAGE names \"" +
                  Image() + "\", which holds no image that can take a further session"});
    EXPECT_EQ(ReadFile(Image()), noise);
}

TEST_F(BurnerExport, WithNoWriterAndNoImageTheExportStopsWithItsMessageAndWritesNothing) {
    m_Image.emplace("ORVANE_DISC_IMAGE", nullptr);
    const std::string drives = OrvaneTest::ToolOutput({"xorriso", "-pkt_output", "on", "-devices"});
    if (drives.find("-dev '") != std::string::npos)
        GTEST_SKIP() << "this machine has a disc drive, which the export would write";
    // The process's staging folder of an earlier export goes first.
    const std::string staging = TarvosHelper::PrivateTempFolder::Path() + "/BurnDir";
    fs::remove_all(staging);
    EXPECT_FALSE(ExportToDisc());
    // The burner's own words say why.
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Disc export not available.\n\nNo disc can be written: "
                                       "this machine has no disc writer"});
    ASSERT_EQ(m_Dialogs.shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.shown[0].title, "Disc export information");
    EXPECT_FALSE(fs::exists(staging)) << "no data staged";
    EXPECT_EQ(OrvaneTest::FileNames(File("discs")), std::vector<std::string>());
}

} // namespace
