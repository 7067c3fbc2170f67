// Annotation layers as files of their own: the document frame, its printing, which files are refused,
// and the entry points that load and save them.
#include <string>

#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "Annotation/Xml/XMLParser.h"
#include "Annotation/Xml/XMLParserState.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

// One layer "Measures", id 3, holding one crossed red point of pen width 2 at (10.5, 20).
void AddMeasuresLayer(LayerSet& layers) {
    // The layer owns the point and deletes it when it goes, so the raw pointer is not deleted
    // here.
    auto* point = new GraphicObjectPoint(10.5f, 20.0f, GraphicObjectUnitPixel, GraphicObjectColor(255, 0, 0, 255), 2,
                                         PenStyleSolid, BrushStyleTransparent);
    // The cross is no constructor argument. Setting it is what puts crossed="true" into the
    // written file.
    point->SetCrossed(true);
    AddLayer(layers, 3, "Measures")->Add(point);
}

// The exact bytes expected for the layer above. The solid pen and the transparent brush leave no
// attribute behind, the full alpha of 255 is not written either, and numbers carry no needless
// decimals: 10.5 stays, 20.0 becomes 20. Any change to attribute order, indentation or line ends
// breaks the comparison.
const char* const MeasuresFile = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
                                 "<vantel type=\"standardannotations\">\r\n"
                                 "  <Layers version=\"1.1\">\r\n"
                                 "    <Layer id=\"3\" name=\"Measures\" treatmentfree=\"0\">\r\n"
                                 "      <GraphicObjects>\r\n"
                                 "        <GraphicObject version=\"1\" type=\"point\" visibility=\"1\" unit=\"pixel\" "
                                 "color=\"255,0,0\" crossed=\"true\" penwidth=\"2\">\r\n"
                                 "          <Point x=\"10.5\" y=\"20\" />\r\n"
                                 "        </GraphicObject>\r\n"
                                 "      </GraphicObjects>\r\n"
                                 "    </Layer>\r\n"
                                 "  </Layers>\r\n"
                                 "</vantel>\r\n";

void ExpectWellFormed(const std::string& path) {
    // A machine without xmllint skips the check with a message and the test goes on, so a pass
    // there says nothing about well-formedness.
    if (!OrvaneTest::HaveTool("xmllint")) {
        std::cout << "xmllint is not installed: the check of " << path << " is skipped\n";
        return;
    }
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool({"xmllint", "--noout", path});
    EXPECT_TRUE(result.Succeeded()) << path << ": " << result.output;
}

// GoogleTest builds a new fixture for each test, so the folder starts empty and a listing of it
// shows just what that test wrote.
class AnnotationXmlDocument : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = m_Folder.File(name);
        OrvaneTest::WriteFile(path, bytes);
        return path;
    }

    OrvaneTest::ScopedTempDir m_Folder;
};

TEST_F(AnnotationXmlDocument, WritesTheMeasuresLayerByteForByte) {
    OwnedLayers layers;
    AddMeasuresLayer(layers);
    const std::string path = m_Folder.File("measures.xml");
    // ASSERT stops the test here if nothing was saved, because the lines below read the file back.
    ASSERT_TRUE(SaveAnnotationLayersToFile(layers, path));
    EXPECT_EQ(OrvaneTest::ReadFile(path), MeasuresFile);
    ExpectWellFormed(path);

    OwnedLayers read;
    ASSERT_TRUE(LoadAnnotationLayersFromFile(path, read));
    EXPECT_TRUE(XMLParserState::IsOk());
    ASSERT_EQ(read.Count(), 1);
    // The read creates its own objects, so the two points are compared by their descriptions and
    // not by their addresses.
    EXPECT_EQ(Describe(*read.GetObjects().front()->GetObjects().front()),
              Describe(*layers.GetObjects().front()->GetObjects().front()));
}

