// The anatomic classes panel and the 3D adjustment section on an X server of the test's own, used with
// real input: the rows' rules for the classes they are given, the handler told of each drag step, the
// palettes listed, a notified adjustment shown (its palette added when unknown, starred when changed)
// and the drags of the sliders and rows posted between the interaction brackets.
#include "Tools/Adjustment/ClassesPanel.h"
#include "Tools/Adjustment/IClassesPanelHandler.h"
#include "Tools/Adjustment/ToolAdjustment3D.h"

#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DTools.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include "PanelTestSupport.h"
#include "StripTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using ToolsTest::ClassSetting;
namespace Id = VeloNotificationId;

namespace {

class Recorder : public VeloNotificationHandlerDefault {
public:
    void On3DAdjustment(const VeloParam3DAdjustment* p, bool) override {
        heard.push_back("58 " + std::string(p->m_Uid.utf8_str()) + " " +
                        std::to_string(static_cast<int>(p->m_Opacity * 100 + 0.5)));
        last = *p;
    }
    void OnStartInteraction(bool) override { heard.push_back("27"); }
    void OnEndInteraction(bool) override { heard.push_back("28"); }
    void On3DTools(const VeloParam3DTools* p, bool) override { heard.push_back(p->m_Visible ? "66 on" : "66 off"); }
    void OnQuery3dAdjustementManager(const VeloParam3DAdjustment*, bool) override { heard.push_back("68"); }
    std::vector<std::string> heard;
    VeloParam3DAdjustment last;
};

class Handler : public Velo::IClassesPanelHandler {
public:
    void OnClassesChanged(bool final) override { calls.push_back(final); }
    std::vector<bool> calls;
};

std::vector<AnatomicClassSetting> SixClasses() {
    std::vector<AnatomicClassSetting> classes;
    const char* names[] = {"Skin", "Flesh", "Bone", "Dentin", "Enamel", "Amalgam"};
    for (int i = 0; i < 6; ++i) {
        classes.push_back(ClassSetting(names[i], wxColour(40 * i, 200 - 30 * i, 100)));
        classes.back().m_Opacity = 0.1 * (i + 1);
    }
    return classes;
}

VeloParam3DAdjustment Palette(const char* label, const char* uid, double opacity) {
    return VeloParam3DAdjustment(SixClasses(), opacity, 0.5, label, uid, -1, -1, -1, -1);
}

class AdjustmentOnScreen : public ToolsTest::PanelFixture {
protected:
    AdjustmentOnScreen() : PanelFixture(wxSize(260, 420)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        if (m_Shown)
            m_Recorder.AttachTo(&m_Tab);
    }
    Recorder m_Recorder;
};

std::vector<std::string> Tail(const std::vector<std::string>& all, size_t count) {
    return all.size() < count ? all : std::vector<std::string>(all.end() - count, all.end());
}

} // namespace

TEST_F(AdjustmentOnScreen, ClassRowsShowOnlyListsOfTheirCountAndWholePercentages) {
    auto* panel = new Velo::ClassesPanel(m_Frame);
    std::vector<AnatomicClassSetting> read;
    panel->GetClasses(read);
    EXPECT_TRUE(read.empty()) << "no rows, no classes";
    panel->SetItemCount(6);
    std::vector<AnatomicClassSetting> five = SixClasses();
    five.pop_back();
    panel->SetClasses(five);
    panel->GetClasses(read);
    ASSERT_EQ(read.size(), 6u);
    for (const AnatomicClassSetting& row : read) {
        EXPECT_TRUE(row.m_Name.empty()) << "five classes on six rows change nothing";
        EXPECT_EQ(row.m_Opacity, 0.0);
    }

    panel->SetClasses(SixClasses());
    Velo::ClassesPanelItem* enamel = panel->GetItem(4);
    EXPECT_EQ(enamel->GetInitialText()->GetLabel(), "E");
    EXPECT_EQ(enamel->GetInitialText()->GetToolTipText(), "Enamel");
    EXPECT_EQ(enamel->GetValueText()->GetLabel(), "50");
    EXPECT_TRUE(enamel->SetOpacity(1.004));
    EXPECT_EQ(enamel->GetSlider()->GetValue(), 100);
    EXPECT_FALSE(enamel->SetOpacity(1.006)) << "101 %";
    EXPECT_FALSE(enamel->SetOpacity(-0.006));
    enamel->SetClassName("");
    enamel->SetClassColour(wxColour());
    panel->GetClasses(read);
    EXPECT_EQ(read[4].m_Name, "Enamel");
    EXPECT_EQ(read[4].m_Opacity, 1.004);
    EXPECT_EQ(read[4].m_Colour, wxColour(160, 80, 100));
    EXPECT_EQ(read[4].m_LowerLimit, -1.0) << "the values the rows do not edit come back unset";
    EXPECT_EQ(read[4].m_Hue, -1.0);
}

