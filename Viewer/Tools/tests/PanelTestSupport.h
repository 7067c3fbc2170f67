#pragma once

// What the side-bar panels' tests share: the tab the panel is attached to with a requester of the
// views' notifications, a frame to show it in, choosing an entry of a multi-mode button from its
// drop-down list with real input, and a volume description registered as a loaded volume.
#include "App/Manager/AppManager.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include "Controls/BlackComboBox.h"
#include "Controls/BlackComboBoxPopup.h"
#include "Controls/Button.h"
#include "Controls/Slider.h"
#include "Controls/ToggleButtonMultiMode.h"
#include "Controls/ToggleButtonMultiModeVListBox.h"

#include "OnScreenInput.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

namespace ToolsTest {

// The drop-down strip clicked, then the entry's row of the list that pops up.
inline void ChooseFromList(wxUIActionSimulator& input, VantelGUIFramework::Advanced::ToggleButtonMultiMode* button,
                           int entry) {
    ASSERT_NE(button, nullptr);
    ClickOn(input, button->GetDropDownButton());
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return button->GetPopup()->IsShown(); }));
    OrvaneTest::PumpEvents(150);
    const wxRect popup = button->GetPopup()->GetScreenRect();
    const int row = button->GetList()->OnMeasureItem(0);
    input.MouseMove(popup.GetPosition() + wxPoint(20, row * entry + row / 2));
    OrvaneTest::PumpEvents(80);
    input.MouseClick();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return !button->GetPopup()->IsShown(); }));
    OrvaneTest::PumpEvents(150);
}

// The dark combo dropped down and the entry's row of its list clicked.
inline void ChooseFromCombo(wxUIActionSimulator& input, VantelGUIFramework::Basics::BlackComboBox* combo, int entry) {
    ASSERT_NE(combo, nullptr);
    combo->ShowPopup();
    auto* popup = dynamic_cast<VantelGUIFramework::Basics::BlackComboBoxPopup*>(combo->GetPopupControl());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil(
        [&] { return popup->GetFramePanel() != nullptr && popup->GetFramePanel()->IsShownOnScreen(); }));
    OrvaneTest::PumpEvents(200);
    const wxRect row = popup->GetItemRect(entry);
    input.MouseMove(popup->ClientToScreen(wxPoint(row.x + 20, row.y + row.height / 2)));
    OrvaneTest::PumpEvents(80);
    input.MouseClick();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return !popup->GetFramePanel()->IsShownOnScreen(); }));
    OrvaneTest::PumpEvents(100);
}

// A press on the slider's thumb, four moves to where the value would put it, and the release.
inline void DragSlider(wxUIActionSimulator& input, VantelGUIFramework::Basics::Slider* slider, int value) {
    ASSERT_NE(slider, nullptr);
    const int start = slider->GetValue();
    slider->SetValue(value);
    const wxPoint to = slider->ClientToScreen(slider->ThumbRect().GetPosition()) + wxPoint(4, 4);
    slider->SetValue(start);
    const wxPoint from = slider->ClientToScreen(slider->ThumbRect().GetPosition()) + wxPoint(4, 4);
    input.MouseMove(from);
    OrvaneTest::PumpEvents(60);
    input.MouseDown();
    OrvaneTest::PumpEvents(60);
    for (int step = 1; step <= 4; ++step) {
        input.MouseMove(from + wxPoint((to.x - from.x) * step / 4, (to.y - from.y) * step / 4));
        OrvaneTest::PumpEvents(50);
    }
    input.MouseUp();
    OrvaneTest::PumpEvents(150);
}

// A volume's description (0.2 mm voxels when calibrated) registered under the name in the installed
// registry; null without one.
inline VeloMedicalObject3DInfo* RegisterVolume(const wxString& name, bool calibrated, bool oriented) {
    auto* volume = dynamic_cast<VeloMedicalObject3DInfo*>(MedicalObjectRegistry::GetOrCreate(name, 2));
    if (volume == nullptr)
        return nullptr;
    VeloVolumeDescription description;
    description.spacingValid = calibrated;
    description.orientationValid = oriented;
    description.rowSpacing = description.columnSpacing = description.sliceThickness = 0.2;
    volume->SetDescription(description);
    return volume;
}

// A viewer installation of the test's own with the medical-object registry installed, on an X server
// of the test's own: a frame of the given size for the panel and the tab's graphical object, whose
// requester posts what the views would. Modal dialogs are answered by m_Dialogs.
class PanelFixture : public ViewerTest::ViewerInstallation {
protected:
    explicit PanelFixture(const wxSize& frameSize) : m_FrameSize(frameSize) {}
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        SkinTesting::UseSkin();
        m_Shown = true;
        m_Tokens.Add(VeloCore::Services::MedicalObjects().Install(&m_Registry));
        m_Requester.AttachTo(&m_Tab);
        m_Frame = new wxFrame(nullptr, wxID_ANY, "Side bar", wxPoint(30, 30), m_FrameSize);
        m_Frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    void TearDown() override {
        if (!m_Shown)
            return;
        m_Frame->Destroy();
        OrvaneTest::PumpEvents(50);
        Velo::AppManager::DeleteInstance();
        VeloCore::AccessController::DestroyInstance();
        MedicalObjectRegistry::Clear();
        ViewerInstallation::TearDown();
    }
    void ShowFrame() { ASSERT_TRUE(ShowOnScreen(m_Frame, 200)); }
    void ClickOn(wxWindow* window) { ToolsTest::ClickOn(m_Input, window); }
    // The notification as a view of the tab requests it.
    void Notify(int id, const VeloParameter& parameter) {
        VeloMediator::GetInstance().Request(&m_Requester, id, parameter);
    }

    VeloGraphicalObject m_Tab;
    VeloNotificationHandlerDefault m_Requester;
    VeloMedicalObjectRegistry m_Registry{nullptr};
    Orvane::ServiceTokens m_Tokens;
    ViewerTest::DialogAnswers m_Dialogs;
    wxFrame* m_Frame = nullptr;
    wxUIActionSimulator m_Input;
    bool m_Shown = false;

private:
    wxSize m_FrameSize;
};

} // namespace ToolsTest
