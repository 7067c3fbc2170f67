#pragma once

// What the tests of a tab's surface over the head phantom share: a viewer installation of the test's
// own with the skin, the pinned graphics driver, the phantom in the visualization library and the
// advanced access of a dental practice; and the pixel counts their screenshots are checked with.
#include "App/Manager/AppManager.h"
#include "Core/Access/AccessController.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "PhantomInLibrary.h"
#include "RenderingTestSupport.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ToolsTest {

// How many pixels of the rectangle of the shot (clipped to it) are within 12 of the colour in each
// channel.
inline int CountNear(const wxImage& shot, const wxRect& rect, const wxColour& colour) {
    int count = 0;
    for (int y = std::max(rect.y, 0); y < std::min(rect.GetBottom(), shot.GetHeight()); ++y)
        for (int x = std::max(rect.x, 0); x < std::min(rect.GetRight(), shot.GetWidth()); ++x)
            if (std::abs(shot.GetRed(x, y) - colour.Red()) < 12 &&
                std::abs(shot.GetGreen(x, y) - colour.Green()) < 12 &&
                std::abs(shot.GetBlue(x, y) - colour.Blue()) < 12)
                ++count;
    return count;
}

class PhantomOnScreen : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        m_Shown = true;
        SkinTesting::UseSkin();
        RenderingTestSupport::PinGraphicsDriver();
        m_Library = std::make_unique<ViewTest::PhantomInLibrary>();
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(true, 0, false, false, false);
    }
    void TearDown() override {
        if (!m_Shown)
            return;
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        for (wxWindow* window : m_Windows)
            window->Destroy();
        OrvaneTest::PumpEvents(50);
        m_Library.reset();
        Velo::AppManager::DeleteInstance();
        VeloCore::AccessController::DestroyInstance();
        ViewerInstallation::TearDown();
    }
    std::unique_ptr<ViewTest::PhantomInLibrary> m_Library;
    // The test's frame, and any other top-level window it made; destroyed after the test.
    wxFrame* m_Frame = nullptr;
    std::vector<wxWindow*> m_Windows;
    bool m_Shown = false;
};

} // namespace ToolsTest
