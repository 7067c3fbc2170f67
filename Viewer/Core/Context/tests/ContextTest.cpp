// The context document: its header texts, the tabs' parts, the repair of older documents (and the copy
// kept when a repair drops parts), the version stamp, the limits on outside documents, and what an
// independent XML checker says of the files it writes.
#include "NotificationTestSupport.h"

#include "Core/Application/AppManager.h"
#include "Core/Context/VeloAnalyses.h"
#include "Core/Context/VeloContext.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParameters.h"
#include "DataSources/XmlTextFunctions.h"
#include "ScopedTempDir.h"
#include "Win32/FileReplace.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace NotificationTest;

namespace {

// A failed read is recorded but doesn't end the test, so the caller goes on with whatever text
// came in. ASSERT_TRUE can't stand here: it returns without a value, and this function has to
// return a string.
std::string ReadText(const std::string& path) {
    std::string text;
    EXPECT_TRUE(Platform::Win32::ReadFileContents(path, text, 1u << 24)) << path;
    return text;
}

// A failed write ends only this helper, not the test that called it; the test goes on and meets
// the failure again when it loads or reads the file.
void WriteText(const std::string& path, const std::string& text) {
    ASSERT_TRUE(Platform::Win32::ReplaceFileContents(path, text)) << path;
}

// Lists the element children of the VeloContext element below the root, in document order and
// without the header. It fits a family document only: where VeloContext is itself the root, as in
// OlderContext, the list is empty. The pointers belong to the context's tree, so they must not be
// deleted, nor used once the context is gone or the part has been replaced.
std::vector<wxXmlNode*> Parts(VeloContext& context) {
    std::vector<wxXmlNode*> parts;
    wxXmlNode* element = nullptr;
    for (wxXmlNode* child = context.GetRoot()->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() == "VeloContext")
            element = child;
    }
    if (element == nullptr)
        return parts;
    for (wxXmlNode* child = element->GetChildren(); child != nullptr; child = child->GetNext()) {
        // The blanks between the parts may be text nodes of their own; they are not parts and
        // would upset every count and comparison.
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() != "Header")
            parts.push_back(child);
    }
    return parts;
}

// Every part in document order: its element, its "id" and its content as written.
std::vector<std::string> PartTexts(VeloContext& context) {
    std::vector<std::string> texts;
    for (wxXmlNode* part : Parts(context)) {
        wxXmlDocument document;
        // A document deletes its root, so it gets a deep copy; handing over the context's own node
        // would free it twice. The copy takes the children and attributes along but not the
        // following siblings, so each text holds one part.
        document.SetRoot(new wxXmlNode(*part));
        wxMemoryOutputStream stream;
        EXPECT_TRUE(Vantel::WriteIndentedXml(document, stream, 1));
        std::string text(stream.GetLength(), '\0');
        stream.CopyTo(text.data(), text.size());
        texts.push_back(text);
    }
    return texts;
}

// An older context: the VeloContext element as the document's root, dated in its own attribute.
std::string OlderContext(const std::string& parts) {
    // The parts go in behind the header as they are, so a caller passes complete elements. The
    // date has a blank before the time and another before the offset; the conversion test expects
    // it back as "2012-03-04T05:06:07+0000".
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<VeloContext Version=\"5.1.0.0\" Uid=\"1.2.3.4\" CreationDateTime=\"2012-03-04 05:06:07 +0000\">\n"
           " <Header><Name>Old</Name><Comment></Comment><Reference>1.2.840.9</Reference></Header>\n" +
           parts + "</VeloContext>\n";
}

// Gives a parameters part with one measure as text, ready to be put into OlderContext. It is
// written by VeloParameters itself, so that the part has the form the repair reads, and gets the
// "id" that ties it to a tab.
std::string MeasureParameters(const std::string& id) {
    VeloParameters parameters;
    parameters.Add(14, VeloParamMeasure(), false);
    std::unique_ptr<wxXmlNode> element = parameters.WriteXml();
    element->AddAttribute("id", id);
    wxXmlDocument document;
    // The document takes the element over and deletes it, hence the release from the unique_ptr.
    document.SetRoot(element.release());
    wxStringOutputStream stream;
    document.Save(stream);
    std::string text = stream.GetString().utf8_string();
    // Save puts an XML declaration first, which is not allowed in the middle of another document,
    // so the text is cut to start at the element.
    return text.substr(text.find("<Parameters"));
}

// Gives each test an application manager that records into the events, and a directory of its own.
// The manager is registered by address, so TearDown drops the application's instance while the
// member still exists; tests read the events to see what a load or save logged.
class Context : public testing::Test {
protected:
    void SetUp() override { VeloCore::AppManager::GetInstance().SetAppManager(&manager); }
    void TearDown() override { VeloCore::AppManager::DeleteInstance(); }

    std::string Path(const std::string& name) const { return dir.File(name); }

