// Print templates written and read back: pages and frames kept (grouping frames of a page flattened at
// their place), the words and defaults the reader takes, what a template-only document leaves out, the
// layers written, and template files read without ever being made; every written file is judged by
// xmllint.
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <string>

#include <tinyxml.h>
#include <wx/artprov.h>
#include <wx/image.h>

#include "ExternalTool.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/FCArtProvider.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/CompositionSerializer.h"
#include "FcLib/Printing/TemplateFile.h"
#include "FcTesting.h"
#include "ScopedTempDir.h"
#include "XmlCodec/VantelTiXmlDocument.h"

using namespace FcLib;
using Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument;

namespace {

// A line per node, children indented under their parent: kind, place and every property written.
class TreeText : public ParamProcessor {
public:
    // The stream is shared by the visitors of all levels and must outlive them; each visitor keeps
    // only its own depth.
    explicit TreeText(std::ostringstream& out, int depth = 0) : m_Out(out), m_Depth(depth) {}
    void VisitRoot(ParameterRoot* root) override {
        Line() << "root";
        // Children are visited by a new visitor one level deeper, so the depth never has to be
        // restored on the way back up.
        TreeText children(m_Out, m_Depth + 1);
        root->AcceptChildren(children);
    }
    void VisitPage(ParameterPage* page) override {
        Line() << "page " << page->GetIndex() << " " << Rect(page->GetPageRect()) << " "
               << ColourText(page->GetBackgroundColour());
        Children(page);
    }
    // Every property is written as text, numbers for the enumerated ones, so that one string
    // comparison covers them all. A property added to the file format goes unchecked by the round
    // trip until it is added here too.
    void VisitText(ParameterFrameText* text) override {
        const wxFont font = text->GetFont();
        Line() << "text " << Frame(*text) << " type " << text->GetTextType() << " font '"
               << font.GetFaceName().utf8_string() << "' " << font.GetPointSize() << " " << font.GetStyle()
               << " " << font.GetWeight() << " " << font.GetUnderlined() << " align " << text->GetAlignmentCode()
               << " multi " << text->IsMultiLine() << " " << ColourText(text->GetTextColour()) << " '"
               << text->GetText().utf8_string() << "'";
        Children(text);
    }
    void VisitImage(ParameterFrameImage* image) override {
        Line() << "image " << Frame(*image) << " multi " << image->GetMultiFrameRequest() << " type "
               << image->GetImageType() << " scale " << image->GetScaleMode() << " zoom "
               << image->GetStoredZoom() << " align " << image->GetHorizontalAlignment() << "/"
               << image->GetVerticalAlignment() << " path '" << image->GetFilePath().utf8_string()
               << "' overlay '" << image->GetOverlayPath().utf8_string() << "' grid " << image->IsFixedGrid()
               << " " << image->GetColumns() << "x" << image->GetRows();
        Children(image);
    }
    // Plain frames print no index and start with "frame (". The edited-page test searches for
    // exactly that text to find grouping frames, so changing the wording would blind it.
    void VisitFrame(ParameterFrame* frame) override {
        Line() << "frame " << Rect(frame->GetRect()) << " " << ColourText(frame->GetBackgroundColour());
        Children(frame);
    }

private:
    // The line break comes before each line, not after it, so a description starts with an empty
    // line and callers can append to the returned stream. Indentation is two spaces a level: a
    // band in an image frame on a page is at depth 3 and gets six.
    std::ostream& Line() {
        m_Out << "\n" << std::string(static_cast<size_t>(m_Depth) * 2, ' ');
        return m_Out;
    }
    template <class Node>
    void Children(Node* node) {
        // Takes any node type with AcceptChildren, so pages, texts, images and plain frames share
        // the same descent.
        TreeText children(m_Out, m_Depth + 1);
        node->AcceptChildren(children);
    }
    static std::string Rect(const wxRect& r) {
        std::ostringstream text;
        text << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
        return text.str();
    }
    // The part common to text and image frames: index, place, editability and background. The
    // place is the frame's own rectangle, relative to its parent, not to the page.
    static std::string Frame(ParameterFrame& frame) {
        return std::to_string(frame.GetIndex()) + " " + Rect(frame.GetRect()) + " edit " +
               std::to_string(frame.IsModeEditable()) + " " + ColourText(frame.GetBackgroundColour());
    }
    std::ostringstream& m_Out;
    int m_Depth;
};

// Turns a whole tree into one string; two trees count as equal in these tests when their strings
// are equal, child order included.
std::string Describe(ParameterRoot& root) {
    std::ostringstream out;
    TreeText text(out);
    root.Accept(text);
    return out.str();
}

// Uses a fresh serializer for each call, so nothing from an earlier document can run into the
// text. The templateOnly flag selects a bare template instead of a report.
std::string Written(ParameterRoot& root, bool templateOnly = false) {
    CompositionSerializer writer(templateOnly);
    root.Accept(writer);
    return writer.PrintedText();
}

VantelTiXmlDocument Parsed(const std::string& text) {
    VantelTiXmlDocument document;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a document. The text is printed when parsing fails.
    EXPECT_TRUE(document.ParseText(text)) << text;
    return document;
}

void ExpectWellFormed(const std::string& text) {
    // The skip below returns from this helper alone: the calling test runs on with its remaining
    // checks and is reported as skipped unless one of them fails.
    const auto lint = OrvaneTest::XmlLint(text);
    if (!lint)
        GTEST_SKIP() << "xmllint is not installed: the written template is not judged";
    EXPECT_TRUE(lint->Succeeded()) << text;
}

// Two pages: a header line and a text of reserved and non-ASCII characters; a multi-image frame at a
// user zoom, aligned right and top, with its footer band; an image frame of a file.
const char* const RichTemplate =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<template xmlns=\"urn:vantel-schema-filmcomposer\">"
    "<page index=\"0\" Dx=\"210\" Dy=\"297\" xBackgroundColor=\"#FFFFFFFF\">"
    "<Frame index=\"1\" type=\"text\" x=\"20\" y=\"10\" w=\"170\" h=\"15\" modeEditable=\"false\""
    " xBackgroundColor=\"#FF102030\">"
    "<TextProp TextType=\"PatientName\" FontSize=\"14\" FontStyle=\"italic\" weight=\"bold\""
    " Underlined=\"true\" TextAlignment=\"Right\" MultiLine=\"false\" TextColour=\"#FFFF8000\"/></Frame>"
    "<Frame index=\"2\" type=\"text\" x=\"20\" y=\"30\" w=\"170\" h=\"20\">"
    "<TextProp FontSize=\"9\" TextAlignment=\"middle\" MultiLine=\"true\" TextColour=\"#FF000000\""
    " TextValue=\"a &lt;b&gt; &amp; &quot;c&quot; caf\xC3\xA9\"/></Frame>"
    "<Frame index=\"3\" type=\"Multi-image\" x=\"20\" y=\"60\" w=\"170\" h=\"200\" modeEditable=\"false\" xBackgroundColor=\"#FF000000\">"
    "<ImageProp imagetype=\"PANO\" scale=\"userdefined\" zoom=\"1.5\" HorizontalAlignment=\"Right\""
    " VerticalAlignment=\"Top\" nb_col=\"2\" nb_row=\"3\"/>"
    "<Frame h=\"20\" xBackgroundColor=\"#FF202020\">"
    "<Frame type=\"text\" x=\"0\" y=\"0\" w=\"80\" h=\"10\"><TextProp TextType=\"KV\" FontSize=\"8\"/></Frame>"
    "</Frame></Frame>"
    "</page>"
    "<page index=\"1\" Dx=\"297\" Dy=\"210\" xBackgroundColor=\"#FFEEEEEE\">"
    "<Frame index=\"4\" type=\"image\" x=\"10\" y=\"10\" w=\"100\" h=\"100\">"
    "<ImageProp scale=\"trueSize\" filePath=\"/nowhere/scan.dcm\" overlaypath=\"/nowhere/scan.xml\"/></Frame>"
    "</page></template>";

// Registers the application's art provider around each test, and PNG support for the pictures that
// are read and written.
class TemplateXml : public ::testing::Test {
protected:
    void SetUp() override {
        // Image handlers are global to the process and stay after the test, so the PNG handler is
        // added only when none is there yet.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        // wxArtProvider takes ownership of the pushed provider. The pointer is kept only to name
        // it again in TearDown.
        wxArtProvider::Push(m_Art = new FCArtProvider);
    }
    // Removes and deletes the provider, so that the next test's push does not pile another one on
    // top of it.
    void TearDown() override { wxArtProvider::Delete(m_Art); }

private:
    wxArtProvider* m_Art = nullptr;
};

// The parent is passed to the constructor, but the frame becomes part of the tree through
// AppendChild. The returned pointer is for further settings; no test deletes it.
ParameterFrameText* AddText(ParameterFrame* parent, const wxRect& rect, const wxString& text) {
    // The cast gives the null argument the pool's type, which settles the constructor overload: a
    // frame without a data pool.
    auto* frame = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), parent);
    frame->SetRectFields(rect.x, rect.y, rect.width, rect.height);
    frame->SetText(text);
    parent->AppendChild(frame);
    return frame;
}

