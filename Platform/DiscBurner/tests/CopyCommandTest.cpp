// The reader of the copy command file the viewer hands the disc burner: the viewer's own document, the
// destinations it maps onto the disc and those it refuses for leaving the disc's root, the documents
// it refuses as malformed, and the sources it refuses on this computer.
#include "DiscBurner/CopyCommand.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using Platform::DiscBurner::CheckSources;
using Platform::DiscBurner::CopyCommand;
using Platform::DiscBurner::CopyItem;
using Platform::DiscBurner::ReadCopyCommand;

namespace {

// Wraps the given text in the envelope that the reader expects, so that a test has to spell out
// only its copy items. The text goes in unchanged: an empty string yields a well formed document
// whose list has no item, which the "no item" case below relies on.
std::string Document(const std::string& copyPaths) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<vantel type=\"FileCopier\" version=\"1.0\">\n"
           "  <FileCopierCommand Version=\"1.0\" CopyType=\"CDRom\">\n"
           "    <CopyPathes>\n" +
           copyPaths +
           "    </CopyPathes>\n"
           "  </FileCopierCommand>\n"
           "</vantel>\n";
}

// Builds one item for Document(). Neither attribute is escaped here, so a caller that wants &, a
// quote or a character reference in a path has to write it as XML itself.
std::string CopyPath(const std::string& source, const std::string& destination) {
    return "      <CopyPath Source=\"" + source + "\" Destination=\"" + destination + "\"/>\n";
}

TEST(CopyCommand, ReadsTheViewersCommandWithItsPlacesOnTheDisc) {
    const std::string text = OrvaneTest::ReadFile(OrvaneTest::TestDataDir() + "/copy-command-corpus/viewer-command.xml");
    CopyCommand command;
    std::string error;
    ASSERT_TRUE(ReadCopyCommand(text, command, error)) << error;
    // The rows are compared by index, so they have to stand in the order in which the reader
    // returns the items.
    const struct {
        const char* source;
        const char* destination;
        bool folder;
    } expected[] = {
        {"/opt/viewer/velo2-bellmoor", "/Lumetra/velo2-bellmoor", false},
        {"/opt/viewer/glimmer-bellmoor", "/glimmer-bellmoor", false},
        {"/opt/viewer/languages/fr", "/Lumetra/languages/fr", true},
        {"/tmp/Glimmer-x1.xml", "/Glimmer.xml", false},
        {"/tmp/BurnDir", "/Data", true},
    };
    // The sizes are asserted, not just expected, because the loop runs to the command's size and
    // would read past the table if the reader returned more items than there are rows.
    ASSERT_EQ(command.items.size(), std::size(expected));
    for (std::size_t i = 0; i < command.items.size(); ++i) {
        EXPECT_EQ(command.items[i].source, expected[i].source) << i;
        EXPECT_EQ(command.items[i].destination, expected[i].destination) << i;
        EXPECT_EQ(command.items[i].folder, expected[i].folder) << i;
    }
}

TEST(CopyCommand, ReadsEscapedAndNonAsciiNamesAsTheyAre) {
    CopyCommand command;
    std::string error;
    // The source uses a decimal and a hexadecimal reference, the destination the characters
    // themselves; both have to come out as UTF-8. For example, &#252; is U+00FC and becomes the
    // bytes C3 BC, and &#x5F71; becomes E5 BD B1. The space in "a b.dcm" has to survive too.
    ASSERT_TRUE(ReadCopyCommand(Document(CopyPath("/home/M&#252;ller/&#x5F71; &amp; &quot;x&quot;.dcm",
                                                  "\\Data\\Müller &amp; Söhne\\a b.dcm")),
                                command, error))
        << error;
    ASSERT_EQ(command.items.size(), 1u);
    EXPECT_EQ(command.items[0].source, "/home/M\xc3\xbcller/\xe5\xbd\xb1 & \"x\".dcm");
    EXPECT_EQ(command.items[0].destination, "/Data/M\xc3\xbcller & S\xc3\xb6hne/a b.dcm");
}