    // xmllint's verdict on a file; skipped when the tool is missing.
    void ExpectWellFormed(const std::string& path) {
        // A missing tool prints a note and leaves the test passing, so a run without xmllint
        // proves nothing about the files being well formed.
        if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
            std::cout << "xmllint is missing: " << path << " is not checked\n";
            return;
        }
        // The single quotes keep a path with blanks one argument. xmllint gives 0 for a file it
        // can parse; otherwise the whole file is shown with the failure.
        EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << ReadText(path);
    }

    // Must stay declared before the manager, which is built with it: members are initialised in
    // the order of their declaration.
    Events events;
    RecordingManager manager{events};
    OrvaneTest::ScopedTempDir dir;
};

} // namespace

// An XML parser turns "\r\n" and a lone "\r" into "\n", so line breaks written as they are would
// come back changed. The header texts therefore store each "\r" as {-cr-} and each "\n" as
// {-eof-}, and loading turns them back.
TEST_F(Context, HeaderLineBreaksAreStoredEscapedAndReadBackUnchanged) {
    VeloContext context;
    ASSERT_TRUE(context.CreateNew("1.2.840.9"));
    context.SetName("first\r\nsecond");
    // The two breaks stand apart here, which shows that each character is escaped by itself and
    // not only as the pair in the name.
    context.SetComment("a\nb\rc");
    ASSERT_TRUE(context.Save(wxFileName(Path("escaped.xml"))));
    const std::string text = ReadText(Path("escaped.xml"));
    EXPECT_NE(text.find("first{-cr-}{-eof-}second"), std::string::npos) << text;
    EXPECT_NE(text.find("a{-eof-}b{-cr-}c"), std::string::npos) << text;
    ExpectWellFormed(Path("escaped.xml"));

    // A second context reads the file, so the texts can't come from what the first one still holds
    // in memory.
    VeloContext loaded;
    ASSERT_TRUE(loaded.LoadFile(Path("escaped.xml")));
    wxString name, comment, reference;
    ASSERT_TRUE(loaded.GetName(name));
    ASSERT_TRUE(loaded.GetComment(comment));
    ASSERT_TRUE(loaded.GetReference(reference));
    EXPECT_EQ(name, "first\r\nsecond");
    EXPECT_EQ(comment, "a\nb\rc");
    EXPECT_EQ(reference, "1.2.840.9");
}

// Header texts, and a part's text, read back as written however often the document is saved and loaded,
// also where an element holds other elements among its text: the indentation the document is written
// with is never added inside such an element.
TEST_F(Context, TextsReadBackAsWrittenOverFiveSavesMixedContentIncluded) {
    // The volume has text on both sides of an empty element. A line break and indent added before
    // that element would become part of the text "a".
    std::string text = OlderContext(" <VisuVolume><Volume>a<Objects/>b</Volume></VisuVolume>\n");
    // The counts are the lengths of the replaced elements: 16 for the name with "Old", 19 for the
    // empty comment. The name now has an element between two pieces of text, the comment an XML
    // comment behind its text.
    text.replace(text.find("<Name>Old</Name>"), 16, "<Name>-<Nested>n</Nested> tail</Name>");
    text.replace(text.find("<Comment></Comment>"), 19, "<Comment>kept<!-- note --></Comment>");
    // A part is read back as a document of its own: a declaration, the content without the
    // VisuVolume element around it, and a line break at the end.
    const wxString part = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Volume>a<Objects/>b</Volume>\n";
    WriteText(Path("mixed.xml"), text);
    // Each cycle loads what the one before saved, so that a blank added or lost per save would add
    // up and show.
    for (int cycle = 0; cycle < 5; ++cycle) {
        VeloContext context;
        ASSERT_TRUE(context.LoadFile(Path("mixed.xml"))) << cycle;
        wxString name, comment, reference, volume;
        ASSERT_TRUE(context.GetName(name));
        ASSERT_TRUE(context.GetComment(comment));
        ASSERT_TRUE(context.GetReference(reference));
        // The name reads as the text before the nested element only; the nested element and "
        // tail" are not part of what GetName gives.
        EXPECT_EQ(name, "-") << cycle;
        EXPECT_EQ(comment, "kept") << cycle;
        EXPECT_EQ(reference, "1.2.840.9") << cycle;
        ASSERT_TRUE(context.ReadPart(volume, "VisuVolume", wxString(), wxString()));
        EXPECT_EQ(volume, part) << cycle;
        // Marked as changed, so that no cycle depends on what a save does with a document that is
        // not modified.
        context.SetModified();
        ASSERT_TRUE(context.Save(wxFileName(Path("mixed.xml")))) << cycle;
    }
    const std::string saved = ReadText(Path("mixed.xml"));
    // What GetName leaves out must still be in the file after five saves: the nested element and
    // the text behind it.
    EXPECT_NE(saved.find("<Name>-<Nested>n</Nested> tail</Name>"), std::string::npos) << saved;
    ExpectWellFormed(Path("mixed.xml"));
}

