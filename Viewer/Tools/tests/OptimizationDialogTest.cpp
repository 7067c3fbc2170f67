// The optimisation dialog on an X server of the test's own, used with real input: the preset steps
// re-range its sliders around 1.0, values outside a slider's range, the drags written into the
// visualization library's settings, the thick slices' interpolation signalled to a listener as the
// 2D view lists' slicers listen, and the two serialisation switches the facade reads.
#include "Tools/Dialogs/DlgOptimization.h"

#include "Visualization/Context/VisuContext.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "VisuCore/Events/VisuObject.h"

#include "Controls/BlackComboBox.h"
#include "Controls/CheckBox.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using OrvaneTest::PumpEvents;
using Velo::DlgOptimization;

namespace {

// Hears the thick slices' interpolation as a view list's slicer does.
class InterpolationListener : public VisuObject {
public:
    // Each change is appended, so a test can check the number and order of the signals as well as
    // the last value.
    void SetInterpolate(bool interpolate) { heard.push_back(interpolate); }
    std::vector<bool> heard;
};

class OptimizationOnScreen : public ToolsTest::PanelFixture {
protected:
    OptimizationOnScreen() : PanelFixture(wxSize(200, 200)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so control comes back here
        // with m_Frame still null. m_Shown is set past the skip and tells the two cases apart.
        if (!m_Shown)
            return;
        // The preferences are one shared instance that keeps what an earlier test wrote, so they
        // are set again before the dialog is built on them. The depth value is deliberately not
        // 1.0, so that the opening test can see it being reset.
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        preferences.SetDepthResample(0.9381443298969072);
        preferences.SetImageResample(1.0);
        preferences.SetThickSliceLinearInterpolation(true);
        preferences.SetSerializeNxOverlays(true);
        preferences.SetSerializeVisuOverlays(true);
        ShowFrame();
        m_Dialog = new DlgOptimization(m_Frame, wxID_ANY, "Optimization Dialog");
        // The frame is 200 wide at x 30 and so ends at 230; the dialog at 250 does not cover it.
        m_Dialog->Move(wxPoint(250, 30));
        ASSERT_TRUE(ToolsTest::ShowOnScreen(m_Dialog));
    }
    // A child window of m_Frame, which destroys it along with itself in the base TearDown; a test
    // must not delete it.
    DlgOptimization* m_Dialog = nullptr;
};

} // namespace

TEST_F(OptimizationOnScreen, OpeningSetsTheFourScaleValuesToOneOnTheFirstPresets) {
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    // SetUp had left about 0.938 here, so 1.0 can only come from opening the dialog.
    EXPECT_EQ(preferences.GetDepthResample(), 1.0);
    EXPECT_EQ(preferences.GetImageResample(), 1.0);
    EXPECT_EQ(preferences.GetListDepthResample(), 1.0);
    EXPECT_EQ(preferences.GetListImageResample(), 1.0);
    EXPECT_EQ(m_Dialog->GetDepthText(DlgOptimization::Resample)->GetLabel(), "1.000");
    EXPECT_EQ(m_Dialog->GetFactorText(0)->GetLabel(), "2") << "the library's view-list factor";
    EXPECT_EQ(m_Dialog->GetFactorSlider(1)->GetValue(), 2);
    std::vector<wxString> depthSteps;
    for (unsigned int i = 0; i < m_Dialog->GetDepthPresets()->GetCount(); ++i)
        depthSteps.push_back(m_Dialog->GetDepthPresets()->GetString(i));
    EXPECT_EQ(depthSteps, (std::vector<wxString>{"0.044", "0.050", "0.062", "0.134", "0.250", "0.333"}));
    EXPECT_EQ(m_Dialog->GetImagePresets()->GetCount(), 2u);
    EXPECT_EQ(m_Dialog->GetName(), "OptimizationDialog");
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(m_Dialog->GetScreenRect()), "optimization-dialog");
}

// A slider position stands for a start value plus that many steps. On depth preset 0 the start is
// about 0.12088 and the step 0.04396, so position 20 is 1.0 and the maximum, 111, is 5.0. The
// column "one" holds the position at which each preset reaches 1.0.
TEST_F(OptimizationOnScreen, ChoosingAPresetReRangesBothSlidersOfItsGroupWithOneOnAStep) {
    struct Case {
        bool depth;
        int preset;
        int maximum;
        int one;
    };
    // The dialog stays open across the cases, each starting from the range the last one left.
    // Depth preset 0 is the one selected at opening, so it comes after others, when choosing it is
    // a real change.
    const Case cases[] = {
        {true, 1, 99, 19}, {true, 5, 14, 2}, {true, 3, 35, 6}, {true, 0, 111, 20}, {false, 1, 14, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.depth ? "depth " : "image ") << c.preset);
        VantelGUIFramework::Basics::BlackComboBox* combo =
            c.depth ? m_Dialog->GetDepthPresets() : m_Dialog->GetImagePresets();
        // The value moved away from 1.0 first: the preset brings it back.
        VantelGUIFramework::Basics::Slider* resample =
            c.depth ? m_Dialog->GetDepthSlider(DlgOptimization::Resample) : m_Dialog->GetImageSlider(DlgOptimization::Resample);
        VantelGUIFramework::Basics::Slider* lod =
            c.depth ? m_Dialog->GetDepthSlider(DlgOptimization::Lod) : m_Dialog->GetImageSlider(DlgOptimization::Lod);
        ToolsTest::DragSlider(m_Input, resample, 0);
        ToolsTest::ChooseFromCombo(m_Input, combo, c.preset);
        // The level-of-detail slider was not dragged, but it must take the new range together with
        // its neighbour.
        for (VantelGUIFramework::Basics::Slider* slider : {resample, lod}) {
            EXPECT_EQ(slider->GetMin(), 0);
            EXPECT_EQ(slider->GetMax(), c.maximum);
            EXPECT_EQ(slider->GetValue(), c.one);
        }
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        EXPECT_EQ(c.depth ? preferences.GetDepthResample() : preferences.GetImageResample(), 1.0);
        EXPECT_EQ(c.depth ? preferences.GetListDepthResample() : preferences.GetListImageResample(), 1.0);
    }
}