// The image counterpart of AddText. No file is set, so unless a test sets a path the frame has no
// picture of its own.
ParameterFrameImage* AddImage(ParameterFrame* parent, const wxRect& rect) {
    auto* image = new ParameterFrameImage(parent);
    image->SetRectFields(rect.x, rect.y, rect.width, rect.height);
    parent->AppendChild(image);
    return image;
}

// An upright A4 page in millimetres, appended after the pages already there.
ParameterPage* AddPage(ParameterRoot& root) {
    auto* page = new ParameterPage(&root);
    page->SetRectFields(0, 0, 210, 297);
    root.AppendChild(page);
    return page;
}

} // namespace

// Reads the rich template, writes it, reads the result and compares the two trees. Equality alone
// would also hold if the reader dropped a property both times, so some values are looked up in the
// description as well.
TEST_F(TemplateXml, AWrittenDocumentReadsBackWithTheSamePagesFramesAndProperties) {
    const VantelTiXmlDocument source = Parsed(RichTemplate);
    ParameterRoot original(&source);
    const std::string text = Written(original);
    ExpectWellFormed(text);

    const VantelTiXmlDocument written = Parsed(text);
    ParameterRoot readBack(&written);
    const std::string described = Describe(original);
    EXPECT_EQ(Describe(readBack), described);
    // The text frame is editable (edit 1) although its source says modeEditable="false", while the
    // image frame below keeps edit 0 from the same attribute.
    EXPECT_NE(described.find("text 1 (20,10 170x15) edit 1 #FF102030 type 1"), std::string::npos) << described;
    // The word Right is alignment code 3 for a text, whereas an image frame uses 2 for its Right.
    EXPECT_NE(described.find("align 3 multi 0 #FFFF8000"), std::string::npos) << described;
    EXPECT_NE(described.find("'a <b> & \"c\" caf\xC3\xA9'"), std::string::npos) << described;
    // Here type 2 comes from PANO, scale 2 from userdefined, and 2/3 from Right and Top.
    EXPECT_NE(described.find("image 3 (20,60 170x200) edit 0 #FF000000 multi 1 type 2 scale 2 zoom 1.5 align 2/3"),
              std::string::npos)
        << described;
    // Giving nb_col and nb_row in the source makes the grid a fixed one of 2 columns and 3 rows.
    EXPECT_NE(described.find("grid 1 2x3"), std::string::npos) << described;
    // The source names /nowhere/scan.dcm and /nowhere/scan.xml; the tree holds the bare file
    // names.
    EXPECT_NE(described.find("path 'scan.dcm' overlay 'scan.xml'"), std::string::npos) << described;
    // The band's source gives only a height of 20. It takes the parent's full width of 170 and
    // sits at its lower edge, 200 - 20 = 180. The leading spaces check the nesting: six for the
    // band, eight for the text in it.
    EXPECT_NE(described.find("      frame (0,180 170x20) #FF202020\n        text"), std::string::npos)
        << "the footer band under its image frame: " << described;
    // Written again, the read-back document gives the very same text.
    EXPECT_EQ(Written(readBack), text);
}

