#pragma once

#include "App/Manager/AppManager.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "Tools/Services/ToolDialogs.h"

#include "GuiTest.h"

namespace ToolsTest {

// While it lives: the viewer's dialogs of this library installed and a main frame of 1000 x 760 at the
// screen's corner shown as the application manager's, over which the manager opens them.
class ShownMainFrame {
public:
    ShownMainFrame() : m_Token(Velo::Services::ViewerDialogs().Install(&m_Tools)) {
        frame = new Velo::MainFrame(nullptr, wxID_ANY, "Viewer", wxPoint(0, 0), wxSize(1000, 760));
        Velo::AppManager::GetInstance().SetMainFrame(frame);
        frame->Show(true);
        shown = OrvaneTest::PumpEventsUntil([this] { return frame->IsShownOnScreen(); });
        OrvaneTest::PumpEvents(200);
    }
    ~ShownMainFrame() {
        frame->Destroy();
        OrvaneTest::PumpEvents(100);
        m_Token.Release();
    }
    ShownMainFrame(const ShownMainFrame&) = delete;
    ShownMainFrame& operator=(const ShownMainFrame&) = delete;

    Velo::MainFrame* frame = nullptr;
    bool shown = false;

private:
    Velo::ToolDialogs m_Tools;
    Orvane::ServiceToken m_Token;
};

} // namespace ToolsTest
