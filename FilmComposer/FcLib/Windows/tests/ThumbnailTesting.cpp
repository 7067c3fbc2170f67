/*
 * Drives real windows for the thumbnail tests and acts on modal dialogs from within their own
 * loop. Clicks are spaced by the time of the last one, and keys are followed by a short run of
 * events. A ModalScript hooks in on construction, takes the first dialog that opens and polls it
 * with a timer until it is on screen, then runs its script once.
 */
#include "ThumbnailTesting.h"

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
    // The provider stays for the whole process, and wxArtProvider owns it; a push for each test
    // would stack up copies.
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
        // A click 200 ms after the last one first runs events for another 400 ms.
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
    // wxID_NONE lets the dialog open as usual.
    return wxID_NONE;
}

void ModalScript::Tick() {
    // The count comes last in the condition, so only ticks with the dialog on screen add to it;
    // the script runs at the fourth.
    if (m_Running || m_Ran || m_Dialog == nullptr || !m_Dialog->IsShownOnScreen() || ++m_Ticks < 4)
        return;
    m_Running = true;
    m_Timer.Stop();
    m_Script(m_Dialog);
    m_Ran = true;
    m_Running = false;
    // The script may have closed the dialog itself, and EndModal is only for one that is still
    // modal.
    if (m_Dialog->IsModal())
        m_Dialog->EndModal(wxID_ABORT);
}

} // namespace FcThumbnailTest