TEST_F(AnnotationXmlDocument, RefusesFilesThatHoldNoAnnotationLayers) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases fail at different stages: nothing to parse, broken XML, a wrong root or type, and
    // a root with no Layers element. All of them have to look alike to the caller, as a plain
    // false.
    const Case cases[] = {
        {"zero bytes", ""},
        {"blanks", "  \r\n\t \n"},
        {"a root without type", "<vantel><Layers/></vantel>"},
        {"a root of another type", "<vantel type=\"dicomstore\"><Layers/></vantel>"},
        {"a root without layers", "<vantel type=\"standardannotations\"><Other/></vantel>"},
        {"no layers at all", "<?xml version=\"1.0\"?><Annotations/>"},
        {"text that is not well-formed", "<Layers><Layer id=\"1\"></Layers>"},
        {"a cut-off character", std::string("<Layers name=\"\xE2\x9C")},
        {"a nesting deeper than the reader takes",
         [] {
             // The opening and closing tags balance, so this text is well-formed and the 100000
             // levels are the only ground for refusing it. The reader has to give up before such
             // nesting exhausts the stack.
             std::string deep = "<Layers>";
             for (int level = 0; level < 100000; ++level)
                 deep += "<a>";
             for (int level = 0; level < 100000; ++level)
                 deep += "</a>";
             return deep + "</Layers>";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the parser and the loader both see the bytes of
        // the current case.
        const std::string path = Write("bad.xml", c.bytes);
        XMLParser parser;
        EXPECT_FALSE(parser.Open(path, false));
        OwnedLayers layers;
        EXPECT_FALSE(LoadAnnotationLayersFromFile(path, layers));
        // A refused file must not leave half-read layers in the set.
        EXPECT_TRUE(layers.IsEmpty());
    }
    XMLParser parser;
    EXPECT_FALSE(parser.Open(m_Folder.File("missing.xml"), false));
    // An empty path is refused for reading and for writing alike.
    EXPECT_FALSE(parser.Open("", false));
    EXPECT_FALSE(parser.Open("", true));
}

TEST_F(AnnotationXmlDocument, OpensTheDocumentTypeInAnyCaseAndBareLayers) {
    struct Case {
        const char* what;
        std::string bytes;
        int layers;
    };
    // The count tells an empty document from a refused one: a Layers element without layers loads
    // with success and gives 0. When the root holds two Layers elements the first one counts, so
    // the layer inside the second is not read and the result is 0 as well.
    const Case cases[] = {
        {"the type in mixed case", "<vantel type=\"StandardAnnotations\"><Layers><Layer id=\"1\"/></Layers></vantel>",
         1},
        {"a bare Layers document", "<?xml version=\"1.0\"?>\n<Layers version=\"1.0\"><Layer id=\"1\"/><Layer id=\"2\"/></Layers>",
         2},
        {"layers without any layer", "<vantel type=\"standardannotations\"><Layers/></vantel>", 0},
        {"the first Layers of the root", "<vantel type=\"STANDARDANNOTATIONS\"><x/><Layers/><Layers><Layer id=\"1\"/></Layers></vantel>",
         0},
        {"a byte order mark and CR LF line ends",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Layers>\r\n<Layer id=\"1\"/>\r\n</Layers>\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write("good.xml", c.bytes);
        OwnedLayers layers;
        EXPECT_TRUE(LoadAnnotationLayersFromFile(path, layers));
        EXPECT_EQ(layers.Count(), c.layers);
    }
}

TEST_F(AnnotationXmlDocument, ANewerVersionIsReadAndNotedUntilTheNextRead) {
    // 2.0 is above the format version 1.1, which is noted but does not stop the read: the layer
    // still arrives.
    const std::string newer = Write("newer.xml", "<Layers version=\"2.0\"><Layer id=\"1\"/></Layers>");
    // The version is written with a decimal comma, and it must not be taken for a newer one.
    const std::string current = Write("current.xml", "<Layers version=\"1,1\"><Layer id=\"1\"/></Layers>");
    OwnedLayers layers;
    ASSERT_TRUE(LoadAnnotationLayersFromFile(newer, layers));
    EXPECT_EQ(layers.Count(), 1);
    EXPECT_TRUE(XMLParserState::IsNewerVersion());
    EXPECT_FALSE(XMLParserState::HasUnrecognisedTypes());
    ASSERT_TRUE(LoadAnnotationLayersFromFile(current, layers));
    // No Clear stands between the two loads. Loading a file resets the notes of the read before
    // it, whereas reading from an element keeps them.
    EXPECT_FALSE(XMLParserState::IsNewerVersion());
    EXPECT_TRUE(XMLParserState::IsOk());
}

TEST_F(AnnotationXmlDocument, AnEmptyLayerSetWritesNoFile) {
    OwnedLayers none;
    const std::string path = m_Folder.File("none.xml");
    // The refusal has to come before the file is created, or an empty file would be left behind.
    EXPECT_FALSE(SaveAnnotationLayersToFile(none, path));
    EXPECT_FALSE(OrvaneTest::FileExists(path));
    OwnedLayers layers;
    AddMeasuresLayer(layers);
    // Here the set does hold a layer, so the empty path alone is the reason for the refusal.
    EXPECT_FALSE(SaveAnnotationLayersToFile(layers, ""));

    // A layer without objects is still a layer: the file is written.
    OwnedLayers emptyLayer;
    AddLayer(emptyLayer, 1, "Nothing");
    ASSERT_TRUE(SaveAnnotationLayersToFile(emptyLayer, path));
    EXPECT_NE(OrvaneTest::ReadFile(path).find("<GraphicObjects />"), std::string::npos);
    ExpectWellFormed(path);
}

TEST_F(AnnotationXmlDocument, ANonAsciiPathReachesTheRightFile) {
    OwnedLayers layers;
    AddMeasuresLayer(layers);
    // The letters b and e are written as escapes too. A hex escape takes in all hex digits that
    // follow it, so a plain "be" after \x9C would become part of that escape.
    const std::string path = m_Folder.File("Patient \xC3\x9C\x62\x65r \xE6\xB3\xA8\xE9\x87\x8A.xml");
    ASSERT_TRUE(SaveAnnotationLayersToFile(layers, path));
    // The whole listing is compared, so a file stored under a wrongly converted name shows up,
    // which asking for the expected path could not tell from a file not written.
    EXPECT_EQ(OrvaneTest::FileNames(m_Folder.Path()),
              std::vector<std::string>{"Patient \xC3\x9C\x62\x65r \xE6\xB3\xA8\xE9\x87\x8A.xml"});
    OwnedLayers read;
    ASSERT_TRUE(LoadAnnotationLayersFromFile(path, read));
    EXPECT_EQ(read.GetObjects().front()->GetName(), "Measures");
}

TEST_F(AnnotationXmlDocument, ADocumentInALegacyEncodingIsSavedAsUtf8) {
    // TinyXML hands over the characters of such a document as Latin-1 bytes, character references
    // of a document without declaration too.
    const std::string latin1 = Write("latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                                   "<Layers><Layer id=\"1\" name=\"Z\xE4hne\"/></Layers>");
    // One name mixes a character reference with raw UTF-8 bytes for the same letter, so both
    // spellings must come out equal after saving.
    const std::string undeclared = Write("undeclared.xml", "<Layers><Layer id=\"2\" name=\"&#xE9;t\xC3\xA9\"/></Layers>");
    OwnedLayers layers;
    ASSERT_TRUE(LoadAnnotationLayersFromFile(latin1, layers));
    OwnedLayers more;
    ASSERT_TRUE(LoadAnnotationLayersFromFile(undeclared, more));
    // From here both sets hold the same layer, and both own what they hold.
    layers.Add(more.GetObjects().front());
    // Clearing with false forgets the layer without deleting it. Without this step the layer would
    // be deleted twice, once by each set.
    more.Clear(false);
    const std::string saved = m_Folder.File("saved.xml");
    ASSERT_TRUE(SaveAnnotationLayersToFile(layers, saved));
    ExpectWellFormed(saved);
    OwnedLayers read;
    ASSERT_TRUE(LoadAnnotationLayersFromFile(saved, read));
    ASSERT_EQ(read.Count(), 2);
    // Reading the saved file shows the conversion: E4 became C3 A4 here, and both letters of the
    // other name became C3 A9.
    EXPECT_EQ(read.GetObjects().front()->GetName(), "Z\xC3\xA4hne");
    EXPECT_EQ(read.GetObjects().back()->GetName(), "\xC3\xA9t\xC3\xA9");
}

TEST_F(AnnotationXmlDocument, SavingAfterAReadWritesNothing) {
    const std::string path = Write("read.xml", MeasuresFile);
    XMLParser parser;
    ASSERT_TRUE(parser.Open(path, false));
    // A read document has no path to be saved to.
    EXPECT_FALSE(parser.Save(true));
    // Save with false succeeds without writing, as the unchanged folder and bytes below confirm.
    EXPECT_TRUE(parser.Save(false));
    EXPECT_EQ(OrvaneTest::FileNames(m_Folder.Path()), std::vector<std::string>{"read.xml"});
    EXPECT_EQ(OrvaneTest::ReadFile(path), MeasuresFile);

    // Nor does one opened for writing and then reopened for reading.
    XMLParser reopened;
    // Opening for writing creates no file yet. The path is just remembered, and reopening for
    // reading has to drop it, or Save would write the read document to new.xml.
    ASSERT_TRUE(reopened.Open(m_Folder.File("new.xml"), true));
    ASSERT_TRUE(reopened.Open(path, false));
    EXPECT_FALSE(reopened.Save(true));
    EXPECT_FALSE(OrvaneTest::FileExists(m_Folder.File("new.xml")));

    XMLParser unopened;
    EXPECT_FALSE(unopened.Save(true));
    EXPECT_TRUE(unopened.Save(false));
}

TEST_F(AnnotationXmlDocument, LoadingAFileEmptiesTheSetFirst) {
    const std::string path = Write("read.xml", MeasuresFile);
    // The counter is declared before the set, so it still exists when the set deletes its layers
    // at the end of the test.
    int deleted = 0;
    OwnedLayers layers;
    AddLayer(layers, 1)->Add(new CountedPoint(deleted));
    ASSERT_TRUE(LoadAnnotationLayersFromFile(path, layers));
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(layers.Count(), 1);
    EXPECT_EQ(layers.GetObjects().front()->GetId(), 3);
    // An empty path is refused before the set is emptied, so the layer of the previous load
    // remains.
    EXPECT_FALSE(LoadAnnotationLayersFromFile("", layers));
    EXPECT_EQ(layers.Count(), 1);
}

TEST_F(AnnotationXmlDocument, PrintsWithTwoBlanksAndCarriageReturns) {
    XMLParser parser;
    ASSERT_TRUE(parser.Open(m_Folder.File("x.xml"), true));
    OwnedLayers layers;
    // The parser writes an empty set with success and gives a bare Layers element, although
    // SaveAnnotationLayersToFile refuses such a set.
    ASSERT_TRUE(parser.WriteLayers(layers));
    std::string text;
    ASSERT_TRUE(PrintDocument(parser.GetDocument(), text));
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
                    "<vantel type=\"standardannotations\">\r\n"
                    "  <Layers version=\"1.1\" />\r\n"
                    "</vantel>\r\n");
    EXPECT_FALSE(PrintDocument(nullptr, text));
    EXPECT_TRUE(EqualsIgnoreCase("StandardAnnotations", "standardANNOTATIONS"));
    // The first word lacks just the last letter, so a comparison that stopped at the end of the
    // shorter word would wrongly call them equal.
    EXPECT_FALSE(EqualsIgnoreCase("StandardAnnotation", "standardannotations"));
    // This number also stands in the version attribute of the written Layers element, so raising
    // it changes the expected texts of this file.
    EXPECT_DOUBLE_EQ(XMLParser::GetFormatVersion(), 1.1);
}

} // namespace
