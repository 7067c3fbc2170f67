// The annotations page on an X server of the test's own, used through its controls and with real
// typing: the items' messages and limits, the name derived from the caption, the presets file written
// whole when applied (an empty list included), a presets file that cannot be written (at the opening,
// or a file or folder that refuses the changed list when it is applied), and the dialog's Cancel, which
// leaves the presets alone.
#include "SettingsTestSupport.h"

#include "Tools/Settings/AnnotationItem.h"
#include "Tools/Settings/VeloSettingsPageAnnotations.h"

#include "Core/Presets/AnnotationPresetsManager.h"

#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Windows/PanelList.h"

#include "OnScreenInput.h"
#include "RecordingFileAccess.h"
#include "UnwritablePath.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

using namespace SettingsTest;

namespace {

class AnnotationsPageTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        if (IsSkipped())
            return;
        m_Presets = File("AnnotationPresets.xml");
        AnnotationPresetsManager& presets = AnnotationPresetsManager::GetInstance();
        presets.SetFileName(wxString::FromUTF8(m_Presets));
        presets.ClearAnnotations();
        presets.AddAnnotation("Lesion", "Periapical\nlesion");
        presets.AddAnnotation("Crown", "Crown");
        ASSERT_TRUE(presets.Write());
    }
    void TearDown() override {
        SettingsFixture::TearDown();
        AnnotationPresetsManager::GetInstance().ClearAnnotations();
    }
    static AnnotationItem* Item(VeloSettingsPageAnnotations* page, int index) {
        return dynamic_cast<AnnotationItem*>(page->GetList()->GetItem(index));
    }
    // The presets as the file holds them, read again.
    static std::vector<AnnotationPreset> Reread() {
        AnnotationPresetsManager& presets = AnnotationPresetsManager::GetInstance();
        presets.Read();
        return presets.GetAnnotations();
    }
    std::string m_Presets;
};

std::vector<std::string> Names(const std::vector<AnnotationPreset>& presets) {
    std::vector<std::string> names;
    for (const AnnotationPreset& preset : presets)
        names.push_back(std::string(preset.name.utf8_str()));
    return names;
}

TEST_F(AnnotationsPageTest, ANewItemShowsBothEmptyMessagesUntilTextIsTyped) {
    auto* page = MakePage<VeloSettingsPageAnnotations>(11);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetParameter(), nullptr);
    EXPECT_EQ(page->FindWindow(0), nullptr) << "no Reset button";
    ASSERT_EQ(page->GetList()->GetItemCount(), 2);
    EXPECT_EQ(Item(page, 0)->GetCaptionCtrl()->GetValue(), "Periapical\nlesion");
    SettingsTest::Press(page->GetAddButton());
    ASSERT_EQ(page->GetList()->GetItemCount(), 3);
    AnnotationItem* item = Item(page, 2);
    EXPECT_TRUE(page->GetList()->IsSelected(2));
    EXPECT_EQ(item->GetNameErrorLabel()->GetLabel(), "Annotation name cannot be empty");
    EXPECT_EQ(item->GetCaptionErrorLabel()->GetLabel(), "Annotation Caption cannot be empty");
    EXPECT_EQ(item->GetNameErrorLabel()->GetForegroundColour(), wxColour(255, 255, 0));
    item->GetCaptionCtrl()->SetValue("Implant site");
    EXPECT_TRUE(item->GetCaptionErrorLabel()->GetLabel().empty());
    EXPECT_FALSE(item->GetNameErrorLabel()->GetLabel().empty()) << "the name is still empty";
    item->GetCaptionCtrl()->SetValue(wxString(161, 'c'));
    EXPECT_EQ(item->GetCaption(), wxString(160, 'c')) << "the 161st character of a caption is refused";
    EXPECT_EQ(item->GetCaptionErrorLabel()->GetLabel(),
              "The maximum number of characters has been reached (160).");
}

