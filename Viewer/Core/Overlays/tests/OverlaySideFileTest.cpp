// The overlay side file: its body per frame, the window document read back as written, the refusal of
// unequal lists, the frame's identifier as a bound value of the queries, the query document's answers,
// and the temporary file; every document judged by xmllint.
#include "Core/Overlays/OverlayReader.h"
#include "Core/Overlays/OverlaySideFile.h"
#include "Core/Overlays/OverlayXmlDocument.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sys/stat.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace VeloCore;

namespace {

// Its root has a child, so the element comes back from the reader over several lines; the tests
// look only at its name or its start.
const std::string Layers = "<Layers><Layer id=\"1\" name=\"measures\"/></Layers>";
// A root with plain text only, which is printed on one line just as it stands here, followed by a
// line break.
const std::string Review = "<reviewInfo version=\"1\">abc</reviewInfo>";

// The text is judged by a parser other than pugixml, which both writes and reads the documents
// here. Where the tool is missing the check is left out with a message, and the test goes on.
void ExpectWellFormed(const std::string& text) {
    const std::optional<OrvaneTest::ToolResult> lint = OrvaneTest::XmlLint(text);
    if (!lint) {
        std::printf("xmllint is missing: the document is not judged\n");
        return;
    }
    EXPECT_TRUE(lint->Succeeded()) << text;
}

// The side file of frames of the uids, each with the layers, the review and its window.
Portability::XmlStream SideFile(const std::string& reference, const std::vector<std::string>& uids,
                                const std::vector<std::string>& windows) {
    Portability::XmlStream text;
    // The layers and the visualization content are repeated to the number of uids; the windows are
    // passed on as they are and must have that number too.
    EXPECT_TRUE(WriteOverlayDocument(reference, uids, std::vector<std::string>(uids.size(), Layers),
                                     std::vector<std::string>(uids.size(), Review), windows, text));
    return text;
}

// A reader over the text, written to a file of the folder.
bool LoadReader(OverlayReader& reader, const OrvaneTest::ScopedTempDir& dir, const Portability::XmlStream& text) {
    // The text goes through a real file so that Load is tested with its reading, not just
    // LoadText.
    const std::string path = dir.File("overlay.xml");
    OrvaneTest::WriteFile(path, text.GetText());
    return reader.Load(path);
}

} // namespace

TEST(OverlaySideFile, ThreeFramesGiveOneElementEachInAllThreeListsInFrameOrder) {
    const std::vector<std::string> uids = {"1.2.3.0", "1.2.3.1", "1.2.3.2"};
    // The windows are whole documents with a declaration, while the other two contents are bare
    // elements.
    const Portability::XmlStream text =
        SideFile("9.8.7", uids, std::vector<std::string>(3, MakeWindowDocument(3000, 800)));
    ExpectWellFormed(text.GetText());

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.GetText().c_str()));
    // The document element is the root itself, past the declaration.
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "vantel");
    EXPECT_STREQ(root.attribute("type").value(), "velooverlays");
    // For each list, in document order, its name, the name of its items, its version and the root
    // name of the content an item holds.
    const struct {
        const char* list;
        const char* item;
        const char* version;
        const char* content;
    } kinds[] = {{"overlays", "overlay", "2.0", "Layers"},
                 {"visualizations", "visualization", "1.0", "reviewInfo"},
                 {"processings", "processing", "1.0", "voilut"}};
    // The body follows the header, the three lists in this order.
    pugi::xml_node list = root.child("vantelheader").next_sibling();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.list);
        // After the last sibling the handle is null and its name is "", so a missing list ends the
        // test here instead of being passed over.
        ASSERT_STREQ(list.name(), kind.list);
        EXPECT_STREQ(list.attribute("version").value(), kind.version);
        EXPECT_STREQ(list.attribute("reference").value(), "9.8.7");
        std::vector<std::string> found;
        // The loop visits all children and not just those of the expected name, so a stray element
        // in a list fails too.
        for (pugi::xml_node item = list.first_child(); item; item = item.next_sibling()) {
            EXPECT_STREQ(item.name(), kind.item);
            // The first child is the content's root: for the windows this is "voilut", with no
            // declaration in front of it.
            EXPECT_STREQ(item.first_child().name(), kind.content);
            found.push_back(item.attribute("uid").value());
        }
        // Comparing the whole vector checks the number of the frames and their order at once.
        EXPECT_EQ(found, uids);
        list = list.next_sibling();
    }
}

