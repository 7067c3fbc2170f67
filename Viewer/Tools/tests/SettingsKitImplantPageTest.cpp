// The implant kit page on an X server of the test's own, used through its controls' events: the
// restorative space's length read whatever the decimal separator and locale, the parts of the kit
// kept at one at least, Reset, and what applying stores and announces.
#include "SettingsTestSupport.h"

#include "Tools/Settings/VeloSettingsPageKitImplant.h"

#include "Core/Parameters/VeloParamKitImplant.h"

#include "Controls/ColourPicker.h"

#include "CommaLocale.h"

#include <wx/clrpicker.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>

using namespace SettingsTest;

namespace {

// Types, ticks and presses Reset on the implant kit page, then compares its working section with
// the controls and with what a fresh Load reads back. Edits reach the section returned by
// GetSection at once, while the stored values and the announcement wait for Apply. Invalid input
// never reaches the section; it only shows as a red warning.
class KitImplantPageTest : public SettingsFixture {
protected:
    // The length typed: the text control's change.
    static void Type(VeloSettingsPageKitImplant* page, const char* text) {
        // SetValue sends the text event that the page listens to; ChangeValue would alter the text
        // silently and test nothing.
        page->GetLengthText()->SetValue(text);
    }
    static bool Red(const wxWindow* window) { return window->GetForegroundColour() == *wxRED; }
};

TEST_F(KitImplantPageTest, ALengthWithEitherSeparatorIsReadInEveryLocaleAndOutOfRangeTurnsRed) {
    for (const bool comma : {false, true}) {
        // Stays empty in the first round. In the second it holds the comma locale until the round
        // ends, so page creation, typing, Apply and Load all run under it.
        std::optional<OrvaneTest::GlobalLocale> locale;
        if (comma)
            locale.emplace(OrvaneTest::CommaLocale(true));
        auto* page = MakePage<VeloSettingsPageKitImplant>(8);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetLengthText()->GetValue(), "10.0") << "the default length, written with a point";
        EXPECT_FALSE(Red(page->GetLengthHint()));
        // The order matters, since a refused text must leave the last accepted length in place.
        // "31" is above the range and keeps the default 10.0, "12,5" sets 12.5, and then both the
        // empty text and "4.9" keep 12.5. "30" and "5" show that the two ends of the range are
        // accepted.
        const struct {
            const char* text;
            bool accepted;
            double length;
        } cases[] = {{"31", false, 10.0}, {"12,5", true, 12.5}, {"", false, 12.5}, {"4.9", false, 12.5},
                     {"30", true, 30.0},  {"abc", false, 30.0}, {"5", true, 5.0},  {"7.25", true, 7.25}};
        for (const auto& test : cases) {
            Type(page, test.text);
            EXPECT_EQ(Red(page->GetLengthHint()), !test.accepted)
                << test.text << (comma ? " comma locale" : "");
            EXPECT_EQ(Red(page->GetLengthText()), !test.accepted) << test.text;
            EXPECT_EQ(page->GetSection().m_RestorativeSpaceLength, test.length) << test.text;
            // The hint is hidden by painting it in the page's background colour, so its colour is
            // compared and not its visibility.
            if (test.accepted) {
                EXPECT_EQ(page->GetLengthHint()->GetForegroundColour(), page->GetBackgroundColour())
                    << "the hint disappears into the page";
            }
        }
        Type(page, "12,5");
        ASSERT_TRUE(page->Apply(wxEmptyString));
        VeloParamKitImplant stored;
        stored.Load(wxEmptyString);
        EXPECT_EQ(stored.m_RestorativeSpaceLength, 12.5) << (comma ? "comma locale" : "C locale");
        EXPECT_EQ(Stored(true, "Tessaly/Kit Implant/Restorative Space Length"), "12.5");
        // Puts the default back, otherwise the second round would open with 12.5 and fail its
        // first check on "10.0".
        ASSERT_TRUE(VeloParamKitImplant().Save(wxEmptyString));
    }
}