// Blanks before a character the writer escapes reach the parser as a piece of text of their own; they
// belong to the text and read back with it, in the header as in a part, over saves and loads.
TEST_F(Context, LeadingBlanksBeforeAnEscapedCharacterReadBackOverSavesAndLoads) {
    // Most of the texts have blanks right before a character that is escaped; "x > y" has a letter
    // first. "  &amp;" is plain text that only looks like an entity: its ampersand has to be
    // escaped again, or it would come back as "  &".
    const std::vector<std::string> texts = {" >", "  <b", "\t& c", " > tail ", "\n <", "x > y", "  &amp;"};
    for (const std::string& plain : texts) {
        const wxString text = wxString::FromUTF8(plain);
        wxXmlNode volume(wxXML_ELEMENT_NODE, "Volume");
        volume.AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
        wxXmlDocument document;
        // The document deletes its root, so it gets a copy on the heap; the node itself lives on
        // the stack.
        document.SetRoot(new wxXmlNode(volume));
        wxMemoryOutputStream stream;
        // The part's text comes from the same writer and indent that PartTexts uses, and ReadPart
        // must give exactly this text back, which allows the comparison character by character.
        ASSERT_TRUE(Vantel::WriteIndentedXml(document, stream, 1));
        std::string partText(stream.GetLength(), '\0');
        stream.CopyTo(partText.data(), partText.size());

        VeloContext context;
        ASSERT_TRUE(context.CreateNew("1.2.840.9"));
        context.SetName(text);
        context.SetComment(text);
        context.AddPart(wxString::FromUTF8(partText), "VisuVolume", wxString(), wxString());
        ASSERT_TRUE(context.Save(wxFileName(Path("blanks.xml")))) << plain;
        // The file is saved again at the end of each cycle, so the second and third load read a
        // text that has already been through a load and a save.
        for (int cycle = 0; cycle < 3; ++cycle) {
            VeloContext loaded;
            ASSERT_TRUE(loaded.LoadFile(Path("blanks.xml"))) << plain;
            wxString name, comment, part;
            ASSERT_TRUE(loaded.GetName(name));
            ASSERT_TRUE(loaded.GetComment(comment));
            ASSERT_TRUE(loaded.ReadPart(part, "VisuVolume", wxString(), wxString()));
            EXPECT_EQ(name.utf8_string(), plain) << cycle;
            EXPECT_EQ(comment.utf8_string(), plain) << cycle;
            EXPECT_EQ(part.utf8_string(), partText) << plain << " " << cycle;
            loaded.SetModified();
            ASSERT_TRUE(loaded.Save(wxFileName(Path("blanks.xml")))) << plain;
        }
        ExpectWellFormed(Path("blanks.xml"));
    }
}

// Saving a tab takes its older part out and adds the new one at the end. Step 1 is saved, then a
// part of another tab is added, then step 2: the other tab's part must now come first and the
// tab's single part last.
TEST_F(Context, SavingATabTwiceLeavesOneLayoutPartTheLastOne) {
    VeloContext context;
    ASSERT_TRUE(context.CreateNew("1.2.840.9"));
    VeloGraphicalObject tab;
    tab.m_LayoutName = "4 Views";
    tab.SetLayoutText("<Layout step=\"1\"/>");
    tab.SaveToContext(context, false);
    // Without a part between the two saves, a replacement in place would look the same as one at
    // the end.
    context.AddPart("<Layout other=\"1\"/>", "VisuLayout", "Implantology", "Oblique Slicing");
    tab.SetLayoutText("<Layout step=\"2\"/>");
    tab.SaveToContext(context, false);

    const std::vector<wxXmlNode*> parts = Parts(context);
    // The "id" joins the two names with " - ". The test sets only the layout name, so
    // "Implantology" is what a new tab brings by itself.
    const auto isTab = [](wxXmlNode* part) { return part->GetAttribute("id") == "Implantology - 4 Views"; };
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(), isTab), 1);
    // Calling back() on an empty vector is undefined, so an empty list has to end the test here.
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(isTab(parts.back())) << "the tab's part is the last one";
    wxString layout;
    ASSERT_TRUE(context.ReadPart(layout, "VisuLayout", "Implantology", "4 Views"));
    EXPECT_NE(layout.Find("step=\"2\""), wxNOT_FOUND) << layout;
    EXPECT_NE(
        std::find(events.begin(), events.end(), "log3:Add \"Implantology - 4 Views\" part into context file"),
        events.end());

    // A new tab that has never seen either layout must get the second one from the context.
    VeloGraphicalObject reloaded;
    reloaded.m_LayoutName = "4 Views";
    reloaded.LoadFromContext(context, false);
    EXPECT_NE(reloaded.GetLayoutText().find("step=\"2\""), std::string::npos) << reloaded.GetLayoutText();
}

