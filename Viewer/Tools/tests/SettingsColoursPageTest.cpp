// The colours page on an X server of the test's own, used through its swatches' events: the linked
// orientation colours, the two backgrounds set as one, the panoramic row's name by the practice's kind,
// Reset, and what applying stores and announces.
#include "SettingsTestSupport.h"

#include "Tools/Settings/VeloSettingsPageColours.h"

#include "Core/Parameters/VeloParamColors.h"
#include "Core/Vocabulary/GraphicObjectTypes.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Controls/ColourPicker.h"

#include <wx/clrpicker.h>

using namespace SettingsTest;
using VantelGUIFramework::Basics::ColourPicker;

namespace {

// Compares three places after each step: the swatch, the section the page holds, and a
// VeloParamColors loaded afresh from the store. Pick changes the first two, and only Apply carries
// the page's section into the store. Heard gives the codes announced since m_Log was last cleared.
class ColoursPageTest : public SettingsFixture {
protected:
    // The colour chosen in the swatch's dialog.
    static void Pick(ColourPicker* picker, const wxColour& colour) {
        // A failed ASSERT leaves only this helper, so the calling test still runs its remaining
        // checks.
        ASSERT_NE(picker, nullptr);
        // Set before the event is sent, so that the swatch and the event agree whichever of them a
        // handler reads.
        picker->SetColour(colour);
        wxColourPickerEvent event(picker, picker->GetId(), colour);
        // ProcessEvent runs the handlers before it returns, so a test can read the page's section
        // on its next line.
        picker->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(ColoursPageTest, AnAxialColourAlsoColoursItsOrientationViewAndIsAnnouncedWhenApplied) {
    auto* page = MakePage<VeloSettingsPageColours>(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetViewPicker(VeloViewType::Axial)->GetColour(), wxColour(255, 192, 1));
    EXPECT_EQ(page->GetViewPicker(VeloViewType::Orient3), nullptr) << "no row of its own";
    // Apply answers false while nothing differs from what is stored, and true further down once
    // colours were picked.
    EXPECT_FALSE(page->Apply(wxEmptyString));

    Pick(page->GetViewPicker(VeloViewType::Axial), wxColour(10, 200, 30));
    // Orient3 has no swatch, so its link to Axial shows only in the section.
    EXPECT_EQ(page->GetSection().m_ViewColours[VeloViewType::Orient3], wxColour(10, 200, 30));
    EXPECT_EQ(page->GetSection().m_ViewColours[VeloViewType::Orient2], wxColour(159, 1, 211))
        << "the other orientation colours keep their darker defaults";
    Pick(page->GetViewPicker(VeloViewType::Oblique1), wxColour(1, 2, 3));
    Pick(page->GetObjectPicker(VeloObjectType::RootCanal), wxColour(4, 5, 6));
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(page->Apply(wxEmptyString));
    // Three picks changed four colours, yet 29 is heard once: the section is announced as a whole,
    // and not before Apply.
    EXPECT_EQ(Heard(), std::vector<int>{29});
    VeloParamColors stored;
    stored.Load(wxEmptyString);
    EXPECT_EQ(stored.m_ViewColours[VeloViewType::Axial], wxColour(10, 200, 30));
    EXPECT_EQ(stored.m_ViewColours[VeloViewType::Orient3], wxColour(10, 200, 30));
    EXPECT_EQ(stored.m_ViewColours[VeloViewType::Oblique1], wxColour(1, 2, 3));
    EXPECT_EQ(stored.m_ObjectColours[VeloObjectType::RootCanal], wxColour(4, 5, 6));
}

TEST_F(ColoursPageTest, TheSwatchShowsThe3DBackgroundAndAChoiceMakesBothBackgroundsEqual) {
    VeloParamColors stored;
    stored.m_Background3D = wxColour(40, 50, 60);
    // The two stored backgrounds differ so that the swatch's colour tells which one it shows. They
    // must be saved before the page is made.
    stored.m_BackgroundCanvas = wxColour(90, 90, 90);
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageColours>(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetBackgroundPicker()->GetColour(), wxColour(40, 50, 60));
    Pick(page->GetBackgroundPicker(), wxColour(0, 0, 80));
    EXPECT_EQ(page->GetSection().m_Background3D, wxColour(0, 0, 80));
    EXPECT_EQ(page->GetSection().m_BackgroundCanvas, wxColour(0, 0, 80));
    ASSERT_TRUE(page->Apply(wxEmptyString));
    VeloParamColors reread;
    reread.Load(wxEmptyString);
    EXPECT_EQ(reread.m_BackgroundCanvas, wxColour(0, 0, 80));
}

TEST_F(ColoursPageTest, ThePanoramicRowIsNamedByThePracticesKind) {
    const struct {
        const char* type;
        const char* label;
    } cases[] = {{"Dental", "Arch"}, {"ENT", "TemporalBone"}, {"Imaging Center", "Arch/TemporalBone"}};
    for (const auto& test : cases) {
        // The kind is stored first and a new page made for each case, since the page takes its
        // label from the setting.
        Put(false, "Tessaly/Application/Business Mode", test.type);
        auto* page = MakePage<VeloSettingsPageColours>(1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetViewLabel(VeloViewType::Panoramic), test.label) << test.type;
        // Segment1 is the control: its label stays the vocabulary's own whatever the kind.
        EXPECT_EQ(page->GetViewLabel(VeloViewType::Segment1), ViewTypeToLabel(VeloViewType::Segment1));
    }
}

TEST_F(ColoursPageTest, ResetRestoresEveryDefaultAndStoresNothing) {
    auto* page = MakePage<VeloSettingsPageColours>(1);
    ASSERT_NE(page, nullptr);
    // These colours differ from the defaults and are applied, so a Reset that wrote to the store
    // would show in the reload below.
    Pick(page->GetViewPicker(VeloViewType::Sagittal), wxColour(1, 1, 1));
    Pick(page->GetObjectPicker(VeloObjectType::Note), wxColour(2, 2, 2));
    Pick(page->GetBackgroundPicker(), wxColour(3, 3, 3));
    ASSERT_TRUE(page->Apply(wxEmptyString));
    // Drops what Apply announced, so the last check hears Reset alone.
    m_Log.clear();
    PressReset(page);
    const VeloParamColors defaults;
    EXPECT_TRUE(page->GetSection() == defaults);
    EXPECT_EQ(page->GetViewPicker(VeloViewType::Sagittal)->GetColour(), wxColour(1, 255, 192));
    EXPECT_EQ(page->GetObjectPicker(VeloObjectType::Note)->GetColour(), wxColour(255, 255, 0));
    EXPECT_EQ(page->GetBackgroundPicker()->GetColour(), wxColour(26, 26, 26));
    VeloParamColors stored;
    stored.Load(wxEmptyString);
    EXPECT_EQ(stored.m_Background3D, wxColour(3, 3, 3)) << "Reset stores nothing";
    EXPECT_TRUE(Heard().empty());
}

} // namespace