// A side file written again in place of a stored one keeps the stored one's access log: its creation
// (the first store's date and application) stays, and this application's modification is stamped anew.
// Every store had made a new creation record, the date of the last store (12:37:30 became 12:38:38). A
// text that is no side file, or has no creation, leaves the new record.
TEST(OverlaySideFile, AFileWrittenAgainKeepsTheCreationOfItsFirstStore) {
    // A stored file is imitated by writing one and then changing its creation, since a creation
    // made now could not be told from that of the next write.
    const Portability::XmlStream first = SideFile("9.8.7", {"1.2.3.0"}, {MakeWindowDocument(3000, 800)});
    pugi::xml_document stored;
    ASSERT_TRUE(stored.load_string(first.GetText().c_str()));
    pugi::xml_node creation = stored.child("vantel").child("vantelheader").child("accesslog").child("creation");
    // Setting an attribute on a null node would do nothing, and the later comparison would then
    // fail for a misleading reason.
    ASSERT_TRUE(creation);
    // The first store, made a day earlier by another version.
    creation.attribute("datetime") = "2026-12-30T12:37:30+0000";
    creation.attribute("applicationversion") = "3.5.6.0";
    std::ostringstream storedText;
    stored.save(storedText);

    // Puts the creation's date, its version and the number of modifications into one text, so one
    // comparison checks all three. A document without a creation gives empty parts instead of an
    // error.
    const auto creationOf = [](const Portability::XmlStream& text) {
        pugi::xml_document document;
        document.load_string(text.GetText().c_str());
        const pugi::xml_node log = document.child("vantel").child("vantelheader").child("accesslog");
        return std::string(log.child("creation").attribute("datetime").value()) + " " +
               log.child("creation").attribute("applicationversion").value() + " " +
               std::to_string(std::distance(log.children("modification").begin(), log.children("modification").end()));
    };
    // The window differs from that of the first store, so the file is written anew with other
    // contents while its log is carried over.
    const auto write = [](const std::string& replaced) {
        Portability::XmlStream text;
        EXPECT_TRUE(WriteOverlayDocument("9.8.7", {"1.2.3.0"}, {Layers}, {Review}, {MakeWindowDocument(2000, 500)}, text,
                                         replaced));
        ExpectWellFormed(text.GetText());
        return text;
    };
    const Portability::XmlStream again = write(storedText.str());
    // The text replaced already holds one modification, and the count must stay at one rather than
    // grow with each store.
    EXPECT_EQ(creationOf(again), "2026-12-30T12:37:30+0000 3.5.6.0 1");
    // Written once more in place of that one: still the first store's creation, one modification.
    EXPECT_EQ(creationOf(write(again.GetText())), "2026-12-30T12:37:30+0000 3.5.6.0 1");
    for (const std::string& other : {std::string(), std::string("<vantel type=\"FileCopier\"><vantelheader><accesslog>"
                                                               "<creation datetime=\"2026-12-30T12:37:30+0000\"/>"
                                                               "</accesslog></vantelheader></vantel>"),
                                     std::string("<vantel type=\"velooverlays\"/>"), std::string("not xml")}) {
        // The four texts leave KeepAccessLogOf at different conditions: no text at all, a creation
        // in a document of another type, the right type without a log, and a text that does not
        // parse.
        SCOPED_TRACE(other);
        // rfind with position 0 gives 0 only if the text begins with the stored date, so any other
        // result means that the new log was left in place.
        EXPECT_NE(creationOf(write(other)).rfind("2026-12-30T12:37:30+0000", 0), 0u) << "a creation taken from elsewhere";
    }
}