// A tab's layout as the viewer lays it out again at an open (its zoom fitted to another window) is no
// change: stored as it was opened, the document stays unmodified; a layout the user changed after the
// viewer laid it out, or replaced, is stored as it is. The same in an analysis that held no layout of
// the tab (one another viewer made as it opened the volume): the viewer's layout goes in as no change,
// the user's as one, where it had been taken for no change and not stored.
TEST_F(Context, ATabsLayoutIsStoredAsOpenedUnlessTheUserChangedIt) {
    const std::string opened = "<LayoutContext version=\"1.3\"><PLInfo zoom=\"0.75\"/></LayoutContext>";
    const std::string fitted = "<LayoutContext version=\"1.3\"><PLInfo zoom=\"0.761561\"/></LayoutContext>";
    const std::string zoomed = "<LayoutContext version=\"1.3\"><PLInfo zoom=\"1.5\"/></LayoutContext>";
    // Two files are made once and only read afterwards: one with the tab's layout at zoom 0.75,
    // one without any layout. Each case loads its file anew and never saves it, so no case sees
    // what another did.
    for (const bool withLayout : {true, false}) {
        VeloContext context;
        ASSERT_TRUE(context.CreateNew("1.2.840.9"));
        if (withLayout)
            context.AddPart(wxString::FromUTF8(opened), "VisuLayout", "Implantology", "4 Views");
        ASSERT_TRUE(context.Save(wxFileName(Path(withLayout ? "opened.xml" : "bare.xml"))));
    }
    const struct Case {
        const char* what;
        // A plain function pointer, which only lambdas without captures convert to; the two layout
        // texts are therefore passed in as arguments.
        void (*done)(VeloGraphicalObject& tab, const std::string& fitted, const std::string& zoomed);
        // The zoom stored, in the analysis with the tab's layout and in one without.
        const char* zoom;
        const char* zoomWithout;
        bool modified;
    } cases[] = {
        {"fitted anew, no input of the user's",
         [](VeloGraphicalObject& tab, const std::string& f, const std::string&) { tab.SetLayoutText(f); }, "0.75",
         "0.761561", false},
        {"fitted anew before the user's input, which changed nothing of it",
         [](VeloGraphicalObject& tab, const std::string& f, const std::string&) {
             tab.SetLayoutText(f);
             // Called after the fitted text is set, so that this text is what later ones are
             // compared with. Nothing follows it here, so the tab counts as unchanged and the
             // stored zoom stays 0.75.
             tab.KnowLayoutLaidOut();
         },
         "0.75", "0.761561", false},
        {"zoomed by the user after it was fitted",
         [](VeloGraphicalObject& tab, const std::string& f, const std::string& z) {
             tab.SetLayoutText(f);
             // The order matters: 0.761561 is noted as laid out by the viewer, and the 1.5 set
             // afterwards differs from it, which makes it the user's change.
             tab.KnowLayoutLaidOut();
             tab.SetLayoutText(z);
         },
         "1.5", "1.5", true},
        {"replaced by the user's choice",
         [](VeloGraphicalObject& tab, const std::string&, const std::string& z) {
             // Said before the new text is set. The tab then stores that text as the user's,
             // though no layout was ever noted as laid out by the viewer.
             tab.KnowLayoutReplaced();
             tab.SetLayoutText(z);
         },
         "1.5", "1.5", true},
    };
    for (const char* file : {"opened.xml", "bare.xml"}) {
        const bool without = std::string(file) == "bare.xml";
        for (const Case& c : cases) {
            SCOPED_TRACE(file);
            VeloContext context;
            ASSERT_TRUE(context.LoadFile(Path(file))) << c.what;
            VeloGraphicalObject tab;
            tab.m_LayoutName = "4 Views";
            tab.LoadFromContext(context, false);
            c.done(tab, fitted, zoomed);
            tab.SaveToContext(context, false);
            // Asked right after the tab has saved into the context, as this flag is what tells a
            // viewer's layout from a user's.
            EXPECT_EQ(context.IsModified(), c.modified) << c.what;
            wxString layout;
            // The part must be there even in the file that had none and even where the document
            // counts as unmodified: the viewer's layout is stored, only not as a change.
            ASSERT_TRUE(context.ReadPart(layout, "VisuLayout", "Implantology", "4 Views")) << c.what;
            // The closing quote is part of the search, so the whole value has to match and not
            // just its first digits.
            EXPECT_NE(layout.utf8_string().find(std::string("zoom=\"") + (without ? c.zoomWithout : c.zoom) + "\""),
                      std::string::npos)
                << c.what << ": " << layout;
        }
    }
}

