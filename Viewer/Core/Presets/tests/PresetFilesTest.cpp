// The rendering configuration as start-up checks it, the rendering manager's observers, and the
// annotation presets file.
#include "Core/Presets/AnnotationPresetsManager.h"
#include "Core/Presets/VeloRenderingManager.h"

#include "ExternalTool.h"
#include "RecordingFileAccess.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OrvaneTest::ScopedTempDir;

namespace {

// The smallest catalogue that loads. Its sections are all empty, so a section's presence is what
// counts here and not its content. The test cases are made by cutting or changing pieces of this
// text.
const char* const Catalogue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<RenderingParameters version=\"3.0\">\n"
                              " <Directories/>\n <ManufacturerAkas/>\n <Manufacturers/>\n <ColorSets/>\n"
                              " <Associations/>\n <Defaults/>\n</RenderingParameters>\n";

// Replaces the first occurrence only. The searched text has to be there: otherwise find gives npos
// and std::string::replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

} // namespace

TEST(RenderingConfiguration, ReadsOnlyACatalogueOfItsVersionWithItsFourSections) {
    ScopedTempDir dir;
    const std::string path = dir.File("RenderingConfigParameters.xml");
    // Each refused case but the last stays well-formed XML, so the refusal comes from the version,
    // the root or the missing section. To rename the root, the opening and closing tags are
    // changed separately, because "<RenderingParameters" does not match "</RenderingParameters".
    const struct Case {
        const char* what;
        std::string text;
        bool loads;
    } cases[] = {
        {"a catalogue", Catalogue, true},
        {"another version", Replaced(Catalogue, "3.0", "2.0"), false},
        {"another root",
         Replaced(Replaced(Catalogue, "<RenderingParameters", "<Rendering"), "</RenderingParameters",
                  "</Rendering"),
         false},
        {"no colour sets", Replaced(Catalogue, " <ColorSets/>\n", ""), false},
        {"no XML", "RenderingParameters", false},
    };
    for (const Case& c : cases) {
        OrvaneTest::WriteFile(path, c.text);
        // The same manager instance serves all the cases. The first one loads, so the refusals
        // after it also show that an earlier success does not carry over.
        VeloRenderingManager::GetInstance().SetConfigurationPath(path);
        EXPECT_EQ(VeloRenderingManager::GetInstance().Load(), c.loads) << c.what;
    }
    VeloRenderingManager::GetInstance().SetConfigurationPath(dir.File("missing.xml"));
    EXPECT_FALSE(VeloRenderingManager::GetInstance().Load());
    // The manager is a singleton and would keep the path into this test's temporary folder, so it
    // is destroyed here. HasInstance can then be asked without creating a new one.
    VeloRenderingManager::DestroyInstance();
    EXPECT_FALSE(VeloRenderingManager::HasInstance());
}

namespace {

// beforeList lands inside the root but ahead of the Annotations element, which lets a case put a
// comment or a foreign element in first place.
std::string AnnotationsFile(const std::string& entries, const std::string& beforeList = "") {
    return "<?xml version=\"1.0\"?>\n<AnnotationPresets version=\"1.0\">\n" + beforeList +
           " <Annotations>\n" + entries + " </Annotations>\n</AnnotationPresets>\n";
}

std::vector<std::string> Names(const std::vector<AnnotationPreset>& presets) {
    std::vector<std::string> names;
    for (const AnnotationPreset& preset : presets)
        names.push_back(preset.name.utf8_string());
    return names;
}

// The annotation manager is one shared instance, so the fixture empties it before and after each
// test and points it at a file in a fresh folder. That file does not exist until a test writes it.
class AnnotationPresets : public testing::Test {
protected:
    void SetUp() override {
        m_Manager.ClearAnnotations();
        m_Manager.SetFileName(wxString::FromUTF8(m_Path));
    }
    void TearDown() override { m_Manager.ClearAnnotations(); }

    // Has to stay declared before m_Path, whose initialiser calls it: members are initialised in
    // the order of their declaration.
    ScopedTempDir m_Dir;
    std::string m_Path = m_Dir.File("AnnotationPresets.xml");
    AnnotationPresetsManager& m_Manager = AnnotationPresetsManager::GetInstance();
};

} // namespace

