// The note's caption dialog: "Fill" from the annotation presets, asking first only over a changed
// caption (message boxes answered by a test hook), the limit of 160 characters typed with real input
// on an X server of the test's own, and the dialog without presets.
#include "Tools/Dialogs/NoteDialog.h"

#include "Core/Presets/AnnotationPresetsManager.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using Velo::NoteDialog;

namespace {

// Opens the dialog on presets that the test puts into the shared manager. Open must come before
// Fill, which works on the current m_Dialog.
class NoteDialogTest : public testing::Test {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        SkinTesting::UseSkin();
        // The presets live in a singleton that outlasts a test, so they are emptied here and again
        // in TearDown to keep one test's entries out of the next.
        AnnotationPresetsManager::GetInstance().ClearAnnotations();
        m_Shown = true;
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp has skipped the test, and then there is
        // nothing to take down.
        if (!m_Shown)
            return;
        if (m_Dialog != nullptr)
            m_Dialog->Destroy();
        // Destroy only schedules a top-level window for deletion, and the pending events have to
        // run for it to happen.
        PumpEvents(50);
        AnnotationPresetsManager::GetInstance().ClearAnnotations();
    }
    // The dialog has no parent that would delete it, so it must be destroyed explicitly. The label
    // "3" is what the heading shows as "Annotation #3".
    void Open(const wxString& caption) {
        m_Dialog = new NoteDialog(nullptr, wxID_ANY, "Annotation properties");
        m_Dialog->SetLabel("3");
        m_Dialog->SetCaption(caption);
    }
    // Hands the click straight to the button's handler, so the dialog need not be on screen and
    // the result is there when the call returns.
    void Fill() {
        wxCommandEvent click(wxEVT_BUTTON, m_Dialog->GetFillButton()->GetId());
        click.SetEventObject(m_Dialog->GetFillButton());
        m_Dialog->GetFillButton()->GetEventHandler()->ProcessEvent(click);
    }
    NoteDialog* m_Dialog = nullptr;
    bool m_Shown = false;
};

TEST_F(NoteDialogTest, FillOverAnEmptyCaptionAsksNothingAndOverACaptionAsksFirst) {
    AnnotationPresetsManager::GetInstance().AddAnnotation("Lesion", "Periapical\nlesion");
    AnnotationPresetsManager::GetInstance().AddAnnotation("Crown", "Crown");
    ViewerTest::DialogAnswers answers;
    // Answering No makes an unexpected question visible twice: it would be listed in answers.shown
    // and the caption would stay unfilled.
    answers.answer = [](wxDialog*) { return wxID_NO; };

    Open(wxString());
    EXPECT_EQ(m_Dialog->GetHeading()->GetLabel(), "Annotation #3");
    EXPECT_TRUE(m_Dialog->GetFillButton()->IsEnabled());
    Fill();
    EXPECT_TRUE(answers.shown.empty());
    EXPECT_EQ(m_Dialog->GetCaption(), "Periapical\nlesion") << "line breaks are kept";
    // The caption is no longer empty, but it is just what the first Fill wrote, so there is
    // nothing of the user's to lose.
    Fill();
    EXPECT_TRUE(answers.shown.empty()) << "a filled caption is no change";
    // Open overwrites m_Dialog and TearDown destroys only the last one, so the first dialog has to
    // go here.
    m_Dialog->Destroy();

    Open("Mine");
    Fill();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].kind, "MessageBox");
    EXPECT_EQ(answers.shown[0].title, "Message");
    EXPECT_EQ(answers.shown[0].message, "Current caption will be lost.\nDo you want to continue?");
    EXPECT_EQ(m_Dialog->GetCaption(), "Mine") << "No keeps the caption";

    answers.answer = [](wxDialog*) { return wxID_YES; };
    Fill();
    // The list keeps the earlier question, so 2 means that exactly one more was asked, this time
    // answered with Yes.
    EXPECT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(m_Dialog->GetCaption(), "Periapical\nlesion");
}

TEST_F(NoteDialogTest, WithoutPresetsTheComboItsLabelAndFillAreDisabled) {
    Open(wxString());
    // The combo is not empty without presets: it holds one blank entry, so a count of 1 is the
    // state with nothing to choose.
    EXPECT_EQ(m_Dialog->GetPresetsCombo()->GetCount(), 1u);
    EXPECT_EQ(m_Dialog->GetPresetsCombo()->GetString(0), "");
    EXPECT_FALSE(m_Dialog->GetPresetsCombo()->IsEnabled());
    EXPECT_FALSE(m_Dialog->GetPresetsLabel()->IsEnabled());
    EXPECT_FALSE(m_Dialog->GetFillButton()->IsEnabled());
}

TEST_F(NoteDialogTest, TheCharacterPastTheLimitShowsTheLimitMessageAloneUntilTheNextEdit) {
    // 159 characters leave room for exactly one: 'a' brings the text to 160 without a message, and
    // 'b' is refused with one.
    Open(wxString(159, 'x'));
    m_Dialog->Show();
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Dialog->IsShownOnScreen(); }));
    PumpEvents(200);
    VantelGUIFramework::Basics::TextCtrl* text = m_Dialog->GetCaptionText();
    wxUIActionSimulator input;
    input.MouseMove(ToolsTest::CentreOf(*text));
    PumpEvents(80);
    input.MouseClick();
    PumpEvents(100);
    // The click gives the field the focus but leaves the caret where it landed. Typing has to
    // happen at the end for Last() to tell which of the two letters was taken.
    text->SetInsertionPointEnd();
    input.Char('a');
    PumpEvents(100);
    EXPECT_TRUE(m_Dialog->GetStatusLine()->GetLabel().empty());
    input.Char('b');
    ASSERT_TRUE(PumpEventsUntil([this] { return !m_Dialog->GetStatusLine()->GetLabel().empty(); }));
    EXPECT_EQ(m_Dialog->GetStatusLine()->GetLabel(), "The maximum number of characters has been reached (160).");
    EXPECT_EQ(m_Dialog->GetStatusLine()->GetForegroundColour(), wxColour(255, 255, 0));
    EXPECT_EQ(text->GetValue().length(), 160u);
    EXPECT_EQ(text->GetValue().Last(), 'a');

    // Deleting the 'a' is the next edit: it takes the text back to 159 and clears the message.
    input.Char(WXK_BACK);
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Dialog->GetStatusLine()->GetLabel().empty(); }));
    EXPECT_EQ(text->GetValue().length(), 159u);
}

} // namespace
