// The mesh parts' visibility and colour dialog, answered by a test hook: what OK writes into the
// caller's list, and what Cancel and an empty list leave.
#include "App/Windows/VeloWndSelectVisibilityAndColor.h"

#include "Core/Parameters/VeloParamGraphicObject.h"

#include "Controls/ColourPicker.h"
#include "Controls/ToggleButton.h"

#include "GuiTest.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the mesh parts dialog through ShowModal without a user. RunDialog sets a hook that receives
// the dialog, lets the test's callback read or change its toggles and swatches, and then returns
// the chosen answer. The dialog gets the caller's list by reference, so a test finds in that same
// list what was written back. The usual input has ids 10 to 12 and reds 0, 50 and 100.
std::vector<MeshPartItem> ThreeParts() {
    std::vector<MeshPartItem> parts(3);
    for (int i = 0; i < 3; ++i) {
        parts[i].m_PartId = 10 + i;
        parts[i].m_Name = wxString::Format("part %d", i + 1);
        parts[i].m_Red = static_cast<uint8_t>(50 * i);
    }
    return parts;
}

// Runs the dialog on the parts; the hook does what the user would before answering.
int RunDialog(std::vector<MeshPartItem>& parts, int answer,
        const std::function<void(VeloWndSelectVisibilityAndColor&)>& user) {
    ViewerTest::DialogAnswers answers;
    // Set before ShowModal, which it answers. It captures locals by reference, so it is valid only
    // within this call.
    answers.answer = [&](wxDialog* dialog) {
        user(*dynamic_cast<VeloWndSelectVisibilityAndColor*>(dialog));
        return answer;
    };
    VeloWndSelectVisibilityAndColor dialog(parts, nullptr, wxID_ANY, "Mesh parts");
    return dialog.ShowModal();
}

class MeshPartsDialog : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "needs an X display";
        SkinTesting::UseSkin();
    }
};

TEST_F(MeshPartsDialog, OkWritesEachPartsToggleAndSwatchButNeverItsIdentityOrName) {
    std::vector<MeshPartItem> parts = ThreeParts();
    const int result = RunDialog(parts, wxID_OK, [](VeloWndSelectVisibilityAndColor& dialog) {
        // A failed ASSERT leaves only this callback, not the test; it guards the indexing below.
        ASSERT_EQ(dialog.GetToggles().size(), 3u);
        EXPECT_EQ(dialog.GetToggles()[1]->GetLabel(), "part 2");
        EXPECT_TRUE(dialog.GetToggles()[1]->GetValue());
        // The third part's red is 50 * 2 = 100, so the swatches follow the order of the list.
        EXPECT_EQ(dialog.GetSwatches()[2]->GetColour(), wxColour(100, 0, 0));
        dialog.GetToggles()[1]->SetValue(false);
        dialog.GetSwatches()[0]->SetColour(wxColour(1, 2, 3));
    });
    EXPECT_EQ(result, wxID_OK);
    // Untouched toggles are written back as they were: only the second part was switched off.
    EXPECT_TRUE(parts[0].m_Visible);
    EXPECT_FALSE(parts[1].m_Visible);
    EXPECT_TRUE(parts[2].m_Visible);
    EXPECT_EQ(wxColour(parts[0].m_Red, parts[0].m_Green, parts[0].m_Blue), wxColour(1, 2, 3));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(parts[i].m_PartId, 10 + i);
        EXPECT_EQ(parts[i].m_Name, wxString::Format("part %d", i + 1));
    }
}

TEST_F(MeshPartsDialog, CancelKeepsAChangedColourAndVisibilityOut) {
    std::vector<MeshPartItem> parts = ThreeParts();
    EXPECT_EQ(RunDialog(parts, wxID_CANCEL,
                  [](VeloWndSelectVisibilityAndColor& dialog) {
                      dialog.GetSwatches()[1]->SetColour(*wxGREEN);
                      dialog.GetToggles()[2]->SetValue(false);
                  }),
              wxID_CANCEL);
    // Green has red 0 and green 255; the second part still has its own red, 50 * 1, so the picked
    // colour was dropped.
    EXPECT_EQ(parts[1].m_Red, 50);
    EXPECT_EQ(parts[1].m_Green, 0);
    EXPECT_TRUE(parts[2].m_Visible);
}

TEST_F(MeshPartsDialog, AnEmptyListShowsNoLinesAndOkChangesNothing) {
    std::vector<MeshPartItem> parts;
    EXPECT_EQ(RunDialog(parts, wxID_OK,
                  [](VeloWndSelectVisibilityAndColor& dialog) {
                      EXPECT_TRUE(dialog.GetToggles().empty());
                      // Both buttons must exist even without any line, so that the dialog can
                      // still be answered.
                      EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
                      EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
                  }),
              wxID_OK);
    EXPECT_TRUE(parts.empty());
}

} // namespace