TEST_F(TemplateXml, TheDocumentStartsWithItsDeclarationNamespaceAndHeader) {
    ParameterRoot root;
    AddPage(root);
    const VantelTiXmlDocument report = Parsed(Written(root));
    // The XML declaration is a node of its own in TinyXML and must come before the root element.
    const TiXmlNode* first = report.FirstChild();
    ASSERT_NE(first, nullptr);
    const TiXmlDeclaration* declaration = first->ToDeclaration();
    ASSERT_NE(declaration, nullptr);
    EXPECT_STREQ(declaration->Version(), "1.0");
    EXPECT_STREQ(declaration->Encoding(), "UTF-8");
    EXPECT_STREQ(declaration->Standalone(), "yes");
    const TiXmlElement* top = report.RootElement();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->ValueStr(), "template");
    EXPECT_STREQ(top->Attribute("xmlns"), "urn:vantel-schema-filmcomposer");
    const TiXmlElement* header = top->FirstChildElement();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->ValueStr(), "HEADER");
    // Ten characters and the terminating zero fit into the 16 bytes.
    char today[16] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The header carries the local calendar date, so the expected one is made from local time and
    // not from UTC.
    localtime_r(&now, &local);
    std::strftime(today, sizeof today, "%Y-%m-%d", &local);
    ASSERT_NE(header->FirstChildElement("DATE"), nullptr);
    EXPECT_STREQ(header->FirstChildElement("DATE")->GetText(), today);
    const TiXmlElement* version = header->FirstChildElement("xml_template");
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version->Attribute("version"), "1.1.0.0");
    EXPECT_STREQ(version->Attribute("reportType"), "true");
    // The header has to precede the first page directly, with no other element between them.
    ASSERT_NE(header->NextSiblingElement(), nullptr);
    EXPECT_EQ(header->NextSiblingElement()->ValueStr(), "page");

    // The same tree written as a template only differs in the flag: reportType turns to false.
    const VantelTiXmlDocument onlyTemplate = Parsed(Written(root, true));
    EXPECT_STREQ(onlyTemplate.RootElement()->FirstChildElement("HEADER")->FirstChildElement("xml_template")->Attribute(
                     "reportType"),
                 "false");
}

