// The disc burner as the viewer's disc export runs it: its answer to the availability query for a disc
// image standing for a blank disc (and for none), a copy job written into that image and read back by
// isoinfo (an independent reader), the command files it refuses without writing anything, a second
// session onto the image, and a job that stays writing (a stand-in of xorriso) ended by the shut-down.
#include "DiscBurner/BurnJob.h"
#include "DiscBurner/DiscDrive.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include "DiscImage.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SmallFileSystem.h"
#include "SpawnChild.h"
#include "UnwritablePath.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using OrvaneTest::ReadFile;
using OrvaneTest::RunTool;
using OrvaneTest::ToolErrors;
using OrvaneTest::ToolResult;
using OrvaneTest::WriteFile;

namespace {

const char* const Burner = ORVANE_DISC_BURNER;


std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// The files and folders in a folder, one a line in name order, "/" after a folder.
std::string Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

class DiscBurner : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OrvaneTest::HaveTool("xorriso"))
            GTEST_SKIP() << "xorriso is not installed";
        fs::create_directories(m_Dir.File("run"));
        fs::create_directories(m_Dir.File("discs"));
        // The lock of the test's own jobs, apart from any other test's and the user's.
        m_Runtime.emplace("XDG_RUNTIME_DIR", m_Dir.File("run").c_str());
        m_Image.emplace("ORVANE_DISC_IMAGE", Image().c_str());
    }

    std::string Image() const { return m_Dir.File("discs/disc.iso"); }
    std::string File(const std::string& name) const { return m_Dir.File(name); }
    void UseImage(const char* path) { m_Image.emplace("ORVANE_DISC_IMAGE", path); }

    // The query's answer on its standard output, its messages on the test's.
    static ToolResult Query() { return RunTool({Burner, "-QueryAvailable"}); }
    // An attribute of the reply as xmllint reads it; "<none>" when it is missing.
    std::string ReplyAttribute(const std::string& reply, const std::string& name) const {
        const std::optional<ToolResult> checked = OrvaneTest::XmlLint(reply);
        if (!checked)
            ADD_FAILURE() << "xmllint is not installed";
        if (!checked || !checked->Succeeded())
            return "<not XML>";
        const std::string file = File("reply.xml");
        WriteFile(file, reply);
        const auto value = [&file](const std::string& expression) {
            std::string text = OrvaneTest::ToolOutput({"xmllint", "--xpath", expression, file});
            if (!text.empty() && text.back() == '\n')
                text.pop_back();
            return text;
        };
        return value("count(/ResponseBuzzy/@" + name + ")") == "1" ? value("string(/ResponseBuzzy/@" + name + ")")
                                                                   : "<none>";
    }

    // A copy command file as the viewer writes it, each item a source and its destination on the disc.
    std::string CommandFile(const std::vector<std::pair<std::string, std::string>>& items,
                            const std::string& name = "command.xml") const {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<vantel type=\"FileCopier\" version=\"1.0\">\n"
                           "  <FileCopierCommand Version=\"1.0\" CopyType=\"CDRom\">\n"
                           "    <CopyPathes>\n";
        const auto escaped = [](const std::string& value) {
            std::string out;
            for (const char c : value)
                out += c == '&' ? "&amp;" : c == '"' ? "&quot;" : c == '<' ? "&lt;" : std::string(1, c);
            return out;
        };
        for (const auto& item : items)
            text += "      <CopyPath Source=\"" + escaped(item.first) + "\" Destination=\"" + escaped(item.second) +
                    "\"/>\n";
        text += "    </CopyPathes>\n  </FileCopierCommand>\n</vantel>\n";
        const std::string file = File(name);
        WriteFile(file, text);
        return file;
    }

    // Runs a copy job; its standard output and error in the output.
    static ToolResult Copy(const std::string& commandFile, bool quoted = true) {
        return RunTool({Burner, "-CopyFileCommand:" + (quoted ? "\"" + commandFile + "\"" : commandFile)},
                       ToolErrors::Capture);
    }

    // A file of the image by its Rock Ridge path, as isoinfo reads it.
    std::string FromImage(const std::string& path) const {
        return OrvaneTest::ToolOutput({"isoinfo", "-R", "-i", Image(), "-x", path});
    }
    // The image's paths, one a line, in isoinfo's order of the tree named: "-R" Rock Ridge, "-J" Joliet
    // (its names in Latin-1).
    std::string ImagePaths(const std::string& tree) const {
        std::vector<std::string> arguments = {"isoinfo", tree, "-f", "-i", Image()};
        if (tree == "-J")
            arguments.insert(arguments.begin() + 1, {"-j", "iso8859-1"});
        std::istringstream lines(OrvaneTest::ToolOutput(arguments));
        std::vector<std::string> paths;
        for (std::string line; std::getline(lines, line);)
            paths.push_back(line);
        std::sort(paths.begin(), paths.end());
        std::string text;
        for (const std::string& path : paths)
            text += path + "\n";
        return text;
    }

    // The tree of one session of the image, extracted into a new folder of that name.
    std::string Extract(const std::string& sector, const std::string& name) const {
        EXPECT_TRUE(OrvaneTest::ExtractImageSession(Image(), sector, File(name))) << sector;
        return File(name);
    }

    OrvaneTest::ScopedTempDir m_Dir;
    std::optional<OrvaneTest::ScopedVariable> m_Runtime;
    std::optional<OrvaneTest::ScopedVariable> m_Image;
};