TEST(OverlaySideFile, TheWindowReadsBackAsTheWriterWroteIt) {
    // The numbers given to the writer, the width as it must stand in the attribute, and the
    // numbers the reader must return. The last two columns differ from the first where the written
    // form drops digits: 1234.56789 comes back as 1234.57.
    const struct {
        double width, centre;
        const char* widthText;
        double readWidth, readCentre;
    } cases[] = {
        {3000, 800, "3000", 3000, 800},
        {1234.5, 2047, "1234.5", 1234.5, 2047},
        // "%g" keeps six significant digits and writes a million with an exponent.
        {1234.56789, -1000.25, "1234.57", 1234.57, -1000.25},
        {1000000, 500000, "1e+06", 1000000, 500000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widthText);
        const std::string window = MakeWindowDocument(c.width, c.centre);
        ExpectWellFormed(window);
        // The declaration must be the very start of the text, which rfind with position 0 checks.
        EXPECT_EQ(window.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << window;
        // The closing quote belongs to the text searched for; without it "1234.5" would also be
        // found in "1234.57".
        EXPECT_NE(window.find(std::string("windowWidth=\"") + c.widthText + "\""), std::string::npos) << window;
        OrvaneTest::ScopedTempDir dir;
        OverlayReader reader;
        ASSERT_TRUE(LoadReader(reader, dir, SideFile("r", {"1.2.0"}, {window})));
        // No case expects -1, so a value that GetWindow did not set would be noticed.
        double width = -1, centre = -1;
        ASSERT_TRUE(reader.GetWindow("1.2.0", width, centre));
        EXPECT_DOUBLE_EQ(width, c.readWidth);
        EXPECT_DOUBLE_EQ(centre, c.readCentre);
    }
}

TEST(OverlaySideFile, AWindowWithoutBothNumbersIsNoWindow) {
    OrvaneTest::ScopedTempDir dir;
    OverlayReader reader;
    // One frame for each way to have no window: no centre, an empty width, a word for the width,
    // and no content at all. The loop adds a uid that the file does not name.
    ASSERT_TRUE(LoadReader(reader, dir,
                           SideFile("r", {"a.0", "a.1", "a.2", "a.3"},
                                    {"<voilut windowWidth=\"300\"/>", "<voilut windowWidth=\"\" windowCenter=\"4\"/>",
                                     "<voilut windowWidth=\"wide\" windowCenter=\"4\"/>", std::string()})));
    for (const char* uid : {"a.0", "a.1", "a.2", "a.3", "missing.0"}) {
        SCOPED_TRACE(uid);
        double width = 7, centre = 8;
        EXPECT_FALSE(reader.GetWindow(uid, width, centre));
        // Frame a.0 has a readable width of 300 but no centre, so the 7 shows that the width is
        // not handed out before both numbers are known.
        EXPECT_EQ(width, 7);
        EXPECT_EQ(centre, 8);
    }
}

TEST(OverlaySideFile, AnEmptyOrBrokenContentLeavesItsFrameWithOnlyItsUid) {
    const std::vector<std::string> uids = {"5.0", "5.1"};
    Portability::XmlStream text;
    // Frame 5.0 has no overlay and 5.1 has one that is never closed; only 5.0 has a visualization.
    // The broken text is parsed apart from the side file, so the file itself stays well formed.
    ASSERT_TRUE(WriteOverlayDocument("5", uids, {std::string(), "<Layers><unclosed>"}, {Review, std::string()},
                                     {std::string(), std::string()}, text));
    ExpectWellFormed(text.GetText());
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.GetText().c_str()));
    for (const char* item : {"//overlays/overlay", "//processings/processing"})
        for (const pugi::xpath_node& node : document.select_nodes(item)) {
            EXPECT_FALSE(node.node().first_child()) << item;
            // The element is still there with its uid, so the lists keep the same frames even when
            // a content is lost.
            EXPECT_TRUE(node.node().attribute("uid"));
        }
    OrvaneTest::ScopedTempDir dir;
    OverlayReader reader;
    ASSERT_TRUE(LoadReader(reader, dir, text));
    EXPECT_EQ(reader.GetOverlay("5.0"), "");
    // For the reader a broken content is the same as none: both give the empty text.
    EXPECT_EQ(reader.GetOverlay("5.1"), "");
    // The other content of the same frame is kept; the line break comes from printing the node.
    EXPECT_EQ(reader.GetVisualization("5.0"), Review + "\n");
    EXPECT_EQ(reader.GetProcessing("5.0"), "");
}