// The side bar is narrow: a row's percentage had 20 pixels, in which the toolkit showed "100" as "1...".
TEST_F(AdjustmentOnScreen, AClassRowShowsAFullOpacityWithItsThreeDigits) {
    auto* panel = new Velo::ClassesPanel(m_Frame);
    panel->SetBackgroundColour(*wxBLACK);
    panel->SetItemCount(6);
    std::vector<AnatomicClassSetting> classes = SixClasses();
    classes[5].m_Opacity = 1.0;
    panel->SetClasses(classes);
    m_Frame->GetSizer()->Add(panel, 0, wxEXPAND);
    ShowFrame();
    PumpEvents(200);
    VantelGUIFramework::Basics::StaticText* value = panel->GetItem(5)->GetValueText();
    ASSERT_EQ(value->GetLabel(), "100");
    const int digits = value->GetTextExtent("100").x;
    EXPECT_GE(value->GetSize().x, digits) << "no room for the three digits";

    // The text's ink on screen spans the three digits, right-aligned (the dots of "1..." are narrower).
    const wxImage shot = OrvaneTest::GrabScreen(value->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "classes-panel-full-opacity");
    int first = -1, last = -1;
    for (int x = 0; x < shot.GetWidth(); ++x)
        for (int y = 0; y < shot.GetHeight(); ++y)
            if (shot.GetGreen(x, y) > 60) {
                first = first < 0 ? x : first;
                last = x;
            }
    ASSERT_GE(first, 0) << "no text drawn";
    EXPECT_GE(last - first + 1, digits - 3) << "the percentage drawn " << last - first + 1
                                            << " pixels wide, \"100\" needs " << digits;
}

TEST_F(AdjustmentOnScreen, DraggingARowsOpacityTellsTheHandlerEachStepAndTheEnd) {
    auto* panel = new Velo::ClassesPanel(m_Frame);
    panel->SetItemCount(2);
    Handler handler;
    panel->SetHandler(&handler);
    m_Frame->GetSizer()->Add(panel, 1, wxEXPAND);
    ShowFrame();
    ToolsTest::DragSlider(m_Input, panel->GetItem(1)->GetSlider(), 60);
    ASSERT_GE(handler.calls.size(), 2u);
    EXPECT_EQ(std::count(handler.calls.begin(), handler.calls.end(), true), 1);
    EXPECT_TRUE(handler.calls.back());
    EXPECT_EQ(panel->GetItem(1)->GetValueText()->GetLabel(), "60");
    std::vector<AnatomicClassSetting> read;
    panel->GetClasses(read);
    EXPECT_DOUBLE_EQ(read[1].m_Opacity, 0.6);
}