TEST_F(OptimizationOnScreen, ADraggedSliderWritesItsScaleValueAndAValueOutsideTheRangeLeavesTheSlider) {
    VantelGUIFramework::Basics::Slider* depth = m_Dialog->GetDepthSlider(DlgOptimization::Resample);
    ToolsTest::DragSlider(m_Input, depth, 60);
    // Position 60 on the first preset: 0.12088 + 60 * 0.04396 is about 2.758. The comparison below
    // allows 1e-12 for rounding in the floating-point sum.
    const double expected = 0.12087912087912178 + 60 * 0.04395604395604391;
    EXPECT_NEAR(CVisuPreferences::Instance().GetDepthResample(), expected, 1e-12);
    EXPECT_EQ(m_Dialog->GetDepthText(DlgOptimization::Resample)->GetLabel(), DlgOptimization::FormatValue(expected));
    EXPECT_EQ(CVisuPreferences::Instance().GetImageResample(), 1.0) << "the image slider did not move";

    // The range ends at 5.0, so 10.0 has no position. The text and the setting take it while the
    // thumb stays at 60, which means the slider's position cannot be relied on to give the current
    // value.
    m_Dialog->SetDepthValue(10.0, DlgOptimization::Resample);
    EXPECT_EQ(m_Dialog->GetDepthText(DlgOptimization::Resample)->GetLabel(), "10.000");
    EXPECT_EQ(CVisuPreferences::Instance().GetDepthResample(), 10.0);
    EXPECT_EQ(depth->GetValue(), 60) << "beyond the slider's range";

    // The factor sliders have no start or step: position 12 is the factor 12.
    ToolsTest::DragSlider(m_Input, m_Dialog->GetFactorSlider(0), 12);
    EXPECT_EQ(CVisuPreferences::Instance().GetViewListFactor(0), 12.0);
    EXPECT_EQ(m_Dialog->GetFactorText(0)->GetLabel(), "12");
}

TEST_F(OptimizationOnScreen, ForcingNearestClearsTheLinearInterpolationAndTheChangeIsSignalled) {
    InterpolationListener listener;
    // Connected after SetUp has written the setting, so the listener hears just the two clicks.
    CVisuPreferences::Instance().ThickSliceLinearInterpolationChanged.Connect(&listener,
                                                                              &InterpolationListener::SetInterpolate);
    // The box is the inverse of the setting: ticking it makes linear interpolation false, and
    // false is what the listener hears.
    ClickOn(m_Dialog->GetForceNearest());
    EXPECT_TRUE(m_Dialog->GetForceNearest()->GetValue());
    EXPECT_FALSE(CVisuPreferences::Instance().GetThickSliceLinearInterpolation());
    ClickOn(m_Dialog->GetForceNearest());
    EXPECT_TRUE(CVisuPreferences::Instance().GetThickSliceLinearInterpolation()) << "unticked: linear again";
    EXPECT_EQ(listener.heard, (std::vector<bool>{false, true}));
}

TEST_F(OptimizationOnScreen, EitherSerialisationBoxWritesBothSwitchesThatTheFacadeReads) {
    EXPECT_TRUE(m_Dialog->GetSerializeNx()->GetValue());
    EXPECT_TRUE(m_Dialog->GetSerializeVisu()->GetValue());
    // Both boxes start ticked from SetUp's values. Unticking this one clears the layers flag,
    // while the review information flag, which follows the other box, stays set.
    ClickOn(m_Dialog->GetSerializeNx());
    EXPECT_FALSE(VisuContext::GetLayersFlag());
    EXPECT_TRUE(VisuContext::GetReviewInformationFlag());
    ClickOn(m_Dialog->GetSerializeVisu());
    EXPECT_FALSE(CVisuPreferences::Instance().GetSerializeVisuOverlays());
    EXPECT_FALSE(VisuContext::GetReviewInformationFlag());
    // A box changed behind the dialog's back is read again with the other's click.
    m_Dialog->GetSerializeNx()->SetValue(true);
    // This click ticks its own box again and writes both switches from what the boxes now show.
    // The layers flag therefore turns true although its box was set by code and not clicked.
    ClickOn(m_Dialog->GetSerializeVisu());
    EXPECT_TRUE(VisuContext::GetLayersFlag());
    EXPECT_TRUE(VisuContext::GetReviewInformationFlag());
}
