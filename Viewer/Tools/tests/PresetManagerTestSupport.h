#pragma once

// What the tests of the colour-set and windowing-preset managers share: the head phantom on a canvas
// of the test's own as the calling view's volume, the tab that stands for the calling view with a
// recorder of what reaches it, the set a view hands to a manager, and the check of a rewritten file by
// xmllint.
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParameters.h"

#include "ExternalTool.h"
#include "NotificationTestSupport.h"
#include "PhantomOnScreen.h"

#include "App/Manager/AppManager.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "Tools/Dialogs/PresetManagerDialog.h"
#include "Tools/Services/ToolDialogs.h"
#include "Windows/PanelList.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace ToolsTest {

using PresetManagerDialogBase = Velo::PresetManagerDialog;

class PresetManagerFixture : public PhantomOnScreen {
protected:
    void SetUp() override {
        PhantomOnScreen::SetUp();
        if (!m_Shown)
            return;
        ASSERT_TRUE(m_Library->Load(File("series"), 48));
        VeloParamMedicalObject medical;
        medical.m_ObjectName = "Phantom";
        m_Tab.SetMedicalObject(medical, true);
        m_Frame = new wxFrame(nullptr, wxID_ANY, "Viewer", wxPoint(0, 0), wxSize(1200, 900));
        m_Frame->Show();
        OrvaneTest::PumpEvents(100);
        m_Recorder.AttachTo(&m_Tab);
        m_Heard.clear();
    }

    // The set a view hands to its manager: its medical object and the single view of the mode.
    void FillManagerSet(VeloParameters& set, int mode) const {
        VeloParamMedicalObject medical;
        medical.m_ObjectName = "Phantom";
        set.Add(11, medical, true);
        set.Add(4, VeloParamMode3D(mode, 0, false, false), true);
    }

    // The notifications the tab heard since the last call, as their numbers.
    std::vector<int> TakeHeard() {
        std::vector<int> ids;
        for (const NotificationTest::Heard& heard : m_Heard)
            ids.push_back(heard.id);
        m_Heard.clear();
        return ids;
    }

    // The manager made on the calling view's set of the mode and its adjustment, shown beside the tab.
    template <typename Dialog, typename Adjustment> Dialog* OpenManager(const Adjustment& adjustment, int mode) {
        auto* dialog = new Dialog(m_Frame);
        VeloParameters set;
        FillManagerSet(set, mode);
        dialog->Init(set, adjustment);
        dialog->SetSize(wxSize(640, 520));
        dialog->Move(wxPoint(300, 100));
        EXPECT_TRUE(ShowOnScreen(dialog));
        m_Heard.clear();
        return dialog;
    }
    // The row of the selection page's list that shows the label; null without one.
    template <typename Item, typename Dialog> static Item* FindRow(Dialog* dialog, const std::string& label) {
        VantelGUIFramework::Advanced::PanelList* list = dialog->GetSelection()->GetControls().list;
        list->Layout();
        for (int i = 0; i < list->GetItemCount(); ++i) {
            auto* row = dynamic_cast<Item*>(list->GetItem(i));
            if (row != nullptr && row->GetData().label == label)
                return row;
        }
        return nullptr;
    }
    // A click on the window once it shows enabled.
    void Click(wxWindow* window) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(OrvaneTest::PumpEventsUntil([window] { return window->IsShownOnScreen() && window->IsEnabled(); }));
        ClickOn(m_Input, window);
    }

    // What the application manager shows, with the viewer's dialogs installed, over a main frame of
    // 1200 by 900: the kind of each modal dialog but the message boxes (the main frame's implant
    // library has none of its files here), answered with cancel, and its size then.
    struct Opened {
        std::vector<ViewerTest::ShownDialog> shown;
        wxSize size;
    };
    template <typename Show> Opened OpenThroughTheApplicationManager(Show show) {
        Velo::ToolDialogs tools;
        Orvane::ServiceToken token = Velo::Services::ViewerDialogs().Install(&tools);
        auto* frame = new Velo::MainFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1200, 900));
        Velo::AppManager::GetInstance().SetMainFrame(frame);
        Opened opened;
        ViewerTest::DialogAnswers answers;
        answers.answer = [&](wxDialog* dialog) {
            if (dynamic_cast<PresetManagerDialogBase*>(dialog) != nullptr)
                opened.size = dialog->GetSize();
            return wxID_CANCEL;
        };
        show(Velo::AppManager::GetInstance());
        Velo::AppManager::GetInstance().SetMainFrame(nullptr);
        frame->Destroy();
        OrvaneTest::PumpEvents(50);
        for (const ViewerTest::ShownDialog& shown : answers.shown)
            if (shown.kind != "MessageBox")
                opened.shown.push_back(shown);
        return opened;
    }

    static void ExpectWellFormed(const std::string& path) {
        if (!OrvaneTest::HaveTool("xmllint")) {
            std::cout << "xmllint is not installed: " << path << " not checked\n";
            return;
        }
        EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", path}).Succeeded()) << path;
    }

    VeloGraphicalObject m_Tab;
    NotificationTest::HeardLog m_Heard;
    NotificationTest::RecordingHandler m_Recorder{"tab", m_Heard};
    wxUIActionSimulator m_Input;
};

} // namespace ToolsTest