// A document read back and written by the tabs as it stood is not modified, whatever the blanks of the
// text, so that an analysis looked at and closed is not stored again; a part that differs, a volume
// part new to the document or an older parameters part replaced modify it. A tab's first view layout
// alone does not: an analysis copied before the tab was ever shown lacks it.
TEST_F(Context, OnlyAPartThatChangesTheDocumentModifiesIt) {
    const wxString volume =
        "<VolumeContext version=\"2\"><Lut2D windowlevel=\"1000\"/><GraphicObjects/></VolumeContext>";
    const wxString layout = "<LayoutContext version=\"1.3\"><AxialPosition pos=\"31\"/></LayoutContext>";
    {
        // The file all the cases start from: one volume part and the layout of one tab, "4 Views".
        VeloContext context;
        ASSERT_TRUE(context.CreateNew("1.2.840.9"));
        context.AddPart(volume, "VisuVolume", wxString(), wxString());
        context.AddPart(layout, "VisuLayout", "Implantology", "4 Views");
        ASSERT_TRUE(context.Save(wxFileName(Path("stood.xml"))));
    }
    // Each case adds a volume text and a layout text to the same stored document, and most differ
    // from it in one thing only. With "Oblique Slicing" the layout has no part to be compared with
    // and leaves the flag unset; slice 30 instead of 31 for "4 Views" sets it.
    const struct Case {
        const char* what;
        wxString volumeText;
        wxString layoutName;
        wxString layoutText;
        bool modified;
    } cases[] = {
        {"the same parts", volume, "4 Views", layout, false},
        {"the same parts laid out otherwise",
         "<?xml version=\"1.0\"?>\n<VolumeContext version=\"2\">\n  <Lut2D windowlevel=\"1000\"/>\n  "
         "<GraphicObjects/>\n"
         "</VolumeContext>\n",
         "4 Views", "<LayoutContext version=\"1.3\">\n <AxialPosition pos=\"31\"/>\n</LayoutContext>", false},
        {"another tab's first layout", volume, "Oblique Slicing", layout, false},
        {"a measure drawn",
         "<VolumeContext version=\"2\"><Lut2D "
         "windowlevel=\"1000\"/><GraphicObjects><Measures/></GraphicObjects>"
         "</VolumeContext>",
         "4 Views", layout, true},
        {"another window level",
         "<VolumeContext version=\"2\"><Lut2D windowlevel=\"900\"/><GraphicObjects/></VolumeContext>",
         "4 Views", layout, true},
        {"another slice in the layout", volume, "4 Views",
         "<LayoutContext version=\"1.3\"><AxialPosition pos=\"30\"/></LayoutContext>", true},
    };
    for (const Case& c : cases) {
        VeloContext context;
        ASSERT_TRUE(context.LoadFile(Path("stood.xml"))) << c.what;
        // Loading must leave the flag unset, otherwise the check after the two AddPart calls would
        // say nothing about the parts.
        ASSERT_FALSE(context.IsModified()) << c.what;
        context.AddPart(c.volumeText, "VisuVolume", wxString(), wxString());
        context.AddPart(c.layoutText, "VisuLayout", "Implantology", c.layoutName);
        EXPECT_EQ(context.IsModified(), c.modified) << c.what;
    }
    // Saved and loaded first, so that the flag starts out unset. The very volume text that changed
    // nothing above then modifies the document, because here it has no part to equal; a first
    // layout is treated the other way.
    VeloContext fresh;
    ASSERT_TRUE(fresh.CreateNew("1.2.840.9"));
    ASSERT_TRUE(fresh.Save(wxFileName(Path("fresh.xml"))));
    ASSERT_TRUE(fresh.LoadFile(Path("fresh.xml")));
    ASSERT_FALSE(fresh.IsModified());
    fresh.AddPart(volume, "VisuVolume", wxString(), wxString());
    EXPECT_TRUE(fresh.IsModified()) << "a new analysis's first volume part";
}

TEST_F(Context, AnOlderRootBecomesAFamilyDocumentOfVersionZero) {
    WriteText(Path("older.xml"), OlderContext(" <VisuLayout id=\"Implantology - 4 Views\"><Layout/></VisuLayout>\n"));
    VeloContext context;
    ASSERT_TRUE(context.LoadFile(Path("older.xml")));
    EXPECT_TRUE(context.GetOriginalCopy().empty()) << "nothing was dropped: no copy needed";

    ASSERT_NE(context.GetRoot(), nullptr);
    wxXmlNode* creation = context.GetCreation();
    ASSERT_NE(creation, nullptr);
    wxString attributes;
    for (wxXmlAttribute* attribute = creation->GetAttributes(); attribute != nullptr; attribute = attribute->GetNext())
        attributes += attribute->GetName() + "=" + attribute->GetValue() + ";";
    EXPECT_NE(attributes.Find("=0.0.0.0;"), wxNOT_FOUND) << attributes;
    // "2012-03-04 05:06:07 +0000" has become one word: a T in place of the first blank, and none
    // before the offset.
    EXPECT_NE(attributes.Find("=2012-03-04T05:06:07+0000;"), wxNOT_FOUND) << attributes;

    // The test has not saved anything, so this is the text that LoadFile wrote itself.
    const std::string written = ReadText(Path("older.xml"));
    EXPECT_EQ(written.find("CreationDateTime"), std::string::npos) << written;
    wxString version, name;
    EXPECT_TRUE(context.GetName(name));
    EXPECT_EQ(name, "Old");
    VeloContext again;
    // Loaded once more, so that the version comes from the rewritten file; the older text said
    // 5.1.0.0.
    ASSERT_TRUE(again.LoadFile(Path("older.xml")));
    ASSERT_TRUE(again.GetVersion(version));
    EXPECT_EQ(version, "6.0.0.0") << "the version written on every save";
    ExpectWellFormed(Path("older.xml"));
}