TEST(OverlaySideFile, ListsOfUnequalLengthOrNoFrameWriteNothing) {
    // A known text to start from, so that a refused call can be seen to leave the output alone.
    const Portability::XmlStream before("unchanged");
    const std::vector<std::string> two(2, Layers), three(3, Layers);
    const std::vector<std::string> uids = {"1.0", "1.1", "1.2"};
    struct Case {
        const char* name;
        std::vector<std::string> uids, overlays, visualizations, processings;
    };
    // Lists that are too short and one that is too long are refused alike. In the last case all
    // lengths agree at 0, so it is the missing uid that refuses it.
    const Case cases[] = {
        {"overlays short", uids, two, three, three},
        {"visualizations short", uids, three, two, three},
        {"processings long", uids, three, three, {"a", "b", "c", "d"}},
        {"no frame", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Portability::XmlStream text = before;
        EXPECT_FALSE(WriteOverlayDocument("r", c.uids, c.overlays, c.visualizations, c.processings, text));
        // Stronger than comparing the words: the output must still share its text with the one it
        // was copied from, so it was not assigned at all.
        EXPECT_TRUE(text.SharesWith(before));
    }
}

TEST(OverlaySideFile, AFramesUidIsMatchedAsAValueNeverReadAsPartOfTheQuery) {
    OrvaneTest::ScopedTempDir dir;
    OverlayReader reader;
    // XPath 1.0 has no string literal that can hold both kinds of quote, so this uid could not be
    // written into an expression as one literal.
    const std::string quoted = "1.2'3\".0";
    // The two windows differ (10 and 5, 20 and 6), so the numbers read tell which frame was
    // selected.
    ASSERT_TRUE(LoadReader(reader, dir,
                           SideFile("r", {"1.2.3.0", quoted}, {MakeWindowDocument(10, 5), MakeWindowDocument(20, 6)})));
    // Texts that would change a query they were pasted into select nothing and throw nothing.
    for (const std::string& uid : {std::string("1.2.3.0' or '1'='1"), std::string("x']|//overlay[@uid='1.2.3.0"),
                                   std::string("'"), std::string("\""), std::string("]["), std::string()}) {
        // Pasted between quotes, the first text would make the condition true for every frame, and
        // the second would close it and add a selection of its own. As a bound value each is
        // compared with the uids as a whole and equals none.
        SCOPED_TRACE(uid);
        EXPECT_EQ(reader.GetOverlay(uid), "");
        EXPECT_EQ(reader.GetVisualization(uid), "");
        EXPECT_EQ(reader.GetProcessing(uid), "");
        double width = -1, centre = -1;
        EXPECT_FALSE(reader.GetWindow(uid, width, centre));
    }
    // A stored uid holding both quotes is found as itself.
    double width = 0, centre = 0;
    EXPECT_TRUE(reader.GetWindow(quoted, width, centre));
    // 20 is the width of the second frame, so the quoted uid found its own element and not the
    // first one.
    EXPECT_EQ(width, 20);
    // Only the start is compared, since the child of the layers is printed on lines of its own.
    EXPECT_EQ(reader.GetOverlay(quoted).rfind("<Layers>", 0), 0u);
}

// Load answers false for two reasons: the first file cannot be read, and the second is read but
// its elements are never closed.
TEST(OverlaySideFile, AFileThatIsMissingOrDoesNotParseLoadsNothing) {
    OrvaneTest::ScopedTempDir dir;
    OverlayReader reader;
    EXPECT_FALSE(reader.Load(dir.File("missing.xml")));
    const std::string broken = dir.File("broken.xml");
    OrvaneTest::WriteFile(broken, "<vantel><overlays><overlay uid=\"1.0\">");
    EXPECT_FALSE(reader.Load(broken));
    EXPECT_EQ(reader.GetOverlay("1.0"), "");
}

TEST(OverlayQueryDocument, AnswersTheFirstChildOfTheSelectionOrAnAttribute) {
    OverlayXmlDocument document;
    // An empty text has no root element, which pugixml reports as a parse error; the next one
    // fails on an end tag that does not match.
    EXPECT_FALSE(document.Load(""));
    EXPECT_FALSE(document.Load("<a><b></a>"));
    // Here "b" has two children, so it shows that only the first comes back, and "e" has none.
    ASSERT_TRUE(document.Load("<a><b uid=\"k\"><c x=\"2\"/><d/></b><e/></a>"));
    // The answer is printed anew and not cut from the input: the formatted output has a space
    // before "/>" and ends with a line break.
    EXPECT_EQ(document.GetNodeXml("//b[@uid=$uid]", {{"uid", "k"}}), "<c x=\"2\" />\n");
    EXPECT_EQ(document.GetAttribute("//b/c", "x"), "2");
    // A missing attribute and an attribute with an empty value give the same answer.
    EXPECT_EQ(document.GetAttribute("//b/c", "y"), "");
    // Nothing selected, an attribute selected, a node without child.
    EXPECT_EQ(document.GetNodeXml("//b[@uid=$uid]", {{"uid", "other"}}), "");
    // The expression is valid and selects something, but an attribute is no node with children, so
    // Select returns null.
    EXPECT_EQ(document.GetNodeXml("//b/@uid"), "");
    EXPECT_EQ(document.GetNodeXml("//e"), "");
    // Malformed expressions, and a variable the expression does not declare.
    EXPECT_EQ(document.GetNodeXml("//b[@uid='k'"), "");
    EXPECT_EQ(document.GetAttribute("//b[", "uid"), "");
    // The query names a variable that was not bound, so it does not compile, although another one
    // is given.
    EXPECT_EQ(document.GetNodeXml("//b[@uid=$missing]", {{"uid", "k"}}), "");
    // A document that failed to load answers as an empty one.
    EXPECT_FALSE(document.Load("not xml"));
    // This query gave "2" above, so the empty answer shows that the failed load also dropped the
    // earlier document.
    EXPECT_EQ(document.GetAttribute("//b/c", "x"), "");
}

TEST(OverlaySideFile, TheTemporaryFileIsANewPrivateFileOfTheFolder) {
    OrvaneTest::ScopedTempDir dir;
    const Portability::XmlStream text = SideFile("r", {"1.0"}, {MakeWindowDocument(1, 2)});
    std::string first, second;
    ASSERT_TRUE(WriteOverlayTempFile(text, dir.Path(), first));
    // The same text and folder a second time must give a second file and not write over the first.
    ASSERT_TRUE(WriteOverlayTempFile(text, dir.Path(), second));
    EXPECT_NE(first, second);
    // The folder with its separator must begin the path, so a folder whose name merely starts
    // alike would not pass.
    EXPECT_EQ(first.rfind(dir.Path() + "/", 0), 0u);
    EXPECT_EQ(OrvaneTest::ReadFile(first), text.GetText());
    struct stat status {};
    // Without a successful stat the structure would stay zeroed and the mode below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(::stat(first.c_str(), &status), 0);
    // The mask leaves just the permission bits; 0600 lets the owner read and write and gives group
    // and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::string untouched = "kept";
    // No file can be made in a folder that does not exist, so the call returns before it assigns
    // the name, and the caller's string keeps its value.
    EXPECT_FALSE(WriteOverlayTempFile(text, dir.File("no-such-folder"), untouched));
    EXPECT_EQ(untouched, "kept");
}