// Plain frames directly or indirectly under a page only group others. The writer drops them and
// adds their offsets to what they hold, so that a reader sees one flat list in the original order.
TEST_F(TemplateXml, GroupingFramesOfAPageAreFlattenedAtTheirPlaceOnThePage) {
    ParameterRoot root;
    ParameterPage* page = AddPage(root);
    auto* group = new ParameterFrame(page);
    group->SetRectFields(20, 30, 170, 60);
    page->AppendChild(group);
    AddText(group, wxRect(5, 5, 60, 10), "inside");
    // A second level of grouping, to show that offsets add up over more than one frame.
    auto* inner = new ParameterFrame(group);
    inner->SetRectFields(10, 20, 100, 30);
    group->AppendChild(inner);
    AddImage(inner, wxRect(1, 2, 40, 25));
    AddText(page, wxRect(20, 270, 170, 15), "outside");

    const std::string text = Written(root);
    ExpectWellFormed(text);
    const VantelTiXmlDocument written = Parsed(text);
    ParameterRoot readBack(&written);
    ASSERT_EQ(readBack.GetChildren().size(), 1u);
    const auto& frames = readBack.GetChildren().front()->GetChildren();
    // The text, the image and the outer text remain; the two groups have left no frames of their
    // own.
    ASSERT_EQ(frames.size(), 3u) << text;
    // The group's place plus the text's: 20 + 5 and 30 + 5. The size is not touched.
    EXPECT_EQ(frames[0]->GetRect(), wxRect(25, 35, 60, 10));
    // Three places are summed here: 20 + 10 + 1 = 31 across and 30 + 20 + 2 = 52 down.
    EXPECT_EQ(frames[1]->GetRect(), wxRect(31, 52, 40, 25)) << "a group inside a group adds both places";
    EXPECT_NE(dynamic_cast<ParameterFrameImage*>(frames[1]), nullptr);
    EXPECT_EQ(frames[2]->GetRect(), wxRect(20, 270, 170, 15));
}