// Backslashes separate the parts of a destination, and the result uses forward slashes from the
// disc's root. A source ending in a separator stands for a folder, which is why "\" and "\Data\"
// are accepted for /a/folder/ while "\" and "\Lumetra\" are refused for /a/file.
TEST(CopyCommand, MapsEveryDestinationBelowTheDiscsRootOrRefusesIt) {
    const struct {
        const char* source;
        const char* destination;
        const char* place;     // on the disc; null: refused
        const char* refusal;   // a part of the reason
    } cases[] = {
        {"/a/file", "file", "/file", nullptr},
        {"/a/file", "\\Lumetra\\file", "/Lumetra/file", nullptr},
        {"/a/file", "\\Lumetra\\.\\sub\\\\file", "/Lumetra/sub/file", nullptr},
        {"/a/folder/", "\\", "/", nullptr},
        {"/a/folder\\", "\\Data\\", "/Data", nullptr},
        {"/a/folder/", "\\Data\\Doe", "/Data/Doe", nullptr},
        {"/a/file", "\\Data\\..\\..\\etc\\passwd", nullptr, "leaves the disc's root"},
        {"/a/file", "..\\file", nullptr, "leaves the disc's root"},
        {"/a/folder/", "\\Data\\..\\", nullptr, "leaves the disc's root"},
        {"/a/file", "/etc/passwd", nullptr, "absolute path of this computer"},
        {"/a/folder/", "/", nullptr, "absolute path of this computer"},
        {"/a/file", "C:\\Windows\\file", nullptr, "names a drive"},
        {"/a/file", "c:file", nullptr, "names a drive"},
        {"/a/file", "\\\\server\\share\\file", nullptr, "network path"},
        {"/a/file", "\\Lumetra\\", nullptr, "of a file names a folder"},
        {"/a/file", "\\", nullptr, "of a file names a folder"},
        {"/a/file", "\\Lumetra\\.", nullptr, "of a file names a folder"},
        {"/a/file", "", nullptr, "empty destination"},
    };
    for (const auto& c : cases) {
        CopyCommand command;
        std::string error;
        const bool read = ReadCopyCommand(Document(CopyPath(c.source, c.destination)), command, error);
        // A refused row has to carry a refusal text, since it is searched for here; accepted rows
        // leave it null and never get this far.
        if (c.place == nullptr) {
            EXPECT_FALSE(read) << c.destination;
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.destination << ": " << error;
            // A refusal must leave no item behind, so that a caller cannot go on with part of a
            // command.
            EXPECT_TRUE(command.items.empty()) << c.destination;
            continue;
        }
        ASSERT_TRUE(read) << c.destination << ": " << error;
        // Guards the access to items[0] below; a failure here ends the whole test, not just this
        // row.
        ASSERT_EQ(command.items.size(), 1u);
        EXPECT_EQ(command.items[0].destination, c.place) << c.destination;
    }
}

