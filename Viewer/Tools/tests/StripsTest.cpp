// The tool strips of the 3D and 2D views on an X server of the test's own, made as a tab page makes
// them for a view container and used with real input: the class slider's ranges and thumbs from its
// view's sections, its drag and Reset reported to the view, and the 2D plane slider.
#include "App/Views/IIntegratedToolsNotificationHanlder.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Presets/VeloRenderingManager.h"

#include "Controls/Button.h"
#include "Controls/MultiRangeSlider.h"
#include "Controls/Slider.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "StripTestSupport.h"
#include "SkinTest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using VantelGUIFramework::Basics::MultiRangeSlider;

namespace {

// The view's side: each report as the request the view posts for it (59 classes, 27 and 28 around
// an interaction, 70 a reset, 71 a plane position).
class ViewRecorder : public VeloCore::IIntegratedToolsNotificationHanlder {
public:
    // Changed and reset classes both land in lastClasses, so the code pushed here, "59" or "70",
    // is what tells a test which kind of report delivered them.
    void On3DClassesChanged(const VeloParam3DClasses& classes) override {
        heard.push_back("59");
        lastClasses = classes;
    }
    void OnInteraction(bool started) override { heard.push_back(started ? "27" : "28"); }
    void On3DClassesReset(const VeloParam3DClasses& classes) override {
        heard.push_back("70");
        lastClasses = classes;
    }
    // The position is kept as text by std::to_string, six decimals long: plane 0x200008 at 0.37 is
    // heard as "71 2097160 0.370000". Expected strings have to be built with std::to_string too.
    void OnPlanePositionChanged(const VeloParamPlanePosition& position) override {
        heard.push_back("71 " + std::to_string(position.m_ViewType) + " " + std::to_string(position.m_Position));
    }
    // One list for all kinds of report, in order of arrival, so that a test can check how
    // interactions and values interleave.
    std::vector<std::string> heard;
    VeloParam3DClasses lastClasses;
};

using ToolsTest::StripCreator;

// A limit left at -1.0 counts as not given; tests pass wxNullColour where just the limits matter.
AnatomicClassSetting Class(const char* name, const wxColour& colour, double lower = -1.0, double upper = -1.0) {
    return ToolsTest::ClassSetting(name, colour, lower, upper);
}

// Both strips sit in one frame and report to the same recorder. The frame stays hidden until a
// test calls ShowFrame, which is needed for real mouse input but not for feeding sections through
// UpdateTool.
class StripsOnScreen : public testing::Test {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        SkinTesting::UseSkin();
        m_Frame = new wxFrame(nullptr, wxID_ANY, "Strips", wxPoint(40, 40), wxSize(420, 160));
        m_Frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        // Each strip needs a panel of its own, because StripCreator sets a new sizer on the panel
        // it is handed and a second strip there would replace the first one's sizer.
        for (wxPanel*& holder : m_Holders) {
            holder = new wxPanel(m_Frame, wxID_ANY);
            m_Frame->GetSizer()->Add(holder, 0, wxEXPAND | wxALL, 4);
        }
        // A null panel is refused before a strip is built, so strip3D is still null when the real
        // call follows.
        EXPECT_FALSE(m_Creator.Create3DTools(nullptr, &m_View));
        ASSERT_TRUE(m_Creator.Create3DTools(m_Holders[0], &m_View));
        // Create2DTools takes the plane by reference, hence the variable; the strip receives it as
        // its plane id.
        int plane = 0x200008;
        ASSERT_TRUE(m_Creator.Create2DTools(m_Holders[1], &m_View, plane));
    }
    // GoogleTest runs this after a skipped SetUp as well, when m_Frame is still null. Destroy on a
    // frame is deferred, so events are pumped to let the windows go while m_View, which the strips
    // report to, still exists. The rendering manager is dropped last, so that classes kept by one
    // test do not reach the next one's Reset.
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(50);
        VeloRenderingManager::DestroyInstance();
    }
    void ShowFrame() { ASSERT_TRUE(ToolsTest::ShowOnScreen(m_Frame, 200)); }
    // A press at `from`, moves in steps to `to`, the release there.
    void Drag(const wxPoint& from, const wxPoint& to) {
        // The pointer has to arrive at the start, with its events handled, before the button goes
        // down, or the press could miss the thumb.
        m_Input.MouseMove(from);
        PumpEvents(60);
        m_Input.MouseDown();
        PumpEvents(60);
        // Multiplying before dividing makes the fourth step land exactly on the target: a drag of
        // 30 pixels goes through offsets 7, 15, 22 and 30.
        for (int step = 1; step <= 4; ++step) {
            m_Input.MouseMove(from + wxPoint((to.x - from.x) * step / 4, (to.y - from.y) * step / 4));
            PumpEvents(50);
        }
        m_Input.MouseUp();
        PumpEvents(150);
    }
    // Goes from the thumb's value to a slider position, to a client pixel and then to the screen,
    // at half the slider's height. The point holds for the present values and layout, so ask for
    // it after ShowFrame and again once a thumb has moved.
    wxPoint ThumbOnScreen(int thumb) const {
        MultiRangeSlider* slider = m_Creator.strip3D->GetSlider();
        const int x = slider->PositionToPixel(slider->ValueToPosition(slider->GetValues()[thumb]));
        return slider->ClientToScreen(wxPoint(x, slider->GetClientSize().y / 2));
    }

    wxFrame* m_Frame = nullptr;
    wxPanel* m_Holders[2] = {nullptr, nullptr};
    // Its strip pointers do not own: the strips are children of the holder panels and go with the
    // frame.
    StripCreator m_Creator;
    ViewRecorder m_View;
    wxUIActionSimulator m_Input;
};