TEST_F(DiscBurner, AnswersFreeWithTheImageAsTheDriveWhenTheImageStandsForABlankOrAppendableDisc) {
    const ToolResult missing = Query();
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(ReplyAttribute(missing.output, "IsBuzzy"), "false") << missing.output;
    EXPECT_EQ(ReplyAttribute(missing.output, "DriverLetter"), Image());
    EXPECT_FALSE(fs::exists(Image())) << "the query writes nothing";

    WriteFile(Image(), "");
    EXPECT_EQ(ReplyAttribute(Query().output, "IsBuzzy"), "false") << "an empty file is a blank disc";

    // A path with the characters XML escapes comes back as it is.
    const std::string odd = File("discs/a&b \"c\" <d>.iso");
    UseImage(odd.c_str());
    const ToolResult escaped = Query();
    EXPECT_EQ(ReplyAttribute(escaped.output, "DriverLetter"), odd) << escaped.output;
}

TEST_F(DiscBurner, AnswersBusyWithoutADriveWhenNoImageOrDriveCanBeWritten) {
    fs::create_directories(File("discs/folder.iso"));
    WriteFile(File("discs/noise.iso"), RandomBytes(100000, 3));
    const std::string missingFolder = File("no-such-folder/disc.iso");
    const struct {
        const char* what;
        std::string image;
    } cases[] = {
        {"a folder", File("discs/folder.iso")},
        {"a file that holds no image", File("discs/noise.iso")},
        {"a missing folder", missingFolder},
        {"a relative path", "discs/disc.iso"},
        {"an empty value", ""},
    };
    for (const auto& c : cases) {
        UseImage(c.image.c_str());
        const ToolResult answer = Query();
        EXPECT_EQ(answer.status, 1) << c.what << ": it answered";
        EXPECT_EQ(ReplyAttribute(answer.output, "IsBuzzy"), "true") << c.what << ": " << answer.output;
        EXPECT_EQ(ReplyAttribute(answer.output, "DriverLetter"), "<none>") << c.what;
    }
    EXPECT_FALSE(fs::exists(File("no-such-folder")));
    EXPECT_EQ(ReadFile(File("discs/noise.iso")), RandomBytes(100000, 3));

    // Without xorriso no disc can be written.
    UseImage(Image().c_str());
    ToolResult withoutXorriso;
    {
        OrvaneTest::ScopedVariable path("PATH", File("run").c_str());
        withoutXorriso = Query();
    }
    EXPECT_EQ(ReplyAttribute(withoutXorriso.output, "IsBuzzy"), "true");

    // No image: the machine's drives, when it has none.
    UseImage(nullptr);
    const std::string drives = OrvaneTest::ToolOutput({"xorriso", "-pkt_output", "on", "-devices"});
    if (drives.find("-dev '") != std::string::npos)
        GTEST_SKIP() << "this machine has a disc drive: the answer without one cannot be seen";
    const ToolResult none = Query();
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(ReplyAttribute(none.output, "IsBuzzy"), "true") << none.output;
    EXPECT_EQ(ReplyAttribute(none.output, "DriverLetter"), "<none>");
}