// Editing rearranges the page's frames under band containers. What is written must still be the
// flat list with places relative to the page.
TEST_F(TemplateXml, AnEditedPageIsWrittenAsItsFrozenFrames) {
    ParameterRoot root;
    ParameterPage* page = AddPage(root);
    AddText(page, wxRect(20, 10, 170, 15), "title");
    AddImage(page, wxRect(20, 30, 85, 180));
    AddImage(page, wxRect(105, 30, 85, 180));
    AddText(page, wxRect(20, 260, 170, 15), "closing");
    // Taken before the state changes, and used only in the failure message below to show how the
    // page looked.
    const std::string frozen = Describe(root);
    page->SetState(0);
    ASSERT_NE(page->GetHeaderContainer(), nullptr) << "the page is split into its bands";

    const VantelTiXmlDocument written = Parsed(Written(root));
    ParameterRoot readBack(&written);
    const std::string described = Describe(readBack);
    // These are the title and closing text at the places they were created with, so the offsets of
    // their bands must have been added back in writing.
    for (const char* place : {"(20,10 170x15)", "(20,260 170x15)"})
        EXPECT_NE(described.find(place), std::string::npos) << place << " in " << described;
    // Text and image lines carry an index before the bracket, so this search can match only a
    // plain frame.
    EXPECT_EQ(described.find("frame ("), std::string::npos) << "no grouping frame: " << described;
    // Two texts and two images: splitting the page into bands neither loses nor adds a written
    // frame.
    EXPECT_EQ(readBack.GetChildren().front()->GetChildren().size(), 4u) << described << "\nfrozen:" << frozen;
}

TEST_F(TemplateXml, AlignmentWordsAreWrittenAndAutoFitReadsBackAsCenter) {
    struct Case {
        int horizontal, vertical;
        // A null word means that the attribute must be missing from the file, which is how
        // centring is stored.
        const char* horizontalWord;
        const char* verticalWord;
        // The codes expected after reading: 0 centre, 1 left, 2 right, 3 top and 4 bottom. AutoFit
        // is written as a word of its own but comes back as 0, so it does not survive a round
        // trip.
        int readHorizontal, readVertical;
    };
    const Case cases[] = {
        {ParameterFrameImage::Center, ParameterFrameImage::Center, nullptr, nullptr, 0, 0},
        {ParameterFrameImage::Left, ParameterFrameImage::Bottom, "Left", "Bottom", 1, 4},
        {ParameterFrameImage::Right, ParameterFrameImage::Top, "Right", "Top", 2, 3},
        {ParameterFrameImage::AutoFit, ParameterFrameImage::AutoFit, "autoFit", "autoFit", 0, 0},
    };
    for (const Case& c : cases) {
        ParameterRoot root;
        ParameterFrameImage* image = AddImage(AddPage(root), wxRect(10, 10, 100, 100));
        image->SetHorizontalAlignment(c.horizontal);
        image->SetVerticalAlignment(c.vertical);
        const VantelTiXmlDocument written = Parsed(Written(root));
        const TiXmlElement* prop =
            written.RootElement()->FirstChildElement("page")->FirstChildElement("Frame")->FirstChildElement("ImageProp");
        ASSERT_NE(prop, nullptr);
        // Compares presence with expectation first, so that the string checks run only where a
        // word is expected.
        EXPECT_EQ(prop->Attribute("HorizontalAlignment") == nullptr, c.horizontalWord == nullptr);
        if (c.horizontalWord != nullptr) {
            EXPECT_STREQ(prop->Attribute("HorizontalAlignment"), c.horizontalWord);
            EXPECT_STREQ(prop->Attribute("VerticalAlignment"), c.verticalWord);
        }
        ParameterRoot readBack(&written);
        // The pointer belongs to the tree in readBack and is valid only while that root lives.
        const auto* read = dynamic_cast<ParameterFrameImage*>(readBack.GetChildren().front()->GetChildren().front());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetHorizontalAlignment(), c.readHorizontal) << c.horizontal;
        EXPECT_EQ(read->GetVerticalAlignment(), c.readVertical) << c.vertical;
    }
}