TEST_F(AnnotationsPageTest, TheThirtyFirstCharacterOfANameIsRefusedWithTheLimitMessage) {
    auto* page = MakePage<VeloSettingsPageAnnotations>(11);
    ASSERT_NE(page, nullptr);
    wxWindow* frame = page->GetParent();
    frame->Layout();
    ASSERT_TRUE(ToolsTest::ShowOnScreen(frame, 300));
    AnnotationItem* item = Item(page, 1);
    item->GetNameCtrl()->ChangeValue(wxString());
    wxUIActionSimulator input;
    ToolsTest::ClickOn(input, item->GetNameCtrl());
    OrvaneTest::PumpEvents(100);
    const std::string typed = "abcdefghijklmnopqrstuvwxyz01234";
    ASSERT_EQ(typed.size(), 31u);
    input.Text(typed.c_str());
    ASSERT_TRUE(
        OrvaneTest::PumpEventsUntil([item] { return !item->GetNameErrorLabel()->GetLabel().empty(); }));
    OrvaneTest::PumpEvents(100);
    EXPECT_EQ(item->GetNameCtrl()->GetValue().utf8_string(), typed.substr(0, 30));
    EXPECT_EQ(item->GetNameErrorLabel()->GetLabel(),
              "The maximum number of characters has been reached (30).");
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()),
                               "preferences-annotations-typed");
    input.Char(WXK_BACK);
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([item] { return item->GetNameErrorLabel()->GetLabel().empty(); }))
        << "the next change within the limit clears the message";
}

TEST_F(AnnotationsPageTest, AnEmptyNameTakesTheCaptionsFirstLineCutToThirtyCharacters) {
    auto* page = MakePage<VeloSettingsPageAnnotations>(11);
    ASSERT_NE(page, nullptr);
    Item(page, 0)->GetNameCtrl()->SetValue(wxString());
    SettingsTest::Press(page->GetAddButton());
    AnnotationItem* added = Item(page, 2);
    added->GetCaptionCtrl()->SetValue(wxString(40, 'x') + "\nsecond line");
    ASSERT_TRUE(page->Apply(wxEmptyString));
    EXPECT_EQ(Names(Reread()),
              (std::vector<std::string>{"Periapical", "Crown", std::string(27, 'x') + "..."}));
    EXPECT_EQ(added->GetNameCtrl()->GetValue(), std::string(27, 'x') + "...") << "the item shows its name";
    EXPECT_TRUE(Heard().empty()) << "the annotations page announces nothing";
}

TEST_F(AnnotationsPageTest, RemovingEveryItemAndApplyingWritesAnEmptyList) {
    auto* page = MakePage<VeloSettingsPageAnnotations>(11);
    ASSERT_NE(page, nullptr);
    while (page->GetList()->GetItemCount() > 0)
        SettingsTest::Press(Item(page, 0)->GetRemoveButton());
    ASSERT_TRUE(page->Apply(wxEmptyString));
    EXPECT_TRUE(Reread().empty());
    EXPECT_NE(OrvaneTest::ReadFile(m_Presets).find("AnnotationPresets"), std::string::npos)
        << "a file, empty";
}

TEST_F(AnnotationsPageTest, APresetsFileThatCannotBeWrittenMakesThePageReadOnly) {
    RecordingFileAccess files;
    files.unwritable.insert(m_Presets);
    auto* page = MakePage<VeloSettingsPageAnnotations>(11);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetList()->GetItemCount(), 2);
    EXPECT_FALSE(page->GetAddButton()->IsEnabled());
    EXPECT_FALSE(Item(page, 0)->IsEnabled());
    const std::string before = OrvaneTest::ReadFile(m_Presets);
    EXPECT_FALSE(page->Apply(wxEmptyString));
    EXPECT_EQ(OrvaneTest::ReadFile(m_Presets), before);
}

TEST_F(AnnotationsPageTest, TheDialogsCancelNeitherRestoresNorStoresTheAnnotations) {
    Velo::SettingsDialog* dialog = Open();
    auto* page = FindPage<VeloSettingsPageAnnotations>(*dialog);
    ASSERT_NE(page, nullptr);
    SettingsTest::Press(Item(page, 1)->GetRemoveButton());
    Press(dialog, wxID_APPLY);
    EXPECT_EQ(Names(Reread()), std::vector<std::string>{"Lesion"});
    SettingsTest::Press(page->GetAddButton());
    Item(page, 1)->GetCaptionCtrl()->SetValue("Bone graft");
    Press(dialog, wxID_CANCEL);
    EXPECT_EQ(Names(Reread()), std::vector<std::string>{"Lesion"})
        << "the applied list stays and the later edit is dropped";
}

// The presets in a folder of their own, as the viewer keeps them, holding "Lesion" and "Crown".
std::string PresetsInAFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/AnnotationPresets.xml";
    AnnotationPresetsManager& presets = AnnotationPresetsManager::GetInstance();
    presets.SetFileName(wxString::FromUTF8(file));
    presets.ClearAnnotations();
    presets.AddAnnotation("Lesion", "Periapical\nlesion");
    presets.AddAnnotation("Crown", "Crown");
    return presets.Write() ? file : std::string();
}