TEST_F(AnnotationPresets, AnEntryThatIsNoValidPresetIsLeftOutAloneAndTheOthersSurviveTheNextWrite) {
    // Three entries are valid. An empty caption, a comment, a foreign element and an empty name
    // stand between them, and "Late" comes last to show that reading goes on after a bad entry.
    const std::string entries = "  <Annotation name=\"Caries\" caption=\"Caries{-cr-}{-eof-}distal\"/>\n"
                                "  <Annotation name=\"Root\" caption=\"Root canal\"/>\n"
                                "  <Annotation name=\"Empty\" caption=\"\"/>\n"
                                "  <!-- a note -->\n"
                                "  <Other name=\"Other\" caption=\"not a preset\"/>\n"
                                "  <Annotation name=\"\" caption=\"no name\"/>\n"
                                "  <Annotation name=\"Late\" caption=\"read all the same\"/>\n";
    const struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"entries", AnnotationsFile(entries), {"Caries", "Root", "Late"}},
        {"a comment before the list",
         AnnotationsFile(entries, " <!-- presets of the practice -->\n"),
         {"Caries", "Root", "Late"}},
        {"another element first", AnnotationsFile(entries, " <Other/>\n"), {}},
        {"another version",
         "<AnnotationPresets version=\"1.1\"><Annotations><Annotation name=\"A\" "
         "caption=\"B\"/></Annotations>"
         "</AnnotationPresets>",
         {}},
        {"no XML", "AnnotationPresets", {}},
    };
    for (const Case& c : cases) {
        OrvaneTest::WriteFile(m_Path, c.text);
        // The list is not cleared between cases. A refused file that follows one with three
        // presets has to give an empty list, so Read drops what was there even when it accepts
        // nothing.
        m_Manager.Read();
        EXPECT_EQ(Names(m_Manager.GetAnnotations()), c.names) << c.what;
    }

    OrvaneTest::WriteFile(m_Path, AnnotationsFile(entries));
    m_Manager.Read();
    ASSERT_TRUE(m_Manager.Write());
    const std::string written = OrvaneTest::ReadFile(m_Path);
    // XmlLint may give no result, and then the check is skipped instead of failing the test.
    if (const auto lint = OrvaneTest::XmlLint(written)) {
        EXPECT_TRUE(lint->Succeeded()) << written;
    }
    m_Manager.Read();
    EXPECT_EQ(Names(m_Manager.GetAnnotations()), (std::vector<std::string>{"Caries", "Root", "Late"}));
    // The manager still holds three presets at this point, so the empty list shows that reading a
    // missing file clears them.
    m_Manager.SetFileName(wxString::FromUTF8(m_Dir.File("missing.xml")));
    m_Manager.Read();
    EXPECT_TRUE(m_Manager.GetAnnotations().empty());
}

TEST_F(AnnotationPresets, ACaptionKeepsItsLineBreaksThroughTheFile) {
    // Holds real line breaks, a typed "{-cr-}", a non-ASCII letter and characters that XML has to
    // escape.
    const wxString caption = wxString::FromUTF8("Caries\r\ndistal\r\nsee {-cr-} \xC3\xA9mail & \"<x>\"");
    ASSERT_TRUE(m_Manager.AddAnnotation("Caries", caption));
    ASSERT_TRUE(m_Manager.AddAnnotation("Caries", "Twice"));
    ASSERT_TRUE(m_Manager.Write());
    const std::string written = OrvaneTest::ReadFile(m_Path);
    // A carriage return is written as {-cr-} and a line feed as {-eof-}, so "\r\n" becomes the
    // pair. The typed "{-cr-}" goes out unchanged and looks the same as a converted one. The
    // search stops before the letters and signs that XML may write in several ways.
    EXPECT_NE(written.find("name=\"Caries\" caption=\"Caries{-cr-}{-eof-}distal{-cr-}{-eof-}see {-cr-} "),
              std::string::npos)
        << written;
    if (const auto lint = OrvaneTest::XmlLint(written)) {
        EXPECT_TRUE(lint->Succeeded()) << written;
    }
    // Read replaces the two presets in memory by the two in the file; if it appended, the size
    // below would be 4.
    m_Manager.Read();
    const std::vector<AnnotationPreset> read = m_Manager.GetAnnotations();
    ASSERT_EQ(read.size(), 2u) << "two presets of one name are both kept";
    EXPECT_EQ(read[0].caption, wxString::FromUTF8("Caries\r\ndistal\r\nsee \r \xC3\xA9mail & \"<x>\""))
        << "a typed \"{-cr-}\" comes back as a carriage return";
}