TEST_F(DiscBurner, WritesTheItemsIntoTheImageWithRockRidgeAndJolietNamesAsIsoinfoReadsThem) {
    // The installation's program, its language folder, and the staging folder of the patient's data with
    // a hidden file, a name of another alphabet, a link and a pipe that a copy leaves out.
    const std::string program = RandomBytes(70000, 1), dicom = RandomBytes(300000, 2);
    fs::create_directories(File("installation/languages/fr"));
    WriteFile(File("installation/velo2-bellmoor"), program);
    ASSERT_EQ(::chmod(File("installation/velo2-bellmoor").c_str(), 0755), 0);
    WriteFile(File("installation/languages/fr/velo.mo"), "catalogue");
    // A file of a private folder, as the viewer writes its generated ones.
    WriteFile(File("Glimmer-1.xml"), "<vantel type=\"Glimmer\"/>");
    ASSERT_EQ(::chmod(File("Glimmer-1.xml").c_str(), 0600), 0);
    fs::create_directories(File("BurnDir/M\xc3\xbcller & S\xc3\xb6hne"));
    WriteFile(File("BurnDir/M\xc3\xbcller & S\xc3\xb6hne/ct1.dcm"), dicom);
    WriteFile(File("BurnDir/M\xc3\xbcller & S\xc3\xb6hne/.hidden"), "hidden");
    fs::create_symlink("/etc/hostname", File("BurnDir/link"));
    ASSERT_EQ(::mkfifo(File("BurnDir/pipe").c_str(), 0600), 0);
    const std::string command = CommandFile({{File("installation/velo2-bellmoor"), "\\Lumetra\\velo2-bellmoor"},
                                             {File("installation/languages/fr/"), "\\Lumetra\\languages\\fr\\"},
                                             {File("Glimmer-1.xml"), "Glimmer.xml"},
                                             {File("BurnDir/"), "\\Data\\"}});
    const ToolResult job = Copy(command);
    ASSERT_EQ(job.status, 1) << job.output;
    EXPECT_NE(job.output.find("Writing 4 items onto " + Image()), std::string::npos) << job.output;
    EXPECT_NE(job.output.find("Progress: 100%\nThe disc is written."), std::string::npos) << job.output;
    EXPECT_EQ(Listing(File("discs")), "disc.iso\n") << "no hidden file left beside";

    if (!OrvaneTest::HaveTool("isoinfo"))
        GTEST_SKIP() << "isoinfo is not installed";
    const std::string description = OrvaneTest::ToolOutput({"isoinfo", "-d", "-i", Image()});
    EXPECT_NE(description.find("CD-ROM is in ISO 9660 format"), std::string::npos) << description;
    EXPECT_NE(description.find("Rock Ridge signatures"), std::string::npos) << description;
    EXPECT_NE(description.find("Joliet"), std::string::npos) << description;
    const std::string tree = "/Data\n"
                             "/Data/M\xc3\xbcller & S\xc3\xb6hne\n"
                             "/Data/M\xc3\xbcller & S\xc3\xb6hne/.hidden\n"
                             "/Data/M\xc3\xbcller & S\xc3\xb6hne/ct1.dcm\n"
                             "/Glimmer.xml\n"
                             "/Lumetra\n"
                             "/Lumetra/languages\n"
                             "/Lumetra/languages/fr\n"
                             "/Lumetra/languages/fr/velo.mo\n"
                             "/Lumetra/velo2-bellmoor\n";
    EXPECT_EQ(ImagePaths("-R"), tree) << "no link, no pipe";
    std::string latin1 = tree;
    for (const auto& [utf8, single] : {std::pair<std::string, std::string>{"\xc3\xbc", "\xfc"}, {"\xc3\xb6", "\xf6"}})
        for (std::size_t at; (at = latin1.find(utf8)) != std::string::npos;)
            latin1.replace(at, utf8.size(), single);
    EXPECT_EQ(ImagePaths("-J"), latin1) << "the same names for the systems that read Joliet";
    EXPECT_EQ(FromImage("/Lumetra/velo2-bellmoor"), program);
    EXPECT_EQ(FromImage("/Data/M\xc3\xbcller & S\xc3\xb6hne/ct1.dcm"), dicom);
    EXPECT_EQ(FromImage("/Lumetra/languages/fr/velo.mo"), "catalogue");
    EXPECT_EQ(FromImage("/Glimmer.xml"), "<vantel type=\"Glimmer\"/>");
    // Everyone may read the files and run the program, whoever wrote them.
    const std::string listing = OrvaneTest::ToolOutput({"isoinfo", "-R", "-l", "-i", Image()});
    for (const auto& [name, mode] : {std::pair<std::string, std::string>{" velo2-bellmoor", "-r-xr-xr-x"},
                                     {" Glimmer.xml", "-r--r--r--"},
                                     {" ct1.dcm", "-r--r--r--"}}) {
        const std::size_t line = listing.find(name + " \n");
        ASSERT_NE(line, std::string::npos) << name << " in " << listing;
        const std::string entry = listing.substr(listing.rfind('\n', line) + 1, line - listing.rfind('\n', line) - 1);
        std::istringstream fields(entry);
        std::string permissions, links, owner, group;
        fields >> permissions >> links >> owner >> group;
        EXPECT_EQ(permissions, mode) << entry;
        EXPECT_EQ(owner + " " + group, "0 0") << "owned by nobody in particular: " << entry;
    }
}

