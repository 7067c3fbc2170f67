// The browser's configuration as the export writes it and as it may be spoiled: the kind checks, the
// paths made absolute beside the file ("\" read as "/"), later entries winning, the viewer's command
// without a trailing blank, and the file the command line names.
#include "Browser/BrowserConfiguration.h"
#include "Browser/MyApp.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

using Glimmer::BrowserConfiguration;
using Glimmer::ReadBrowserConfiguration;
using OrvaneTest::ReadFile;
using OrvaneTest::WriteFile;

namespace {

// A configuration file around the given entries. The second argument is what stands between the
// root's start tag and the element of the entries, by default only its indentation; the third is
// the inside of the root's start tag, name and attributes.
std::string Document(const std::string& entries, const std::string& before = "  ",
                     const std::string& root = "vantel type=\"Glimmer\" version=\"1.0\"") {
    // The end tag takes the root's name alone, the part before the first blank: "vantel type=..."
    // has it at index 6, which leaves "vantel". A root without attributes is used whole.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">\n" + before + "<Glimmer Version=\"1.0\">\n" +
           entries + "  </Glimmer>\n</" + root.substr(0, root.find(' ')) + ">\n";
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

TEST(BrowserConfiguration, TheExportsOwnFileGivesEveryPathOnTheMediumWithTheViewersOptions) {
    const std::string bytes = ReadFile(OrvaneTest::TestDataDir() + "/export-medium/Glimmer.xml");
    BrowserConfiguration read;
    // The reader gets bytes and a folder's name, so the folder need not exist. Its blank has to
    // come through unchanged in each path below.
    ASSERT_TRUE(ReadBrowserConfiguration(bytes, "/media/key A", read));
    EXPECT_EQ(Utf8(read.dataFolder), "/media/key A/Data/");
    EXPECT_EQ(Utf8(read.documentsFolder), "/media/key A/Documents/");
    // Written with the separators of the system the media were first made for.
    EXPECT_EQ(Utf8(read.setupProgram), "/media/key A/Lumetra/LumetraSetup.exe");
    EXPECT_EQ(Utf8(read.applicationProgram), "/media/key A/Lumetra/velo2-bellmoor");
    EXPECT_EQ(Utf8(read.applicationOptions), "-l:fr -hl:FR");
    // The program's path, one blank, then the options as they were read.
    EXPECT_EQ(Utf8(read.ApplicationCommand()), "/media/key A/Lumetra/velo2-bellmoor -l:fr -hl:FR");
}

TEST(BrowserConfiguration, EachPathIsResolvedBesideTheFileUnlessItIsAbsolute) {
    // Seen from /m/root, "../Elsewhere/./x/" goes up to /m, drops the single dot and keeps its
    // last slash: /m/Elsewhere/x/. Four steps up from a folder two levels deep stop at the root,
    // hence "/up". The dot of ".hidden" is part of a name and stays, and an empty path gives the
    // file's own folder.
    const struct Case {
        const char* filePath;
        const char* resolved;
    } cases[] = {
        {"", "/m/root/"},
        {"./Data/", "/m/root/Data/"},
        {"Data", "/m/root/Data"},
        {".\\Lumetra\\setup", "/m/root/Lumetra/setup"},
        {"../Elsewhere/./x/", "/m/Elsewhere/x/"},
        {"../../../../up", "/up"},
        {"/opt/./viewer/../bin/viewer", "/opt/bin/viewer"},
        {".hidden/x", "/m/root/.hidden/x"},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no path of the case before can pass for this one's.
        BrowserConfiguration read;
        ASSERT_TRUE(ReadBrowserConfiguration(
            Document("    <Data FilePath=\"" + std::string(c.filePath) + "\"/>\n"), "/m/root", read))
            << c.filePath;
        EXPECT_EQ(Utf8(read.dataFolder), c.resolved) << c.filePath;
    }
}

TEST(BrowserConfiguration, ADocumentOfAnotherKindIsRefusedAndLeavesTheConfigurationAsItWas) {
    const std::string entry = "    <Data FilePath=\"./Data/\"/>\n";
    // Element names and the type are compared with their case, and only white space may come
    // before the element of the entries. In the document that is not well formed, the path stands
    // before the error, so a reader that stored values while parsing would show here.
    const struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"type in other letters", Document(entry, "  ", "vantel type=\"glimmer\"")},
        {"no type", Document(entry, "  ", "vantel version=\"1.0\"")},
        {"another root", Document(entry, "  ", "Vantel type=\"Glimmer\"")},
        {"a comment before the entries", Document(entry, "  <!-- exported -->\n  ")},
        {"text before the entries", Document(entry, "  words\n  ")},
        {"an element before the entries", Document(entry, "  <Other/>\n  ")},
        {"entries in other letters", "<vantel type=\"Glimmer\"><glimmer><Data FilePath=\"x\"/></glimmer></vantel>"},
        {"no entries", "<vantel type=\"Glimmer\"/>"},
        {"not well formed", "<vantel type=\"Glimmer\"><Glimmer><Data FilePath=\"x\"></Glimmer></vantel>"},
        {"no bytes", ""},
        {"no XML", "[autorun]\r\nopen=glimmer-bellmoor Glimmer.xml\r\n"},
    };
    for (const Case& c : cases) {
        BrowserConfiguration read;
        // A value from before the call: a refused document must leave it alone, not empty it.
        read.dataFolder = "kept";
        EXPECT_FALSE(ReadBrowserConfiguration(c.bytes, "/m", read)) << c.what;
        EXPECT_EQ(Utf8(read.dataFolder), "kept") << c.what;
    }
}