// The layout and the parameters part share the id "General - 4 Views". Only the layout moves to
// "Implantology - 4 Views", after which the old id finds the parameters part alone.
TEST_F(Context, GeneralLayoutsBecomeImplantologyWhileParameterPartsKeepTheirType) {
    WriteText(Path("general.xml"),
              OlderContext(" <VisuLayout id=\"General - 4 Views\"><Layout/></VisuLayout>\n"
                           " <VisuLayout id=\"General - Panoramic\"><Layout/></VisuLayout>\n"
                           " <Parameters id=\"General - 4 Views\"></Parameters>\n"));
    VeloContext context;
    ASSERT_TRUE(context.LoadFile(Path("general.xml")));
    wxXmlNode* renamed = context.FindPart("Implantology", "4 Views");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->GetName(), "VisuLayout");
    wxXmlNode* kept = context.FindPart("General", "4 Views");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetName(), "Parameters");
    EXPECT_NE(context.FindPart("General", "Panoramic"), nullptr) << "only the three older tabs are renamed";
}

// The volume holds a single measure beside a parameters part that has one too, and this makes the
// load recover: the parameters part stays, the volume and both layouts go. As this loses data, the
// file is first copied under another name. With two measures in the volume, as in
// ParameterPartsGiveWayWhenTheVolumeHoldsItsObjects, the parameters part goes instead.
TEST_F(Context, ARecoveredOlderDocumentLogsAndKeepsTheFileAsItWas) {
    const std::string original =
        OlderContext(" <VisuVolume><VolumeContext><GraphicObjects><Measures><Measure/></Measures></GraphicObjects>"
                     "</VolumeContext></VisuVolume>\n"
                     " <VisuLayout id=\"Implantology - Oblique Slicing\"><Layout/></VisuLayout>\n"
                     " <VisuLayout id=\"Implantology - Implants\"><Layout/></VisuLayout>\n" +
                     MeasureParameters("Implantology - 4 Views") + "\n");
    WriteText(Path("recover.xml"), original);

    VeloContext context;
    ASSERT_TRUE(context.LoadFile(Path("recover.xml")));
    EXPECT_NE(std::find(events.begin(), events.end(), "log3:!Recover old context!"), events.end());
    std::vector<wxString> names;
    for (wxXmlNode* part : Parts(context))
        names.push_back(part->GetName());
    EXPECT_EQ(names, std::vector<wxString>{"Parameters"}) << "the volume and every layout part are dropped";

    ASSERT_FALSE(context.GetOriginalCopy().empty());
    EXPECT_EQ(ReadText(context.GetOriginalCopy().utf8_string()), original) << "the file as it was, beside it";
    // The copy lies in the same directory as the document, where someone looking for the lost
    // parts will find it.
    EXPECT_EQ(wxFileName(context.GetOriginalCopy()).GetPath(), wxFileName(Path("recover.xml")).GetPath());
    // The load has already replaced the file by the repaired text; no save was called.
    EXPECT_EQ(ReadText(Path("recover.xml")).find("VisuVolume"), std::string::npos) << "the repaired file";
    ExpectWellFormed(Path("recover.xml"));

    // A second recovery of another file of that name keeps the first copy.
    WriteText(Path("recover.xml"), original);
    VeloContext second;
    ASSERT_TRUE(second.LoadFile(Path("recover.xml")));
    EXPECT_NE(second.GetOriginalCopy(), context.GetOriginalCopy());
    EXPECT_EQ(ReadText(context.GetOriginalCopy().utf8_string()), original);
}

