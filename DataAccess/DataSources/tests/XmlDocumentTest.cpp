/*
 * Exercises the two XML document flavours, one over pugixml and one over the toolkit's
 * wxXmlDocument, together with the free text functions beside them. Two small subclasses supply
 * the load and save hooks, and the fixture gives each test a temporary folder of its own. Most
 * document tests follow one path: Create or Load, mark as modified, Save, then read the file back
 * as text or as a list of access-log entries. Tests that compare times install a fixed clock
 * first, since both creation and saving stamp the log. The last tests compare the indenting writer
 * with the toolkit's and feed its output back in.
 */
#include "DataSourceTestSupport.h"
#include "DataSources/XmlDocument.h"
#include "DataSources/XmlDocumentKind.h"
#include "DataSources/XmlDocumentPugi.h"
#include "DataSources/XmlTextFunctions.h"
#include "ScopedTempDir.h"
#include "UnwritablePath.h"
#include "Win32/LocalTime.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

using DataSourceTest::Wx;

namespace {

// A document whose check can ask to be written back.
class PugiDocument : public Vantel::XmlDocumentPugi {
public:
    // Switches on the change made inside OnAfterLoad(); it has to be set before Load() or
    // LoadFromStream() runs the hook.
    bool upgradeOnLoad = false;
    // Counts the calls of the hook, which shows whether a Save() really wrote or returned early on
    // an unmodified document.
    int beforeSave = 0;
    void OnBeforeSave() override { ++beforeSave; }
    bool OnAfterLoad() override {
        if (upgradeOnLoad) {
            // The upgrade adds a node and marks the document as modified from within the load.
            // That pair is what leads the base class to write the file back, or to log the change
            // in memory for a stream.
            GetRoot().append_child("Upgraded");
            SetModified();
        }
        // Comparing through std::string compares the characters; two plain char pointers would be
        // compared by address.
        return GetRoot().name() == std::string("vantel");
    }
};

// The toolkit flavour with neutral hooks. OnAfterLoad() accepts any content, which lets a file
// with a foreign root load successfully in the test that needs one.
class WxDocument : public Vantel::XmlDocument {
public:
    void OnBeforeSave() override {}
    bool OnAfterLoad() override { return true; }
};

// A fixed clock for the access log; restores the system clock afterwards.
class FixedClock {
public:
    // The time source captures this, not the value, so a later Advance() is seen by documents that
    // already exist. The clock must therefore stay where it is until its destructor removes the
    // source.
    explicit FixedClock(std::time_t start) : m_Now(start) {
        Platform::Win32::SetTimeSource([this] { return m_Now; });
    }
    ~FixedClock() { Platform::Win32::SetTimeSource(nullptr); }
    void Advance(std::time_t seconds) { m_Now += seconds; }

private:
    std::time_t m_Now;
};

// Flattens the access log to one line per entry: name, datetime, application name and version,
// parted by blanks. Pugixml returns empty nodes and empty texts for what is absent, so a file
// without a log gives an empty list and a missing attribute leaves a gap between two blanks.
std::vector<std::string> Entries(const std::string& path) {
    pugi::xml_document document;
    // EXPECT is used because the fatal ASSERT macros need a function that returns void; after a
    // failed load the loop simply finds nothing.
    EXPECT_TRUE(document.load_file(path.c_str()));
    std::vector<std::string> entries;
    for (pugi::xml_node entry : document.child("vantel").child("vantelheader").child("accesslog").children())
        entries.push_back(std::string(entry.name()) + " " + entry.attribute("datetime").value() + " " +
                          entry.attribute("applicationname").value() + " " +
                          entry.attribute("applicationversion").value());
    return entries;
}

// The start time for the fixed clock. The expected texts below are derived from it: advancing by
// 60 turns 00:00:00 into 00:01:00.
constexpr std::time_t Noon = 1700006400; // 2023-11-15T00:00:00Z

// GoogleTest builds a new fixture for each test, so the folder starts out fresh and equal file
// names such as doc.xml do not clash between tests.
class XmlDocumentFamily : public ::testing::Test {
protected:
    OrvaneTest::ScopedTempDir folder;
    wxFileName File(const char* name) { return wxFileName(Wx(folder.File(name))); }
};

// A document that was neither created nor changed reports success from Save() without producing a
// file. Create() leaves it modified, the first save clears that state, and the second save returns
// true without running the hook again, so the counter stays at 1.
TEST_F(XmlDocumentFamily, UnmodifiedDocumentIsNotWrittenAndTwoSavesWriteOnce) {
    PugiDocument document;
    EXPECT_TRUE(document.Save(File("none.xml")));
    EXPECT_FALSE(OrvaneTest::FileExists(folder.File("none.xml")));
    ASSERT_TRUE(document.Create(Vantel::FilesManagerKind, "Viewer", "2.0"));
    ASSERT_TRUE(document.Save(File("doc.xml")));
    EXPECT_EQ(1, document.beforeSave);
    EXPECT_TRUE(document.Save(File("doc.xml")));
    EXPECT_EQ(1, document.beforeSave);
    EXPECT_FALSE(document.IsModified());
}

// Fixes the exact start of a new file, down to tabs and attribute order. Create() and the first
// Save() happen at the same frozen instant, which is why the creation and the modification entry
// carry equal times.
TEST_F(XmlDocumentFamily, NewDocumentHasTheSkeletonAndPassesXmlLint) {
    FixedClock clock(Noon);
    PugiDocument document;
    ASSERT_TRUE(document.Create(Vantel::VeloOverlaysKind, "Viewer", "2.0"));
    ASSERT_TRUE(document.Save(File("doc.xml")));
    const std::string text = OrvaneTest::ReadFile(folder.File("doc.xml"));
    // Comparing the position with 0 demands that the file begins with this text; a match further
    // on would fail.
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vantel type=\"velooverlays\" "
                            "version=\"1.1.0.0\" description=\"Tessaly Software overlay file\" archived=\"0\">\n"
                            "\t<vantelheader version=\"1.0.0.0\">\n\t\t<accesslog>\n"));
    const std::vector<std::string> expected = {"creation 2023-11-15T00:00:00+0000 Viewer 2.0",
                                               "modification 2023-11-15T00:00:00+0000 Viewer 2.0"};
    EXPECT_EQ(expected, Entries(folder.File("doc.xml")));
    EXPECT_TRUE(DataSourceTest::PassesXmlLint(folder.File("doc.xml")));
}