TEST_F(TemplateXml, PathsAreWrittenOnlyInAReportAndThePlaceholderNever) {
    struct Case {
        const char* path;
        const char* overlay;
        bool templateOnly;
        // Null stands for an attribute that must not be written at all, which is different from
        // one with an empty value.
        const char* writtenPath;
        const char* writtenOverlay;
    };
    const Case cases[] = {
        {"/data/scan.dcm", "/data/scan.xml", false, "/data/scan.dcm", "/data/scan.xml"},
        {"/data/scan.dcm", "/data/scan.xml", true, nullptr, nullptr},
        {"DefaultImage.jpg", "", false, nullptr, nullptr},
        {"", "", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ParameterRoot root;
        ParameterFrameImage* image = AddImage(AddPage(root), wxRect(10, 10, 100, 100));
        image->SetFilePath(c.path);
        image->SetOverlayPath(c.overlay);
        const std::string text = Written(root, c.templateOnly);
        const VantelTiXmlDocument written = Parsed(text);
        const TiXmlElement* prop =
            written.RootElement()->FirstChildElement("page")->FirstChildElement("Frame")->FirstChildElement("ImageProp");
        ASSERT_NE(prop, nullptr);
        const char* path = prop->Attribute("filePath");
        const char* overlay = prop->Attribute("overlaypath");
        // A dash replaces a missing attribute on both sides. It keeps a null pointer out of
        // std::string and still tells a missing path from an empty one.
        EXPECT_EQ(path != nullptr ? std::string(path) : "-", c.writtenPath != nullptr ? c.writtenPath : "-");
        EXPECT_EQ(overlay != nullptr ? std::string(overlay) : "-", c.writtenOverlay != nullptr ? c.writtenOverlay : "-");
        if (c.templateOnly) {
            // Searches the whole text, so the attribute may not turn up on some other element
            // either.
            EXPECT_EQ(text.find("filePath"), std::string::npos) << text;
        }
        ParameterRoot readBack(&written);
        const auto* read = dynamic_cast<ParameterFrameImage*>(readBack.GetChildren().front()->GetChildren().front());
        ASSERT_NE(read, nullptr);
        if (c.writtenPath == nullptr) {
            // Leaving the path out loses nothing for the placeholder: the frame reads back with
            // the same name it had before.
            EXPECT_EQ(read->GetFilePath(), "DefaultImage.jpg") << "a frame without a file reads as the placeholder";
        }
    }
}

// While Default is visible, only hidden layers are listed: hiding Rulers gives Rulers=0 and no
// more. Once Default is hidden, the visible ones are listed as well, with 1.
TEST_F(TemplateXml, HiddenLayersAreWrittenAndAllOfThemOnceDefaultIsHidden) {
    struct Case {
        // Layer name and visibility, applied in this order to a fresh image frame.
        std::vector<std::pair<std::string, bool>> changes;
        const char* layers; // the Layers element's children, name=text, in order; "" for none
    };
    const Case cases[] = {
        {{}, ""},
        {{{"Rulers", false}}, "Rulers=0"},
        {{{"Default", false}}, "Default=0 Orientations=1 Rulers=1"},
        // A name XML cannot take as an element name is left out; the file stays readable.
        {{{"My notes", false}, {"Notes", false}}, "Notes=0"},
    };
    for (const Case& c : cases) {
        ParameterRoot root;
        ParameterFrameImage* image = AddImage(AddPage(root), wxRect(10, 10, 100, 100));
        for (const auto& [name, visible] : c.changes)
            image->SetLayerGroupVisibility(name, visible);
        const std::string text = Written(root);
        ExpectWellFormed(text);
        const VantelTiXmlDocument written = Parsed(text);
        const TiXmlElement* frame = written.RootElement()->FirstChildElement("page")->FirstChildElement("Frame");
        const TiXmlElement* layers = frame->FirstChildElement("Layers");
        // Stays empty when there is no Layers element, which is what the first case, with nothing
        // hidden, expects.
        std::string found;
        if (layers != nullptr) {
            // Layers must follow ImageProp directly inside the frame.
            EXPECT_EQ(layers->PreviousSibling()->ValueStr(), "ImageProp");
            for (const TiXmlElement* layer = layers->FirstChildElement(); layer != nullptr;
                 layer = layer->NextSiblingElement())
                found += (found.empty() ? "" : " ") + layer->ValueStr() + "=" + layer->GetText();
        }
        EXPECT_EQ(found, c.layers) << text;
    }
}

// A band as wide as its parent that touches the upper or lower edge is stored by height and an
// alignment word. In the 100 x 100 parent, y 80 plus height 20 reaches 100, hence bottom. At y 40
// it touches neither edge, and at width 90 it does not span the parent, so both of those are
// written with their full place.
TEST_F(TemplateXml, APlainFrameUnderAFrameIsPlacedByAlignmentWhenAsWideAsItsParent) {
    struct Case {
        wxRect band;
        const char* alignment;
        bool placed; // written with w, x and y
    };
    const Case cases[] = {
        {wxRect(0, 0, 100, 20), "top", false},
        {wxRect(0, 80, 100, 20), "bottom", false},
        {wxRect(0, 40, 100, 20), nullptr, true},
        {wxRect(10, 80, 90, 20), nullptr, true},
    };
    for (const Case& c : cases) {
        ParameterRoot root;
        // The parent is a text frame and not a page, because a plain frame directly under a page
        // would be flattened away.
        ParameterFrameText* text = AddText(AddPage(root), wxRect(10, 10, 100, 100), "");
        auto* band = new ParameterFrame(text);
        band->SetRectFields(c.band.x, c.band.y, c.band.width, c.band.height);
        text->AppendChild(band);
        const VantelTiXmlDocument written = Parsed(Written(root));
        const TiXmlElement* element = written.RootElement()
                                          ->FirstChildElement("page")
                                          ->FirstChildElement("Frame")
                                          ->FirstChildElement("Frame");
        ASSERT_NE(element, nullptr);
        // The height comes first whichever form is written, as it is the one measure both forms
        // share.
        EXPECT_STREQ(element->FirstAttribute()->Name(), "h");
        if (c.alignment != nullptr)
            EXPECT_STREQ(element->Attribute("alignment"), c.alignment);
        else
            EXPECT_EQ(element->Attribute("alignment"), nullptr);
        // All three attributes count together: a placed band needs each of w, x and y to be
        // present.
        EXPECT_EQ(element->Attribute("w") != nullptr && element->Attribute("x") != nullptr &&
                      element->Attribute("y") != nullptr,
                  c.placed);
        EXPECT_NE(element->Attribute("xBackgroundColor"), nullptr);
    }
}

// One text frame can be turned into an element and back without writing a document around it. The
// copy must match the original property by property.
TEST_F(TemplateXml, ATextFrameElementMakesAnEqualFrameWithoutParent) {
    const VantelTiXmlDocument source = Parsed(RichTemplate);
    ParameterRoot root(&source);
    auto* original = dynamic_cast<ParameterFrameText*>(root.GetChildren().front()->GetChildren().front());
    ASSERT_NE(original, nullptr);
    // The serializer is const and has visited no tree, so writing a single element depends on no
    // earlier call.
    const CompositionSerializer writer(true);
    const std::unique_ptr<TiXmlElement> element = writer.WriteTextFrameElement(original);
    ASSERT_NE(element, nullptr);
    // The element hangs in no document: the unique_ptr is its sole owner and frees it at the end
    // of the test.
    EXPECT_EQ(element->Parent(), nullptr);
    // The constructor is lent the element, and the null parent makes the copy a frame outside any
    // tree.
    ParameterFrameText copy(element.get(), nullptr);
    EXPECT_EQ(copy.GetRect(), original->GetRect());
    EXPECT_EQ(copy.GetFont(), original->GetFont());
    // The frame reports the alignment in lower case although the template spells it Right.
    EXPECT_EQ(copy.GetAlignment(), "right");
    EXPECT_EQ(copy.GetTextType(), TextPatientName);
    EXPECT_EQ(copy.IsMultiLine(), original->IsMultiLine());
    EXPECT_EQ(copy.GetTextColour(), original->GetTextColour());
    EXPECT_EQ(copy.GetBackgroundColour(), original->GetBackgroundColour());
    EXPECT_EQ(copy.GetText(), original->GetText());
}

// One document object is used for all the attempts, so a refused read must also leave it fit for
// the good one at the end.
TEST_F(TemplateXml, ReadingATemplateFileNeverWritesAndRefusesWhatIsNotWholeXml) {
    OrvaneTest::ScopedTempDir folder;
    VantelTiXmlDocument document;
    const std::string missing = folder.File("missing.xml");
    EXPECT_FALSE(ReadTemplateFile(missing, document));
    EXPECT_FALSE(OrvaneTest::FileExists(missing)) << "a missing template is not created";
    // A folder and an empty path are refused with false, just like a missing file, and not by an
    // exception.
    EXPECT_FALSE(ReadTemplateFile(folder.Path(), document)) << "a folder";
    EXPECT_FALSE(ReadTemplateFile("", document));

    const std::string cut = folder.File("cut.xml");
    // The first 400 characters end before the closing page and template tags, so the file begins
    // as a proper template but is not whole XML.
    OrvaneTest::WriteFile(cut, std::string(RichTemplate).substr(0, 400));
    EXPECT_FALSE(ReadTemplateFile(cut, document));
    // A parser may have built some elements before it met the end. They must be gone, or a caller
    // could take half a template for a full one.
    EXPECT_EQ(document.RootElement(), nullptr) << "nothing of a cut template is kept";

    const std::string good = folder.File("good.xml");
    OrvaneTest::WriteFile(good, RichTemplate);
    ASSERT_TRUE(ReadTemplateFile(good, document));
    ParameterRoot root(&document);
    EXPECT_EQ(root.GetChildren().size(), 2u);
    // Compared as text, so even a rewrite with the same meaning but different spacing would be
    // noticed.
    EXPECT_EQ(OrvaneTest::ReadFile(good), RichTemplate) << "reading leaves the file alone";
}

TEST_F(TemplateXml, SavedTemplateFilesPassXmllintAndAFailedSaveKeepsTheOldFile) {
    OrvaneTest::ScopedTempDir folder;
    const VantelTiXmlDocument source = Parsed(RichTemplate);
    ParameterRoot root(&source);
    // Kept as a local variable instead of calling Written, because Save and PrintedText are
    // compared on the same serializer.
    CompositionSerializer writer(false);
    root.Accept(writer);
    const std::string path = folder.File("saved.xml");
    ASSERT_TRUE(writer.Save(path));
    EXPECT_EQ(OrvaneTest::ReadFile(path), writer.PrintedText());
    // A missing xmllint only prints a note here. Skipping would leave the test at this point and
    // lose the read-back and failed-save checks that follow.
    if (OrvaneTest::HaveTool("xmllint"))
        EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", path}).Succeeded());
    else
        std::fprintf(stderr, "xmllint is not installed: the saved file is not judged\n");
    VantelTiXmlDocument again;
    ASSERT_TRUE(ReadTemplateFile(path, again));
    ParameterRoot readBack(&again);
    // The saved file has to carry the same tree as the one in memory, not merely well-formed XML.
    EXPECT_EQ(Describe(readBack), Describe(root));

    // The parent folder does not exist, and Save answers with false instead of creating it.
    EXPECT_FALSE(writer.Save(folder.File("no-such-folder/saved.xml")));
}

// A picture carried as base64 in ObjectData has to be written into the file again, so that the
// template does not depend on logo.png being found.
TEST_F(TemplateXml, APictureHeldInTheTemplateIsWrittenBackInsideItsImageProp) {
    const std::string base64 = FcTest::TemplatePictureText();
    ASSERT_FALSE(base64.empty());
    const VantelTiXmlDocument source = Parsed(
        "<template><page Dx=\"210\" Dy=\"297\"><Frame type=\"image\" x=\"10\" y=\"10\" w=\"40\" h=\"20\">"
        "<ImageProp filePath=\"logo.png\" VerticalAlignment=\"Bottom\"><ObjectData>" +
        base64 + "</ObjectData></ImageProp></Frame></page></template>");
    // Shared by both trees and declared before them, so it is destroyed after the roots that were
    // given its address.
    DataObjectPool pool;
    ParameterRoot root(&source, &pool);
    const std::string text = Written(root);
    ExpectWellFormed(text);
    const VantelTiXmlDocument written = Parsed(text);
    const TiXmlElement* prop =
        written.RootElement()->FirstChildElement("page")->FirstChildElement("Frame")->FirstChildElement("ImageProp");
    ASSERT_NE(prop, nullptr);
    const TiXmlElement* data = prop->FirstChildElement("ObjectData");
    ASSERT_NE(data, nullptr) << text;
    ASSERT_NE(data->GetText(), nullptr);
    // The encoded picture must be one unbroken run of characters; base64 writers often wrap their
    // lines.
    EXPECT_EQ(std::string(data->GetText()).find_first_of("\r\n "), std::string::npos) << "no line breaks";
    ParameterRoot readBack(&written, &pool);
    const auto* image = dynamic_cast<ParameterFrameImage*>(readBack.GetChildren().front()->GetChildren().front());
    ASSERT_NE(image, nullptr);
    // The frame counts as embedded although its ImageProp also names a file path.
    EXPECT_TRUE(image->IsEmbeddedImage());
    ASSERT_NE(image->GetImageContainer(), nullptr);
    // The picture is decoded to a single frame, which shows that the written text is still a
    // readable image.
    EXPECT_EQ(image->GetImageContainer()->GetFrameCount(), 1);
}