TEST_F(AnnotationPresets, NamesAndCaptionsAreCheckedAgainstTheirLengthsInUtf16Units) {
    const wxString maximum30 = "The maximum number of characters has been reached (30).";
    const wxString maximum160 = "The maximum number of characters has been reached (160).";
    // U+1F9B7, a tooth: two UTF-16 units.
    const wxString tooth = wxString::FromUTF8("\xF0\x9F\xA6\xB7");
    // Each value is checked both as a name and as a caption. The limits are inclusive: 28 letters
    // and the tooth make 30 units and pass as a name, 29 and the tooth make 31 and fail. For
    // captions, 158 letters and "\r\n" make 160, as a line break counts as two.
    const struct Case {
        wxString value;
        wxString name;
        wxString caption;
    } cases[] = {
        {"", "Annotation name cannot be empty", "Annotation Caption cannot be empty"},
        {wxString('n', 30), "", ""},
        {wxString('n', 31), maximum30, ""},
        {wxString('n', 28) + tooth, "", ""},
        {wxString('n', 29) + tooth, maximum30, ""},
        {wxString('c', 160), maximum30, ""},
        {wxString('c', 161), maximum30, maximum160},
        {wxString('c', 159) + tooth, maximum30, maximum160},
        {wxString('c', 158) + "\r\n", maximum30, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnnotationPresetsManager::CheckName(c.value), c.name) << c.value.length();
        EXPECT_EQ(AnnotationPresetsManager::CheckCaption(c.value), c.caption) << c.value.length();
        EXPECT_EQ(AnnotationPresetsManager::IsCaptionValid(c.value), c.caption.empty()) << c.value.length();
    }
    // One field that is too long is enough to refuse the preset, whichever field it is, and a
    // refused preset leaves the list empty.
    EXPECT_FALSE(m_Manager.AddAnnotation(wxString('n', 31), "caption"));
    EXPECT_FALSE(m_Manager.AddAnnotation("name", wxString('c', 161)));
    EXPECT_TRUE(m_Manager.GetAnnotations().empty());
}

TEST_F(AnnotationPresets, CanSaveAsksTheFileOrTheFolderOfAMissingOne) {
    EXPECT_TRUE(m_Manager.CanSave()) << "a missing file in a folder that takes files";
    // Takes over file access until the end of the test, when its destructor puts the previous one
    // back. The sets can be changed between steps, so one test can go from refused to allowed and
    // back.
    RecordingFileAccess files;
    // The presets file does not exist yet, so it is the folder's answer that decides.
    files.unwritable.insert(m_Dir.Path());
    EXPECT_FALSE(m_Manager.CanSave());
    m_Manager.AddAnnotation("A", "B");
    EXPECT_FALSE(m_Manager.Write());
    EXPECT_FALSE(OrvaneTest::FileExists(m_Path));

    files.unwritable.clear();
    ASSERT_TRUE(m_Manager.Write());
    const std::string written = OrvaneTest::ReadFile(m_Path);
    // Now the file exists and refuses writes while its folder still accepts them, so CanSave has
    // to ask the file itself.
    files.unwritable.insert(m_Path);
    EXPECT_FALSE(m_Manager.CanSave());
    m_Manager.AddAnnotation("C", "D");
    EXPECT_FALSE(m_Manager.Write()) << "a file that refuses writes is not replaced";
    // Since the folder is writable, putting a new file in place of the old one could succeed. The
    // unchanged bytes show that this way around the refusal is not taken.
    EXPECT_EQ(OrvaneTest::ReadFile(m_Path), written);
}

TEST(RenderingManagerObservers, AnObserverAddedTwiceAndRemovedOnceIsToldOnce) {
    // The manager is handed plain pointers to these local objects, so it must not notify them
    // after the test ends.
    struct Observer : IObserverRenderingManager {
        int calls = 0;
        void OnRenderingManagerChanged() override { ++calls; }
    } first, second;
    VeloRenderingManager& manager = VeloRenderingManager::GetInstance();
    manager.AddObserver(&first);
    manager.AddObserver(&second);
    manager.AddObserver(&first);
    // A null pointer must not be kept, or the notification below would call through it.
    manager.AddObserver(nullptr);
    manager.NotifyObservers();
    EXPECT_EQ(first.calls, 2);
    // Removes one registration, not both. The first observer was told twice in the first round and
    // once in the second, hence 3.
    manager.RemoveObserver(&first);
    manager.RemoveObserver(nullptr);
    manager.NotifyObservers();
    EXPECT_EQ(first.calls, 3);
    EXPECT_EQ(second.calls, 2);
    // One registration of each observer is still in place. Destroying the manager drops those
    // pointers before the locals go out of scope.
    VeloRenderingManager::DestroyInstance();
}