// Saving again under the same application name and version moves the time of the existing
// modification entry, here from 00:00:00 to 00:01:00, and adds none. A different version adds an
// entry of its own.
TEST_F(XmlDocumentFamily, SameVersionReusesItsEntryAndAnotherVersionAddsOne) {
    FixedClock clock(Noon);
    PugiDocument document;
    ASSERT_TRUE(document.Create(Vantel::FilesManagerKind, "Viewer", "A"));
    ASSERT_TRUE(document.Save(File("doc.xml")));
    clock.Advance(60);
    // Without this call the second Save() would find nothing to write and the entry would keep its
    // first time.
    document.SetModified();
    ASSERT_TRUE(document.Save(File("doc.xml")));
    EXPECT_EQ((std::vector<std::string>{"creation 2023-11-15T00:00:00+0000 Viewer A",
                                        "modification 2023-11-15T00:01:00+0000 Viewer A"}),
              Entries(folder.File("doc.xml")));

    // Version B, then A again: the last entry of that name is B's, so A starts another.
    PugiDocument other;
    // The clock stands at 60 seconds here; this step and the next lead to 120 for version B and
    // 180 for the return of A, the 00:02:00 and 00:03:00 expected below.
    clock.Advance(60);
    ASSERT_TRUE(other.Load(File("doc.xml"), "Viewer", "B"));
    other.SetModified();
    ASSERT_TRUE(other.Save(File("doc.xml")));
    PugiDocument third;
    clock.Advance(60);
    ASSERT_TRUE(third.Load(File("doc.xml"), "Viewer", "A"));
    third.SetModified();
    ASSERT_TRUE(third.Save(File("doc.xml")));
    EXPECT_EQ((std::vector<std::string>{"creation 2023-11-15T00:00:00+0000 Viewer A",
                                        "modification 2023-11-15T00:01:00+0000 Viewer A",
                                        "modification 2023-11-15T00:02:00+0000 Viewer B",
                                        "modification 2023-11-15T00:03:00+0000 Viewer A"}),
              Entries(folder.File("doc.xml")));
}