// Once repaired, a document is current: the tabs' parts saved into it afterwards survive every later load
// and save, through files and through streams alike. The recovery keeps the older parameter parts, whose
// measures, beside a volume part with a single object, made every later load recover again and drop the
// volume part saved since; and a tab of the general working mode lost its layout part to the renaming.
TEST_F(Context, ADocumentRepairedOnceKeepsEveryPartOverLaterLoads) {
    const std::string volume =
        "<VolumeContext><GraphicObjects><Measures><Measure/></Measures></GraphicObjects></VolumeContext>";
    // The same pair as in the recovery test, one measure in the volume and a parameters part, so
    // that the first load recovers.
    WriteText(Path("repaired.xml"), OlderContext(" <VisuVolume>" + volume + "</VisuVolume>\n" +
                                                 MeasureParameters("Implantology - 4 Views") + "\n"));
    VeloContext first;
    ASSERT_TRUE(first.LoadFile(Path("repaired.xml")));
    ASSERT_FALSE(first.GetOriginalCopy().empty()) << "the older document was recovered";
    // What the tabs save after the repair.
    first.AddPart(volume, "VisuVolume", wxString(), wxString());
    first.AddPart("<Layout step=\"1\"/>", "VisuLayout", "Implantology", "Implants");
    // In an older document this layout would be renamed to "Implantology - 4 Views"; here it has
    // to keep its name.
    first.AddPart("<Layout step=\"2\"/>", "VisuLayout", "General", "4 Views");
    ASSERT_TRUE(first.Save(wxFileName(Path("repaired.xml"))));
    const std::vector<std::string> saved = PartTexts(first);
    ASSERT_EQ(saved.size(), 4u) << "the older parameter part and the three saved after the repair";
    // The first load has logged its recovery; cleared here, so that the search at the end finds
    // only those of later loads.
    events.clear();

    // The stream goes through a chain of its own: it starts with the file's text and is replaced
    // after each cycle by what the context wrote.
    std::string streamed = ReadText(Path("repaired.xml"));
    for (int cycle = 0; cycle < 3; ++cycle) {
        VeloContext fromFile;
        ASSERT_TRUE(fromFile.LoadFile(Path("repaired.xml"))) << cycle;
        EXPECT_EQ(PartTexts(fromFile), saved) << cycle;
        EXPECT_TRUE(fromFile.GetOriginalCopy().empty()) << "nothing dropped, no copy: " << cycle;
        fromFile.SetModified();
        ASSERT_TRUE(fromFile.Save(wxFileName(Path("repaired.xml")))) << cycle;

        // The stream reads from the string without copying it, so the string must stay as it is
        // until the load is done; it is assigned anew only after the save.
        wxMemoryInputStream input(streamed.data(), streamed.size());
        VeloContext fromStream;
        ASSERT_TRUE(fromStream.LoadStream(input)) << cycle;
        EXPECT_EQ(PartTexts(fromStream), saved) << cycle;
        fromStream.SetModified();
        wxMemoryOutputStream output;
        ASSERT_TRUE(fromStream.SaveToStream(output)) << cycle;
        streamed.assign(output.GetLength(), '\0');
        output.CopyTo(streamed.data(), streamed.size());
    }
    EXPECT_EQ(std::find(events.begin(), events.end(), "log3:!Recover old context!"), events.end());
    // Counts the names that start with "repaired.orig". The first load made one copy; a second
    // would mean that a later load had dropped parts again.
    const std::vector<std::string> files = OrvaneTest::FileNames(dir.Path());
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& file) { return file.rfind("repaired.orig", 0) == 0; }),
              1)
        << "the one copy of the first repair";
}

// Whether a family document's parts are repaired goes by its version: before "6.0.0.0", or none, the
// general tab's layout becomes an implantology one; from it on the document is taken as it is.
TEST_F(Context, OnlyDocumentsOfAnOlderVersionHaveTheirPartsRepaired) {
    const struct {
        const char* version; // the attribute as written, or none
        bool repaired;
    } cases[] = {
        {nullptr, true}, {"5.1.0.0", true},  {"5.99.0.0", true}, {"6.0", true},
        {"six", true},   {"6.0.0.0", false}, {"6.0.0.1", false}, {"10.0.0.0", false},
    };
    for (const auto& row : cases) {
        const std::string version =
            row.version != nullptr ? std::string(" Version=\"") + row.version + "\"" : "";
        // The root is already the family's, so nothing has to be converted around the parts, and
        // the version attribute alone decides whether the layout is renamed.
        const std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<vantel type=\"velocontext\" version=\"1.1.0.0\" description=\"\" archived=\"0\"><vantelheader "
            "version=\"1.0.0.0\"><accesslog><creation datetime=\"2020-01-02T03:04:05+0000\" "
            "applicationname=\"A\" "
            "applicationversion=\"1.0.0.0\"/></accesslog></vantelheader><VeloContext" +
            version +
            " Uid=\"1.2.3\"><Header><Name>n</Name><Comment/><Reference>1.2</Reference></Header>"
            "<VisuLayout id=\"General - 4 Views\"><Layout/></VisuLayout></VeloContext></vantel>\n";
        const std::string label = row.version != nullptr ? row.version : "no version";
        wxMemoryInputStream input(text.data(), text.size());
        VeloContext context;
        ASSERT_TRUE(context.LoadStream(input)) << label;
        // The two checks belong together: the layout is found under exactly one of its names, so
        // it was neither copied nor lost.
        EXPECT_EQ(context.FindPart("Implantology", "4 Views") != nullptr, row.repaired) << label;
        EXPECT_EQ(context.FindPart("General", "4 Views") != nullptr, !row.repaired) << label;
    }
}