// What a box told names the file with the system's reason after it.
void ExpectNamedWithAReason(const std::string& told, const std::string& file) {
    const std::size_t named = told.find(file + ": ");
    ASSERT_NE(named, std::string::npos) << told;
    const std::size_t end = told.find('\n', named);
    EXPECT_GT((end == std::string::npos ? told.size() : end), named + file.size() + 4)
        << "no reason: " << told;
}

// A changed caption that the presets cannot take when the dialog applies it, the folder taking no new
// file or the file made read-only while the dialog was open: it is told in the box "Settings not stored"
// over the dialog, with the file and the system's reason, as a settings file that cannot be written is;
// the dialog stays with the edit, the file and the presets the viewer uses stay as they were, and the OK
// once the cause is gone stores the edit. The OK had closed the dialog telling nothing, the file as it
// was, the edit held in memory only until the next start.
TEST_F(AnnotationsPageTest, AChangeThePresetsFileCannotTakeIsToldAndKeptInTheDialogUntilItIsStored) {
    const std::string folder = File("AnnotationPresets");
    const struct {
        const char* what;
        bool folderLocked;
        wxWindowID button;
    } cases[] = {
        {"the folder takes no new file, OK", true, wxID_OK},
        {"the file made read-only with the dialog open, OK", false, wxID_OK},
        {"the file made read-only with the dialog open, Apply", false, wxID_APPLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = PresetsInAFolder(folder);
        ASSERT_FALSE(file.empty());
        ViewerTest::DialogAnswers answers;
        Velo::SettingsDialog* dialog = Open();
        ASSERT_TRUE(ToolsTest::ShowOnScreen(dialog, 300));
        auto* page = FindPage<VeloSettingsPageAnnotations>(*dialog);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->GetAddButton()->IsEnabled());
        Item(page, 1)->GetCaptionCtrl()->SetValue("Crown and bridge");
        const std::string bytes = OrvaneTest::ReadFile(file);
        {
            const OrvaneTest::UnwritablePath locked(c.folderLocked ? folder : file);
            ASSERT_TRUE(locked.IsSet()) << locked.Failure();
            Press(dialog, c.button);
            EXPECT_EQ(OrvaneTest::ReadFile(file), bytes) << "the file changed";
        }
        const std::vector<std::string> told = answers.Messages();
        ASSERT_EQ(told.size(), 1u) << "not told once";
        EXPECT_EQ(answers.shown.back().title, "Settings not stored");
        ExpectNamedWithAReason(told[0], file);
        EXPECT_TRUE(dialog->IsShown()) << "the dialog closed";
        EXPECT_EQ(Item(page, 1)->GetCaption(), "Crown and bridge") << "the dialog lost the edit";
        const std::vector<AnnotationPreset> used = AnnotationPresetsManager::GetInstance().GetAnnotations();
        ASSERT_EQ(used.size(), 2u);
        EXPECT_EQ(used[1].caption, "Crown") << "the viewer uses presets the file does not hold";
        Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(answers.Messages().size(), 1u) << "told again with the file writable";
        EXPECT_EQ(Reread().at(1).caption, "Crown and bridge");
    }
}

// A presets file that cannot be written when the preferences open: the page shows the presets greyed and
// says why, with the file and the system's reason (it had been greyed without a word); applied, it writes
// nothing and tells nothing, as nothing could change. Once the file may be written, the preferences
// opened again store an edit.
TEST_F(AnnotationsPageTest, APresetsFileReadOnlyAtTheOpeningGreysThePageSayingWhyAndTheNextOpeningStores) {
    const std::string file = PresetsInAFolder(File("AnnotationPresets"));
    ASSERT_FALSE(file.empty());
    {
        const OrvaneTest::UnwritablePath locked(file);
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        ViewerTest::DialogAnswers answers;
        Velo::SettingsDialog* dialog = Open();
        ASSERT_TRUE(ToolsTest::ShowOnScreen(dialog, 300));
        auto* page = FindPage<VeloSettingsPageAnnotations>(*dialog);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->GetAddButton()->IsEnabled());
        EXPECT_FALSE(Item(page, 0)->IsEnabled());
        ASSERT_TRUE(page->GetReadOnlyText()->IsShown()) << "the greyed page says nothing";
        const std::string said = page->GetReadOnlyText()->GetLabel().utf8_string();
        ExpectNamedWithAReason(said, file);
        Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_TRUE(answers.Messages().empty());
    }
    Velo::SettingsDialog* dialog = Open();
    auto* page = FindPage<VeloSettingsPageAnnotations>(*dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetReadOnlyText()->IsShown());
    ASSERT_TRUE(page->GetAddButton()->IsEnabled());
    Item(page, 1)->GetCaptionCtrl()->SetValue("Crown and bridge");
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Reread().at(1).caption, "Crown and bridge");
}