// All three saves use version A, so the application name alone tells them apart. Browser's entry
// is the last one when Viewer returns, and Viewer gets a second entry at 20 seconds while its
// first keeps 00:00:00.
TEST_F(XmlDocumentFamily, ToolkitFlavourStartsANewEntryWhenAnotherApplicationSavedInBetween) {
    FixedClock clock(Noon);
    WxDocument document;
    ASSERT_TRUE(document.Create(Vantel::VeloContextKind, "Viewer", "A"));
    ASSERT_TRUE(document.Save(File("ctx.xml")));
    WxDocument other;
    clock.Advance(10);
    ASSERT_TRUE(other.Load(File("ctx.xml"), "Browser", "A"));
    other.SetModified();
    ASSERT_TRUE(other.Save(File("ctx.xml")));
    WxDocument again;
    clock.Advance(10);
    ASSERT_TRUE(again.Load(File("ctx.xml"), "Viewer", "A"));
    again.SetModified();
    ASSERT_TRUE(again.Save(File("ctx.xml")));
    EXPECT_EQ((std::vector<std::string>{"creation 2023-11-15T00:00:00+0000 Viewer A",
                                        "modification 2023-11-15T00:00:00+0000 Viewer A",
                                        "modification 2023-11-15T00:00:10+0000 Browser A",
                                        "modification 2023-11-15T00:00:20+0000 Viewer A"}),
              Entries(folder.File("ctx.xml")));
    EXPECT_TRUE(DataSourceTest::PassesXmlLint(folder.File("ctx.xml")));
    const std::string text = OrvaneTest::ReadFile(folder.File("ctx.xml"));
    // This flavour indents by one blank per level, where the pugixml flavour writes a tab.
    EXPECT_NE(std::string::npos, text.find("\n <vantelheader version=\"1.0.0.0\">")) << text;
    EXPECT_NE(std::string::npos, text.find("type=\"velocontext\""));
}

// A root of another name loads, but GetRoot() answers null for it. Saving still succeeds and
// writes no modification entry, even though the foreign file has a vantelheader and an accesslog
// of its own.
TEST_F(XmlDocumentFamily, ToolkitFlavourLeavesAForeignRootAlone) {
    OrvaneTest::WriteFile(folder.File("foreign.xml"), "<other><vantelheader><accesslog/></vantelheader></other>");
    WxDocument document;
    ASSERT_TRUE(document.Load(File("foreign.xml"), "Viewer", "A"));
    EXPECT_EQ(nullptr, document.GetRoot());
    document.SetModified();
    ASSERT_TRUE(document.Save(File("foreign.xml")));
    EXPECT_EQ(std::string::npos, OrvaneTest::ReadFile(folder.File("foreign.xml")).find("modification"));
}

// Kind 7 has no texts, yet Create() succeeds with it. The description attribute must exist and be
// empty, which takes two checks, because pugixml's value() is also empty for an attribute that is
// absent.
TEST_F(XmlDocumentFamily, UnlistedKindGetsEmptyTexts) {
    PugiDocument document;
    ASSERT_TRUE(document.Create(7, "Viewer", "A"));
    EXPECT_STREQ("", document.GetRoot().attribute("type").value());
    EXPECT_TRUE(document.GetRoot().attribute("description"));
    EXPECT_STREQ("", document.GetRoot().attribute("description").value());
    wxString type, description;
    EXPECT_FALSE(Vantel::GetDocumentKindTexts(7, type, description));
    EXPECT_TRUE(Vantel::GetDocumentKindTexts(5, type, description));
    EXPECT_EQ("quarnelmanager", type.utf8_string());
}

