// The nerve canal's diameter dialog: the offered diameters in the user's unit, the entry of the
// canal's diameter, answered by a test hook without showing it, and picked with real input on an X
// server of the test's own.
#include "Tools/Dialogs/CanalDialog.h"

#include "Core/Vocabulary/LengthUnits.h"

#include "Controls/BlackComboBox.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using Velo::CanalDialog;

namespace {

class CanalDialogTest : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        SkinTesting::UseSkin();
        m_Shown = true;
    }
    void TearDown() override {
        if (!m_Shown)
            return;
        PumpEvents(50);
        ViewerInstallation::TearDown();
    }
    bool m_Shown = false;
};

TEST_F(CanalDialogTest, OffersTwelveDiametersInMillimetresAndSelectsOnlyAnOfferedOne) {
    CanalDialog dialog(nullptr, wxID_ANY, "Nerve canal properties");
    const auto* combo = dialog.GetDiameterCombo();
    ASSERT_EQ(combo->GetCount(), 12u);
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_EQ(combo->GetString(i), FormatLength(0, 0.5 * (i + 1))) << i;
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);

    dialog.SetDiameter(2.5);
    EXPECT_EQ(combo->GetSelection(), 4);
    dialog.SetDiameter(2.2);
    EXPECT_EQ(combo->GetSelection(), 4) << "a diameter not offered leaves the selection";
    EXPECT_EQ(dialog.GetDiameter(), 2.2);
}

TEST_F(CanalDialogTest, ADiameterNotOfferedComesBackUnchangedAfterOk) {
    ViewerTest::DialogAnswers answers;
    answers.answer = [](wxDialog*) { return wxID_OK; };
    CanalDialog dialog(nullptr, wxID_ANY, "Nerve canal properties");
    dialog.SetDiameter(2.2);
    EXPECT_EQ(dialog.GetDiameterCombo()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(dialog.GetDiameter(), 2.2);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].kind, "VeloCanalDialog");

    answers.answer = [](wxDialog*) { return wxID_CANCEL; };
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

// Shown, the control area has room for each offered diameter's whole text, as the box draws it (one
// pixel in, after a margin of one): it had been laid out before its entries were filled in, and "2.5 mm"
// showed as "2.5 " and the stem of the "m".
TEST_F(CanalDialogTest, TheDiameterBoxShowsEachOfferedValueWhole) {
    auto* dialog = new CanalDialog(nullptr, wxID_ANY, "Nerve canal properties");
    dialog->SetDiameter(2.5);
    dialog->Show();
    ASSERT_TRUE(PumpEventsUntil([dialog] { return dialog->IsShownOnScreen(); }));
    PumpEvents(200);
    auto* combo = dialog->GetDiameterCombo();
    wxClientDC dc(combo);
    dc.SetFont(combo->GetFont());
    const int area = combo->GetTextRect().width;
    for (unsigned i = 0; i < combo->GetCount(); ++i) {
        const wxString text = combo->GetString(i);
        EXPECT_LE(dc.GetTextExtent(text).x + 2, area) << text << " in " << combo->GetSize().x << " pixels";
    }
    PumpEvents(100);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(dialog->GetScreenPosition(), dialog->GetSize())),
                               "canal-diameter-box");
    dialog->Destroy();
}

TEST_F(CanalDialogTest, TheLastPickedEntryIsTheDiameter) {
    auto* dialog = new CanalDialog(nullptr, wxID_ANY, "Nerve canal properties");
    dialog->SetDiameter(1.0);
    dialog->Show();
    ASSERT_TRUE(PumpEventsUntil([dialog] { return dialog->IsShownOnScreen(); }));
    PumpEvents(200);
    wxUIActionSimulator input;
    auto* combo = dialog->GetDiameterCombo();
    for (int step = 0; step < 2; ++step) {
        input.MouseMove(ToolsTest::CentreOf(*combo));
        PumpEvents(80);
        input.MouseClick();
        ASSERT_TRUE(PumpEventsUntil([combo] { return combo->IsPopupShown(); }));
        input.Char(WXK_DOWN);
        PumpEvents(100);
        input.Char(WXK_RETURN);
        ASSERT_TRUE(PumpEventsUntil([combo] { return !combo->IsPopupShown(); }));
        PumpEvents(100);
    }
    EXPECT_EQ(combo->GetSelection(), 3);
    EXPECT_EQ(dialog->GetDiameter(), 2.0);
    dialog->Destroy();
}

} // namespace