// Here the volume has two measures, so it is taken as complete: the parameters part is dropped as
// the older form of the same objects, the volume and the layout stay, and no recovery is logged.
TEST_F(Context, ParameterPartsGiveWayWhenTheVolumeHoldsItsObjects) {
    WriteText(Path("converted.xml"),
              OlderContext(" <VisuVolume><VolumeContext><GraphicObjects><Measures><Measure/><Measure/></Measures>"
                           "</GraphicObjects></VolumeContext></VisuVolume>\n"
                           " <VisuLayout id=\"Implantology - Implants\"><Layout/></VisuLayout>\n" +
                           MeasureParameters("Implantology - 4 Views") + "\n"));
    VeloContext context;
    ASSERT_TRUE(context.LoadFile(Path("converted.xml")));
    std::vector<wxString> names;
    for (wxXmlNode* part : Parts(context))
        names.push_back(part->GetName());
    EXPECT_EQ(names, (std::vector<wxString>{"VisuVolume", "VisuLayout"}));
    EXPECT_EQ(std::find(events.begin(), events.end(), "log3:!Recover old context!"), events.end());
}

TEST_F(Context, TheVersionReadsSixAfterAnySave) {
    VeloContext context;
    ASSERT_TRUE(context.CreateNew("1.2.840.9"));
    wxString uid;
    ASSERT_TRUE(context.GetUid(uid));
    EXPECT_FALSE(uid.empty());
    ASSERT_TRUE(context.Save(wxFileName(Path("stamped.xml"))));
    std::string text = ReadText(Path("stamped.xml"));
    // The capital V keeps the search away from attributes spelled "version" in small letters. The
    // text found is 17 characters long, quotes included, and so is its replacement.
    const std::size_t at = text.find("Version=\"6.0.0.0\"");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 17, "Version=\"1.0.0.0\"");
    WriteText(Path("stamped.xml"), text);

    VeloContext loaded;
    ASSERT_TRUE(loaded.LoadFile(Path("stamped.xml")));
    wxString version;
    ASSERT_TRUE(loaded.GetVersion(version));
    EXPECT_EQ(version, "1.0.0.0") << "loading alone changes nothing";
    loaded.SetComment("changed");
    ASSERT_TRUE(loaded.Save(wxFileName(Path("stamped.xml"))));
    // The same object is asked again without a load: the save stamps the document in memory too,
    // not just the file.
    ASSERT_TRUE(loaded.GetVersion(version));
    EXPECT_EQ(version, "6.0.0.0");
    VeloContext again;
    ASSERT_TRUE(again.LoadFile(Path("stamped.xml")));
    ASSERT_TRUE(again.GetVersion(version));
    EXPECT_EQ(version, "6.0.0.0");
    // The variable now takes the uid, which must be the one made by CreateNew after two saves and
    // a version edited by hand.
    ASSERT_TRUE(again.GetUid(version));
    EXPECT_EQ(version, uid);
    ExpectWellFormed(Path("stamped.xml"));
}

// The test puts no object into the registry, so the comparison can't get as far as the reference
// and has to answer with its own code for that case.
TEST_F(Context, AnUnregisteredMedicalObjectComparesAsMinusFour) {
    FakeMedicalObjects registry;
    EXPECT_EQ(CompareAnalysisReference("nobody", "1.2.3"), -4);
}

TEST_F(Context, OversizedOrTooDeeplyNestedDocumentsAreRefused) {
    // One character more than the limit; blanks are enough, as the size alone has to refuse the
    // text.
    EXPECT_FALSE(VeloContext::IsAcceptableText(std::string(VeloContext::MaxDocumentSize + 1, ' ')));
    // 100000 opened elements make 300000 characters, nested far deeper than any context document.
    // The depth has to be found before the text is parsed into a tree, as a parser or a tree's
    // destructor that calls itself per level could run out of stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    EXPECT_FALSE(VeloContext::IsAcceptableText(deep));
    WriteText(Path("deep.xml"), "<?xml version=\"1.0\"?><VeloContext>" + deep);
    VeloContext context;
    EXPECT_FALSE(context.LoadFile(Path("deep.xml")));
    // The declaration has 21 characters and the opening VeloContext tag 13, which makes the 34 in
    // front of the nested elements. An equal size shows that the refused load wrote nothing back.
    EXPECT_EQ(ReadText(Path("deep.xml")).size(), deep.size() + 34) << "a refused file is left alone";

    WriteText(Path("junk.xml"), "not a document");
    EXPECT_FALSE(context.LoadFile(Path("junk.xml")));
    // Well-formed XML this time, so it is the name of the root that has to refuse it.
    wxStringInputStream stream("<Other/>");
    EXPECT_FALSE(context.LoadStream(stream)) << "neither the family's root nor an older context";
}