// The log stores UTC whatever the zone of the process. The local time 23:30 in a zone one hour
// ahead becomes 22:30 with the offset +0000, and reading the creation date back must give the very
// time_t that mktime() produced.
TEST_F(XmlDocumentFamily, AccessTimeIsUtcWhateverTheZoneAndReadsBackAsTheSameInstant) {
    // The text behind getenv() may change once the environment does, so it is copied before
    // setenv(). The pointer is consulted later just to tell whether the variable was set at all.
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    // 23:30 local time in a zone one hour east of UTC.
    std::tm local{};
    // The tm structure counts years from 1900 and months from 0, so 124 and 0 stand for January
    // 2024.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 10;
    local.tm_hour = 23;
    local.tm_min = 30;
    local.tm_isdst = 0;
    // mktime() reads the fields in the current zone, so it has to come after tzset(); run earlier,
    // it would yield another instant and the expected 22:30 would not hold.
    const std::time_t when = std::mktime(&local);
    {
        // The inner scope ends the clock and the document before the zone is put back.
        FixedClock clock(when);
        PugiDocument document;
        ASSERT_TRUE(document.Create(Vantel::VeloOverlaysKind, "Viewer", "A"));
        EXPECT_STREQ("2024-01-10T22:30:00+0000", document.GetCreation().attribute("datetime").value());
        wxDateTime created;
        ASSERT_TRUE(document.GetCreationDate(created));
        EXPECT_EQ(when, created.GetTicks());
    }
    // An unset variable differs from an empty one, so it is removed again when there was none
    // before.
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// The second of three entries has no datetime. The search ends there and returns false, but it
// keeps the 2020 date found so far, and the later 2030 entry is not reached.
TEST_F(XmlDocumentFamily, LatestAccessDateStopsAtAnEntryWithoutDate) {
    OrvaneTest::WriteFile(folder.File("log.xml"),
                          "<vantel><vantelheader><accesslog>"
                          "<creation datetime=\"2020-01-01T00:00:00+0000\"/>"
                          "<modification applicationname=\"X\"/>"
                          "<modification datetime=\"2030-01-01T00:00:00+0000\"/>"
                          "</accesslog></vantelheader></vantel>");
    PugiDocument document;
    ASSERT_TRUE(document.Load(File("log.xml"), "Viewer", "A"));
    wxDateTime latest;
    EXPECT_FALSE(document.GetLatestAccessDate(latest));
    ASSERT_TRUE(latest.IsValid());
    // Asking for the year in UTC matters: midnight on 1 January 2020 still belongs to 2019 in
    // zones west of Greenwich.
    EXPECT_EQ(2020, latest.GetYear(wxDateTime::UTC));

    // The date given acts as a floor.
    wxDateTime floor(static_cast<time_t>(Noon));
    // The value passed in takes part in the comparison: it lies in 2023, later than the 2020
    // entry, so it comes back unchanged.
    document.GetLatestAccessDate(floor);
    EXPECT_EQ(Noon, floor.GetTicks());
}

// A hook that changes the document during Load() causes the file itself to be rewritten before
// Load() returns. The document then counts as unmodified, and the log on disk names the loading
// application, New, beside the creator, Old.
TEST_F(XmlDocumentFamily, LoadWritesBackWhatTheCheckUpgraded) {
    {
        PugiDocument document;
        ASSERT_TRUE(document.Create(Vantel::VeloOverlaysKind, "Old", "1"));
        ASSERT_TRUE(document.Save(File("doc.xml")));
    }
    PugiDocument document;
    document.upgradeOnLoad = true;
    ASSERT_TRUE(document.Load(File("doc.xml"), "New", "2"));
    EXPECT_FALSE(document.IsModified());
    const std::string text = OrvaneTest::ReadFile(folder.File("doc.xml"));
    // Pugixml writes an empty element with a blank before the slash, so the searched text must
    // contain it.
    EXPECT_NE(std::string::npos, text.find("<Upgraded />"));
    EXPECT_NE(std::string::npos, text.find("applicationname=\"New\""));
}

// Unclosed tags, a file of zero length and a missing file must all fail in both flavours. A file
// name object without a path is refused as well.
TEST_F(XmlDocumentFamily, MalformedOrMissingFilesFailToLoad) {
    OrvaneTest::WriteFile(folder.File("bad.xml"), "<vantel><vantelheader>");
    OrvaneTest::WriteFile(folder.File("empty.xml"), "");
    for (const char* name : {"bad.xml", "empty.xml", "missing.xml"}) {
        PugiDocument pugi;
        WxDocument wx;
        EXPECT_FALSE(pugi.Load(File(name), "V", "1")) << name;
        EXPECT_FALSE(wx.Load(File(name), "V", "1")) << name;
    }
    PugiDocument document;
    EXPECT_FALSE(document.Load(wxFileName(), "V", "1"));
}

// A failed write must not lose the pending change. Both flavours stay modified after the error and
// after a save to an empty name, so that the same Save() succeeds once the folder exists, and that
// success alone clears the state.
TEST_F(XmlDocumentFamily, FailedSaveKeepsTheDocumentModified) {
    PugiDocument pugi;
    WxDocument wx;
    ASSERT_TRUE(pugi.Create(Vantel::FilesManagerKind, "V", "1"));
    ASSERT_TRUE(wx.Create(Vantel::VeloContextKind, "V", "1"));
    // A folder that is not there yet stops the write for any user.
    const wxFileName pugiFile(Wx(folder.File("later/doc.xml")));
    const wxFileName wxFile(Wx(folder.File("later/ctx.xml")));
    EXPECT_FALSE(pugi.Save(pugiFile));
    EXPECT_FALSE(wx.Save(wxFile));
    EXPECT_TRUE(pugi.IsModified());
    EXPECT_TRUE(wx.IsModified());
    EXPECT_FALSE(pugi.Save(wxFileName()));
    EXPECT_TRUE(pugi.IsModified());
    // Once the folder is there the pending change goes out.
    ASSERT_TRUE(wxFileName::Mkdir(Wx(folder.File("later"))));
    EXPECT_TRUE(pugi.Save(pugiFile));
    EXPECT_TRUE(wx.Save(wxFile));
    EXPECT_FALSE(pugi.IsModified());
    EXPECT_FALSE(wx.IsModified());
}

// The target already holds other content when the save fails, and that content must survive
// unharmed: the file may not be truncated or partly overwritten on the way to the error.
TEST_F(XmlDocumentFamily, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    PugiDocument pugi;
    ASSERT_TRUE(pugi.Create(Vantel::FilesManagerKind, "V", "1"));
    OrvaneTest::WriteFile(folder.File("doc.xml"), "old");
    {
        // The path is locked just for this block; the check of IsSet() keeps the test from blaming
        // Save() when the lock itself could not be put in place.
        const OrvaneTest::UnwritablePath locked(folder.Path());
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        EXPECT_FALSE(pugi.Save(File("doc.xml")));
    }
    EXPECT_TRUE(pugi.IsModified());
    EXPECT_EQ("old", OrvaneTest::ReadFile(folder.File("doc.xml")));
}

// Saving to a stream clears the modified state as saving to a file does. Loading from one runs the
// same hook, but there is no file to write the upgrade back to, so the change and its log entry
// stay in the document.
TEST_F(XmlDocumentFamily, StreamsCarryTheDocumentBothWays) {
    PugiDocument document;
    ASSERT_TRUE(document.Create(Vantel::VeloOverlaysKind, "V", "1"));
    wxMemoryOutputStream out;
    ASSERT_TRUE(document.SaveToStream(out));
    EXPECT_FALSE(document.IsModified());
    wxMemoryInputStream in(out);
    PugiDocument copy;
    copy.upgradeOnLoad = true;
    ASSERT_TRUE(copy.LoadFromStream(in, "W", "2"));
    // The hook called SetModified(), yet the finished load reports no pending change.
    EXPECT_FALSE(copy.IsModified());
    EXPECT_TRUE(copy.GetRoot().child("Upgraded"));
    // The upgrade's access-log entry was made in memory.
    EXPECT_STREQ("W", copy.GetAccessLog().last_child().attribute("applicationname").value());

    const char truncated[] = "<vantel><vantel";
    // The length leaves out the terminating zero of the array, so the input ends in the middle of
    // a tag name.
    wxMemoryInputStream cut(truncated, sizeof truncated - 1);
    PugiDocument broken;
    EXPECT_FALSE(broken.LoadFromStream(cut, "W", "2"));
}

// Setting the flag must leave the attribute at the end of the root element, where the skeleton of
// a new document puts it, after type, version and description.
TEST_F(XmlDocumentFamily, ArchivedFlagIsReplacedInPlace) {
    WxDocument wx;
    ASSERT_TRUE(wx.Create(Vantel::VeloContextKind, "V", "1"));
    EXPECT_FALSE(wx.IsArchived());
    wx.SetArchived(true);
    EXPECT_TRUE(wx.IsArchived());
    const wxXmlAttribute* last = wx.GetRoot()->GetAttributes();
    // The toolkit keeps attributes as a singly linked list, so the last one is found by walking
    // it; GetRoot()'s first attribute must exist for this.
    while (last->GetNext() != nullptr)
        last = last->GetNext();
    EXPECT_EQ("archived", last->GetName());
    PugiDocument pugi;
    ASSERT_TRUE(pugi.Create(Vantel::VeloOverlaysKind, "V", "1"));
    pugi.SetArchived(true);
    EXPECT_TRUE(pugi.IsArchived());
    EXPECT_STREQ("archived", pugi.GetRoot().last_attribute().name());
}

// Covers three helpers. EnsureDeclaration() adds the missing encoding and keeps version 1.1 as it
// was. SelectNode() answers a malformed XPath expression with an empty node, where pugixml by
// itself would throw. NodeToText() ends its text with a line break.
TEST(XmlTextFunctions, DeclarationKeepsExistingValuesAndQueriesNeverThrow) {
    pugi::xml_document document;
    // parse_full is needed because pugixml's default parsing drops the declaration, and
    // first_child() would then be the root.
    document.load_string("<?xml version=\"1.1\"?><root a=\"1\"/>", pugi::parse_full);
    Vantel::EnsureDeclaration(document, false);
    EXPECT_STREQ("1.1", document.first_child().attribute("version").value());
    EXPECT_STREQ("UTF-8", document.first_child().attribute("encoding").value());
    EXPECT_FALSE(Vantel::SelectNode(document, "//root[@a='"));
    EXPECT_TRUE(Vantel::SelectNode(document, "//root[@a='1']"));
    EXPECT_EQ("<root a=\"1\" />\n", Vantel::NodeToText(document.child("root")));
}

// The document a text holds, as the toolkit reads it.
std::unique_ptr<wxXmlDocument> Parsed(const std::string& text) {
    // The input stream reads straight from the text's memory without a copy, which is fine as the
    // load is over before the function returns.
    auto document = std::make_unique<wxXmlDocument>();
    wxMemoryInputStream stream(text.data(), text.size());
    EXPECT_TRUE(document->Load(stream, "UTF-8")) << text;
    return document;
}

// Writes with the writer under test when ours is true, otherwise with the toolkit's own, both at
// an indent of one, so two calls on one document can be compared directly.
std::string Written(const wxXmlDocument& document, bool ours) {
    wxMemoryOutputStream stream;
    EXPECT_TRUE(ours ? Vantel::WriteIndentedXml(document, stream, 1) : document.Save(stream, 1));
    std::string text(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

// Where no element holds text among other nodes, the writer writes what the toolkit's writer does, byte
// for byte: declaration, document type, escapes, comments, instructions, character data, encodings.
TEST(XmlTextFunctions, IndentedDocumentsAreTheToolkitsWhereNoElementMixesTextWithNodes) {
    const std::string documents[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- top -->\n"
        "<a x=\"1&amp;&lt;&quot;&#9;&#10;&#13;'\" y=\"\"><b>t&amp;&lt;&gt;&#13;'\"&#10;q \xC3\xA9</b><c/>"
        "<?pi data?><d><![CDATA[raw <x>]]></d><e><f><g/></f></e><!-- in --></a>\n<!-- after -->",
        "<!DOCTYPE a SYSTEM \"x.dtd\">\n<a>t</a>",
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><a><b/>   </a>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"\xE9\"><b>\xE9</b><!--c--></a>",
    };
    // Each text is parsed once and the same tree goes through both writers, so a quirk of the
    // parser cannot cause a difference here; only the writing is compared.
    for (const std::string& text : documents) {
        const std::unique_ptr<wxXmlDocument> document = Parsed(text);
        EXPECT_EQ(Written(*document, true), Written(*document, false)) << text;
    }
    // A document without a root must be refused before a single byte reaches the stream.
    wxXmlDocument empty;
    wxMemoryOutputStream stream;
    EXPECT_FALSE(Vantel::WriteIndentedXml(empty, stream, 1));
    EXPECT_EQ(stream.GetLength(), 0);
}

// The toolkit reads a declaration by rules of its own: after a line break before a quote it takes the
// rest of the declaration for the version, and after a blank for the encoding. Written back as read,
// such a document no longer parsed; it is written with the values XML knows.
TEST(XmlTextFunctions, AMisreadDeclarationIsWrittenWellFormed) {
    // The first text has a carriage return before the version's quote, the second a blank before
    // the encoding's quote. Both must come out with the same plain declaration.
    for (const char* text : {"<?xml version=\r\"1.0\" encoding=\"UTF-8\"?>\n<a>t</a>",
                             "<?xml version=\"1.0\" encoding= \"UTF-8\"?>\n<a>t</a>"}) {
        const std::unique_ptr<wxXmlDocument> document = Parsed(text);
        const std::string written = Written(*document, true);
        EXPECT_EQ(written, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>t</a>\n") << text;
        // The result is dropped on purpose: the expectation inside Parsed() is the check that the
        // written text can be read again.
        Parsed(written);
    }
}

// An element that holds text keeps it as written: the toolkit's writer put a line break and blanks
// before each element inside it, which read back as part of the text and grew with every save.
TEST(XmlTextFunctions, TextAmongElementsReadsBackAsWrittenSaveAfterSave) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<a><Name>-<e/>x<f>y<g><h/></g></f></Name><b><c/></b></a>";
    // Each round parses what the previous one wrote, so a single added blank would pile up and
    // show in the checks or in the final text.
    for (int cycle = 0; cycle < 5; ++cycle) {
        const std::unique_ptr<wxXmlDocument> document = Parsed(text);
        const wxXmlNode* name = document->GetRoot()->GetChildren();
        ASSERT_EQ(name->GetName(), "Name") << cycle;
        EXPECT_EQ(name->GetNodeContent(), "-") << cycle;
        // The children of Name are the text -, the element e, the text x and the element f; two
        // steps on from the first reach x.
        EXPECT_EQ(name->GetChildren()->GetNext()->GetNext()->GetContent(), "x") << cycle;
        text = Written(*document, true);
    }
    // Indentation is off for the whole subtree below an element with text: g holds only h, but
    // stays on one line because it lies inside Name and f. The sibling b has no text in it and is
    // indented as usual.
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n <Name>-<e/>x<f>y<g><h/></g></f></Name>\n"
              " <b>\n  <c/>\n </b>\n</a>\n");
}

} // namespace