// Each job adds a session to the image, as a drive adds one to a disc: xorriso's table of contents
// lists one session per job, the last session's tree holds both volumes' folders, and the first
// session's own tree is still there, byte for byte what the first job wrote.
TEST_F(DiscBurner, EachJobAddsASessionAndEveryEarlierSessionsTreeStaysReachable) {
    const std::string first = RandomBytes(150000, 4), second = RandomBytes(120000, 5);
    fs::create_directories(File("BurnDir1/ct"));
    fs::create_directories(File("BurnDir2/ct#1"));
    WriteFile(File("BurnDir1/ct/ct1.dcm"), first);
    WriteFile(File("BurnDir2/ct#1/ct1.dcm"), second);
    const ToolResult one = Copy(CommandFile({{File("BurnDir1/"), "\\Data\\"}}), false);
    ASSERT_EQ(one.status, 1) << one.output;
    EXPECT_EQ(ReplyAttribute(Query().output, "IsBuzzy"), "false") << "the disc has room for more";
    const std::string afterFirst = ReadFile(Image());
    const ToolResult two = Copy(CommandFile({{File("BurnDir2/"), "\\Data\\"}}));
    ASSERT_EQ(two.status, 1) << two.output;

    const std::vector<std::string> sessions = OrvaneTest::ImageSessions(Image());
    ASSERT_EQ(sessions.size(), 2u) << "one session per job";
    EXPECT_GT(ReadFile(Image()).size(), afterFirst.size()) << "the image grew";
    const std::string latest = Extract(sessions.back(), "latest");
    EXPECT_EQ(Listing(latest), "Data/\nData/ct#1/\nData/ct#1/ct1.dcm\nData/ct/\nData/ct/ct1.dcm\n");
    EXPECT_EQ(ReadFile(latest + "/Data/ct/ct1.dcm"), first);
    EXPECT_EQ(ReadFile(latest + "/Data/ct#1/ct1.dcm"), second);
    const std::string earlier = Extract(sessions.front(), "earlier");
    EXPECT_EQ(Listing(earlier), "Data/\nData/ct/\nData/ct/ct1.dcm\n") << "the first session's own tree";
    EXPECT_EQ(ReadFile(earlier + "/Data/ct/ct1.dcm"), first);
    if (OrvaneTest::HaveTool("isoinfo")) {
        EXPECT_EQ(FromImage("/Data/ct/ct1.dcm"), first) << "as isoinfo reads the disc";
    }
}

