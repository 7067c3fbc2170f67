#pragma once

// What the tests of the thumbnails, the gallery and the frames selection share: real windows on an X
// server of the test's own, the film composer's art pushed as the program pushes it, the display
// conventions set, clicks far enough apart not to make double clicks, and modifier keys through XTest.
#include <functional>

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "WindowsTesting.h"

namespace FcThumbnailTest {

class ThumbnailWindowTest : public FcWindowsTesting::WindowsTest {
protected:
    void SetUp() override;

    // A click on the window's middle (or the offset from its corner), at least a double-click time
    // after the last one.
    void ClickOn(wxWindow* window, const wxPoint* offset = nullptr);
    // Presses (true) or releases a key such as WXK_CONTROL, then lets the events run.
    void Key(int keyCode, bool press);
    // The window as the X server shows it now.
    static wxImage Shot(wxWindow* window);

    wxUIActionSimulator m_Input;

private:
    wxDateTime m_LastClick;
};

// Runs the script on the next modal dialog once it shows, from a timer of its modal loop, as a user
// would act on it; a dialog the script leaves open is ended with wxID_ABORT.
class ModalScript : public wxModalDialogHook {
public:
    explicit ModalScript(std::function<void(wxDialog*)> script);
    ~ModalScript() override;
    bool Ran() const { return m_Ran; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override { m_Timer.Stop(); }

private:
    void Tick();

    std::function<void(wxDialog*)> m_Script;
    wxDialog* m_Dialog = nullptr;
    wxTimer m_Timer;
    int m_Ticks = 0;
    bool m_Running = false;
    bool m_Ran = false;
};

} // namespace FcThumbnailTest