// The greyed page's text keeps within the page's width whatever the path it names: a path that just
// fits the width had been left on one line with the reason after it, and the dialog grew by the
// reason's width, its buttons moving from under where they had been. The folder names are padded so
// that the path told ends on, and just under, the width.
TEST_F(AnnotationsPageTest, TheGreyedPagesTextKeepsWithinThePageWhateverThePathsLength) {
    constexpr int Width = 530;
    std::map<int, std::string> pads;
    {
        Velo::SettingsDialog* measuring = Open();
        auto* page = FindPage<VeloSettingsPageAnnotations>(*measuring);
        ASSERT_NE(page, nullptr);
        const wxStaticText* text = page->GetReadOnlyText();
        std::string pad;
        for (int narrow = 0; narrow < 200; ++narrow, pad += 'i')
            for (const char* end : {"", "l", "j", "t", "r", "f", "-", "_", "e", "s"}) {
                const std::string told = File("Presets" + pad + end) + "/AnnotationPresets.xml:";
                const int extent = text->GetTextExtent(wxString::FromUTF8(told)).GetWidth();
                if (extent > Width - 4 && extent <= Width)
                    pads.emplace(extent, pad + end);
            }
    }
    ASSERT_FALSE(pads.empty()) << "no folder name puts the path at the page's width";
    for (const auto& [extent, pad] : pads) {
        SCOPED_TRACE(extent);
        const std::string file = PresetsInAFolder(File("Presets" + pad));
        ASSERT_FALSE(file.empty());
        const OrvaneTest::UnwritablePath locked(file);
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        Velo::SettingsDialog* dialog = Open();
        auto* page = FindPage<VeloSettingsPageAnnotations>(*dialog);
        ASSERT_NE(page, nullptr);
        const wxStaticText* text = page->GetReadOnlyText();
        const wxString said = text->GetLabel();
        // The path may be broken where it reaches the width; it is told whole.
        wxString joined = said;
        joined.Replace("\n", wxString());
        EXPECT_NE(joined.utf8_string().find(file + ":"), std::string::npos) << said;
        for (const wxString& line : wxSplit(said, '\n', '\0'))
            EXPECT_LE(text->GetTextExtent(line).GetWidth(), Width) << line;
        EXPECT_LE(text->GetBestSize().GetWidth(), Width) << said;
    }
}

// The dialog's OK with nothing of the annotations changed leaves the presets file as it was, its time
// and its inode with it, also when another program laid the same presets out otherwise (the viewer had
// written such a file again in its own layout); a change made then is written.
TEST_F(AnnotationsPageTest, TheDialogsOKWritesThePresetsFileOnlyWhenTheyChanged) {
    OrvaneTest::WriteFile(
        m_Presets,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnnotationPresets version=\"1.0\">\n"
        "  <Annotations>\n    <Annotation name=\"Lesion\" caption=\"Periapical{-eof-}lesion\"/>\n"
        "    <Annotation name=\"Crown\" caption=\"Crown\"/>\n  </Annotations>\n</AnnotationPresets>\n");
    AnnotationPresetsManager::GetInstance().Read();
    OrvaneTest::Date(m_Presets, OrvaneTest::Ago(3600));
    struct stat before {};
    ASSERT_EQ(::stat(m_Presets.c_str(), &before), 0);
    const std::string written = OrvaneTest::ReadFile(m_Presets);
    Press(Open(), wxID_OK);
    struct stat after {};
    ASSERT_EQ(::stat(m_Presets.c_str(), &after), 0);
    EXPECT_EQ(OrvaneTest::ReadFile(m_Presets), written);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "an OK that changed nothing wrote the presets";
    EXPECT_EQ(after.st_ino, before.st_ino) << "an OK that changed nothing replaced the presets file";

    Velo::SettingsDialog* dialog = Open();
    auto* page = FindPage<VeloSettingsPageAnnotations>(*dialog);
    ASSERT_NE(page, nullptr);
    Item(page, 1)->GetCaptionCtrl()->SetValue("Crown and bridge");
    Press(dialog, wxID_OK);
    EXPECT_EQ(Reread().at(1).caption, "Crown and bridge");
}

} // namespace