TEST(BrowserConfiguration, TheSecondEntryOfANameWinsAndMissingOnesStayEmpty) {
    BrowserConfiguration read;
    // A comment is allowed between the entries, though not before their element, and an entry of
    // an unknown name is passed over without spoiling the read. Of the two Data entries the later
    // one counts, giving /m/Second/.
    ASSERT_TRUE(ReadBrowserConfiguration(Document("    <Data FilePath=\"./First/\"/>\n"
                                                  "    <!-- a note between entries -->\n"
                                                  "    <Unknown FilePath=\"./Other/\"/>\n"
                                                  "    <Data FilePath=\"./Second/\"/>\n"),
                                         "/m", read));
    EXPECT_EQ(Utf8(read.dataFolder), "/m/Second/");
    EXPECT_TRUE(read.documentsFolder.empty());
    EXPECT_TRUE(read.setupProgram.empty());
    EXPECT_TRUE(read.applicationProgram.empty());
}

TEST(BrowserConfiguration, TheViewersCommandHasNoTrailingBlankWithoutOptions) {
    // Empty, missing and blank options must all give the bare path. Simply joined with a blank,
    // the last form would end in three blanks.
    for (const char* options : {" Options=\"\"", "", " Options=\"  \""}) {
        BrowserConfiguration read;
        ASSERT_TRUE(ReadBrowserConfiguration(
            Document("    <Application FilePath=\"./Lumetra/velo2-bellmoor\"" + std::string(options) + "/>\n"), "/m",
            read));
        EXPECT_EQ(Utf8(read.ApplicationCommand()), "/m/Lumetra/velo2-bellmoor") << options;
    }
}

TEST(BrowserConfiguration, TheCommandLinesFirstParameterFromTheCurrentFolderIsTheFile) {
    OrvaneTest::ScopedTempDir dir;
    WriteFile(dir.File("first.xml"), Document(""));
    WriteFile(dir.File("second.xml"), Document(""));
    // With a null buffer getcwd allocates the result itself, which is why it is freed below.
    char* old = ::getcwd(nullptr, 0);
    // The current folder belongs to the whole process. The three results are therefore kept in
    // variables and checked only after the old folder is back, so that no failing check can leave
    // the other tests in the temporary one.
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    wxFileName file;
    // The first element is the program's name and the second the file; second.xml exists as well
    // but is not looked at.
    const bool found = Glimmer::FindConfigurationFile({"glimmer-bellmoor", "first.xml", "second.xml"}, file);
    const bool missing = Glimmer::FindConfigurationFile({"glimmer-bellmoor", "missing.xml"}, file);
    const bool folder = Glimmer::FindConfigurationFile({"glimmer-bellmoor", dir.Path()}, file);
    EXPECT_EQ(::chdir(old), 0);
    std::free(old);
    EXPECT_TRUE(found);
    // Checked after all three calls, this also shows that the two failed ones left the name alone.
    // The path is absolute although the parameter was relative and the current folder has changed
    // since.
    EXPECT_EQ(Utf8(file.GetFullPath()), dir.File("first.xml"));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(folder);

    // A missing file and a folder are refused, while second.xml is accepted: its element of
    // entries is there, only empty, and that is enough for the kind check.
    BrowserConfiguration read;
    EXPECT_FALSE(Glimmer::ReadBrowserConfigurationFile(wxString::FromUTF8(dir.File("missing.xml")), read));
    EXPECT_FALSE(Glimmer::ReadBrowserConfigurationFile(wxString::FromUTF8(dir.Path()), read));
    EXPECT_TRUE(Glimmer::ReadBrowserConfigurationFile(wxString::FromUTF8(dir.File("second.xml")), read));
}

} // namespace
