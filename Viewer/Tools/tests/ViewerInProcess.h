#pragma once

// The viewer started in the test's process, on an X server of the test's own, with the viewer's dialogs
// and tab pages installed as its main installs them: what the tests of the tools as the viewer shows
// them share. The modal steps begin as a dialog of the kind asked for enters its loop; the patient
// dialog loads and ends by itself.
#include "App/Start/ApplicationStartUp.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "Tools/Pages/TabPages.h"
#include "Tools/Services/ToolDialogs.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <memory>
#include <string>

namespace ToolsTest {

template <typename Dialog = wxDialog> class ViewerInProcess : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        m_Shown = true;
        SkinTesting::UseSkin();
        m_ToolsToken = Velo::Services::ViewerDialogs().Install(&m_Tools);
        m_PagesToken = Velo::Services::TabPages().Install(&m_Pages);
        m_Answers.answer = [this](wxDialog* dialog) {
            if (dynamic_cast<Dialog*>(dialog) != nullptr)
                m_Steps.Begin(*dialog);
            return wxID_NONE;
        };
    }
    void TearDown() override {
        if (!m_Shown)
            return;
        ViewerTest::CloseViewer(m_StartUp);
        m_PagesToken.Release();
        m_ToolsToken.Release();
        ViewerInstallation::TearDown();
    }
    // Starts the viewer on the phantom file; its main frame, null when it did not start.
    Velo::MainFrame* Start(const std::string& phantom) {
        OfferReformat(false);
        m_StartUp = std::make_unique<Velo::ApplicationStartUp>(wxString::FromUTF8(ProgramFolder()));
        if (!m_StartUp->Run({"velo2-bellmoor", wxString::FromUTF8(phantom)}))
            return nullptr;
        OrvaneTest::PumpEvents(500);
        return m_StartUp->GetMainFrame();
    }

    Velo::ToolDialogs m_Tools;
    Orvane::ServiceToken m_ToolsToken;
    Velo::TabPages m_Pages;
    Orvane::ServiceToken m_PagesToken;
    ViewerTest::DialogAnswers m_Answers;
    ModalSteps m_Steps;
    std::unique_ptr<Velo::ApplicationStartUp> m_StartUp;
    wxUIActionSimulator m_Input;
    bool m_Shown = false;
};

} // namespace ToolsTest