// What a folder of the disc holds, as the viewer asks before it names a new volume's folder: nothing on
// a blank disc, then each name as it is on the disc, the characters XML escapes and others among them.
TEST_F(DiscBurner, ListsAFoldersNamesOfTheDiscAsTheyAre) {
    const auto names = [this](const std::string& folder) {
        const ToolResult listed = RunTool({Burner, "-ListFolder:\"" + folder + "\""});
        EXPECT_EQ(listed.status, 1) << folder;
        const std::string file = File("listing.xml");
        WriteFile(file, listed.output);
        const std::optional<ToolResult> checked = OrvaneTest::XmlLint(listed.output);
        if (!checked || !checked->Succeeded())
            return std::string("<not XML> ") + listed.output;
        std::string text = OrvaneTest::ToolOutput({"xmllint", "--xpath", "/DiscFolder/Entry/@Name", file});
        return text;
    };
    EXPECT_EQ(names("\\Data\\"), "") << "a blank disc holds nothing";
    const std::vector<std::string> odd = {"ct",   "ct#1",          "Doe & \"Sons\" <1>",
                                          "it's", "M\xc3\xbcller", "back\\slash"};
    std::vector<std::pair<std::string, std::string>> items;
    for (std::size_t i = 0; i < odd.size(); ++i) {
        const std::string file = File("f" + std::to_string(i));
        WriteFile(file, "bytes");
        items.emplace_back(file,
                           "\\Data\\" + (odd[i] == "back\\slash" ? std::string("back") : odd[i]) + "\\f");
    }
    ASSERT_EQ(Copy(CommandFile(items)).status, 1);
    const std::string listed = names("\\Data\\");
    for (const char* name :
         {" Name=\"ct\"", " Name=\"ct#1\"", " Name=\"Doe &amp; &quot;Sons&quot; &lt;1&gt;\"",
          " Name=\"it's\"", " Name=\"M\xc3\xbcller\"", " Name=\"back\""})
        EXPECT_NE(listed.find(name), std::string::npos) << name << " in " << listed;
    EXPECT_EQ(names("\\Nothing\\"), "") << "no such folder";
    const ToolResult refused = RunTool({Burner, "-ListFolder:\"\\Data\\..\\..\\\""}, ToolErrors::Capture);
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.output.find("leaves the disc's root"), std::string::npos) << refused.output;
}

// An image that the end of a session's write could not replace (immutable, or bound read-only onto
// itself) is refused before anything is written, with the reason: the query answers busy, and a copy
// job says why and leaves the image as it was, with nothing beside it.
TEST_F(DiscBurner, AnImageThatCannotBeReplacedIsRefusedBeforeTheWriteWithTheReason) {
    WriteFile(File("file"), "bytes");
    ASSERT_EQ(Copy(CommandFile({{File("file"), "earlier"}})).status, 1);
    const std::string earlier = ReadFile(Image());
    struct BoundReadOnly {
        explicit BoundReadOnly(const std::string& file) : file(file) {
            bound = ::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0;
            done = bound && ::mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
            failure = std::strerror(errno);
        }
        ~BoundReadOnly() {
            if (bound)
                ::umount2(file.c_str(), MNT_DETACH);
        }
        std::string file, failure;
        bool bound = false, done = false;
    };
    const struct Case {
        const char* what;
        const char* reason;
    } cases[] = {{"immutable", "which is immutable"}, {"bound read-only", "which lies on a file system mounted read-only"}};
    int tried = 0;
    for (const Case& c : cases) {
        std::unique_ptr<OrvaneTest::UnwritablePath> immutable;
        std::unique_ptr<BoundReadOnly> readOnly;
        if (std::string(c.what) == "immutable") {
            // Only the superuser's attribute stops a rename; an ordinary user's test takes the mode alone.
            if (::geteuid() != 0) {
                std::printf("not the superuser: no immutable image can be made\n");
                continue;
            }
            immutable = std::make_unique<OrvaneTest::UnwritablePath>(Image());
            if (!immutable->IsSet()) {
                std::printf("%s\n", immutable->Failure().c_str());
                continue;
            }
        } else {
            readOnly = std::make_unique<BoundReadOnly>(Image());
            if (!readOnly->done) {
                std::printf("the image cannot be bound read-only here: %s\n", readOnly->failure.c_str());
                continue;
            }
        }
        ++tried;
        const std::string told =
            "ORVANE_DISC_IMAGE names \"" + Image() + "\", " + c.reason + ": it cannot be replaced by the image written";
        const ToolResult query = RunTool({Burner, "-QueryAvailable"}, ToolErrors::Capture);
        EXPECT_EQ(query.status, 1) << c.what;
        EXPECT_NE(query.output.find("IsBuzzy=\"true\""), std::string::npos) << c.what << ": " << query.output;
        EXPECT_NE(query.output.find(told), std::string::npos) << c.what << ": " << query.output;
        const ToolResult copy = Copy(CommandFile({{File("file"), "later"}}));
        EXPECT_EQ(copy.status, 0) << c.what;
        EXPECT_NE(copy.output.find("no disc can be written: " + told), std::string::npos) << c.what << ": " << copy.output;
        EXPECT_EQ(copy.output.find("Writing "), std::string::npos) << c.what << ": written all the same";
        EXPECT_EQ(ReadFile(Image()), earlier) << c.what;
        EXPECT_EQ(Listing(File("discs")), "disc.iso\n") << c.what << ": nothing left beside the image";
    }
    if (tried == 0)
        GTEST_SKIP() << "no image that cannot be replaced can be made here";
}

