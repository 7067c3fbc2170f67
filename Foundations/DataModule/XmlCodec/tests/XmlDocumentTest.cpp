/*
 * Tests the XML element wrapper and the document built on TinyXML: what they answer for missing
 * nodes, odd text and deep nesting, and how a document is loaded and saved. Elements are mostly
 * compared through their compact text, which shows names, attribute order and children at once.
 * The document tests go through a temporary folder where files matter, and check that a text is
 * kept whole or not at all and that a failed save leaves the old file alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ScopedTempDir.h"
#include "Win32/TemporaryFile.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"
#include "XmlCodec/XmlNesting.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;
using namespace Testing;

// Nested(2) gives "<a><a></a></a>", so the argument is the number of levels.
std::string Nested(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) {
        text += "<a>";
    }
    for (std::size_t i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text;
}

TEST(XmlElement, AWrapperWithoutNodeAnswersEmptyButStillMakesElements) {
    VantelTiXmlElement empty;
    // Both variables start with other values, so a getter that leaves its output untouched would
    // be noticed: a failed read must clear the text.
    std::string text = "left over";
    int32_t number = 7;
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_EQ(empty.GetText(), "");
    EXPECT_EQ(empty.ToString(), "");
    EXPECT_EQ(empty.Print(), "");
    EXPECT_FALSE(empty.GetAttribute("key", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(empty.GetAttribute("key", &number));
    EXPECT_FALSE(empty.HasChildren());
    EXPECT_EQ(empty.IterateChildren(nullptr), nullptr);
    EXPECT_EQ(empty.FirstChild("a"), nullptr);
    EXPECT_FALSE(empty.AddText("x"));
    EXPECT_FALSE(empty.AddXml("<a/>"));
    empty.SetAttribute("key", "value");
    IXmlElement* made = empty.CreateElement("made");
    ASSERT_NE(made, nullptr);
    // Adding to a wrapper without node does nothing, and the made element stays usable on its own.
    empty.AddElement(made);
    EXPECT_EQ(made->ToString(), "<made />");
}

TEST(XmlElement, AttributesKeepTheOrderOfTheirFirstSetting) {
    VantelTiXmlElement element("e");
    element.SetAttribute("b", "1");
    element.SetAttribute("a", -5);
    // Setting "b" again changes its value but not its place ahead of "a".
    element.SetAttribute("b", "3");
    EXPECT_EQ(element.ToString(), "<e b=\"3\" a=\"-5\" />");
}

TEST(XmlElement, IntegerAttributesReadTheirLeadingNumber) {
    VantelTiXmlElement element("e");
    element.SetAttribute("n", "12abc");
    element.SetAttribute("word", "abc");
    int32_t value = -1;
    EXPECT_TRUE(element.GetAttribute("n", &value));
    EXPECT_EQ(value, 12);
    // A word without digits still counts as found and reads as 0; only a missing attribute answers
    // false.
    EXPECT_TRUE(element.GetAttribute("word", &value));
    EXPECT_EQ(value, 0);
    // Set back to -1, so the 0 below must have been written by the failed read.
    value = -1;
    EXPECT_FALSE(element.GetAttribute("missing", &value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(element.GetAttribute("n", static_cast<int32_t*>(nullptr)));
}

TEST(XmlElement, WalksEveryKindOfChildNode) {
    Scratch scratch;
    IXmlElement& e = scratch.Load("<e>hello<!--note--><c a=\"1\"/></e>");
    std::vector<std::string> names;
    // Passing null gives the first child, passing a child gives the next one, and null ends the
    // walk. A comment or text node has its content as its name, hence "hello" and "note".
    for (IXmlElement* child = e.IterateChildren(nullptr); child != nullptr; child = e.IterateChildren(child)) {
        names.push_back(child->GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"hello", "note", "c"}));
    // Attribute operations do nothing on a text node.
    IXmlElement* text = e.IterateChildren(nullptr);
    std::string value = "x";
    text->SetAttribute("a", "1");
    EXPECT_FALSE(text->GetAttribute("a", value));
    EXPECT_EQ(text->ToString(), "hello");
}

TEST(XmlElement, FindsChildrenByExactName) {
    Scratch scratch;
    IXmlElement& e = scratch.Load("<e><transfer/><x>text</x></e>");
    // The case counts: "Transfer" does not find "transfer".
    EXPECT_EQ(e.FirstChild("Transfer"), nullptr);
    ASSERT_NE(e.FirstChild("transfer"), nullptr);
    EXPECT_EQ(e.FirstChild("x")->GetText(), "text");
}

TEST(XmlElement, TextIsTheFirstChildsOnly) {
    Scratch scratch;
    // The first child is an element here, so the text after it is not looked for. Each Load
    // replaces the parent, so no element is kept from one line to the next.
    EXPECT_EQ(scratch.Load("<e><c/>tail</e>").GetText(), "");
    EXPECT_EQ(scratch.Load("<e>head<c/>tail</e>").GetText(), "head");
    EXPECT_EQ(scratch.Load("<e>a &amp; b</e>").GetText(), "a & b");
}

TEST(XmlElement, AppendsXmlTextAsAnElement) {
    VantelTiXmlElement parent("p");
    EXPECT_TRUE(parent.AddXml("<a x=\"1\"><b>t</b></a>"));
    // Text without any element is not refused: it adds an element without a name, which prints as
    // "< />".
    EXPECT_TRUE(parent.AddXml("no element here"));
    EXPECT_EQ(parent.ToString(), "<p><a x=\"1\"><b>t</b></a>< /></p>");
    IXmlElement* second = parent.IterateChildren(parent.IterateChildren(nullptr));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), "");
}

TEST(XmlElement, ReplacesAChildInPlaceByACopy) {
    Scratch scratch;
    // Two children are called "transfer", to show that only the first is replaced and that it
    // keeps its place between "a" and "z".
    IXmlElement& e = scratch.Load("<e><a/><transfer old=\"1\"/><z/><transfer/></e>");
    VantelTiXmlElement with("transfer");
    with.SetAttribute("new", "2");
    EXPECT_TRUE(e.ReplaceChild("transfer", &with));
    EXPECT_EQ(e.ToString(), "<e><a /><transfer new=\"2\" /><z /><transfer /></e>");
    // The argument stays as it was, stand-alone.
    EXPECT_EQ(with.ToString(), "<transfer new=\"2\" />");
    // Nothing is replaced when no child has the name, when the argument is null, or when it wraps
    // no node.
    EXPECT_FALSE(e.ReplaceChild("missing", &with));
    EXPECT_FALSE(e.ReplaceChild("a", nullptr));
    VantelTiXmlElement empty;
    EXPECT_FALSE(e.ReplaceChild("a", &empty));
}

TEST(XmlElement, LinksANodeOnceAndNeverIntoItself) {
    VantelTiXmlElement root("root");
    IXmlElement* child = root.CreateElement("child");
    IXmlElement* other = root.CreateElement("other");
    root.AddElement(child);
    // The child already belongs to root, so adding it elsewhere is ignored and it does not move.
    // The next two calls would make a loop, root below its own child and the child below itself,
    // and are ignored too.
    other->AddElement(child);
    child->AddElement(&root);
    child->AddElement(child);
    EXPECT_EQ(root.ToString(), "<root><child /></root>");
    EXPECT_EQ(other->ToString(), "<other />");
    // An element that never joins a tree goes with the wrapper that made it.
    root.CreateElement("abandoned")->AddXml("<deep><er/></deep>");
}

TEST(XmlElement, PrintsIndentedAndCompact) {
    Scratch scratch;
    IXmlElement& e = scratch.Load("<e a=\"1\"><c>t</c><d/></e>");
    // Print indents by four spaces and ends with a line break; an element that holds only text
    // stays on one line.
    EXPECT_EQ(e.Print(), "<e a=\"1\">\n    <c>t</c>\n    <d />\n</e>\n");
    EXPECT_EQ(e.ToString(), "<e a=\"1\"><c>t</c><d /></e>");
}

TEST(XmlElement, ReadsOutsideXmlTextWithoutHangingOrStopping) {
    VantelTiXmlElement parent("p");
    // A zero byte ends the text; a closing tag that turns into character data is a fault of the text.
    EXPECT_TRUE(parent.AddXml(std::string("<a>text\0<b/></a>", 17)));
    EXPECT_TRUE(parent.AddXml("<c x=\"1\"></<![CDATA[d]]></c>"));
    // Leading blanks are skipped and only the first element is taken, so "f" does not appear in
    // the result.
    EXPECT_TRUE(parent.AddXml("  <e/><f/>"));
    // Text that does not start with an element leaves the element without name.
    EXPECT_TRUE(parent.AddXml(std::string("<\0<g/>", 5)));
    EXPECT_TRUE(parent.AddXml("< h/>"));
    EXPECT_EQ(parent.ToString(), "<p><a>text</a><c x=\"1\" /><e />< />< /></p>");
}

TEST(XmlElement, LeavesTooDeeplyNestedTextUnread) {
    VantelTiXmlElement parent("p");
    // Far too many levels for a reader that calls itself for each one. The call still answers
    // true, but leaves only an element without name.
    EXPECT_TRUE(parent.AddXml(Nested(100000)));
    EXPECT_EQ(parent.ToString(), "<p>< /></p>");
    // The limit itself is still allowed.
    EXPECT_TRUE(parent.AddXml(Nested(MaxElementNesting)));
    EXPECT_TRUE(parent.HasChildren());
}

TEST(XmlDocument, StartsWithTheHeaderOfItsType) {
    EXPECT_EQ(VantelTiXmlDocument(XmlDocumentType::DicomServers).PrintedText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
              "<!--DICOM Server database-->\n"
              "<vantel type=\"dicomservers\" version=\"1.0\" />\n");
    const std::string repositories = VantelTiXmlDocument(XmlDocumentType::FileRepositories).PrintedText();
    EXPECT_NE(repositories.find("<!--File Repository database-->"), std::string::npos);
    EXPECT_NE(repositories.find("<vantel type=\"filerepositories\" version=\"1.0\" />"), std::string::npos);
    // A number that stands for no type gets the same header as Unknown, so the constructor has no
    // failing case here.
    EXPECT_EQ(VantelTiXmlDocument(42).PrintedText(), VantelTiXmlDocument(XmlDocumentType::Unknown).PrintedText());
    EXPECT_NE(VantelTiXmlDocument(-1).PrintedText().find("<vantel type=\"unknown\" version=\"0.0\" />"), std::string::npos);
}

TEST(XmlDocument, TellsItsTypeFromTheRootElement) {
    struct Case {
        const char* text;
        XmlDocumentType::Enum type;
    };
    // The value of "type" is compared without regard to case, the root's name with it:
    // "DICOMSERVERS" is recognised, "Vantel" is not. A missing type, an unlisted one, or no root
    // at all gives Unknown.
    const Case cases[] = {
        {"<vantel type=\"DICOMSERVERS\"/>", XmlDocumentType::DicomServers},
        {"<vantel type=\"filecopy\" version=\"1.0\"><transfer/></vantel>", XmlDocumentType::FileCopy},
        {"<Vantel type=\"dicomservers\"/>", XmlDocumentType::Unknown},
        {"<vantel version=\"1.0\"/>", XmlDocumentType::Unknown},
        {"<vantel type=\"implantlibrary\"/>", XmlDocumentType::Unknown},
        {"<!--comment only-->", XmlDocumentType::Unknown},
        {"", XmlDocumentType::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadXmlDocumentType(VantelTiXmlDocument(std::string(c.text))), c.type) << c.text;
    }
}

TEST(XmlDocument, LoadsAFileOrElseReadsTheTextItself) {
    ScopedTempDir folder;
    const std::string path = folder.File("servers.xml");
    // The attribute holds both a CR LF pair and a single CR; each becomes one LF, so "x\r\ny\rz"
    // reads as "x\ny\nz".
    WriteFile(path, "<?xml version=\"1.0\"?>\r\n<vantel type=\"dicomservers\">\r\n<a v=\"x\r\ny\rz\"/></vantel>\r\n");
    VantelTiXmlDocument loaded(path);
    ASSERT_NE(loaded.RootElement(), nullptr);
    EXPECT_EQ(ReadXmlDocumentType(loaded), XmlDocumentType::DicomServers);
    // Line ends read as TinyXML reads them from a file.
    EXPECT_EQ(*loaded.RootElement()->FirstChildElement("a")->Attribute(std::string("v")), "x\ny\nz");

    // The constructor takes a path or the XML itself in the same argument; this string names no
    // file and is parsed as text.
    VantelTiXmlDocument text(std::string("<vantel type=\"filecopy\"/>"));
    EXPECT_EQ(ReadXmlDocumentType(text), XmlDocumentType::FileCopy);
}

TEST(XmlDocument, KeepsNothingOfATextItCannotReadWhole) {
    ScopedTempDir folder;
    const std::string cut = folder.File("cut.xml");
    WriteFile(cut, "<vantel type=\"dicomservers\"><dicomservers><dicomserver version=\"1.0\">");
    const std::string deep = folder.File("deep.xml");
    WriteFile(deep, Nested(100000));
    // The sources cover a file that breaks off, one nested too deeply, a missing file, a folder,
    // deep nesting given as text, and tags that don't match. For each of them the elements read
    // before the fault must be gone too.
    for (const std::string& source :
         {cut, deep, folder.File("missing.xml"), folder.Path(), Nested(100000), std::string("<a><b></a>")}) {
        VantelTiXmlDocument document(source);
        // Cut to 60 characters, since the nested source alone has 700000.
        EXPECT_EQ(document.RootElement(), nullptr) << source.substr(0, 60);
        EXPECT_TRUE(document.Error());
        EXPECT_EQ(ReadXmlDocumentType(document), XmlDocumentType::Unknown);
    }
    VantelTiXmlDocument deepEnough(Nested(MaxElementNesting));
    EXPECT_NE(deepEnough.RootElement(), nullptr);
}

// The text ends inside a character whose first byte announces three; what stands in memory behind the
// text's end would complete the document.
TEST(XmlDocument, ATextEndingInsideACharacterIsReadNoFurtherThanItsEnd) {
    for (const std::string& start :
         {std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE0"), std::string("<a b=\"\xE0")}) {
        // Shrinking the string puts its end mark over the X and leaves the bytes after it in the
        // buffer. A reader that trusts the 0xE0 and takes three bytes would step over the end mark
        // and find 0xA0, a quote and the closing tag behind it.
        std::string text = start + "X\xA0\xA0\"></a>";
        text.resize(start.size());
        VantelTiXmlDocument document;
        EXPECT_FALSE(document.ParseText(text)) << start;
        EXPECT_EQ(document.RootElement(), nullptr) << start;
        EXPECT_EQ(VantelTiXmlDocument(text).RootElement(), nullptr) << start;

        // The same for an element: the declaration is dropped by starting at "<a", and the string
        // is again cut at the X.
        std::string xml = start.substr(start.find("<a")) + "X\xA0\xA0\"></a>";
        xml.resize(xml.find('X'));
        VantelTiXmlElement parent("p");
        // AddXml answers true for broken text as well, so the proof lies in the printed result,
        // which must hold no 0xA0.
        EXPECT_TRUE(parent.AddXml(xml));
        EXPECT_EQ(parent.ToString().find('\xA0'), std::string::npos)
            << "nothing of what stands behind the end";
    }
}

TEST(XmlDocument, SavesWholeThroughATemporaryFileKeepingTheMode) {
    ScopedTempDir folder;
    const std::string path = folder.File("list.xml");
    WriteFile(path, "old");
    // A mode unlike the usual default, so that it can only be there after the save if it was
    // carried over to the new file.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    VantelTiXmlDocument document(XmlDocumentType::FileRepositories);
    // The wrapper works on the document's own root, so the element added through it is part of
    // what is saved.
    VantelTiXmlElement root(document.RootElement());
    root.AddElement(root.CreateElement("filerepositories"));
    ASSERT_TRUE(document.SaveFile(path));
    EXPECT_EQ(ReadFile(path), document.PrintedText());
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // The temporary file must be gone once the save is done.
    EXPECT_EQ(OrvaneTest::FileNames(folder.Path()), std::vector<std::string>{"list.xml"});
    if (LintDocument(ReadFile(path)) == LintVerdict::ToolMissing) {
        // Skipped only here, after the checks that need no tool have run.
        GTEST_SKIP() << "xmllint is not installed";
    }
    EXPECT_EQ(LintDocument(ReadFile(path)), LintVerdict::WellFormed);
}

TEST(XmlDocument, AFailedSaveLeavesThePreviousFile) {
    ScopedTempDir folder;
    const std::string path = folder.File("list.xml");
    WriteFile(path, "previous");
    // Lets each write take only half of its bytes, as on a full disk, so the save fails before the
    // old file is replaced.
    const auto previous = Platform::Win32::TemporaryFile::SetWriteCapacity(
        [](const std::string&, size_t size) { return size / 2; });
    EXPECT_FALSE(VantelTiXmlDocument(XmlDocumentType::DicomServers).SaveFile(path));
    // The setting outlasts this test, so the former one is put back. The check above is not fatal,
    // which makes sure this line is reached.
    Platform::Win32::TemporaryFile::SetWriteCapacity(previous);
    EXPECT_EQ(ReadFile(path), "previous");
    EXPECT_EQ(OrvaneTest::FileNames(folder.Path()), std::vector<std::string>{"list.xml"});
    // With normal writing restored, this save fails for the missing folder alone.
    EXPECT_FALSE(VantelTiXmlDocument(XmlDocumentType::DicomServers).SaveFile(folder.File("no/such/folder.xml")));
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