TEST_F(KitImplantPageTest, ClearingTheLastPartTicksItAgainWithARedWarning) {
    auto* page = MakePage<VeloSettingsPageKitImplant>(8);
    ASSERT_NE(page, nullptr);
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(page->GetPartBox(index)->GetValue()) << index;
    // The mask is not a plain run of four bits. Box 3 stands for 16 and box 2 for 8, as the later
    // values 16 and 24 show, which leaves 3 for the first two boxes: 3 + 8 + 16 = 27. The bit of
    // value 4 belongs to none of them.
    EXPECT_EQ(page->GetSection().m_Visibility, 27);
    for (int index = 0; index < 3; ++index)
        Tick(page->GetPartBox(index), false);
    EXPECT_EQ(page->GetSection().m_Visibility, 16) << "only the restorative space";
    EXPECT_TRUE(page->GetPartsWarning()->GetLabel().empty());

    // Clearing the last part would leave a mask of 0, so the page ticks the box again and the
    // section keeps 16.
    Tick(page->GetPartBox(3), false);
    EXPECT_TRUE(page->GetPartBox(3)->GetValue()) << "ticked again";
    EXPECT_EQ(page->GetSection().m_Visibility, 16);
    EXPECT_EQ(page->GetPartsWarning()->GetLabel(), "At least one part should be selected");
    EXPECT_TRUE(Red(page->GetPartsWarning()));
    Tick(page->GetPartBox(2), true);
    EXPECT_TRUE(page->GetPartsWarning()->GetLabel().empty()) << "a part ticked empties the warning";
    EXPECT_EQ(page->GetSection().m_Visibility, 24);
}

TEST_F(KitImplantPageTest, ResetRestoresTheDefaultsAndApplyingAnnouncesTheKit) {
    VeloParamKitImplant stored;
    stored.m_AbutmentColour = wxColour(10, 20, 30);
    stored.m_RestorativeSpaceLength = 20.0;
    stored.m_VisibleParts[0] = false;
    // The mask is kept beside the flags and does not follow them by itself, so it is brought up to
    // date before saving.
    stored.UpdateVisibilityBits();
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageKitImplant>(8);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetAbutmentPicker()->GetColour(), wxColour(10, 20, 30));
    EXPECT_EQ(page->GetLengthText()->GetValue(), "20.0");
    EXPECT_FALSE(page->GetPartBox(0)->GetValue());
    // Loading values that differ from the defaults is not a change; the page compares with what
    // was stored.
    EXPECT_FALSE(page->Apply(wxEmptyString));

    PressReset(page);
    const VeloParamKitImplant defaults;
    EXPECT_EQ(page->GetAbutmentPicker()->GetColour(), defaults.m_AbutmentColour);
    EXPECT_EQ(page->GetRestorativeSpacePicker()->GetColour(), defaults.m_RestorativeSpaceColour);
    EXPECT_EQ(page->GetLengthText()->GetValue(), wxString::FromCDouble(defaults.m_RestorativeSpaceLength, 1));
    EXPECT_TRUE(page->GetPartBox(0)->GetValue());
    EXPECT_TRUE(Heard().empty()) << "Reset stores and announces nothing";

    // The colour is carried by the event, as after a choice in the colour dialog, and has to
    // arrive in the section before Apply.
    wxColourPickerEvent chosen(page->GetRestorativeSpacePicker(), 2, wxColour(200, 0, 100));
    page->GetRestorativeSpacePicker()->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(page->GetSection().m_RestorativeSpaceColour, wxColour(200, 0, 100));
    EXPECT_TRUE(page->Apply(wxEmptyString));
    EXPECT_EQ(Heard(), std::vector<int>{33});
    VeloParamKitImplant reread;
    reread.Load(wxEmptyString);
    EXPECT_EQ(reread.m_RestorativeSpaceColour, wxColour(200, 0, 100));
    // The full mask shows that Reset restored the bit of the part that was stored as hidden, not
    // just its tick.
    EXPECT_EQ(reread.m_Visibility, 27);
}

} // namespace