// An image that cannot be replaced at the end of the write all the same (made so while xorriso wrote)
// is told with the system's reason, the image as it was.
TEST_F(DiscBurner, AnImageTheWriteCannotReplaceAtItsEndIsToldWithTheSystemsReason) {
    WriteFile(File("file"), "bytes");
    ASSERT_EQ(Copy(CommandFile({{File("file"), "earlier"}})).status, 1);
    const std::string earlier = ReadFile(Image());
    Platform::DiscBurner::Drive drive;
    std::string error;
    ASSERT_TRUE(Platform::DiscBurner::FindWritableDrive(drive, error)) << error;
    Platform::DiscBurner::CopyCommand command;
    command.items.push_back({File("file"), "/later", false});
    const Platform::Win32::RenameFunction previous =
        Platform::Win32::SetRenameFunction([](const char*, const char*) {
            errno = EBUSY;
            return -1;
        });
    const bool written = Platform::DiscBurner::WriteDisc(command, drive, {}, {}, error);
    Platform::Win32::SetRenameFunction(previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "the image \"" + Image() + "\" cannot be replaced by the one written: " + std::strerror(EBUSY));
    EXPECT_EQ(ReadFile(Image()), earlier);
    EXPECT_EQ(Listing(File("discs")), "disc.iso\n") << "the image written beside it went";
}

// A disc too small for the export (the image's file system of 2 MB, a file of 5 MB): the job fails and
// says, in megabytes, what the export needs and what the disc has room for, and leaves nothing beside
// the image. It had told xorriso's sectors under the tool's name ("xorriso failed (exit code 5): Image
// size 2624s exceeds free space on media 992s").
TEST_F(DiscBurner, ADiscTooSmallIsToldWithWhatTheExportNeedsAndWhatTheDiscHoldsInMegabytes) {
    const OrvaneTest::SmallFileSystem small(File("discs"), "2m");
    if (!small.IsMounted())
        GTEST_SKIP() << "no small file system for the image: " << small.Failure();
    WriteFile(File("file"), RandomBytes(5000000, 3));
    const ToolResult job = Copy(CommandFile({{File("file"), "\\Data\\file"}}));
    EXPECT_EQ(job.status, 0) << job.output;
    const std::string told = "disc-burner: the disc was not written: the export needs ";
    const std::string::size_type at = job.output.find(told);
    ASSERT_NE(at, std::string::npos) << job.output;
    double needed = 0, room = 0;
    ASSERT_EQ(std::sscanf(job.output.c_str() + at + told.size(), "%lf MB and the disc has room for %lf MB", &needed,
                          &room),
              2)
        << job.output.substr(at);
    EXPECT_GT(needed, 4.7) << "five million bytes are 4.8 MB";
    EXPECT_LT(room, 2.0) << "the image's file system has 2 MB";
    const std::string line = job.output.substr(at, job.output.find('\n', at) - at);
    for (const char* unwanted : {"xorriso", "exit code", "s exceeds"})
        EXPECT_EQ(line.find(unwanted), std::string::npos) << line;
    EXPECT_EQ(Listing(File("discs")), "") << "something left beside the image";
}

