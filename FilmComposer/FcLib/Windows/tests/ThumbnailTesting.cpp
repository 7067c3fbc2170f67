#include "ThumbnailTesting.h"

#include <algorithm>
#include <cstdlib>

#include <wx/artprov.h>
#include <wx/dialog.h>

#include "FcLib/Document/FCArtProvider.h"
#include "FcTesting.h"
#include "GuiTest.h"

namespace FcThumbnailTest {

void ThumbnailWindowTest::SetUp() {
    FcWindowsTesting::WindowsTest::SetUp();
    if (IsSkipped())
        return;
    static bool pushed = false;
    if (!pushed) {
        wxArtProvider::Push(new FcLib::FCArtProvider);
        pushed = true;
    }
    FcTest::UseDefaultDisplayConventions();
}

void ThumbnailWindowTest::ClickOn(wxWindow* window, const wxPoint* offset) {
    // Two clicks closer than the double-click time would make the second a double click.
    if (m_LastClick.IsValid()) {
        const long waited = (wxDateTime::UNow() - m_LastClick).GetMilliseconds().ToLong();
        if (waited < 600)
            OrvaneTest::PumpEvents(600 - int(waited));
    }
    FcWindowsTesting::ClickOn(window, offset);
    m_LastClick = wxDateTime::UNow();
}

void ThumbnailWindowTest::Key(int keyCode, bool press) {
    if (press)
        m_Input.KeyDown(keyCode);
    else
        m_Input.KeyUp(keyCode);
    OrvaneTest::PumpEvents(60);
}

wxImage ThumbnailWindowTest::Shot(wxWindow* window) {
    return OrvaneTest::GrabScreen(window->GetScreenRect());
}

ModalScript::ModalScript(std::function<void(wxDialog*)> script) : m_Script(std::move(script)) {
    m_Timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    Register();
}

ModalScript::~ModalScript() {
    m_Timer.Stop();
    Unregister();
}

int ModalScript::Enter(wxDialog* dialog) {
    if (m_Dialog == nullptr) {
        m_Dialog = dialog;
        m_Timer.Start(50);
    }
    return wxID_NONE;
}

void ModalScript::Tick() {
    if (m_Running || m_Ran || m_Dialog == nullptr || !m_Dialog->IsShownOnScreen() || ++m_Ticks < 4)
        return;
    m_Running = true;
    m_Timer.Stop();
    m_Script(m_Dialog);
    m_Ran = true;
    m_Running = false;
    if (m_Dialog->IsModal())
        m_Dialog->EndModal(wxID_ABORT);
}

bool Near(const wxColour& actual, const wxColour& expected, int tolerance) {
    return std::abs(actual.Red() - expected.Red()) <= tolerance &&
           std::abs(actual.Green() - expected.Green()) <= tolerance &&
           std::abs(actual.Blue() - expected.Blue()) <= tolerance;
}

wxRect BoundsOf(const wxImage& image, const wxColour& colour, int tolerance) {
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (Near(SkinTesting::PixelOf(image, x, y), colour, tolerance)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return wxRect();
    return wxRect(left, top, right - left + 1, bottom - top + 1);
}

int CountOf(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance) {
    int n = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            n += Near(SkinTesting::PixelOf(image, x, y), colour, tolerance);
    return n;
}

} // namespace FcThumbnailTest