// Two sections feed one slider: the adjustment's classes give names and colours to the ranges, the
// classes section gives the thumbs their values. Neither may disturb what the other has set.
TEST_F(StripsOnScreen, TheClassSliderTakesItsRangesFromTheAdjustmentAndItsThumbsFromTheClasses) {
    Velo::Tool3DView* strip = m_Creator.strip3D;
    MultiRangeSlider* slider = strip->GetSlider();
    EXPECT_EQ(slider->GetValues(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(strip->GetResetButton()->GetLabel(), "Reset");

    VeloParam3DAdjustment adjustment;
    // "Unset" has no valid colour and gets no range. The three others stand between two "Trimmed"
    // ends, which makes five ranges and puts Bone at index 2.
    adjustment.m_Classes = {Class("Skin", wxColour(200, 150, 120)), Class("Unset", wxNullColour),
                            Class("Bone", wxColour(240, 240, 220)), Class("Enamel", wxColour(255, 255, 255))};
    strip->UpdateTool(adjustment);
    std::vector<std::string> names;
    for (const MultiRangeSlider::Range& range : slider->GetRanges())
        names.emplace_back(range.name.utf8_str());
    EXPECT_EQ(names, (std::vector<std::string>{"Trimmed", "Skin", "Bone", "Enamel", "Trimmed"}));
    EXPECT_FALSE(slider->GetRanges().front().colour.IsOk()) << "the trimmed ends have no colour";
    EXPECT_EQ(slider->GetRanges()[2].colour, wxColour(240, 240, 220));
    VeloParam3DAdjustment colourless;
    colourless.m_Classes = {Class("Unset", wxNullColour)};
    strip->UpdateTool(colourless);
    EXPECT_EQ(slider->GetRanges().size(), 5u) << "no coloured class keeps the ranges";

    // The cases run in order on one slider. Limits are rounded, 10.7 to 11 and 20.5 to 21, and the
    // last class's upper limit adds the final thumb, 90.9 giving 91, or 100 when it is not given.
    // The third case has no limits at all and expects the thumbs of the second to stay, so it
    // depends on following it.
    const struct {
        std::vector<AnatomicClassSetting> classes;
        std::vector<int> thumbs;
    } cases[] = {
        {{Class("Skin", wxNullColour, 10.7), Class("Bone", wxNullColour, 35.2),
          Class("Enamel", wxNullColour, 60.0, 90.9)},
         {11, 35, 60, 91}},
        {{Class("Skin", wxNullColour, 20.5)}, {21, 100}},
        {{Class("Skin", wxNullColour), Class("Bone", wxNullColour)}, {21, 100}},
    };
    for (const auto& c : cases) {
        strip->UpdateTool(VeloParam3DClasses(c.classes));
        EXPECT_EQ(slider->GetValues(), c.thumbs);
    }
    strip->UpdateTool(VeloParamPlanePosition(1, 0.5));
    EXPECT_EQ(slider->GetValues(), (std::vector<int>{21, 100})) << "another section is passed over";
    // The list is not cleared anywhere in this test, so this covers all the updates above.
    EXPECT_TRUE(m_View.heard.empty()) << "the view's sections report nothing back";
}

// The order matters to the view: 27 opens the interaction, 59 follows while dragging, then 28
// comes before the final 59, so the last classes arrive with the interaction already over.
TEST_F(StripsOnScreen, ReleasingADraggedThumbEndsTheInteractionBeforeTheClassesItGives) {
    Velo::Tool3DView* strip = m_Creator.strip3D;
    VeloParam3DAdjustment adjustment;
    adjustment.m_Classes = {Class("Skin", wxColour(200, 150, 120)), Class("Bone", wxColour(240, 240, 220)),
                            Class("Enamel", wxColour(255, 255, 255))};
    strip->UpdateTool(adjustment);
    strip->UpdateTool(VeloParam3DClasses(
        {Class("Skin", wxNullColour, 10), Class("Bone", wxNullColour, 40), Class("Enamel", wxNullColour, 70, 90)}));
    ShowFrame();
    // Thumb 1 is Bone's lower limit, at 40. The shift is in pixels, so the value it ends on
    // depends on the slider's width and the test asks just for more than 40.
    Drag(ThumbOnScreen(1), ThumbOnScreen(1) + wxPoint(30, 0));
    // The shortest possible sequence is 27, 59, 28, 59; more 59s may come from the moves between.
    // The assertion also guards the iterator arithmetic below.
    ASSERT_GE(m_View.heard.size(), 4u);
    EXPECT_EQ(m_View.heard[0], "27");
    EXPECT_EQ(m_View.heard[1], "59");
    const std::vector<std::string> last(m_View.heard.end() - 2, m_View.heard.end());
    EXPECT_EQ(last, (std::vector<std::string>{"28", "59"})) << "the release";
    const std::vector<int> thumbs = strip->GetSlider()->GetValues();
    ASSERT_EQ(thumbs.size(), 4u);
    EXPECT_GT(thumbs[1], 40);
    // Class i runs from thumb i to thumb i + 1, so Bone lies between thumbs 1 and 2. The fourth
    // thumb starts the closing "Trimmed" range and has no thumb after it.
    const std::vector<AnatomicClassSetting>& classes = m_View.lastClasses.m_Classes;
    ASSERT_EQ(classes.size(), 4u) << "one class per thumb, after the leading trimmed range";
    EXPECT_EQ(classes[0].m_Name, "Skin");
    EXPECT_EQ(classes[1].m_LowerLimit, thumbs[1]);
    EXPECT_EQ(classes[1].m_UpperLimit, thumbs[2]);
    EXPECT_EQ(classes[1].m_Opacity, -1.0);
    EXPECT_EQ(classes[3].m_Name, "Trimmed");
    EXPECT_EQ(classes[3].m_UpperLimit, -1.0) << "the class of the last thumb has no upper limit";

    m_View.heard.clear();
    ToolsTest::ClickOn(m_Input, strip->GetResetButton());
    EXPECT_TRUE(m_View.heard.empty()) << "no classes kept, no reset";
    // Reset reports the classes kept by the rendering manager, not those on the slider: the same
    // click now gives a single "70" with the one class "Kept" instead of the slider's four.
    VeloRenderingManager::GetInstance().SetAnatomicClasses(VeloParam3DClasses({Class("Kept", wxNullColour, 5)}));
    ToolsTest::ClickOn(m_Input, strip->GetResetButton());
    ASSERT_EQ(m_View.heard, std::vector<std::string>{"70"});
    ASSERT_EQ(m_View.lastClasses.m_Classes.size(), 1u);
    EXPECT_EQ(m_View.lastClasses.m_Classes[0].m_Name, "Kept");
}

TEST_F(StripsOnScreen, ThePlaneSliderReportsItsDragAndFollowsThePositionRoundedHalfUp) {
    Velo::Tool2DView* strip = m_Creator.strip2D;
    VantelGUIFramework::Basics::Slider* slider = strip->GetSlider();
    EXPECT_EQ(strip->GetPlaneId(), 0x200008);
    EXPECT_EQ(slider->GetValue(), 50);
    // Positions from 0 to 1 map to slider values from 0 to 100: 0.374 becomes 37.4 and goes to 37,
    // 0.375 becomes 37.5 and goes up to 38.
    const struct {
        double position;
        int value;
    } positions[] = {{0.374, 37}, {0.375, 38}, {0.0, 0}, {1.0, 100}};
    for (const auto& p : positions) {
        strip->UpdateTool(VeloParamPlanePosition(0x200008, p.position));
        EXPECT_EQ(slider->GetValue(), p.value) << p.position;
    }
    // A classes section does not concern this strip, so the value stays at the 100 left by the
    // last row.
    strip->UpdateTool(VeloParam3DClasses());
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_TRUE(m_View.heard.empty());

    strip->UpdateTool(VeloParamPlanePosition(0x200008, 0.5));
    ShowFrame();
    // The slider is set to 37 just to read where its thumb lies there, then put back to 50. With
    // the same offset of 4 pixels inside the thumb at both ends, the drag covers exactly the way
    // from 50 to 37.
    slider->SetValue(37);
    const wxPoint target = slider->ClientToScreen(slider->ThumbRect().GetPosition()) + wxPoint(4, 4);
    slider->SetValue(50);
    const wxPoint from = slider->ClientToScreen(slider->ThumbRect().GetPosition()) + wxPoint(4, 4);
    Drag(from, target);
    EXPECT_EQ(slider->GetValue(), 37);
    ASSERT_GE(m_View.heard.size(), 4u);
    const std::string plane = std::to_string(0x200008);
    // The last four reports are the final drag step, 27 and its position, then the release, 28 and
    // the same position again.
    const std::vector<std::string> lastStep(m_View.heard.end() - 4, m_View.heard.end() - 2);
    EXPECT_EQ(lastStep, (std::vector<std::string>{"27", "71 " + plane + " " + std::to_string(0.37)}));
    const std::vector<std::string> release(m_View.heard.end() - 2, m_View.heard.end());
    EXPECT_EQ(release, (std::vector<std::string>{"28", "71 " + plane + " " + std::to_string(0.37)}));

    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "tool-strips");
}

} // namespace