TEST_F(DiscBurner, RefusesACommandFileThatLeavesTheDiscOrNamesNoRegularFileOrFolderAndWritesNothing) {
    WriteFile(File("file"), "bytes");
    ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0600), 0);
    const struct {
        const char* what;
        std::string commandFile;
        const char* refusal;
    } cases[] = {
        {"a destination with ..", CommandFile({{File("file"), "\\Data\\..\\..\\file"}}, "climbs.xml"), "leaves the disc's root"},
        {"an absolute destination", CommandFile({{File("file"), "/etc/file"}}, "absolute.xml"), "absolute path"},
        {"a missing source", CommandFile({{File("file"), "a"}, {File("missing"), "b"}}, "missing.xml"), "cannot be found"},
        {"a pipe as source", CommandFile({{File("pipe"), "pipe"}}, "pipe.xml"), "not a regular file or folder"},
        {"malformed XML", [this] {
             WriteFile(File("malformed.xml"), "<vantel type=\"FileCopier\"><FileCopierCommand>");
             return File("malformed.xml");
         }(), "not well formed"},
        {"another document", [this] {
             WriteFile(File("other.xml"), "<vantel type=\"Glimmer\"/>");
             return File("other.xml");
         }(), "no copy command"},
        {"a missing command file", File("no-such-command.xml"), "cannot be read"},
    };
    for (const auto& c : cases) {
        const ToolResult job = Copy(c.commandFile);
        EXPECT_EQ(job.status, 0) << c.what << ": " << job.output;
        EXPECT_NE(job.output.find(c.refusal), std::string::npos) << c.what << ": " << job.output;
        EXPECT_NE(job.output.find(c.commandFile), std::string::npos) << c.what << ": the message names the file";
        EXPECT_EQ(Listing(File("discs")), "") << c.what << ": nothing written";
    }

    // A written image is left as it was.
    ASSERT_EQ(Copy(CommandFile({{File("file"), "file"}})).status, 1);
    const std::string written = ReadFile(Image());
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(Copy(cases[0].commandFile).status, 0);
    EXPECT_EQ(ReadFile(Image()), written);
    EXPECT_EQ(Listing(File("discs")), "disc.iso\n");
}

// A stand-in of xorriso that answers the queries as xorriso does but, for a write, writes half a disc,
// notes its process id and stays until it is ended.
class RunningJob : public DiscBurner {
protected:
    void SetUp() override {
        DiscBurner::SetUp();
        if (IsSkipped())
            return;
        m_Real = Platform::Win32::FindProgram("xorriso");
        const std::string& real = m_Real;
        ASSERT_FALSE(real.empty());
        fs::create_directories(File("tools"));
        WriteFile(File("tools/xorriso"),
                  "#!/bin/sh\n"
                  "output= previous=\n"
                  "for argument in \"$@\"; do\n"
                  "  case \"$previous\" in -outdev|-dev) output=${argument#stdio:} ;; esac\n"
                  "  previous=$argument\n"
                  "  if [ \"$argument\" = -commit ]; then\n"
                  "    [ -n \"$output\" ] && printf 'half a disc' > \"$output\"\n"
                  "    echo $$ > '" +
                      File("writer.pid") +
                      ".part'\n"
                      "    mv '" +
                      File("writer.pid") + ".part' '" + File("writer.pid") +
                      "'\n"
                      "    exec sleep 600\n"
                      "  fi\n"
                      "done\n"
                      "exec '" +
                      real + "' \"$@\"\n");
        ASSERT_EQ(::chmod(File("tools/xorriso").c_str(), 0755), 0);
        const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
        m_Path.emplace("PATH", (File("tools") + ":" + path).c_str());
        WriteFile(File("file"), "bytes");
    }
    void TearDown() override {
        if (m_Job > 0) {
            ::kill(-m_Job, SIGKILL);
            ::kill(m_Job, SIGKILL);
            ::waitpid(m_Job, nullptr, 0);
        }
        if (m_Writer > 0)
            ::kill(m_Writer, SIGKILL);
        DiscBurner::TearDown();
    }