TEST_F(AdjustmentOnScreen, TheSectionListsPalettesAndShowsANotifiedOneAddingAnUnknownKey) {
    auto* panel = new Velo::ToolAdjustment3D(m_Frame, &m_Requester);
    m_Frame->GetSizer()->Add(panel, 1, wxEXPAND);
    panel->SetPalettes({Palette("Bone", "b", 0.8), Palette("Skin", "s", 0.4)});
    EXPECT_EQ(panel->GetPaletteCombo()->GetCount(), 2u);
    EXPECT_EQ(panel->GetPaletteCombo()->GetSelection(), 0);
    panel->SetPalettes({});
    EXPECT_EQ(panel->GetPaletteCombo()->GetCount(), 2u) << "an empty list keeps the entries";
    EXPECT_FALSE(panel->GetPaletteCombo()->IsEnabled());

    VeloParam3DAdjustment mine = Palette("Mine", "m", 0.3);
    mine.m_Gradient = -1;
    panel->GetGradientSlider()->SetValue(77);
    panel->OnAdjustment3D(mine);
    ASSERT_EQ(panel->GetPaletteCombo()->GetCount(), 3u) << "an unknown key adds an entry";
    EXPECT_EQ(panel->GetPaletteCombo()->GetSelection(), 2);
    EXPECT_EQ(panel->GetPaletteCombo()->GetString(2), "Mine") << "the same colours: no star";
    EXPECT_TRUE(panel->GetPaletteCombo()->IsEnabled());
    EXPECT_EQ(panel->GetOpacitySlider()->GetValue(), 30);
    EXPECT_EQ(panel->GetOpacityText()->GetLabel(), "30");
    EXPECT_EQ(panel->GetGradientSlider()->GetValue(), 77) << "gradient -1: left alone";
    EXPECT_EQ(panel->GetClassesPanel()->GetItem(2)->GetInitialText()->GetLabel(), "B");

    VeloParam3DAdjustment changed = Palette("Bone", "b", 0.8);
    changed.m_Classes[0].m_Colour = *wxRED;
    panel->OnAdjustment3D(changed);
    EXPECT_EQ(panel->GetPaletteCombo()->GetSelection(), 0);
    EXPECT_EQ(panel->GetPaletteCombo()->GetString(0), "Bone*") << "other colours than the listed palette";
    panel->OnAdjustment3D(changed);
    EXPECT_EQ(panel->GetPaletteCombo()->GetString(0), "Bone*") << "the star is added once";

    VeloParam3DAdjustment unnamed = Palette("", "x", 0.5);
    panel->OnAdjustment3D(unnamed);
    EXPECT_EQ(panel->GetPaletteCombo()->GetCount(), 3u) << "no label: the combo is left alone";
    EXPECT_EQ(panel->GetOpacitySlider()->GetValue(), 50);
    EXPECT_TRUE(m_Recorder.heard.empty()) << "showing posts nothing";
}

TEST_F(AdjustmentOnScreen, DragsPostTheAdjustmentBetweenTheInteractionBrackets) {
    auto* panel = new Velo::ToolAdjustment3D(m_Frame, &m_Requester);
    m_Frame->GetSizer()->Add(panel, 1, wxEXPAND);
    panel->SetPalettes({Palette("Bone", "b", 0.8)});
    panel->OnAdjustment3D(Palette("Bone", "b", 0.8));
    ShowFrame();

    ToolsTest::DragSlider(m_Input, panel->GetOpacitySlider(), 40);
    ASSERT_GE(m_Recorder.heard.size(), 4u);
    for (size_t i = 0; i + 2 < m_Recorder.heard.size(); i += 2) {
        EXPECT_EQ(m_Recorder.heard[i], "27") << i;
        EXPECT_EQ(m_Recorder.heard[i + 1].substr(0, 4), "58 b") << i;
    }
    EXPECT_EQ(Tail(m_Recorder.heard, 2), (std::vector<std::string>{"28", "58 b 40"}));
    EXPECT_EQ(panel->GetOpacityText()->GetLabel(), "40");

    m_Recorder.heard.clear();
    ToolsTest::DragSlider(m_Input, panel->GetClassesPanel()->GetItem(0)->GetSlider(), 70);
    EXPECT_EQ(Tail(m_Recorder.heard, 2), (std::vector<std::string>{"28", "58 b 40"}));
    EXPECT_DOUBLE_EQ(m_Recorder.last.m_Classes[0].m_Opacity, 0.7) << "the rows' classes travel with it";
    EXPECT_EQ(panel->GetPaletteCombo()->GetString(0), "Bone*");

    m_Recorder.heard.clear();
    ClickOn(panel->GetResetButton());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"58 b 80"})) << "the palette as listed";
    EXPECT_EQ(panel->GetPaletteCombo()->GetString(0), "Bone");
    m_Recorder.heard.clear();
    ClickOn(panel->GetPaletteControlsToggle());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"66 on"}));
}