TEST(CopyCommand, RefusesMalformedDocumentsAndSaysWhy) {
    // A valid item, so that the rows using it can fail only because of the structure around it.
    const std::string item = CopyPath("/a/file", "file");
    const struct {
        const char* what;
        // A std::string because the UTF-16 row contains zero bytes: its length of 6 is given
        // explicitly, whereas a plain C string would end after the "<".
        std::string text;
        const char* refusal;
    } cases[] = {
        {"empty", "", "not well formed"},
        {"no XML", "Source=/a Destination=b", "not well formed"},
        {"an element left open", "<vantel type=\"FileCopier\"><FileCopierCommand><CopyPathes>" + item, "not well formed"},
        {"two roots", Document(item) + "<vantel/>", "not well formed (more than one root"},
        {"text beside the root", Document(item) + "trailing", "not well formed (text outside"},
        {"text before the root", "leading" + Document(item), "not well formed"},
        {"another root", "<FileCopier type=\"FileCopier\"><FileCopierCommand><CopyPathes>" + item +
                             "</CopyPathes></FileCopierCommand></FileCopier>", "no copy command"},
        {"another kind", "<vantel type=\"Glimmer\"><FileCopierCommand><CopyPathes>" + item +
                             "</CopyPathes></FileCopierCommand></vantel>", "no copy command"},
        {"no command", "<vantel type=\"FileCopier\"><CopyPathes>" + item + "</CopyPathes></vantel>", "no \"FileCopierCommand\""},
        {"no list", "<vantel type=\"FileCopier\"><FileCopierCommand>" + item + "</FileCopierCommand></vantel>", "no \"FileCopierCommand\""},
        {"no item", Document(""), "nothing to copy"},
        {"no source", Document("<CopyPath Destination=\"file\"/>"), "no source"},
        {"no destination", Document("<CopyPath Source=\"/a/file\"/>"), "empty destination"},
        {"a relative source", Document(CopyPath("a/file", "file")), "not an absolute path"},
        {"a source of the other system", Document(CopyPath("C:\\a\\file", "file")), "not an absolute path"},
        {"not UTF-8", Document(CopyPath("/a/f\xe9", "file")), "not UTF-8"},
        {"UTF-16", std::string("\xff\xfe<\0v\0", 6), "not"},
    };
    // The checks are expectations, so one failing row does not hide the others; the row's label
    // tells which document it was.
    for (const auto& c : cases) {
        CopyCommand command;
        std::string error;
        EXPECT_FALSE(ReadCopyCommand(c.text, command, error)) << c.what;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(command.items.empty()) << c.what;
    }
}

TEST(CopyCommand, RefusesSourcesThatAreMissingOrNotTheRegularFileOrFolderTheyShouldBe) {
    OrvaneTest::ScopedTempDir dir;
    OrvaneTest::WriteFile(dir.File("file"), "bytes");
    std::filesystem::create_directories(dir.File("folder"));
    // A FIFO exists but is neither a regular file nor a folder, and opening one for reading can
    // block until a writer appears.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // Links are judged by what they point to: the one to the file is taken, the one to the FIFO is
    // refused like the FIFO itself.
    std::filesystem::create_symlink(dir.File("file"), dir.File("link-to-file"));
    std::filesystem::create_symlink(dir.File("fifo"), dir.File("link-to-fifo"));
    // The folder flag decides which reason is given: the FIFO is "not a regular file or folder"
    // when listed as a file, but "is not a folder" when listed as a folder.
    const struct {
        const char* name;
        bool folder;
        const char* refusal; // null: taken
    } cases[] = {
        {"file", false, nullptr},
        {"folder", true, nullptr},
        {"link-to-file", false, nullptr},
        {"missing", false, "cannot be found"},
        {"missing", true, "cannot be found"},
        {"fifo", false, "not a regular file or folder"},
        {"link-to-fifo", false, "not a regular file or folder"},
        {"fifo", true, "is not a folder"},
        {"file", true, "is not a folder"},
        {"folder", false, "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        CopyCommand command;
        // A good item comes first, so the refusal has to come from the second one, which shows
        // that the check does not stop after the first. The commands are built by hand, without
        // ReadCopyCommand.
        command.items.push_back(CopyItem{dir.File("file"), "/first", false});
        command.items.push_back(CopyItem{dir.File(c.name), "/second", c.folder});
        std::string error;
        const bool taken = CheckSources(command, error);
        EXPECT_EQ(taken, c.refusal == nullptr) << c.name << (c.folder ? " as a folder" : "");
        if (c.refusal != nullptr) {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
            // The reason has to name the offending path, so that the user can tell which of
            // several sources is meant.
            EXPECT_NE(error.find(dir.File(c.name)), std::string::npos) << error;
        }
    }
    // A file the user may not read, where the system checks it (not for the superuser).
    if (::geteuid() != 0) {
        // This comes after the loop because each row there uses the same file as its good first
        // item; without read permission those rows would fail for the wrong reason.
        ASSERT_EQ(::chmod(dir.File("file").c_str(), 0), 0);
        CopyCommand command;
        command.items.push_back(CopyItem{dir.File("file"), "/file", false});
        std::string error;
        EXPECT_FALSE(CheckSources(command, error));
        EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    }
}

} // namespace