    // Starts a job and waits until its writer runs; the writer's process id.
    pid_t StartWriting() {
        m_Job = OrvaneTest::SpawnChild({Burner, "-CopyFileCommand:" + CommandFile({{File("file"), "file"}})}, -1, -1);
        EXPECT_GT(m_Job, 0);
        for (int i = 0; i < 1200 && !fs::exists(File("writer.pid")); ++i) {
            int status = 0;
            if (::waitpid(m_Job, &status, WNOHANG) == m_Job) {
                ADD_FAILURE() << "the job ended with status " << status << " before it wrote";
                m_Job = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_Writer = fs::exists(File("writer.pid")) ? std::stoi(ReadFile(File("writer.pid"))) : -1;
        EXPECT_GT(m_Writer, 0) << "the writer did not start within a minute";
        return m_Writer;
    }
    // The job's exit code once it has ended, within a minute; -1 when it ended by a signal or still runs.
    int JobEnd() {
        for (int i = 0; i < 1200 && m_Job > 0; ++i) {
            int status = 0;
            if (::waitpid(m_Job, &status, WNOHANG) == m_Job) {
                m_Job = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    static bool Gone(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

    std::string m_Real;
    std::optional<OrvaneTest::ScopedVariable> m_Path;
    pid_t m_Job = -1;
    pid_t m_Writer = -1;
};

TEST_F(RunningJob, MakesTheBurnerBusyUntilTheShutDownEndsItAndItsWriterWithoutAnImage) {
    const pid_t writer = StartWriting();
    ASSERT_GT(writer, 0);
    const ToolResult busy = Query();
    EXPECT_EQ(busy.status, 1);
    EXPECT_EQ(ReplyAttribute(busy.output, "IsBuzzy"), "true") << busy.output;
    const ToolResult another = Copy(CommandFile({{File("file"), "other"}}, "other.xml"));
    EXPECT_EQ(another.status, 0);
    EXPECT_NE(another.output.find("another disc is being written"), std::string::npos) << another.output;

    const ToolResult shutDown = RunTool({Burner, "-ShutDown"});
    EXPECT_EQ(shutDown.status, 1) << shutDown.output;
    EXPECT_EQ(JobEnd(), 0) << "the ended job did not write the disc";
    EXPECT_TRUE(Gone(writer)) << "its writer was ended with it";
    EXPECT_EQ(Listing(File("discs")), "") << "no image, no half written one";
    EXPECT_EQ(ReplyAttribute(Query().output, "IsBuzzy"), "false") << "free again";

    // With no job running there is nothing to end.
    const ToolResult idle = RunTool({Burner, "-ShutDown"});
    EXPECT_EQ(idle.status, 1);
    EXPECT_NE(idle.output.find("No disc is being written."), std::string::npos) << idle.output;
}

TEST_F(RunningJob, AJobEndedAloneEndsItsWriterTooAndLeavesTheImageWrittenBeforeAsItWas) {
    ASSERT_TRUE(RunTool({m_Real, "-outdev", "stdio:" + Image(), "-map", File("file"), "/earlier", "-commit"},
                        ToolErrors::Capture)
                    .Succeeded());
    const std::string earlier = ReadFile(Image());
    const pid_t writer = StartWriting();
    ASSERT_GT(writer, 0);
    ASSERT_EQ(::kill(m_Job, SIGTERM), 0);
    EXPECT_EQ(JobEnd(), 0);
    EXPECT_TRUE(Gone(writer));
    EXPECT_EQ(Listing(File("discs")), "disc.iso\n");
    EXPECT_EQ(ReadFile(Image()), earlier);
}

} // namespace
