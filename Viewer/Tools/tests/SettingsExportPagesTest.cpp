// The export page on an X server of the test's own, used through its controls' events: the common
// screenshot folder with its checks, the format and the snapshot question, stored when applied and
// never announced.
#include "SettingsTestSupport.h"

#include "Tools/Settings/VeloSettingsPageExport.h"

#include "Core/Parameters/VeloParamExport.h"

#include "RecordingFileAccess.h"

#include <wx/filepicker.h>
#include <wx/textctrl.h>

#include <cstdlib>

using namespace SettingsTest;

namespace {

// Fires control events at the export page and compares three results: the state of the controls,
// the keys written to the settings and the list of announcements. A test first saves or prepares
// what the page should find, then builds it with MakePage, changes it through Tick, Choose or
// ChooseFolder, and finally calls Apply. Apply answers true when something was changed and false
// when the section equals the stored one, so its result is part of what is checked.
class ExportPageTest : public SettingsFixture {
protected:
    // The picker's change as the user's choice of a folder sends it.
    static void ChooseFolder(VeloSettingsPageExport* page, const std::string& folder) {
        // The folder travels in the event and the test never sets the picker's own path.
        // ProcessEvent runs the handlers before it returns, so text, picker and warnings can be
        // checked directly after the call.
        wxFileDirPickerEvent event(wxEVT_DIRPICKER_CHANGED, page->GetPicker(), page->GetPicker()->GetId(),
                                   wxString::FromUTF8(folder));
        page->GetPicker()->GetEventHandler()->ProcessEvent(event);
    }
    static std::string Home() { return std::string(std::getenv("HOME")) + "/"; }
};

TEST_F(ExportPageTest, TickingTheSameFolderFillsTheHomeFolderAndUntickingKeepsIt) {
    auto* page = MakePage<VeloSettingsPageExport>(7);
    ASSERT_NE(page, nullptr);
    // An empty HOME would make the expected folder a bare slash, so the test stops before
    // comparing with it.
    ASSERT_NE(Home(), "/");
    EXPECT_FALSE(page->GetSameFolderBox()->GetValue());
    EXPECT_FALSE(page->GetPicker()->IsEnabled());
    EXPECT_FALSE(page->GetPathText()->IsEnabled());
    EXPECT_TRUE(page->GetPathText()->GetValue().empty());
    EXPECT_TRUE(page->GetAskDescriptionBox()->GetValue());
    EXPECT_TRUE(page->GetFormatRadio(0)->GetValue()) << "TIF by default";

    Tick(page->GetSameFolderBox(), true);
    EXPECT_TRUE(page->GetPicker()->IsEnabled());
    EXPECT_TRUE(page->GetPathText()->IsEnabled());
    EXPECT_EQ(page->GetPathText()->GetValue().utf8_string(), Home());
    Tick(page->GetSameFolderBox(), false);
    EXPECT_FALSE(page->GetPicker()->IsEnabled());
    EXPECT_EQ(page->GetPathText()->GetValue().utf8_string(), Home()) << "the folder stays";

    // The box is unticked again as at the start, yet Apply still reports a change, because the
    // folder filled in by the first tick has stayed in the section.
    EXPECT_TRUE(page->Apply(wxEmptyString));
    EXPECT_TRUE(Heard().empty()) << "the export page announces nothing";
    EXPECT_EQ(Stored(true, "Tessaly/Export/Export Directory"), Home());
    EXPECT_EQ(Stored(true, "Tessaly/Export/Use Export Directory"), "0");
}

TEST_F(ExportPageTest, AFolderThatCannotBeWrittenOrIsMissingIsRefusedWithAWarning) {
    const std::string good = File("shots");
    const std::string locked = File("locked");
    std::filesystem::create_directories(good);
    std::filesystem::create_directories(locked);
    RecordingFileAccess files;
    // The folder does exist on disk. It is refused through the file access object, so the outcome
    // does not depend on real permissions.
    files.unwritable.insert(locked);
    ViewerTest::DialogAnswers answers;
    // Answers the modal warning at once, which would otherwise wait for a user.
    answers.answer = [](wxDialog*) { return wxID_OK; };
    auto* page = MakePage<VeloSettingsPageExport>(7);
    ASSERT_NE(page, nullptr);
    Tick(page->GetSameFolderBox(), true);
    ChooseFolder(page, good);
    EXPECT_TRUE(answers.shown.empty());
    EXPECT_EQ(page->GetPathText()->GetValue().utf8_string(), good + "/");

    for (const std::string& refused : {locked, File("missing")}) {
        // Emptied in each round so that the count of one covers this refusal alone.
        answers.shown.clear();
        ChooseFolder(page, refused);
        ASSERT_EQ(answers.shown.size(), 1u) << refused;
        EXPECT_EQ(answers.shown[0].title, "Warning");
        EXPECT_EQ(answers.shown[0].message,
                  "Invalid directory.\nThe directory must exist and must be writable.");
        EXPECT_EQ(page->GetPathText()->GetValue().utf8_string(), good + "/") << refused;
        EXPECT_EQ(page->GetPicker()->GetPath().utf8_string(), good + "/") << "the picker goes back";
    }
}

TEST_F(ExportPageTest, AFormatNotOfferedSelectsNoButtonUntilOneIsChosen) {
    VeloParamExport stored;
    stored.m_ScreenshotFormat = "bmp";
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageExport>(7);
    ASSERT_NE(page, nullptr);
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(page->GetFormatRadio(index)->GetValue()) << index;
    // Showing an unknown format must not replace it: the section still holds "bmp", so there is
    // nothing to write.
    EXPECT_FALSE(page->Apply(wxEmptyString)) << "kept as stored";
    Choose(page->GetFormatRadio(2));
    Tick(page->GetAskDescriptionBox(), false);
    EXPECT_TRUE(page->Apply(wxEmptyString));
    EXPECT_EQ(Stored(true, "Tessaly/Export/Screenshots Format"), "png");
    VeloParamExport reread;
    reread.Load(wxEmptyString);
    EXPECT_FALSE(reread.m_AskSnapshotDescription);
    EXPECT_TRUE(Heard().empty());
}

} // namespace
